// Trajectory calculation: the request, the result and their projectiles.

#include "codec_support.h"

#include "reading_p.h"

#include <climits>
#include <limits>
#include <string>

using namespace KorvuJson;
using namespace yratest;
using yratest::obj;

namespace {

// requestRecord() holds the same values as a record, so the two must be changed together. Several
// tests replace one member of this text and expect the others to read as that record says.
const char requestPayload[] = R"({
    "standort": {"koordinate": {"latitude": 53.1, "longitude": 8.1}, "hoehe": 20},
    "zielkoordinate": {"koordinate": {"latitude": 53.3, "longitude": 8.4}, "hoehe": 35},
    "waffensystem": "Pzh2000",
    "geschoss": {"geschosssorte": "DM121", "ladung": "L5", "zuender": "DM52", "zuenderFunktion": "AZ"},
    "sprenghoehe": 10, "winkelgruppe": "Obere"})";

// The counterpart of resultRecord(). The key "typ" fills the field waffensystem, and the
// projectile here has two members that the request's lacks, "ladungsNummer" and "zuenderZeit". The
// second point has fractions and a negative value, so a reader that dropped either would show.
const char resultPayload[] = R"({
    "fehlercode": "ok",
    "zielkoordinate": {"koordinate": {"latitude": 53.3, "longitude": 8.4}, "hoehe": 35},
    "typ": "Mars", "flugzeit": 42, "gipfelhoehe": 5200, "schussrichtung": 1600, "fallwinkel": 45,
    "flugbahnpunkt": [{"zeit": 0, "xRelativ": 0, "yRelativ": 0, "zRelativ": 0},
                      {"zeit": 1.5, "xRelativ": 100.25, "yRelativ": -3.5, "zRelativ": 80}],
    "streuung": {"laengsstreuung": 25.5, "seitenstreuung": 5.25, "laengsstreuungH": 12, "seitenstreuungH": 3},
    "geschoss": {"geschosssorte": "DM121", "ladung": "L5", "ladungsNummer": 5, "zuender": "DM52",
                 "zuenderFunktion": "ZZ", "zuenderZeit": 38.5}})";

// The record form of requestPayload. The nested braces rely on member order: latitude and
// longitude first, then the height.
FlugBerechnungsDaten requestRecord()
{
    FlugBerechnungsDaten r;
    r.standort = {{53.1, 8.1}, 20};
    r.zielkoordinate = {{53.3, 8.4}, 35};
    r.waffensystem = L26_EffectingSystemType::Pzh2000;
    // The four texts go by position, and all have the same type, so swapping two would compile and
    // only show as a failed comparison.
    r.geschoss = {QStringLiteral("DM121"), QStringLiteral("L5"), QStringLiteral("DM52"), QStringLiteral("AZ")};
    r.sprenghoehe = 10;
    r.winkelgruppe = Winkelgruppe::Obere;
    return r;
}

Flugbahndaten resultRecord()
{
    Flugbahndaten r;
    r.fehlercode = FlugbahnberechnungFehlercode::Ok;
    r.zielkoordinate = {{53.3, 8.4}, 35};
    r.waffensystem = L26_EffectingSystemType::Mars;
    r.flugzeit = 42;
    r.gipfelhoehe = 5200;
    r.schussrichtung = 1600;
    r.fallwinkel = 45;
    // Each point is time, x, y, z. These are the two points a single read of resultPayload adds to
    // an empty list.
    r.flugbahnpunkt = {{0.0, 0.0, 0.0, 0.0}, {1.5, 100.25, -3.5, 80.0}};
    r.streuung = {25.5, 5.25, 12.0, 3.0};
    // ladungsNummer sits third here, between two texts. The tube effector's munition record has
    // another order, so an initialiser cannot be carried over from one to the other.
    r.geschoss = {QStringLiteral("DM121"), QStringLiteral("L5"), 5, QStringLiteral("DM52"), QStringLiteral("ZZ"), 38.5};
    return r;
}

