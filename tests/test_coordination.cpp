// Fire-support coordination measures and command lines.

#include "codec_support.h"

#include "reading_p.h"

#include <string>

using namespace KorvuJson;
using namespace yratest;
using yratest::obj;

namespace {

// Paired value for value with koRecord(): a change here needs the same change there. The two
// date-time groups use different letters, A to C and D to F, so that a reader mixing up "ab" and
// "bis" is caught, and the second point has a negative longitude so that a lost sign shows.
const char koPayload[] = R"({
    "art": "FSCL", "name": "Linie Nord", "meldungsnummer": 7, "truppenteil": "PzArtBtl 345",
    "ab": {"stunden": 6, "minuten": 30, "sekunden": 5, "tag": 12, "monat": 11, "jahr": 2025,
           "zvz": "A", "zds": "B", "zdm": "C"},
    "bis": {"stunden": 18, "minuten": 0, "sekunden": 0, "tag": 13, "monat": 11, "jahr": 2025,
            "zvz": "D", "zds": "E", "zdm": "F"},
    "koordinaten": [{"latitude": 53.1, "longitude": 8.1}, {"latitude": 53.2, "longitude": -8.2}],
    "mittelpunkt": {"latitude": 53.15, "longitude": 8.15}, "radius": 1500, "maxGipfel": 4000})";

// Counterpart of fuRecord(). It covers what the measure payload leaves out: a negative report
// number, three points instead of two, and a "bis" group whose three texts are empty.
const char fuPayload[] = R"({
    "art": "FLOT", "name": "Vorderste Linie", "meldungsnummer": -12,
    "ab": {"stunden": 1, "minuten": 2, "sekunden": 3, "tag": 4, "monat": 5, "jahr": 2026,
           "zvz": "G", "zds": "H", "zdm": "I"},
    "bis": {"stunden": 23, "minuten": 59, "sekunden": 59, "tag": 31, "monat": 12, "jahr": 2026,
            "zvz": "", "zds": "", "zdm": ""},
    "koordinaten": [{"latitude": 50.0, "longitude": 9.0}, {"latitude": 50.5, "longitude": 9.5},
                    {"latitude": 51.0, "longitude": 10.0}],
    "linkerNachbar": "PzGrenBtl 1", "rechterNachbar": "JgBtl 2"})";

// Builds the record that koPayload must read into. Tests also take it as a filled starting value,
// where a fallback or an append has to show against existing content.
Koordinierungsdaten koRecord()
{
    Koordinierungsdaten r;
    r.art = L25_KindGuidingLine::FSCL;
    r.name = QStringLiteral("Linie Nord");
    r.meldungsnummer = 7;
    r.truppenteil = QStringLiteral("PzArtBtl 345");
    // Positional initialisation, so the member order matters: hours, minutes, seconds, day, month,
    // year, then zvz, zds and zdm. This one is 06:30:05 on 12 November 2025.
    r.ab = {6, 30, 5, 12, 11, 2025, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    r.bis = {18, 0, 0, 13, 11, 2025, QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    // Points are given as latitude, then longitude, the same order as in the payload.
    r.koordinaten = {{53.1, 8.1}, {53.2, -8.2}};
    r.mittelpunkt = {53.15, 8.15};
    r.radius = 1500;
    r.maxGipfel = 4000;
    return r;
}

Fuehrungsdaten fuRecord()
{
    Fuehrungsdaten r;
    r.art = FLOT;
    r.name = QStringLiteral("Vorderste Linie");
    r.meldungsnummer = -12;
    r.ab = {1, 2, 3, 4, 5, 2026, QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I")};
    // A null QString compares equal to an empty one, so these three match the "" texts of the
    // payload.
    r.bis = {23, 59, 59, 31, 12, 2026, QString(), QString(), QString()};
    r.koordinaten = {{50.0, 9.0}, {50.5, 9.5}, {51.0, 10.0}};
    r.linkerNachbar = QStringLiteral("PzGrenBtl 1");
    r.rechterNachbar = QStringLiteral("JgBtl 2");
    return r;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Layouts.

TEST(CoordinationLayouts, ReadWriteAndCarryTheTravellingPayloads)
{
    // Reader and writer are handed over together with one payload and one record, so both
    // directions are held to the same pair.
    expectLayout(koPayload, koRecord(), koordinierungsdatenFromJson, koordinierungsdatenToJson);
    expectLayout(fuPayload, fuRecord(), fuehrungsdatenFromJson, fuehrungsdatenToJson);

    // The telegram wraps the record in a single member, yet it is checked against the same payload
    // as the bare record: the wrapper adds no nesting level to the JSON.
    ExHqKoordinierungsmassnahmen ko;
    ko.koordinierungsdaten = koRecord();
    expectTelegram(ko, koPayload, "ExHqKoordinierungsmassnahmen", 20);
    ExHqFuehrungslinien fu;
    fu.fuehrungsdaten = fuRecord();
    expectTelegram(fu, fuPayload, "ExHqFuehrungslinien", 21);
}

TEST(CoordinationLayouts, DefaultRecordsAreWrittenInFull)
{
    const char *const dtg = R"({"stunden": 0, "minuten": 0, "sekunden": 0, "tag": 0, "monat": 0, "jahr": 0,
        "zvz": "", "zds": "", "zdm": ""})";
    // The target object is not empty on purpose. The writer must leave the foreign "kept" alone
    // and replace the old radius of 99 by the record's 0.
    QJsonObject ko = obj(R"({"kept": true, "radius": 99})");
    koordinierungsdatenToJson(ko, Koordinierungsdaten {});
    // Nothing is left out for being empty: texts are written as "", the point list as [] and the
    // default kind by its text, "FFA".
    QJsonObject expected = obj(R"({"kept": true, "art": "FFA", "name": "", "meldungsnummer": 0, "truppenteil": "",
        "koordinaten": [], "mittelpunkt": {"latitude": 0, "longitude": 0}, "radius": 0, "maxGipfel": 0})");
    expected.insert(QStringLiteral("ab"), obj(dtg));
    expected.insert(QStringLiteral("bis"), obj(dtg));
    EXPECT_EQ(ko, expected);

    // Assigning anew drops "kept" and both groups of the measure, so the two groups have to be
    // inserted again.
    expected = obj(R"({"art": "AL", "name": "", "meldungsnummer": 0, "koordinaten": [], "linkerNachbar": "",
        "rechterNachbar": ""})");
    expected.insert(QStringLiteral("ab"), obj(dtg));
    expected.insert(QStringLiteral("bis"), obj(dtg));
    EXPECT_EQ(written(Fuehrungsdaten {}, fuehrungsdatenToJson), expected);
}

