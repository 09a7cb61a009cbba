/*
 * Both switches have no default, so a value cast from an integer outside the enumeration, such as
 * 2, matches no case and drops to the return after the switch.
 */
#include "ProjectDataManagement/pdm_translation.h"

namespace ProjectDataManagement {

QString toString(L46_GpsFrequency state)
{
    switch (state) {
    case L46_GpsFrequency::L1:
        return QStringLiteral("L1");
    case L46_GpsFrequency::L2:
        return QStringLiteral("L2");
    }
    return QStringLiteral("Unknown");
}

QString toString(L48_TrajectoryRocket state)
{
    switch (state) {
    case L48_TrajectoryRocket::Nominal:
        return QStringLiteral("Nominal");
    case L48_TrajectoryRocket::Vertical:
        return QStringLiteral("Vertical");
    }
    return QStringLiteral("Unknown");
}

} // namespace ProjectDataManagement