// A result whose every field differs from what resultPayload holds: shows what a read left alone.
Flugbahndaten previousResult()
{
    Flugbahndaten r;
    r.zielkoordinate = {{1.0, 2.0}, 3};
    r.waffensystem = L26_EffectingSystemType::RRohr;
    // -1 differs both from the payload's numbers and from the 0 that a failed number stores, so
    // three outcomes can be told apart: untouched, read and failed.
    r.flugzeit = r.gipfelhoehe = r.schussrichtung = r.fallwinkel = -1;
    // The reader appends points, so one old point makes a list of three after reading
    // resultPayload's two.
    r.flugbahnpunkt = {{9.0, 9.0, 9.0, 9.0}};
    r.streuung = {1.0, 2.0, 3.0, 4.0};
    r.geschoss = {QStringLiteral("old"), QStringLiteral("old"), 1, QStringLiteral("old"), QStringLiteral("old"), 2.0};
    return r;
}

// The codes that stand for a failure, without Ok. A new enumerator has to be added by hand, as the
// loop covers just what is listed.
const FlugbahnberechnungFehlercode failureCodes[]
    = {FlugbahnberechnungFehlercode::MinimaleEntfernung, FlugbahnberechnungFehlercode::MaximaleEntfernung,
        FlugbahnberechnungFehlercode::GeschossKombination, FlugbahnberechnungFehlercode::Ungueltig};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Layouts.

TEST(TrajectoryLayouts, ReadWriteAndCarryTheTravellingPayloads)
{
    // The layout is pinned at two levels: first the record's reader and writer against the text,
    // then the complete telegram with its type name and number.
    expectLayout(requestPayload, requestRecord(), exFlugbahnberechnungDatenFromJson, exFlugbahnberechnungDatenToJson);
    expectLayout(resultPayload, resultRecord(), flugbahndatenFromJson, flugbahndatenToJson);

    ExFlugbahnberechnung request;
    request.flugbahnberechnungDaten = requestRecord();
    expectTelegram(request, requestPayload, "ExFlugbahnberechnung", 25);
    ExFlugbahndaten result;
    result.flugbahndaten = resultRecord();
    expectTelegram(result, resultPayload, "ExFlugbahndaten", 26);
}

TEST(TrajectoryLayouts, EveryCodeAndAngleGroupRoundTrips)
{
    for (auto code : failureCodes) {
        Flugbahndaten result = resultRecord();
        result.fehlercode = code;
        const QJsonObject json = written(result, flugbahndatenToJson);
        // Ten is the number of members in resultPayload. The writer has no gate on the code,
        // although the reader has one.
        EXPECT_EQ(json.size(), 10) << "a failed result is still written in full";
        Flugbahndaten back;
        EXPECT_TRUE(verdict(flugbahndatenFromJson, json, back));
        // Comparing the code alone is deliberate: on a failure code the reader stops after it, so
        // the other fields of back keep their defaults and would not equal those of result.
        EXPECT_EQ(back.fehlercode, code);
    }
    EXPECT_EQ(written(Flugbahndaten {}, flugbahndatenToJson).value(QStringLiteral("fehlercode")),
        QJsonValue(QStringLiteral("ok")));

    FlugBerechnungsDaten request = requestRecord();
    request.winkelgruppe = Winkelgruppe::Untere;
    FlugBerechnungsDaten back;
    EXPECT_TRUE(verdict(exFlugbahnberechnungDatenFromJson, written(request, exFlugbahnberechnungDatenToJson), back));
    // The request has no error code that cuts the reading short, so here the whole record can be
    // compared.
    EXPECT_EQ(back, request);
}

