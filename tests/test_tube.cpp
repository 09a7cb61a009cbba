// Tube effector: munition, trajectory points, dispersion and the effector itself.

#include "codec_support.h"

#include <functional>

using namespace KorvuJson;
using namespace yratest;
using yratest::arr;
using yratest::obj;

namespace {

// A record that no reader would produce, so that any field a reader touches shows.
WirkmittelFeuerkommando seededEffector()
{
    // Tests compare against these values to see what a failed part keeps. The numbers are negative
    // so that they differ from the payload's and from the 0 a failed number stores.
    WirkmittelFeuerkommando w;
    w.kenner = L27_EffectorId::Z;
    w.auftreffpunkt = {{1.0, 2.0}, 3};
    w.flugzeit = -1.0;
    w.gipfelhoehe = -2;
    w.schussrichtung = -3.0;
    w.geschoss.geschosssorte = QStringLiteral("old");
    w.geschoss.intervall = 99.0;
    // Two points, because the reader appends: a complete read of the shared payload brings the
    // list to four. A test that wants just the payload's points has to clear the list first.
    w.flugbahnpunkt = {{9, 9, 9, 9}, {8, 8, 8, 8}};
    w.streuung = {7, 7, 7, 7};
    return w;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Munition, point and dispersion.

TEST(Munition, ReadsEveryMember)
{
    FeuerkommandoGeschosse m;
    // Unlike flugbahnberechnungGeschosseFromJson, which leaves a false flag false, this reader
    // raises it when the munition is good.
    bool ok = false;
    feuerkommandoGeschosseFromJson(obj(munitionJson), m, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.geschosssorte, QStringLiteral("DM121"));
    EXPECT_EQ(m.ladung, QStringLiteral("6"));
    EXPECT_EQ(m.ladungsNummer, 4);
    EXPECT_EQ(m.zuender, QStringLiteral("DM52"));
    EXPECT_EQ(m.zuenderFunktion, QStringLiteral("AZ"));
    EXPECT_EQ(m.zuenderZeit, 12.5);
    EXPECT_EQ(m.anzahl, 3);
    EXPECT_EQ(m.intervall, 10.0);
}

TEST(Munition, SpecialNumberMembers)
{
    // Each row replaces one member and states all three number fields, so a bad value that spilled
    // over into a neighbouring field would show. The untouched values are 3, 4 and 10.
    struct Case {
        const char *key;
        QJsonValue value;
        int anzahl;
        int ladungsNummer;
        double intervall;
        bool ok;
    };
    // "intervall" and "anzahl" share one rule: halves go away from zero, so 2.5 gives 3, -2.5
    // gives -3 and 6.5 gives 7. A value beyond the int range or of another kind gives 0 and fails.
    // 3e9 is such a value, as int ends at 2147483647.
    const Case cases[] = {
        // The interval is rounded like a whole number although its field is a double.
        {"intervall", 2.5, 3, 4, 3.0, true},
        {"intervall", -2.5, 3, 4, -3.0, true},
        {"intervall", 2.4, 3, 4, 2.0, true},
        {"intervall", 1e300, 3, 4, 0.0, false},
        {"intervall", QStringLiteral("10"), 3, 4, 0.0, false},
        {"anzahl", 6.5, 7, 4, 10.0, true},
        {"anzahl", 3e9, 0, 4, 10.0, false},
        {"anzahl", QJsonValue::Null, 0, 4, 10.0, false},
        // The charge number never fails: whatever is not a whole int reads as 0.
        {"ladungsNummer", 2.5, 3, 0, 10.0, true},
        {"ladungsNummer", QStringLiteral("4"), 3, 0, 10.0, true},
        {"ladungsNummer", 3e9, 3, 0, 10.0, true},
        {"ladungsNummer", 4.0, 3, 4, 10.0, true},
    };
    for (const Case &c : cases) {
        FeuerkommandoGeschosse m;
        // The flag starts true so that a failing row has to clear it.
        bool ok = true;
        feuerkommandoGeschosseFromJson(with(obj(munitionJson), c.key, c.value), m, ok);
        EXPECT_EQ(m.anzahl, c.anzahl) << c.key;
        EXPECT_EQ(m.ladungsNummer, c.ladungsNummer) << c.key;
        EXPECT_EQ(m.intervall, c.intervall) << c.key;
        EXPECT_EQ(ok, c.ok) << c.key;
    }
}

TEST(Munition, ChargeMembersAreNeitherRequiredNorJudged)
{
    FeuerkommandoGeschosse m;
    m.ladung = QStringLiteral("old");
    m.ladungsNummer = 9;
    bool ok = true;
    // Both members are removed at once. The old "old" and 9 must then give way to an empty text
    // and 0, so a missing charge does not leave the previous one in the record.
    feuerkommandoGeschosseFromJson(without(without(obj(munitionJson), "ladung"), "ladungsNummer"), m, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.ladung, QString());
    EXPECT_EQ(m.ladungsNummer, 0);

    // A required text of the wrong kind counts as present and reads as the empty text.
    feuerkommandoGeschosseFromJson(with(obj(munitionJson), "zuender", 5), m, ok);
    EXPECT_TRUE(ok);
    // The previous read left "DM52" here, so the empty text was stored by this one.
    EXPECT_EQ(m.zuender, QString());
}

TEST(Munition, WriterSetsAllEightMembersAndKeepsOthers)
{
    FeuerkommandoGeschosse m;
    // The writer emits the fraction as it is; rounding belongs to the reader, which would make 2
    // of this 2.25.
    m.intervall = 2.25;
    QJsonObject data = obj(R"({"anzahl": "old", "other": 1})");
    feuerkommandoGeschosseToJson(data, m);
    // The text under "anzahl" is replaced by the number 0, and "other" remains.
    EXPECT_EQ(data, obj(R"({"geschosssorte": "", "ladung": "", "ladungsNummer": 0, "zuender": "", "zuenderFunktion": "",
            "zuenderZeit": 0, "anzahl": 0, "intervall": 2.25, "other": 1})"));
}

TEST(PointsAndDispersion, ANumberOfTheWrongKindIsStoredAsZeroAndFails)
{
    Flugbahnpunkt p;
    bool ok = true;
    // The text "2" is not converted to a number. All four keys are present, so the other three
    // values are stored around the failed one.
    flugbahnpunktFromJson(obj(R"({"zeit": 1, "xRelativ": "2", "yRelativ": 3, "zRelativ": 4.5})"), p, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE((p == Flugbahnpunkt {1, 0, 3, 4.5}));

    Streuungsdaten s;
    // Raised again, since the first read left it false and the second verdict has to stand by
    // itself.
    ok = true;
    // null counts as present but is no number: it stores 0 and fails, while the member after it is
    // still read.
    streuungsdatenFromJson(
        obj(R"({"laengsstreuung": 1, "seitenstreuung": 2, "laengsstreuungH": null, "seitenstreuungH": 4})"), s, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE((s == Streuungsdaten {1, 2, 0, 4}));
}

// ---------------------------------------------------------------------------------------------------
// The trajectory list.

TEST(TrajectoryList, EveryItemIsAppendedAndEveryFailureKept)
{
    // Reads as the point 1, 2, 3, 4. It also serves below to recognise which items should have
    // been read.
    const QJsonObject good = obj(R"({"zeit": 1, "xRelativ": 2, "yRelativ": 3, "zRelativ": 4})");
    struct Case {
        QJsonArray items;
        bool ok;
    };
    // Two ways to be bad are mixed with good items: something that is no object, and an object
    // lacking a required member. The verdict has to be false wherever the bad item stands, so the
    // reader cannot simply keep the last item's flag.
    const Case cases[] = {
        {QJsonArray {good, good}, true},
        {QJsonArray {good, 17}, false},
        // A bad item before a good one is not forgotten.
        {QJsonArray {17, good}, false},
        {QJsonArray {without(good, "zRelativ"), good}, false},
        {QJsonArray {QJsonValue::Null, QJsonArray {}}, false},
    };
    for (const Case &c : cases) {
        // One point is already there, so two items must bring the size to three, and item i lands
        // at index i + 1.
        QList<Flugbahnpunkt> points {{9, 9, 9, 9}};
        bool ok = true;
        flugbahnpunkteFromJson(c.items, points, ok);
        EXPECT_EQ(ok, c.ok) << yratest::compact(QJsonObject {{QStringLiteral("items"), c.items}});
        ASSERT_EQ(points.size(), 3);
        EXPECT_TRUE((points[0] == Flugbahnpunkt {9, 9, 9, 9})) << "the list is never cleared";
        for (qsizetype i = 0; i < c.items.size(); ++i) {
            // An item that equals the good one must give its point; a bad one gives a default
            // point. For the item without "zRelativ" this means 0, 0, 0, 0 and not 1, 2, 3, 0,
            // because a missing member stops the point from being read.
            const Flugbahnpunkt expected = c.items[i] == good ? Flugbahnpunkt {1, 2, 3, 4} : Flugbahnpunkt {};
            EXPECT_TRUE(points[i + 1] == expected) << i;
        }
    }
}

TEST(TrajectoryList, AnEmptyArrayLeavesTheFlagAsItCame)
{
    // With no item there is nothing to judge, so the flag keeps the caller's value. A caller that
    // wants an empty trajectory to succeed has to pass true.
    for (bool incoming : {true, false}) {
        QList<Flugbahnpunkt> points;
        bool ok = incoming;
        flugbahnpunkteFromJson(QJsonArray {}, points, ok);
        EXPECT_EQ(ok, incoming);
        EXPECT_TRUE(points.isEmpty());
    }
}

TEST(TrajectoryList, WriterAppendsBehindTheItemsAlreadyThere)
{
    // The first item is a text, not a point, to show that the writer neither clears nor checks
    // what the array holds.
    QJsonArray data {QStringLiteral("first")};
    // An empty list appends nothing and leaves the array as it was.
    flugbahnpunkteToJson(data, {});
    EXPECT_EQ(data, QJsonArray {QStringLiteral("first")});
    flugbahnpunkteToJson(data, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_EQ(data, arr(R"(["first", {"zeit": 1, "xRelativ": 2, "yRelativ": 3, "zRelativ": 4},
            {"zeit": 5, "xRelativ": 6, "yRelativ": 7, "zRelativ": 8}])"));
}

// ---------------------------------------------------------------------------------------------------
// The tube effector.

TEST(TubeEffector, ReadsEveryMemberAndAppendsThePoints)
{
    // Starting from the seeded record shows two behaviours at once: single members are replaced,
    // points are added behind the old ones.
    WirkmittelFeuerkommando w = seededEffector();
    bool ok = false;
    wirkmittelFeuerkommandoFromJson(tubeEffectorPayload(), w, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(w.kenner, L27_EffectorId::B1);
    EXPECT_TRUE((w.auftreffpunkt == KoordinateMitHoehe {{53.5, 8.75}, 22}));
    EXPECT_EQ(w.flugzeit, 31.5);
    EXPECT_EQ(w.gipfelhoehe, 4200);
    EXPECT_EQ(w.schussrichtung, 1234.5);
    EXPECT_EQ(w.geschoss.geschosssorte, QStringLiteral("DM121"));
    EXPECT_EQ(w.geschoss.intervall, 10.0);
    // The two seeded points come first, then the payload's two in their order.
    EXPECT_TRUE(
        (w.flugbahnpunkt == QList<Flugbahnpunkt> {{9, 9, 9, 9}, {8, 8, 8, 8}, {0, 0, 0, 0}, {1.5, 100, 50.5, 80}}));
    EXPECT_TRUE((w.streuung == Streuungsdaten {40, 12, 35.5, 10}));
}

// A fault in any member fails the effector, and the other members are still read.
TEST(TubeEffector, EveryFailingMemberReachesTheVerdict)
{
    // Read into a fresh record, so its list holds the payload's two points alone. The cases below
    // are compared with this result.
    WirkmittelFeuerkommando complete;
    bool ok = true;
    wirkmittelFeuerkommandoFromJson(tubeEffectorPayload(), complete, ok);
    // The loop measures its cases against this record, so there is no sense in going on if it was
    // not read properly.
    ASSERT_TRUE(ok);

    const WirkmittelFeuerkommando seed = seededEffector();
    const QJsonObject base = tubeEffectorPayload();
    struct Case {
        const char *key;
        QJsonValue value;
        // A std::function can hold lambdas of different types, with or without captures. Those
        // that take in the seed do so by reference, and the seed outlives the table.
        std::function<void(WirkmittelFeuerkommando &)> expect; // how the read differs from the complete one
    };
    // There are two patterns. A number that is unusable or out of range is stored as 0 and the
    // rest of its part is read: "anzahl" 1e300 changes just that one field of the munition. A part
    // that lacks a required member, or is no object, keeps the seed's value as a whole.
    const Case cases[] = {
        {"flugzeit", QStringLiteral("abc"), [](auto &w) { w.flugzeit = 0.0; }},
        {"gipfelhoehe", 3e9, [](auto &w) { w.gipfelhoehe = 0; }},
        {"gipfelhoehe", -1e300, [](auto &w) { w.gipfelhoehe = 0; }},
        {"schussrichtung", QJsonValue::Null, [](auto &w) { w.schussrichtung = 0.0; }},
        {"auftreffpunkt", without(base[QLatin1String("auftreffpunkt")].toObject(), "hoehe"),
            [&](auto &w) { w.auftreffpunkt = seed.auftreffpunkt; }},
        {"auftreffpunkt", QStringLiteral("x"), [&](auto &w) { w.auftreffpunkt = seed.auftreffpunkt; }},
        {"geschoss", without(base[QLatin1String("geschoss")].toObject(), "intervall"),
            [&](auto &w) { w.geschoss = seed.geschoss; }},
        {"geschoss", with(base[QLatin1String("geschoss")].toObject(), "anzahl", 1e300),
            [](auto &w) { w.geschoss.anzahl = 0; }},
        {"flugbahnpunkt", arr(R"([{"zeit": 1, "xRelativ": 2, "yRelativ": 3}, 17])"),
            [](auto &w) {
                // Both items are bad, the first for want of "zRelativ" and the second as a plain
                // number, and each still adds a default point.
                w.flugbahnpunkt = {{}, {}};
            }},
        {"streuung", without(base[QLatin1String("streuung")].toObject(), "seitenstreuungH"),
            [&](auto &w) { w.streuung = seed.streuung; }},
    };
    for (const Case &c : cases) {
        WirkmittelFeuerkommando w = seed;
        // The reader appends, so the seeded points would otherwise stand before the payload's and
        // spoil the comparison with the complete record.
        w.flugbahnpunkt.clear();
        ok = true;
        wirkmittelFeuerkommandoFromJson(with(base, c.key, c.value), w, ok);
        EXPECT_FALSE(ok) << c.key;
        WirkmittelFeuerkommando expected = complete;
        // Starts from the complete record and applies the one difference of this case. Comparing
        // whole records then checks both the failed member and that the others were read.
        c.expect(expected);
        EXPECT_TRUE(w == expected) << c.key;
    }
}

TEST(TubeEffector, MembersThatNeverFail)
{
    struct Case {
        const char *key;
        QJsonValue value;
    };
    // A trajectory that is no array appends nothing; a kenner the map lacks (case matters) is Unknown.
    const Case cases[] = {{"flugbahnpunkt", QJsonObject {}}, {"flugbahnpunkt", QJsonValue::Null},
        {"flugbahnpunkt", QJsonArray {}}, {"kenner", QStringLiteral("b1")}, {"kenner", 3}};
    for (const Case &c : cases) {
        WirkmittelFeuerkommando w = seededEffector();
        bool ok = true;
        wirkmittelFeuerkommandoFromJson(with(tubeEffectorPayload(), c.key, c.value), w, ok);
        EXPECT_TRUE(ok) << c.key;
        // The key is a char pointer, and comparing it directly with a literal would compare
        // addresses. The wrapper compares the text.
        if (QLatin1String(c.key) == QLatin1String("kenner")) {
            EXPECT_EQ(w.kenner, L27_EffectorId::Unknown);
            // Two seeded points and two from the payload: an unknown kenner does not keep the
            // trajectory from being read.
            EXPECT_EQ(w.flugbahnpunkt.size(), 4);
        } else {
            // The seeded points are neither cleared nor added to, and the verdict stays true, so a
            // caller is not told that the trajectory was unusable.
            EXPECT_TRUE((w.flugbahnpunkt == seededEffector().flugbahnpunkt));
        }
    }
}

TEST(TubeEffector, AFreshEffectorIsWrittenWithAllEightMembers)
{
    // "A" has to give way to the empty text of a default kenner, while "other" stays. An empty
    // trajectory is written as an empty array and not left out.
    QJsonObject data = obj(R"({"kenner": "A", "other": true})");
    wirkmittelFeuerkommandoToJson(data, WirkmittelFeuerkommando {});
    EXPECT_EQ(data, obj(R"({"kenner": "", "other": true,
            "auftreffpunkt": {"koordinate": {"latitude": 0, "longitude": 0}, "hoehe": 0},
            "flugzeit": 0, "gipfelhoehe": 0, "schussrichtung": 0,
            "geschoss": {"geschosssorte": "", "ladung": "", "ladungsNummer": 0, "zuender": "",
                         "zuenderFunktion": "", "zuenderZeit": 0, "anzahl": 0, "intervall": 0},
            "flugbahnpunkt": [],
            "streuung": {"laengsstreuung": 0, "seitenstreuung": 0, "laengsstreuungH": 0, "seitenstreuungH": 0}})"));
}

TEST(TubeEffector, RoundTrip)
{
    WirkmittelFeuerkommando w = seededEffector();
    w.kenner = L27_EffectorId::NO_528;
    // Four texts come first, then the numbers; the order is not that of the JSON keys. The
    // interval is a whole number, as a fraction would not survive the reader.
    w.geschoss = {
        QStringLiteral("DM121"), QStringLiteral("6"), QStringLiteral("DM52"), QStringLiteral("AZ"), 12.25, 3, 4, 10.0};
    QJsonObject data;
    wirkmittelFeuerkommandoToJson(data, w);
    // Has to start empty: the points are appended, so a record that already held some would not
    // equal w afterwards.
    WirkmittelFeuerkommando back;
    bool ok = false;
    wirkmittelFeuerkommandoFromJson(data, back, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(back == w) << yratest::compact(data);

    // What does not survive: a fractional interval comes back rounded, a kenner without text as Unknown.
    w.geschoss.intervall = 2.4;
    w.kenner = L27_EffectorId::L27_E;
    data = QJsonObject();
    wirkmittelFeuerkommandoToJson(data, w);
    // The written value is still 2.4, so the loss shown below happens in the reader.
    EXPECT_EQ(data[QLatin1String("geschoss")][QLatin1String("intervall")].toDouble(), 2.4);
    back = WirkmittelFeuerkommando {};
    wirkmittelFeuerkommandoFromJson(data, back, ok);
    // Both losses go unreported: the verdict is true although the record read differs from the one
    // written.
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.geschoss.intervall, 2.0);
    EXPECT_EQ(back.kenner, L27_EffectorId::Unknown);
}
