#ifndef PROJECTDATAMANAGEMENT_PDM_TRANSLATION_H
#define PROJECTDATAMANAGEMENT_PDM_TRANSLATION_H

#include "ProjectDataManagement/pdm_enums.h"
#include "yratelegrams_global.h"

#include <QString>

namespace ProjectDataManagement {

// Texts for writing only. A value outside the enumeration gives "Unknown", which no enum text map
// reads back: it comes back as the enumerator with value 0.
YRATELEGRAMS_EXPORT QString toString(L46_GpsFrequency state);
YRATELEGRAMS_EXPORT QString toString(L48_TrajectoryRocket state);

} // namespace ProjectDataManagement

#endif