TEST(CoordinationLayouts, KindTextsAreExact)
{
    Koordinierungsdaten ko = koRecord();
    // Matching is case-sensitive. "fscl" is no known text, so the FSCL already in the record is
    // replaced by the fallback FFA, and the verdict stays good.
    EXPECT_TRUE(verdict(koordinierungsdatenFromJson, with(koPayload, "art", R"("fscl")"), ko));
    EXPECT_EQ(ko.art, L25_KindGuidingLine::FFA);
    // The unknown text is not preserved: what came in as "fscl" goes out as "FFA".
    EXPECT_EQ(written(ko, koordinierungsdatenToJson).value(QStringLiteral("art")).toString(), QStringLiteral("FFA"));

    Fuehrungsdaten fu = fuRecord();
    // Command lines have a fallback of their own, AL, which replaces the FLOT set by fuRecord().
    EXPECT_TRUE(verdict(fuehrungsdatenFromJson, with(fuPayload, "art", R"("XYZ")"), fu));
    EXPECT_EQ(fu.art, AL);
    EXPECT_EQ(written(fu, fuehrungsdatenToJson).value(QStringLiteral("art")).toString(), QStringLiteral("AL"));
    // A counter-check with a known text: the record holds AL from the read before, so ARA can come
    // only from the lookup.
    EXPECT_TRUE(verdict(fuehrungsdatenFromJson, with(fuPayload, "art", R"("ARA")"), fu));
    EXPECT_EQ(fu.art, ARA);
}

// ---------------------------------------------------------------------------------------------------
// Verdicts: every date-time group, point, centre and number counts; the report number never does.

TEST(CoordinationVerdicts, MeasureCountsEveryPart)
{
    // Each row gives a member, its replacement as JSON text and the expected verdict; nullptr
    // removes the member. A missing point list passes while a missing centre or group fails. In
    // the two-point row the bad point comes first, so a good one after it must not restore the
    // verdict. 2147483648 is one more than an int can hold.
    expectVerdicts(koPayload, koordinierungsdatenFromJson, Style::Lenient,
        {
            {"mittelpunkt", nullptr, false},
            {"mittelpunkt", R"({"latitude": 1, "longitude": "2"})", false},
            {"ab", R"({"stunden": "6", "minuten": 30, "sekunden": 5, "tag": 12, "monat": 11, "jahr": 2025})", false},
            {"bis", nullptr, false},
            {"koordinaten", R"([{"latitude": 1}, {"latitude": 1, "longitude": 2}])", false},
            {"koordinaten", nullptr, true},
            {"radius", R"("1500")", false},
            {"maxGipfel", "2147483648", false},
            {"meldungsnummer", R"("7")", true},
            {"name", "5", true},
        });
}

