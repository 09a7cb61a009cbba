// Fire command of one unit, rocket effector with its impact points, and the effect-duration lookup.

#include "codec_support.h"

#include <functional>

using namespace KorvuJson;
using namespace yratest;
using yratest::arr;
using yratest::obj;

namespace {

// Complete payload from which the tests derive their faulty variants. An impact point nests
// "koordinate" twice: the outer one holds position and height, the inner one latitude and
// longitude. The counts 2 and 4 differ so that swapped points are noticed.
const char *const rocketJson = R"({"kenner": "C3",
    "treffpunkte": [{"koordinate": {"koordinate": {"latitude": 53.5, "longitude": 8.75}, "hoehe": 22}, "anzahl": 2},
                    {"koordinate": {"koordinate": {"latitude": 53.6, "longitude": 8.8}, "hoehe": 30}, "anzahl": 4}],
    "flugzeit": 95.5, "gipfelhoehe": 25000, "schussrichtung": 4321.25, "fallwinkel": 60, "anflug": "Vertical",
    "geschoss": {"geschosssorte": "GMLRS", "ladung": "", "ladungsNummer": 0, "zuender": "M1", "zuenderFunktion": "PD",
                 "zuenderZeit": 0, "anzahl": 6, "intervall": 2},
    "gps": "L2", "wirkzeit": 4})";

// Both lists are taken as plain JSON values and inserted as they are; the other two members are
// fixed.
QJsonObject fireCommand(const QJsonValue &tubes, const QJsonValue &rockets)
{
    QJsonObject o = obj(R"({"verein": "AB7X", "typ": "Mars"})");
    o.insert(QStringLiteral("wirkmittel"), tubes);
    o.insert(QStringLiteral("wirkmittelRakete"), rockets);
    return o;
}

// A record filled with values that a read has to replace: the numbers are negative, and trajectory
// and frequency are not the ones used as fallback. Whatever survives a read was therefore left
// untouched by it.
WirkmittelFeuerkommandoRakete seededRocket()
{
    WirkmittelFeuerkommandoRakete r;
    r.kenner = L27_EffectorId::Z;
    // From the inside out: latitude 1 and longitude 2, height 3, count 4, in a list of one impact
    // point.
    r.treffpunkte = {{{{1.0, 2.0}, 3}, 4}};
    r.flugzeit = -1.0;
    r.gipfelhoehe = -2;
    r.schussrichtung = -3.0;
    r.fallwinkel = -4;
    r.anflug = L48_TrajectoryRocket::Vertical;
    r.geschoss.geschosssorte = QStringLiteral("old");
    r.gps = L46_GpsFrequency::L2;
    r.wirkzeit = -5;
    return r;
}

