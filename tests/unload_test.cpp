// A host that loads the library as a plug-in can unload it again: after dlclose nothing of it stays
// mapped, so its enum text maps and prototypes are destroyed then, not when the process ends.
//
// This program does not link the library; it opens the file the build made, uses it, and closes it.

#include "ProjectDataManagement/pdm_translation.h"
#include "telegrams.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace KorvuJson;

namespace {

template <typename Function>
Function symbol(void *library, const char *name)
{
    void *found = dlsym(library, name);
    EXPECT_NE(found, nullptr) << name;
    return reinterpret_cast<Function>(found);
}

void closeAndExpectUnmapped(void *library)
{
    ASSERT_EQ(dlclose(library), 0) << dlerror();
    void *again = dlopen(YRA_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(again, nullptr) << "the library is still loaded after dlclose";
    if (again)
        dlclose(again);
}

} // namespace

TEST(Unload, DlcloseUnmapsTheLibraryAfterUse)
{
    void *library = dlopen(YRA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    // Touch the maps, the writing kit with a list built from a prototype, and the generator.
    const auto readCoordinate = symbol<void (*)(const QJsonObject &, Koordinate &, bool &)>(
        library, "_ZN9KorvuJson18koordinatefromJsonERK11QJsonObjectRNS_10KoordinateERb");
    const auto writeUnit = symbol<void (*)(QJsonObject &, const Einheit &)>(
        library, "_ZN9KorvuJson13einheitToJsonER11QJsonObjectRKNS_7EinheitE");
    const auto writePoints = symbol<void (*)(QJsonArray &, const QList<Flugbahnpunkt> &)>(
        library, "_ZN9KorvuJson20flugbahnpunkteToJsonER10QJsonArrayRK5QListINS_13FlugbahnpunktEE");
    const auto fillTime = symbol<void (*)(Zeitangabe_DTG &)>(
        library, "_ZN17GenerateTelegrams13generateZeit1ERN9KorvuJson14Zeitangabe_DTGE");
    ASSERT_TRUE(readCoordinate && writeUnit && writePoints && fillTime);

    Koordinate koordinate;
    bool ok = true;
    QJsonObject position;
    position.insert(QStringLiteral("latitude"), 53.5);
    position.insert(QStringLiteral("longitude"), 8.25);
    readCoordinate(position, koordinate, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(koordinate.longitude, 8.25);
    Einheit einheit;
    einheit.oi = L19_Oi::F3;
    QJsonObject unit;
    writeUnit(unit, einheit);
    EXPECT_EQ(unit.value(QStringLiteral("oi")).toString(), QStringLiteral("F3"));
    QJsonArray points;
    writePoints(points, QList<Flugbahnpunkt>(10));
    EXPECT_EQ(points.size(), 10);
    Zeitangabe_DTG zeit;
    fillTime(zeit);
    EXPECT_EQ(zeit.jahr, 2025);
    unit = QJsonObject(); // nothing of the library's may outlive it
    points = QJsonArray();

    closeAndExpectUnmapped(library);
}

// The texts the library hands out may keep their characters in its constant data, which dlclose
// unmaps: a sample text, a scenario-status text, a text function's result, a key of an enum text
// map. A host that keeps one copies it first, as the README says; the copies outlive the library.
TEST(Unload, TextsCopiedBeforeDlcloseOutliveTheLibrary)
{
    void *library = dlopen(YRA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto fillTime = symbol<void (*)(Zeitangabe_DTG &)>(
        library, "_ZN17GenerateTelegrams13generateZeit1ERN9KorvuJson14Zeitangabe_DTGE");
    const auto statusText
        = symbol<QString (*)(Szenarstatus)>(library, "_ZN9KorvuJson17szenarstatusToStrENS_12SzenarstatusE");
    const auto gpsText = symbol<QString (*)(L46_GpsFrequency)>(
        library, "_ZN21ProjectDataManagement8toStringENS_16L46_GpsFrequencyE");
    const auto effectors
        = symbol<const QMap<QString, L27_EffectorId> *>(library, "_ZN9KorvuJson21waffensystemkennerMapE");
    ASSERT_TRUE(fillTime && statusText && gpsText && effectors);

    Zeitangabe_DTG zeit;
    fillTime(zeit);
    QStringList copies;
    for (const QString &text : {zeit.ZVz, statusText(Szenarstatus::Aktiv), gpsText(L46_GpsFrequency::L2),
             effectors->key(L27_EffectorId::NO_211)})
        copies.append(QString(text.constData(), text.size()));
    zeit = Zeitangabe_DTG();

    closeAndExpectUnmapped(library);
    EXPECT_EQ(copies, (QStringList {QStringLiteral("ZVz"), QStringLiteral("Aktiv"), QStringLiteral("L2"),
                          QStringLiteral("211")}));
}