TEST(TrajectoryLayouts, DefaultRecordsAreWrittenInFullAndOthersKept)
{
    // The two members stand for the two cases: "kept" is unknown to the writer and must stay,
    // while the 99 must give way to the record's 0.
    QJsonObject request = obj(R"({"kept": 1, "sprenghoehe": 99})");
    exFlugbahnberechnungDatenToJson(request, FlugBerechnungsDaten {});
    // A default waffensystem has no text and is written as "", whereas a default winkelgruppe is
    // written as "Untere".
    EXPECT_EQ(request, obj(R"({"kept": 1,
        "standort": {"koordinate": {"latitude": 0, "longitude": 0}, "hoehe": 0},
        "zielkoordinate": {"koordinate": {"latitude": 0, "longitude": 0}, "hoehe": 0},
        "waffensystem": "", "geschoss": {"geschosssorte": "", "ladung": "", "zuender": "", "zuenderFunktion": ""},
        "sprenghoehe": 0, "winkelgruppe": "Untere"})"));

    FlugbahndatenGeschosse noFuzeTime;
    // -1 is what the reader stores for an absent or null fuze time. The writer treats it as an
    // ordinary number, so a result read without "zuenderZeit" is written again with "zuenderZeit":
    // -1.
    noFuzeTime.zuenderZeit = -1.0;
    EXPECT_EQ(written(noFuzeTime, FlugbahndatenGeschosseToJson),
        obj(R"({"geschosssorte": "", "ladung": "", "ladungsNummer": 0, "zuender": "", "zuenderFunktion": "",
            "zuenderZeit": -1})"));
}

// ---------------------------------------------------------------------------------------------------
// The result's numbers: two truncated, two rounded, none outside the int range.

TEST(TrajectoryNumbers, FlightTimeAndDirectionTruncateApexAndAngleRound)
{
    // The member pointer lets one loop check four fields. Truncation goes towards zero, 12.9 to 12
    // and -12.9 to -12, while rounding takes halves away from zero, 12.5 to 13 and -12.5 to -13.
    // The value 2147483647.9 is above INT_MAX but truncates to it, so for the truncated members
    // the range has to be judged by the whole number that results.
    const struct {
        const char *key;
        int Flugbahndaten::*field;
        const char *json;
        int expected;
    } cases[] = {{"flugzeit", &Flugbahndaten::flugzeit, "12.9", 12},
        {"flugzeit", &Flugbahndaten::flugzeit, "-12.9", -12}, {"gipfelhoehe", &Flugbahndaten::gipfelhoehe, "12.9", 13},
        {"gipfelhoehe", &Flugbahndaten::gipfelhoehe, "12.5", 13},
        {"gipfelhoehe", &Flugbahndaten::gipfelhoehe, "-12.5", -13},
        {"schussrichtung", &Flugbahndaten::schussrichtung, "639.99", 639},
        {"schussrichtung", &Flugbahndaten::schussrichtung, "2147483647.9", INT_MAX},
        {"schussrichtung", &Flugbahndaten::schussrichtung, "-2147483648.9", INT_MIN},
        {"fallwinkel", &Flugbahndaten::fallwinkel, "44.5", 45},
        {"fallwinkel", &Flugbahndaten::fallwinkel, "-44.4", -44}};
    for (const auto &c : cases) {
        Flugbahndaten r;
        EXPECT_TRUE(verdict(flugbahndatenFromJson, with(resultPayload, c.key, c.json), r)) << c.key << ": " << c.json;
        // The dot in c.field binds tighter than .*, so this reads the field of r that the row's
        // pointer selects.
        EXPECT_EQ(r.*c.field, c.expected) << c.key << ": " << c.json;
    }
}

TEST(TrajectoryNumbers, ValuesBeyondTheIntRangeStoreZeroAndFail)
{
    const struct {
        const char *key;
        int Flugbahndaten::*field;
    } members[] = {{"flugzeit", &Flugbahndaten::flugzeit}, {"gipfelhoehe", &Flugbahndaten::gipfelhoehe},
        {"schussrichtung", &Flugbahndaten::schussrichtung}, {"fallwinkel", &Flugbahndaten::fallwinkel}};
    // The first two are one step outside the limits 2147483647 and -2147483648. Converting a
    // double that does not fit into int is undefined behaviour in C++, so the reader has to check
    // the range before it casts; a NaN fails ordinary range comparisons and needs the check
    // written with that in mind.
    const double beyond[] = {2147483648.0, -2147483649.0, 1e300, -1e300, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const auto &m : members)
        for (double v : beyond) {
            // A host may build the object itself, so NaN and the infinities can reach the reader too.
            QJsonObject payload = obj(resultPayload);
            // The value goes in as a double because JSON text has no spelling for NaN or infinity.
            payload.insert(QLatin1String(m.key), v);
            Flugbahndaten r = previousResult();
            EXPECT_FALSE(verdict(flugbahndatenFromJson, payload, r)) << m.key << ": " << v;
            // The field held -1 before, so 0 shows that the failed member was overwritten.
            EXPECT_EQ(r.*m.field, 0) << m.key << ": " << v;
            // The old projectile's texts were "old"; finding the payload's projectile shows that a
            // bad number does not end the read the way a failure code does.
            EXPECT_EQ(r.geschoss, resultRecord().geschoss) << "reading goes on";
        }
}