// Reads into a new record, so nothing from an earlier read can hide a missing assignment or add
// impact points.
WirkmittelFeuerkommandoRakete readRocket(const QJsonObject &data, bool &ok)
{
    return readFresh(wirkmittelFeuerkommandoRaketeFromJson, data, ok);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Rocket effector and its impact points.

TEST(RocketEffector, ReadsEveryMember)
{
    WirkmittelFeuerkommandoRakete r = seededRocket();
    // False on entry, yet true is expected: this reader sets the flag itself, unlike
    // feuerkommandoFromJson, which keeps an incoming false.
    bool ok = false;
    wirkmittelFeuerkommandoRaketeFromJson(obj(rocketJson), r, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(r.kenner, L27_EffectorId::C3);
    // The seeded point stays in front and the two from the payload follow, three in all.
    EXPECT_TRUE(
        (r.treffpunkte == QList<Treffpunkt> {{{{1.0, 2.0}, 3}, 4}, {{{53.5, 8.75}, 22}, 2}, {{{53.6, 8.8}, 30}, 4}}))
        << "impact points are appended";
    EXPECT_EQ(r.flugzeit, 95.5);
    EXPECT_EQ(r.gipfelhoehe, 25000);
    EXPECT_EQ(r.schussrichtung, 4321.25);
    EXPECT_EQ(r.fallwinkel, 60);
    EXPECT_EQ(r.anflug, L48_TrajectoryRocket::Vertical);
    EXPECT_EQ(r.geschoss.geschosssorte, QStringLiteral("GMLRS"));
    EXPECT_EQ(r.geschoss.anzahl, 6);
    EXPECT_EQ(r.gps, L46_GpsFrequency::L2);
    EXPECT_EQ(r.wirkzeit, 4);
}

// A fault in any member fails the effector, also one read before the munition; the rest is read.
TEST(RocketEffector, EveryFailingMemberReachesTheVerdict)
{
    // The intact read is the baseline. Each case starts from a copy of it and changes just what
    // its fault may change.
    bool ok = false;
    const WirkmittelFeuerkommandoRakete complete = readRocket(obj(rocketJson), ok);
    ASSERT_TRUE(ok);
    const QJsonObject base = obj(rocketJson);
    const QJsonObject munition = base[QLatin1String("geschoss")].toObject();
    const QJsonObject point = base[QLatin1String("treffpunkte")][0].toObject();

    struct Case {
        const char *key;
        QJsonValue value; // undefined: the member is removed
        // Applies the expected damage to the copy of the intact record.
        std::function<void(WirkmittelFeuerkommandoRakete &)> expect;
    };
    // Unreadable numbers are stored as 0, whether they are of the wrong type, null, missing or out
    // of range; 3e9 exceeds the int maximum of 2147483647. A munition lacking one member is not
    // taken over in part but stays at its defaults.
    const Case cases[] = {
        {"flugzeit", QStringLiteral("abc"), [](auto &r) { r.flugzeit = 0.0; }},
        {"gipfelhoehe", QJsonValue::Null, [](auto &r) { r.gipfelhoehe = 0; }},
        {"schussrichtung", QJsonArray {}, [](auto &r) { r.schussrichtung = 0.0; }},
        {"fallwinkel", 3e9, [](auto &r) { r.fallwinkel = 0; }},
        {"wirkzeit", QJsonValue::Undefined, [](auto &r) { r.wirkzeit = 0; }},
        {"wirkzeit", -1e300, [](auto &r) { r.wirkzeit = 0; }},
        {"geschoss", without(munition, "zuenderZeit"), [](auto &r) { r.geschoss = {}; }},
        {"geschoss", QJsonValue::Undefined, [](auto &r) { r.geschoss = {}; }},
        // The second of three impact points lacks its height: zero position, its count still read.
        {"treffpunkte",
            QJsonArray {point,
                with(point, "koordinate", without(point[QLatin1String("koordinate")].toObject(), "hoehe")), point},
            [](auto &r) {
                // The intact third point follows the faulty one, so the case also shows that a
                // later success does not cancel the failure.
                r.treffpunkte = {{{{53.5, 8.75}, 22}, 2}, {{}, 2}, {{{53.5, 8.75}, 22}, 2}};
            }},
        {"treffpunkte", QJsonArray {with(point, "anzahl", QStringLiteral("2"))},
            [](auto &r) {
                // The reverse of the case above: the position is kept and the unreadable count
                // becomes 0.
                r.treffpunkte = {{{{53.5, 8.75}, 22}, 0}};
            }},
        {"treffpunkte", QJsonArray {17}, [](auto &r) { r.treffpunkte = {{}}; }},
    };
    for (const Case &c : cases) {
        // An undefined value stands for removing the key, which is a different input from sending
        // null.
        const QJsonObject data = c.value.isUndefined() ? without(base, c.key) : with(base, c.key, c.value);
        const WirkmittelFeuerkommandoRakete r = readRocket(data, ok);
        EXPECT_FALSE(ok) << c.key;
        // The whole record is compared, not just the faulty member, so a fault that stops the read
        // early or spills into a neighbour is found as well.
        WirkmittelFeuerkommandoRakete expected = complete;
        c.expect(expected);
        EXPECT_TRUE(r == expected) << c.key << " " << yratest::compact(data);
    }
}

TEST(RocketEffector, AnEmptyObjectFailsAndOverwritesAllButTheMunitionAndTheImpactPoints)
{
    // Starts from filled values, since a new record could not show the difference between a member
    // reset to its default and one left alone.
    WirkmittelFeuerkommandoRakete r = seededRocket();
    const WirkmittelFeuerkommandoRakete seed = r;
    // True on entry, so the false afterwards must come from the reader.
    bool ok = true;
    wirkmittelFeuerkommandoRaketeFromJson(QJsonObject {}, r, ok);
    EXPECT_FALSE(ok);
    // The defaults are what a missing member is read as: flight time goes from -1 to 0, the
    // trajectory from Vertical to Nominal, the identifier from Z to Unknown. With no list there is
    // nothing to append, and a missing munition is not touched.
    WirkmittelFeuerkommandoRakete expected;
    expected.treffpunkte = seed.treffpunkte;
    expected.geschoss = seed.geschoss;
    EXPECT_TRUE(r == expected);
}

TEST(RocketEffector, EnumerationsAndTextsNeverFail)
{
    using R = WirkmittelFeuerkommandoRakete;
    struct Case {
        const char *key;
        QJsonValue value;
        // Checks the one member under test; the verdict is checked separately and is true for all
        // cases.
        std::function<bool(const R &)> read;
    };
    // Unmatched input falls back to Nominal, L1 or Unknown without a failure, and matching is
    // case-sensitive. A "treffpunkte" that is no array counts as an empty list; an array with a
    // bad item, by contrast, fails the effector.
    const Case cases[] = {
        {"anflug", QStringLiteral("vertical"), [](const R &r) { return r.anflug == L48_TrajectoryRocket::Nominal; }},
        {"anflug", QStringLiteral("Unknown"), [](const R &r) { return r.anflug == L48_TrajectoryRocket::Nominal; }},
        {"gps", 2, [](const R &r) { return r.gps == L46_GpsFrequency::L1; }},
        {"gps", QStringLiteral("l2"), [](const R &r) { return r.gps == L46_GpsFrequency::L1; }},
        {"kenner", QJsonValue::Null, [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        // Lookup is by text alone: a number is no text, not even where a text is made of its digits,
        // nor is it taken for an enumerator's value (11 is C).
        {"kenner", 211, [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        {"kenner", 528.0, [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        {"kenner", 11, [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        {"kenner", true, [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        {"kenner", QJsonArray {QStringLiteral("211")}, [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        {"kenner", QJsonObject {{QStringLiteral("211"), 211}},
            [](const R &r) { return r.kenner == L27_EffectorId::Unknown; }},
        {"anflug", 1, [](const R &r) { return r.anflug == L48_TrajectoryRocket::Nominal; }},
        {"gps", QJsonArray {QStringLiteral("L2")}, [](const R &r) { return r.gps == L46_GpsFrequency::L1; }},
        {"treffpunkte", QJsonObject {}, [](const R &r) { return r.treffpunkte.isEmpty(); }},
        {"treffpunkte", QStringLiteral("x"), [](const R &r) { return r.treffpunkte.isEmpty(); }},
    };
    for (const Case &c : cases) {
        bool ok = false;
        const R r = readRocket(with(obj(rocketJson), c.key, c.value), ok);
        EXPECT_TRUE(ok) << c.key;
        EXPECT_TRUE(c.read(r)) << c.key;
    }
}

TEST(RocketEffector, WriterAndRoundTrip)
{
    bool ok = false;
    const WirkmittelFeuerkommandoRakete r = readRocket(obj(rocketJson), ok);
    ASSERT_TRUE(ok);
    // The writer adds to the object it is given, so the foreign member must still be there
    // afterwards.
    QJsonObject data {{QStringLiteral("other"), 1}};
    wirkmittelFeuerkommandoRaketeToJson(data, r);
    EXPECT_EQ(data, with(obj(rocketJson), "other", 1));
    // Reading the written object back must give an equal record, which also covers members that
    // reader and writer might both name wrongly in the same way against the payload checked above.
    EXPECT_TRUE(readRocket(data, ok) == r);
    EXPECT_TRUE(ok);
}

// The rocket enumerations are written through the project's text functions: a value outside them
// travels as "Unknown", which reads back as the enumerator with value 0.
TEST(RocketEffector, EnumeratorsWithoutTextAreWrittenAsUnknown)
{
    WirkmittelFeuerkommandoRakete r;
    // The values 7 and -1 belong to no named enumerator, so they can be made only by a cast.
    r.anflug = static_cast<L48_TrajectoryRocket>(7);
    r.gps = static_cast<L46_GpsFrequency>(-1);
    // A named enumerator, but one without a text: it is written as an empty string, not as
    // "Unknown" like the two above.
    r.kenner = L27_EffectorId::L27_E;
    QJsonObject data;
    wirkmittelFeuerkommandoRaketeToJson(data, r);
    EXPECT_EQ(data[QLatin1String("anflug")].toString(), QStringLiteral("Unknown"));
    EXPECT_EQ(data[QLatin1String("gps")].toString(), QStringLiteral("Unknown"));
    EXPECT_EQ(data[QLatin1String("kenner")].toString(), QString());
    EXPECT_EQ(data.value(QLatin1String("treffpunkte")), QJsonValue(QJsonArray {}));
    bool ok = false;
    const WirkmittelFeuerkommandoRakete back = readRocket(data, ok);
    // All numbers are written, even those still at 0, and the empty list is valid, so the read
    // succeeds. The original enumerators are lost without the verdict telling.
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.anflug, L48_TrajectoryRocket::Nominal);
    EXPECT_EQ(back.gps, L46_GpsFrequency::L1);
    EXPECT_EQ(back.kenner, L27_EffectorId::Unknown);
}

// ---------------------------------------------------------------------------------------------------
// Fire command.

TEST(FireCommand, ReadsBothListsAndAppends)
{
    Feuerkommando f;
    // One default item in each list beforehand, to see whether the reader appends or replaces.
    f.wirkmittel.resize(1);
    f.wirkmittelRakete.resize(1);
    // Must be true on entry, because this reader passes an incoming false on.
    bool ok = true;
    feuerkommandoFromJson(
        fireCommand(QJsonArray {tubeEffectorPayload(), tubeEffectorPayload()}, QJsonArray {obj(rocketJson)}), f, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.verein, QStringLiteral("AB7X"));
    EXPECT_EQ(f.typ, L26_EffectingSystemType::Mars);
    // One item already there plus two read; for the rockets it is one plus one.
    ASSERT_EQ(f.wirkmittel.size(), 3);
    ASSERT_EQ(f.wirkmittelRakete.size(), 2);
    // The earlier item is still in front and unchanged, so the items read start at index 1.
    EXPECT_TRUE(f.wirkmittel[0] == WirkmittelFeuerkommando {});
    EXPECT_EQ(f.wirkmittel[2].kenner, L27_EffectorId::B1);
    EXPECT_EQ(f.wirkmittelRakete[1].kenner, L27_EffectorId::C3);
}

// Lenient: the incoming flag is kept and cleared by any effector item that fails, not only the last.
TEST(FireCommand, Verdicts)
{
    // One required member is taken away from an otherwise complete effector, so the failure has a
    // single cause.
    const QJsonObject badTube = without(tubeEffectorPayload(), "streuung");
    const QJsonObject badRocket = with(obj(rocketJson), "flugzeit", QStringLiteral("abc"));
    struct Case {
        const char *what;
        QJsonValue tubes, rockets;
        bool incoming, ok;
        qsizetype tubeCount, rocketCount;
    };
    // Columns are description, tubes, rockets, flag on entry, flag expected, then the two list
    // sizes. Failed items are still appended: a bad tube before a good one gives two tubes and
    // false. Missing, null or non-array lists count as empty and do not fail, whereas the item 17
    // inside an array does.
    const Case cases[] = {
        {"no lists", QJsonValue::Undefined, QJsonValue::Undefined, true, true, 0, 0},
        {"no lists, false on entry", QJsonValue::Undefined, QJsonValue::Undefined, false, false, 0, 0},
        {"null lists", QJsonValue::Null, QJsonValue::Null, true, true, 0, 0},
        {"lists that are no arrays", QStringLiteral("x"), QJsonObject {}, true, true, 0, 0},
        {"complete, false on entry", QJsonArray {tubeEffectorPayload()}, QJsonArray {obj(rocketJson)}, false, false, 1,
            1},
        {"bad tube, good rocket", QJsonArray {badTube}, QJsonArray {obj(rocketJson)}, true, false, 1, 1},
        {"bad tube before a good one", QJsonArray {badTube, tubeEffectorPayload()}, QJsonValue::Undefined, true, false,
            2, 0},
        {"good rocket after a bad one", QJsonValue::Undefined, QJsonArray {badRocket, obj(rocketJson)}, true, false, 0,
            2},
        {"items that are no objects", QJsonArray {17}, QJsonArray {QJsonValue::Null}, true, false, 1, 1},
    };
    for (const Case &c : cases) {
        QJsonObject data = obj(R"({"verein": "AB7X", "typ": "Mars"})");
        // An undefined list is left out of the object altogether, while the null case really sends
        // a null.
        if (!c.tubes.isUndefined())
            data.insert(QStringLiteral("wirkmittel"), c.tubes);
        if (!c.rockets.isUndefined())
            data.insert(QStringLiteral("wirkmittelRakete"), c.rockets);
        Feuerkommando f;
        bool ok = c.incoming;
        feuerkommandoFromJson(data, f, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(f.wirkmittel.size(), c.tubeCount) << c.what;
        EXPECT_EQ(f.wirkmittelRakete.size(), c.rocketCount) << c.what;
    }
}

TEST(FireCommand, TextAndTypeNeverFail)
{
    Feuerkommando f;
    // Filled beforehand to show that unusable input clears the members: the number 7 gives an
    // empty text and "mars" gives Unknown, although Mars was set before.
    f.verein = QStringLiteral("old");
    f.typ = L26_EffectingSystemType::Mars;
    bool ok = true;
    feuerkommandoFromJson(obj(R"({"verein": 7, "typ": "mars"})"), f, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.verein, QString());
    EXPECT_EQ(f.typ, L26_EffectingSystemType::Unknown);
}

TEST(FireCommand, WriterAlwaysWritesBothLists)
{
    Feuerkommando f;
    f.verein = QStringLiteral("AB7X");
    f.wirkmittel.resize(2);
    QJsonObject data;
    feuerkommandoToJson(data, f);
    // Four members: verein, typ and the two lists. The rocket list is there although it is empty.
    EXPECT_EQ(data.size(), 4);
    EXPECT_EQ(data[QLatin1String("typ")].toString(), QString()) << "Unknown has no text";
    EXPECT_EQ(data[QLatin1String("wirkmittel")].toArray().size(), 2);
    EXPECT_EQ(data.value(QLatin1String("wirkmittelRakete")), QJsonValue(QJsonArray {}));

    // Written into the same object again with the lists swapped. The two tubes from the first
    // write must vanish, so the writer replaces an existing list and does not append to it.
    f.wirkmittel.clear();
    f.wirkmittelRakete.resize(2);
    feuerkommandoToJson(data, f);
    EXPECT_EQ(data.value(QLatin1String("wirkmittel")), QJsonValue(QJsonArray {}));
    EXPECT_EQ(data[QLatin1String("wirkmittelRakete")].toArray().size(), 2);
}

TEST(FireCommand, RoundTrip)
{
    Feuerkommando f;
    bool ok = true;
    feuerkommandoFromJson(
        fireCommand(QJsonArray {tubeEffectorPayload()}, QJsonArray {obj(rocketJson), obj(rocketJson)}), f, ok);
    ASSERT_TRUE(ok);
    QJsonObject data;
    feuerkommandoToJson(data, f);
    // A new record is needed, as reading into f would append to its lists. The flag is still true
    // from the first read, so a failure in the second one shows up.
    Feuerkommando back;
    feuerkommandoFromJson(data, back, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(back == f);
}

TEST(FireCommand, ListWriterAppendsBehindTheItemsAlreadyThere)
{
    Feuerkommando a, b;
    a.verein = QStringLiteral("A1");
    b.verein = QStringLiteral("B2");
    QJsonArray data {QStringLiteral("first")};
    // An empty list adds nothing, not even a placeholder, so the size stays at 1.
    feuerkommandosToJson(data, {});
    EXPECT_EQ(data.size(), 1);
    // Unlike the lists inside a fire command, this array is extended: the existing text stays
    // first and both commands follow in their order.
    feuerkommandosToJson(data, {a, b});
    ASSERT_EQ(data.size(), 3);
    EXPECT_EQ(data[0], QJsonValue(QStringLiteral("first")));
    EXPECT_EQ(data[1][QLatin1String("verein")].toString(), QStringLiteral("A1"));
    EXPECT_EQ(data[2][QLatin1String("verein")].toString(), QStringLiteral("B2"));
}

// ---------------------------------------------------------------------------------------------------
// Effect duration.

TEST(EffectDuration, CodesOneToSixDoubleFromThreeHoursAndEverythingElseGivesThree)
{
    struct Case {
        QJsonValue wirkzeit; // undefined: no member
        int msec;
    };
    // Code n from 1 to 6 gives 3 hours times 2 to the power n - 1: code 4 is 24 hours, 86400000
    // ms, and code 6 is 96 hours, which still fits an int. Fractions are rounded first, so 4.4
    // counts as 4 and 4.5 as 5, while 6.5 becomes 7 and falls back to 3 hours. 4294967300 is 2 to
    // the power 32 plus 4; cut to 32 bits it would pass for code 4.
    const Case cases[] = {{1, 10800000}, {2, 21600000}, {3, 43200000}, {4, 86400000}, {5, 172800000}, {6, 345600000},
        {4.4, 86400000}, {4.5, 172800000}, {0.5, 10800000}, {6.4999, 345600000}, {6.5, 10800000}, {7, 10800000},
        {0, 10800000}, {-1, 10800000}, {QStringLiteral("4"), 10800000}, {QJsonValue::Undefined, 10800000},
        {QJsonValue::Null, 10800000},
        // Beyond the int range: read as 0, never undefined behaviour.
        {3e9, 10800000}, {-3e9, 10800000}, {1e300, 10800000}, {4294967300.0, 10800000}};
    for (const Case &c : cases) {
        QJsonObject data = obj(rocketJson);
        // The payload carries a duration code of 4. Left in place it would give 24 hours in the
        // case without a member, where 3 are expected.
        data.remove(QStringLiteral("wirkzeit"));
        if (!c.wirkzeit.isUndefined())
            data.insert(QStringLiteral("wirkzeit"), c.wirkzeit);
        // The lookup works on the JSON object itself, without reading a rocket record first.
        EXPECT_EQ(getFeuerkommandoRaketeEffectDurationMsec(data), c.msec) << yratest::compact(data);
    }
}