TEST(CoordinationVerdicts, CommandLineCountsEveryPart)
{
    // The broken point stands last in one row and first in the other, and both must fail. A group
    // fails through a number sent as text as well as through a missing year, whereas 7.5 as report
    // number passes.
    expectVerdicts(fuPayload, fuehrungsdatenFromJson, Style::Lenient,
        {
            {"koordinaten", nullptr, true},
            {"koordinaten", R"([{"latitude": 1, "longitude": 2}, {"latitude": 1}])", false},
            {"koordinaten", R"([{"longitude": 2}, {"latitude": 1, "longitude": 2}])", false},
            {"ab", R"({"stunden": "1", "minuten": "2", "sekunden": 3, "tag": 4, "monat": 5, "jahr": 2026})", false},
            {"bis", R"({"stunden": 1, "minuten": 2, "sekunden": 3, "tag": 4, "monat": 5})", false},
            {"meldungsnummer", "7.5", true},
            {"linkerNachbar", "[]", true},
        });
}

TEST(CoordinationVerdicts, AnIncomingFailureStaysWhateverComesLast)
{
    // The last argument is the flag on entry. The readers may clear it but must not set it, so
    // even a complete payload ends in false when the caller has already seen a failure.
    Koordinierungsdaten ko;
    EXPECT_FALSE(verdict(koordinierungsdatenFromJson, obj(koPayload), ko, false));
    Fuehrungsdaten fu;
    EXPECT_FALSE(verdict(fuehrungsdatenFromJson, obj(fuPayload), fu, false)) << "a good last point is no reset";
    EXPECT_FALSE(verdict(fuehrungsdatenFromJson, with(fuPayload, "koordinaten", nullptr), fu, false));
}

TEST(CoordinationVerdicts, TheReportNumberIsReadByQtAndNeverFails)
{
    // Expected values follow QJsonValue::toInt(), which returns its default 0 for anything that is
    // not a whole number within the int range: 7.5 gives 0, not 7, and 2147483648 gives 0 while
    // 2147483647 is kept. nullptr removes the member, "null" sends a JSON null.
    const struct {
        const char *json;
        int expected;
    } cases[] = {{"7", 7}, {"-7", -7}, {"2147483647", 2147483647}, {"7.5", 0}, {R"("7")", 0}, {"true", 0}, {nullptr, 0},
        {"null", 0}, {"2147483648", 0}, {"-2147483649", 0}, {"1e300", 0}};
    for (const auto &c : cases) {
        Koordinierungsdaten ko;
        // Seeded with 99 so that a result of 0 proves the member was overwritten and not merely
        // skipped.
        ko.meldungsnummer = 99;
        EXPECT_TRUE(verdict(koordinierungsdatenFromJson, with(koPayload, "meldungsnummer", c.json), ko));
        EXPECT_EQ(ko.meldungsnummer, c.expected) << (c.json ? c.json : "absent");
        Fuehrungsdaten fu;
        fu.meldungsnummer = 99;
        EXPECT_TRUE(verdict(fuehrungsdatenFromJson, with(fuPayload, "meldungsnummer", c.json), fu));
        EXPECT_EQ(fu.meldungsnummer, c.expected) << (c.json ? c.json : "absent");
    }
}

// ---------------------------------------------------------------------------------------------------
// What a failed read leaves in the record.