// ---------------------------------------------------------------------------------------------------
// The error-code gate.

TEST(TrajectoryGate, AFailureCodeReadsNothingFurtherAndLeavesTheFlag)
{
    using F = FlugbahnberechnungFehlercode;
    const std::pair<const char *, F> failures[]
        = {{"MinimaleEntfernung", F::MinimaleEntfernung}, {"MaximaleEntfernung", F::MaximaleEntfernung},
            {"GeschossKombination", F::GeschossKombination}, {"Ungueltig", F::Ungueltig}};
    for (const auto &[text, code] : failures)
        for (bool incoming : {true, false}) {
            QJsonObject payload = obj(resultPayload);
            // The rest of the payload is complete and valid. Without the gate flugzeit would turn
            // from -1 into 42 and two points would be appended, so the comparison below would
            // fail.
            payload.insert(QStringLiteral("fehlercode"), QLatin1String(text));
            Flugbahndaten r = previousResult();
            // The flag comes back as it went in, true or false. A true verdict therefore does not
            // mean that the result's numbers were read; a caller has to look at fehlercode as
            // well.
            EXPECT_EQ(verdict(flugbahndatenFromJson, payload, r, incoming), incoming);
            Flugbahndaten expected = previousResult();
            expected.fehlercode = code;
            EXPECT_EQ(r, expected) << "only the code is taken";
        }

    // A failure code ahead of a broken payload still leaves a true flag true.
    Flugbahndaten r;
    // With the code "ok" the text in "flugzeit" and the empty "streuung" would each fail the
    // verdict. Here neither is looked at.
    EXPECT_TRUE(
        verdict(flugbahndatenFromJson, obj(R"({"fehlercode": "Ungueltig", "flugzeit": "x", "streuung": {}})"), r));
}

TEST(TrajectoryGate, CodesInAnotherCaseOrOfAnotherKindReadAsOk)
{
    // Each entry is JSON text, so the inner quotes make it a string and 0, null and {} are other
    // kinds. The null pointer stands for removing the member; its cast keeps the list's elements
    // one type, which the braced list needs.
    for (const char *code : {R"("OK")", R"("Ok")", R"("maximaleentfernung")", R"("UNGUELTIG")", R"(" ok")", "0", "null",
             "{}", static_cast<const char *>(nullptr)}) {
        Flugbahndaten r = previousResult();
        // Starting from a failure code shows that Ok is really stored, not merely left over.
        r.fehlercode = FlugbahnberechnungFehlercode::Ungueltig;
        // Points are appended, so without clearing, the old one would stay in front and the list
        // would have three items against resultRecord()'s two.
        r.flugbahnpunkt.clear();
        EXPECT_TRUE(verdict(flugbahndatenFromJson, with(resultPayload, "fehlercode", code), r))
            << (code ? code : "absent");
        EXPECT_EQ(r, resultRecord()) << (code ? code : "absent") << ": read on as a result without failure";
        // The payload is good throughout, yet false stays false: this reader can clear the flag
        // but does not raise it. Its caller has to start from true. This second read appends the
        // points again, which does not matter as only the verdict is checked.
        EXPECT_FALSE(verdict(flugbahndatenFromJson, with(resultPayload, "fehlercode", code), r, false))
            << "an incoming failure stays";
    }
}

// ---------------------------------------------------------------------------------------------------
// Verdicts of the result: every member counts; an absent or null dispersion or fuze time does not.

TEST(TrajectoryVerdicts, ResultCountsEveryPart)
{
    // Each row replaces one member and gives the expected verdict; a null pointer removes it. In
    // the first "flugbahnpunkt" row a point without "zeit" comes before a complete one, so a later
    // success must not cover the failure. A "flugbahnpunkt" that is no array adds no points and
    // passes. An empty "streuung" object fails although an absent one passes, and a projectile
    // needs its "ladungsNummer" but not its texts.
    expectVerdicts(resultPayload, flugbahndatenFromJson, Style::Lenient,
        {
            {"zielkoordinate", R"({"koordinate": {"latitude": 1, "longitude": 2}})", false},
            {"flugzeit", R"("42")", false},
            {"fallwinkel", nullptr, false},
            {"flugbahnpunkt",
                R"([{"xRelativ": 0, "yRelativ": 0, "zRelativ": 0}, {"zeit": 1, "xRelativ": 0, "yRelativ": 0,
            "zRelativ": 0}])",
                false},
            {"flugbahnpunkt", R"({"zeit": 1})", true},
            {"streuung", nullptr, true},
            {"streuung", "null", true},
            {"streuung", "{}", false},
            {"streuung", R"({"laengsstreuung": 1, "seitenstreuung": 2, "laengsstreuungH": 3, "seitenstreuungH": "4"})",
                false},
            {"geschoss", R"({"geschosssorte": "A", "ladungsNummer": "5", "zuenderZeit": 1})", false},
            {"geschoss", R"({"ladungsNummer": 5, "zuenderZeit": "x"})", false},
            {"geschoss", R"({"ladungsNummer": 5})", true},
            {"geschoss", R"({"ladungsNummer": 5, "zuenderZeit": null})", true},
            {"typ", R"("mars")", true},
        });

    // A well-formed dispersion read last does not hide failures before it.
    QJsonObject payload = with(resultPayload, "gipfelhoehe", "true");
    // The array's one item is a number, which fails as a point. Together with the boolean apex
    // height there are two failures, while the dispersion is intact.
    payload.insert(QStringLiteral("flugbahnpunkt"), value("[3]"));
    Flugbahndaten r;
    EXPECT_FALSE(verdict(flugbahndatenFromJson, payload, r));
    EXPECT_EQ(r.streuung, resultRecord().streuung);
}

TEST(TrajectoryVerdicts, OptionalMembersTakeTheirDefaults)
{
    // A null pointer removes the member and "null" keeps the key with a JSON null. Both count as
    // not given.
    for (const char *absent : {static_cast<const char *>(nullptr), "null"}) {
        Flugbahndaten r = previousResult();
        EXPECT_TRUE(verdict(flugbahndatenFromJson, with(resultPayload, "streuung", absent), r));
        // The record held 1, 2, 3, 4, so the zeros are written by the reader and are not left
        // over.
        EXPECT_EQ(r.streuung, Streuungsdaten {}) << "four zeros";

        FlugbahndatenGeschosse g = previousResult().geschoss;
        // toObject() returns a separate object, so changing it here leaves the payload text's own
        // data as it is for the next pass.
        QJsonObject projectile = obj(resultPayload).value(QStringLiteral("geschoss")).toObject();
        if (absent)
            projectile.insert(QStringLiteral("zuenderZeit"), QJsonValue::Null);
        else
            projectile.remove(QStringLiteral("zuenderZeit"));
        EXPECT_TRUE(verdict(FlugbahndatenGeschosseFromJson, projectile, g));
        // -1.0 marks a time that was not given, as opposed to the 0.0 stored below for one that is
        // present but no number.
        EXPECT_EQ(g.zuenderZeit, -1.0);
        EXPECT_EQ(g.geschosssorte, QStringLiteral("DM121"));
    }

    // Present but broken: the failure counts, and a strict dispersion stays as it was.
    Flugbahndaten r = previousResult();
    // Three of the four members are missing, so nothing of the dispersion is taken, not even the
    // valid "laengsstreuung", and the old 1, 2, 3, 4 stay. An absent dispersion, by contrast,
    // resets them to zero.
    EXPECT_FALSE(verdict(flugbahndatenFromJson, with(resultPayload, "streuung", R"({"laengsstreuung": 1})"), r));
    EXPECT_EQ(r.streuung, previousResult().streuung);

    FlugbahndatenGeschosse g;
    EXPECT_FALSE(verdict(FlugbahndatenGeschosseFromJson, obj(R"({"ladungsNummer": 1, "zuenderZeit": "x"})"), g));
    EXPECT_EQ(g.zuenderZeit, 0.0);
    EXPECT_FALSE(verdict(FlugbahndatenGeschosseFromJson, obj(R"({"ladungsNummer": 2.5, "zuenderZeit": 3})"), g, false))
        << "lenient: an incoming failure stays";
    // 2.5 is rounded to 3 here. The tube effector's munition reader treats the same key
    // differently and stores 0 for a fraction.
    EXPECT_EQ(g.ladungsNummer, 3);
}