TEST(CoordinationReading, WhatFailedPartsLeave)
{
    // One record goes through all the reads of this block, so every step starts from what the
    // previous ones left.
    Koordinierungsdaten ko;
    ko.mittelpunkt = {1.0, 2.0};
    EXPECT_FALSE(verdict(koordinierungsdatenFromJson, with(koPayload, "mittelpunkt", nullptr), ko));
    EXPECT_EQ(ko.mittelpunkt, (Koordinate {1.0, 2.0})) << "an absent centre keeps its value";
    EXPECT_EQ(ko.radius, 1500) << "and the rest is read";
    // The latitude of 5 is readable but must not be stored: a centre is taken over as a whole or
    // not at all.
    EXPECT_FALSE(verdict(koordinierungsdatenFromJson, with(koPayload, "mittelpunkt", R"({"latitude": 5})"), ko));
    EXPECT_EQ(ko.mittelpunkt, (Koordinate {1.0, 2.0})) << "a centre without longitude stays untouched";

    // The group was filled by the reads before, so comparing equal to an empty one shows that the
    // old time is cleared. The centre behaves the other way round and keeps its value.
    EXPECT_FALSE(verdict(koordinierungsdatenFromJson, with(koPayload, "ab", nullptr), ko));
    EXPECT_EQ(ko.ab, Zeitangabe_DTG {}) << "an absent date-time group is read as an empty one";

    // Numbers after a failure are still stored.
    EXPECT_FALSE(verdict(koordinierungsdatenFromJson, with(koPayload, "radius", R"("x")"), ko));
    // The radius was 1500 from the earlier reads; a number that cannot be read is stored as 0
    // instead of keeping the old value.
    EXPECT_EQ(ko.radius, 0);
    EXPECT_EQ(ko.maxGipfel, 4000);

    Fuehrungsdaten fu;
    EXPECT_FALSE(verdict(fuehrungsdatenFromJson,
        with(fuPayload, "koordinaten", R"([{"latitude": 1, "longitude": 2}, {"latitude": 3}])"), fu));
    // Stops the test here if a point is missing, since the index below would otherwise be out of
    // range.
    ASSERT_EQ(fu.koordinaten.size(), 2);
    // The readable latitude of 3 is dropped too. The placeholder keeps later points at the same
    // index as in the array.
    EXPECT_EQ(fu.koordinaten[1], Koordinate {}) << "a point without longitude is appended as 0, 0";
}

TEST(CoordinationReading, PointsOnlyGrow)
{
    // Readers append to the list and do not clear it: two reads of two points give four. Whoever
    // reuses a record must empty its points first.
    Koordinierungsdaten ko;
    verdict(koordinierungsdatenFromJson, obj(koPayload), ko);
    verdict(koordinierungsdatenFromJson, obj(koPayload), ko);
    EXPECT_EQ(ko.koordinaten, koRecord().koordinaten + koRecord().koordinaten);

    // The same with points that did not come from a read: three from fuRecord() plus three from
    // the payload give six.
    Fuehrungsdaten fu = fuRecord();
    verdict(fuehrungsdatenFromJson, obj(fuPayload), fu);
    EXPECT_EQ(fu.koordinaten, fuRecord().koordinaten + fuRecord().koordinaten);
}

// ---------------------------------------------------------------------------------------------------
// Bad input.

TEST(CoordinationBadInput, EveryMemberOfTheWrongKind)
{
    // The kind tells the sweep how a member reacts to a wrong type. Free is given to the kind, the
    // texts and the report number, Number to values that count towards the verdict. The lambda
    // reports the point count, as the sweep is generic over the record type.
    sweepBadInput(koPayload,
        {{"art", Kind::Free}, {"name", Kind::Free}, {"meldungsnummer", Kind::Free}, {"truppenteil", Kind::Free},
            {"ab", Kind::Nested}, {"bis", Kind::Nested}, {"koordinaten", Kind::List}, {"mittelpunkt", Kind::Nested},
            {"radius", Kind::Number}, {"maxGipfel", Kind::Number}},
        koordinierungsdatenFromJson, [](const Koordinierungsdaten &r) { return r.koordinaten.size(); });
    sweepBadInput(fuPayload,
        {{"art", Kind::Free}, {"name", Kind::Free}, {"meldungsnummer", Kind::Free}, {"ab", Kind::Nested},
            {"bis", Kind::Nested}, {"koordinaten", Kind::List}, {"linkerNachbar", Kind::Free},
            {"rechterNachbar", Kind::Free}},
        fuehrungsdatenFromJson, [](const Fuehrungsdaten &r) { return r.koordinaten.size(); });
}

TEST(CoordinationBadInput, NumbersInsideDateTimeGroupsBeyondTheIntRange)
{
    // The first two lie just one outside the int range at either end; the other two are so large
    // that a plain cast to int would be undefined behaviour.
    for (const char *jahr : {"2147483648", "-2147483649", "1e300", "-1e300"}) {
        Koordinierungsdaten ko;
        // The number is pasted in as JSON text, so it goes through the parser like a received one.
        const std::string ab = std::string(R"({"stunden": 1, "minuten": 2, "sekunden": 3, "tag": 4, "monat": 5,
            "jahr": )")
            + jahr + "}";
        EXPECT_FALSE(verdict(koordinierungsdatenFromJson, with(koPayload, "ab", ab.c_str()), ko)) << jahr;
        // Unlike a broken centre, a broken group is still stored: the year becomes 0 and the month
        // beside it keeps its 5.
        EXPECT_EQ(ko.ab.jahr, 0) << jahr;
        EXPECT_EQ(ko.ab.monat, 5) << jahr;
    }
}