TEST(TrajectoryVerdicts, PointsOnlyGrowAndEveryItemIsAppended)
{
    Flugbahndaten r = previousResult();
    EXPECT_FALSE(verdict(flugbahndatenFromJson,
        with(resultPayload, "flugbahnpunkt", R"([5, {"zeit": 1, "xRelativ": 2, "yRelativ": 3, "zRelativ": 4}])"), r));
    // Stops the test before the indexing below, which is not valid on a shorter list. One old
    // point plus two items makes three.
    ASSERT_EQ(r.flugbahnpunkt.size(), 3);
    EXPECT_EQ(r.flugbahnpunkt[0], previousResult().flugbahnpunkt[0]) << "earlier points stay first";
    // The item 5 is no object but still takes a place as a default point, so item i of the array
    // is found at the old size plus i.
    EXPECT_EQ(r.flugbahnpunkt[1], Flugbahnpunkt {});
    // The parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(r.flugbahnpunkt[2], (Flugbahnpunkt {1.0, 2.0, 3.0, 4.0}));
}

// ---------------------------------------------------------------------------------------------------
// Verdicts of the request: strict, with a projectile that is always read when its members are there.

TEST(TrajectoryRequest, RequiredMembersAndEveryPartCount)
{
    // Here a missing part fails, but a present one is judged by its own reader: a null
    // "winkelgruppe" passes, a position without "hoehe" fails. The projectile may lack "ladung"
    // but not "zuenderFunktion". An unknown spelling of the weapon system is no failure, and a
    // fractional "sprenghoehe" passes where a text does not.
    expectVerdicts(requestPayload, exFlugbahnberechnungDatenFromJson, Style::Strict,
        {
            {"standort", nullptr, false},
            {"sprenghoehe", nullptr, false},
            {"winkelgruppe", "null", true},
            {"standort", R"({"koordinate": {"latitude": 1, "longitude": 2}})", false},
            {"zielkoordinate", R"({"koordinate": {"latitude": 1, "longitude": 2}})", false},
            {"geschoss", R"({"geschosssorte": "A", "zuender": "B"})", false},
            {"geschoss", R"({"geschosssorte": "A", "zuender": "B", "zuenderFunktion": "C"})", true},
            {"sprenghoehe", "10.5", true},
            {"sprenghoehe", R"("10")", false},
            {"waffensystem", R"("PZH2000")", true},
        });
}

TEST(TrajectoryRequest, WhatAFailedRequestLeaves)
{
    // The marks are set in three places, so the comparisons below show which were replaced and
    // which survived.
    FlugBerechnungsDaten old;
    old.standort = {{9.0, 9.0}, 9};
    old.geschoss.ladung = QStringLiteral("old");
    old.sprenghoehe = 99;

    FlugBerechnungsDaten r = old;
    EXPECT_FALSE(verdict(exFlugbahnberechnungDatenFromJson,
        with(requestPayload, "standort", R"({"koordinate": {"latitude": 1, "longitude": 2}})"), r));
    FlugBerechnungsDaten expected = requestRecord();
    // The position is taken as a whole or not at all: its coordinate was valid, but without
    // "hoehe" the old 9, 9, 9 stay.
    expected.standort = old.standort;
    EXPECT_EQ(r, expected) << "the position stays, everything else is read";

    // A target coordinate that fails does not stop the projectile from being read.
    r = old;
    EXPECT_FALSE(verdict(exFlugbahnberechnungDatenFromJson,
        with(requestPayload, "zielkoordinate", R"({"koordinate": {"latitude": 1, "longitude": 2}})"), r));
    expected = requestRecord();
    // Just the target keeps its old value. The projectile's "old" charge has become "L5" and the
    // 99 has become 10, so both were read despite the failure.
    expected.zielkoordinate = old.zielkoordinate;
    EXPECT_EQ(r, expected);
}

TEST(TrajectoryRequest, ProjectileOnlyClearsTheFlagAndNeedsNoCharge)
{
    const QJsonObject complete
        = obj(R"({"geschosssorte": "DM121", "ladung": "L5", "zuender": "DM52", "zuenderFunktion": "AZ"})");
    const FlugbahnberechnungGeschosse read {
        QStringLiteral("DM121"), QStringLiteral("L5"), QStringLiteral("DM52"), QStringLiteral("AZ")};

    FlugbahnberechnungGeschosse g;
    // The object is complete, yet the verdict stays false. That lets the request's reader pass its
    // own flag on without losing an earlier failure.
    EXPECT_FALSE(verdict(flugbahnberechnungGeschosseFromJson, complete, g, false));
    EXPECT_EQ(g, read) << "read whatever the incoming flag";
    // Emptied again so that the second read has to fill the record itself.
    g = FlugbahnberechnungGeschosse {};
    EXPECT_TRUE(verdict(flugbahnberechnungGeschosseFromJson, complete, g));
    EXPECT_EQ(g, read);

    // "ladung" is read but not required.
    QJsonObject noCharge = complete;
    noCharge.remove(QStringLiteral("ladung"));
    EXPECT_TRUE(verdict(flugbahnberechnungGeschosseFromJson, noCharge, g));
    // The record still held "L5" from the read above, so the empty text shows that a missing
    // charge is cleared, not kept.
    EXPECT_EQ(g.ladung, QString());
}

// ---------------------------------------------------------------------------------------------------
// Bad input.

TEST(TrajectoryBadInput, EveryMemberOfTheWrongKind)
{
    // Tells the sweep how many list items a record holds, which is zero for records without a
    // list. The generic parameter lets one lambda serve three record types, and the explicit
    // qsizetype matches what size() returns for the result's points below.
    const auto none = [](const auto &) { return qsizetype(0); };
    sweepBadInput(requestPayload,
        {{"standort", Kind::Nested}, {"zielkoordinate", Kind::Nested}, {"waffensystem", Kind::Free},
            {"geschoss", Kind::Nested}, {"sprenghoehe", Kind::Number}, {"winkelgruppe", Kind::Free}},
        exFlugbahnberechnungDatenFromJson, none);
    // The result needs a real count because its reader appends points. "streuung" gets an optional
    // kind of its own, matching the verdicts above: null passes and {} does not.
    sweepBadInput(resultPayload,
        {{"fehlercode", Kind::Free}, {"zielkoordinate", Kind::Nested}, {"typ", Kind::Free}, {"flugzeit", Kind::Number},
            {"gipfelhoehe", Kind::Number}, {"schussrichtung", Kind::Number}, {"fallwinkel", Kind::Number},
            {"flugbahnpunkt", Kind::List}, {"streuung", Kind::OptionalRecord}, {"geschoss", Kind::Nested}},
        flugbahndatenFromJson, [](const Flugbahndaten &r) { return r.flugbahnpunkt.size(); });
    // One text feeds both projectile readers. It holds "ladungsNummer" and "zuenderZeit", which
    // the request's reader does not use, so its table leaves them out.
    const char *const projectile = R"({"geschosssorte": "A", "ladung": "B", "ladungsNummer": 5, "zuender": "C",
        "zuenderFunktion": "D", "zuenderZeit": 1.5})";
    sweepBadInput(projectile,
        {{"geschosssorte", Kind::Free}, {"ladung", Kind::Free}, {"ladungsNummer", Kind::Number},
            {"zuender", Kind::Free}, {"zuenderFunktion", Kind::Free}, {"zuenderZeit", Kind::OptionalReal}},
        FlugbahndatenGeschosseFromJson, none);
    sweepBadInput(projectile,
        {{"geschosssorte", Kind::Free}, {"ladung", Kind::Free}, {"zuender", Kind::Free},
            {"zuenderFunktion", Kind::Free}},
        flugbahnberechnungGeschosseFromJson, none);
}
