// The building blocks: position, time, unit, munition, sector, target and the reconnaissance parts.

#include "codec_support.h"

#include "reading_p.h"

#include <climits>
#include <functional>
#include <vector>

using namespace KorvuJson;
using namespace yratest;
using yratest::obj;

namespace {

// The two positions of sampleTarget().
const KoordinateMitHoehe place1 {{53.37792, 8.76}, 22};
// Both coordinates and the height are negative, so a lost sign shows, and no field equals that of
// place1, so two positions swapped by mistake compare unequal.
const KoordinateMitHoehe place2 {{-33.5, -70.25}, -4};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The records themselves.

TEST(BlockRecords, FreshRecordsHoldZeroEmptyAndUnknown)
{
    // Nothing is passed to the constructor, so the zeros must come from the record's own defaults.
    // Several reader tests below rely on that when they compare a result with an empty-braced
    // record.
    const Zieldaten z;
    // The braces fill the members by position, so this line depends on their declaration order.
    // The last two are the strings: a null QString and an empty one compare equal.
    EXPECT_EQ(z, (Zieldaten {0, L4_TargetGeometry::Unknown, {{0.0, 0.0}, 0}, {{0.0, 0.0}, 0}, 0, 0, 0, 0, 0, {}, {}}));
    const Einheit e;
    EXPECT_TRUE(e.verein.isEmpty());
    EXPECT_EQ(e.r, 0);
    EXPECT_EQ(e.oi, L19_Oi::Unknown);
    const Erkundungsstellungen s;
    EXPECT_TRUE(s.waffenplaetze.isEmpty());
    EXPECT_EQ(s.wirkungsbereich, (Wirkungsbereich {0, 0, 0}));
}

TEST(BlockRecords, CopiesAreIndependent)
{
    // Qt lists share their buffer after a copy and split on the first write. Appending to the copy
    // and changing its height to 99 must therefore leave the source with its single place at
    // height 22.
    Erkundungsstellungen source {{place1}, {1, 2, 3}};
    Erkundungsstellungen copy = source;
    copy.waffenplaetze.append(place2);
    copy.waffenplaetze[0].hoehe = 99;
    ASSERT_EQ(source.waffenplaetze.size(), 1);
    EXPECT_EQ(source.waffenplaetze[0], place1);

    // The same rule for a string inside a record: appending to the copy gives "PERS-X" there,
    // while the source still reads "PERS".
    Zieldaten target = sampleTarget();
    Zieldaten other = target;
    other.typ.append(QStringLiteral("-X"));
    EXPECT_EQ(target.typ, QStringLiteral("PERS"));
}

// ---------------------------------------------------------------------------------------------------
// Layouts: each record read from the text as it travels, and written as that text.

TEST(BlockLayouts, ReadAndWriteTheLayoutAsItTravels)
{
    expectLayout(
        R"({"latitude": 53.37792, "longitude": 8.76})", place1.koordinate, koordinatefromJson, koordinateToJson);
    // A position with height is nested, not flat.
    expectLayout(R"({"koordinate": {"latitude": -33.5, "longitude": -70.25}, "hoehe": -4})", place2,
        koordinateMitHoeheFromJson, koordinateMitHoeheToJson);
    // Hour 25 and month 13 are deliberate: the reader checks that the numbers are numbers, not
    // that they form a real date. The "Ä" takes a character outside ASCII through both directions.
    expectLayout(R"({"stunden": 25, "minuten": 59, "sekunden": 1, "tag": 31, "monat": 13, "jahr": 2025,
                     "zvz": "Z", "zds": "A1", "zdm": "Ä"})",
        Zeitangabe_DTG {25, 59, 1, 31, 13, 2025, QStringLiteral("Z"), QStringLiteral("A1"), QStringLiteral("Ä")},
        zeitangabe_DTGFromJson, zeitangabe_DTGToJson);
    // An Unknown code is written as the empty text, and the empty text is read as Unknown, so a
    // fresh record survives the trip.
    expectLayout(R"({"verein": "", "r": 0, "oi": ""})", Einheit {}, einheitfromJson, einheitToJson);
    // L19_Oi::Empty is a code of its own with the text "Empty"; it must not be confused with the
    // empty text that stands for Unknown in the case above.
    expectLayout(R"({"verein": "AB7X", "r": -2, "oi": "Empty"})", Einheit {QStringLiteral("AB7X"), -2, L19_Oi::Empty},
        einheitfromJson, einheitToJson);
    expectLayout(R"({"geschosssorte": "Mine DM72", "ladung": "", "zuender": "DM52", "anzahl": 12})",
        Geschoss {QStringLiteral("Mine DM72"), QString(), QStringLiteral("DM52"), 12}, geschossfromJson,
        geschossToJson);
    // JSON numbers are held as doubles, which represent both ends of a 32-bit int exactly, so the
    // extreme limits come through unrounded.
    expectLayout(R"({"grundrichtung": -2147483648, "links": -300, "rechts": 2147483647})",
        Wirkungsbereich {INT_MIN, -300, INT_MAX}, wirkungsbereichFromJson, wirkungsbereichToJson);
    expectLayout(targetJson, sampleTarget(), zieldatenfromJson, zieldatenToJson);
    // The unit number of a reconnaissance unit travels as "einheit".
    expectLayout(R"({"verein": "AB7X", "einheit": 5})", Erkundungseinheit {QStringLiteral("AB7X"), 5},
        erkundungseinheitFromJson, erkundungseinheitToJson);
    expectLayout(R"({"waffenplaetze": [{"koordinate": {"latitude": 53.37792, "longitude": 8.76}, "hoehe": 22},
                                       {"koordinate": {"latitude": -33.5, "longitude": -70.25}, "hoehe": -4}],
                     "wirkungsbereich": {"grundrichtung": 3200, "links": 100, "rechts": 200}})",
        Erkundungsstellungen {{place1, place2}, {3200, 100, 200}}, erkundungsstellungenFromJson,
        erkundungsstellungenToJson);
    // An empty list still travels as [], because the reader fails when the member is absent
    // altogether.
    expectLayout(R"({"waffenplaetze": [], "wirkungsbereich": {"grundrichtung": 0, "links": 0, "rechts": 0}})",
        Erkundungsstellungen {}, erkundungsstellungenFromJson, erkundungsstellungenToJson);
}

TEST(BlockWriters, AGeometryWithoutTextIsWrittenEmpty)
{
    // The enumerators A and P have no text of their own. In particular the letter "P" belongs to
    // Point, so writing it for L4_TargetGeometry::P would make the target come back as another
    // geometry.
    Zieldaten z = sampleTarget();
    for (L4_TargetGeometry g : {L4_TargetGeometry::A, L4_TargetGeometry::P, L4_TargetGeometry::Unknown}) {
        z.geometrie = g;
        // Comparing with a QJsonValue that holds a string also proves that the member is present:
        // value() gives Undefined for an absent member, and that is unequal to an empty string.
        EXPECT_EQ(written(z, zieldatenToJson).value(QStringLiteral("geometrie")), QJsonValue(QString()));
    }
}

TEST(BlockWriters, ReplaceTheirOwnMembersAndKeepOthers)
{
    // The object starts with a stale "verein", no "r" or "oi", and two foreign members. "einheit"
    // counts as foreign here because this writer puts the unit number under "r".
    QJsonObject o = obj(R"({"verein": "old", "einheit": "x", "extra": [1]})");
    einheitToJson(o, Einheit {QStringLiteral("new"), 1, L19_Oi::L});
    EXPECT_EQ(o, obj(R"({"verein": "new", "r": 1, "oi": "L", "einheit": "x", "extra": [1]})"));
}

TEST(BlockRoundTrips, AnEnumeratorWithoutTextComesBackUnknown)
{
    // F3 is written as the empty text and read back as Unknown with the flag still true. The loss
    // is silent, so a caller cannot learn of it from the verdict.
    Zieldaten z = sampleTarget();
    z.geometrie = L4_TargetGeometry::F3;
    Zieldaten back;
    bool ok = true;
    zieldatenfromJson(written(z, zieldatenToJson), back, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.geometrie, L4_TargetGeometry::Unknown);
}

// ---------------------------------------------------------------------------------------------------
// Readers, record by record.

TEST(KoordinateReaders, AbsentMemberLeavesTheRecordAndNonNumberStoresZero)
{
    // The starting values differ from zero, so a record left alone can be told from one that was
    // overwritten with zeros.
    Koordinate k {1.0, 2.0};
    bool ok = true;
    // Presence of both members is tested before anything is stored. That is why the valid latitude
    // 53.5 does not reach the record when longitude is missing.
    koordinatefromJson(obj(R"({"latitude": 53.5})"), k, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(k, (Koordinate {1.0, 2.0}));

    // Here both members are present, so the read goes ahead: the text "53.5" is not converted and
    // stores 0.0, and longitude is still taken as 8.75.
    koordinatefromJson(obj(R"({"latitude": "53.5", "longitude": 8.75})"), k, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(k, (Koordinate {0.0, 8.75}));
}

TEST(KoordinateReaders, AFailingInnerPositionFailsThePositionWithHeight)
{
    // Three ways for the inner read to fail: members absent, not an object, and a number given as
    // text. The valid height that follows must not turn the verdict back to true.
    for (const char *inner : {"{}", "null", R"({"latitude": 1, "longitude": "2"})"}) {
        KoordinateMitHoehe k {{1.0, 2.0}, 3};
        bool ok = true;
        const std::string json = std::string(R"({"koordinate": )") + inner + R"(, "hoehe": 7})";
        koordinateMitHoeheFromJson(obj(json.c_str()), k, ok);
        EXPECT_FALSE(ok) << inner;
        EXPECT_EQ(k.hoehe, 7) << "the height is still read";
    }
    KoordinateMitHoehe k {{1.0, 2.0}, 3};
    bool ok = true;
    koordinateMitHoeheFromJson(obj(R"({"koordinate": {}, "hoehe": 7})"), k, ok);
    EXPECT_EQ(k.koordinate, (Koordinate {1.0, 2.0})) << "an inner position without members is left as it was";

    // The record still holds height 7 from the call before. The position 5/6 is valid but must not
    // be stored, since the missing height is noticed before the inner position is read.
    koordinateMitHoeheFromJson(obj(R"({"koordinate": {"latitude": 5, "longitude": 6}})"), k, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(k, (KoordinateMitHoehe {{1.0, 2.0}, 7})) << "without hoehe nothing is read";
}

TEST(ZeitangabeReader, ReadsEverythingAndOnlyClearsTheFlag)
{
    // Filling all nine members shows what an absent one does here: it stores zero or an empty
    // text, where the Koordinate reader would have left the record untouched.
    Zeitangabe_DTG t {1, 2, 3, 4, 5, 6, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    bool ok = true;
    zeitangabe_DTGFromJson(obj("{}"), t, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t, Zeitangabe_DTG {});

    const QJsonObject complete = obj(R"({"stunden": 25, "minuten": 0, "sekunden": 0, "tag": 1, "monat": 13,
                                         "jahr": 2025, "zvz": "x", "zds": "y", "zdm": "z"})");
    // The caller has to set the flag to true before a lenient read. Starting from false, even a
    // complete object ends in false, although its values are stored.
    ok = false;
    zeitangabe_DTGFromJson(complete, t, ok);
    EXPECT_FALSE(ok) << "a lenient reader never sets the flag to true";
    EXPECT_EQ(t.stunden, 25);
    EXPECT_EQ(t.monat, 13);
    EXPECT_EQ(t.ZDM, QStringLiteral("z"));
}

TEST(EinheitReader, RoundsTheNumberAndLooksTheCodeUpExactly)
{
    Einheit e;
    // Starting from false shows that this reader assigns the verdict itself, unlike the lenient
    // one above. The number 2.5 is rounded to 3, not cut to 2.
    bool ok = false;
    einheitfromJson(obj(R"({"verein": "AB7X", "r": 2.5, "oi": "F3"})"), e, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(e, (Einheit {QStringLiteral("AB7X"), 3, L19_Oi::F3}));

    einheitfromJson(obj(R"({"verein": "AB7X", "r": 2.5, "oi": "f3"})"), e, ok);
    EXPECT_TRUE(ok) << "an unknown text is no failure";
    EXPECT_EQ(e.oi, L19_Oi::Unknown);

    // F9 marks the field: had the reader gone on without "oi", the code would have become Unknown.
    // Because presence is tested first, "CD" and 1 are not stored either.
    e.oi = L19_Oi::F9;
    einheitfromJson(obj(R"({"verein": "CD", "r": 1})"), e, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(e, (Einheit {QStringLiteral("AB7X"), 3, L19_Oi::F9}));
}

TEST(WirkungsbereichReader, StopsAtTheFirstFailingLimit)
{
    // The limits are read in the order grundrichtung, links, rechts into a record that starts as
    // {1, 2, 3}. The one that fails stores 0 and ends the read, so later ones keep their old
    // value. In the first case 10 is stored, "x" gives 0, and rechts stays 3 instead of becoming
    // 30. The last case shows halves rounding away from zero: -20.5 becomes -21.
    const struct {
        const char *json;
        Wirkungsbereich expected;
        bool ok;
    } cases[] = {
        {R"({"grundrichtung": 10, "links": "x", "rechts": 30})", {10, 0, 3}, false},
        {"{}", {0, 2, 3}, false},
        {R"({"grundrichtung": 10, "links": 20})", {10, 20, 0}, false},
        {R"({"grundrichtung": 10, "links": 2147483648, "rechts": 30})", {10, 0, 3}, false},
        {R"({"grundrichtung": 10.4, "links": -20.5, "rechts": 30})", {10, -21, 30}, true},
    };
    for (const auto &c : cases) {
        Wirkungsbereich w {1, 2, 3};
        // The flag starts as the opposite of the expected verdict, so a case passes only if the
        // reader assigns it, whether to true or to false.
        bool ok = !c.ok;
        wirkungsbereichFromJson(obj(c.json), w, ok);
        EXPECT_EQ(ok, c.ok) << c.json;
        EXPECT_EQ(w, c.expected) << c.json;
    }
}

TEST(ZieldatenReader, AbsentRequiredMemberLeavesTheRecordButAbsentZogFailsAfterAFullRead)
{
    Zieldaten z;
    z.typ = QStringLiteral("old");
    bool ok = true;
    // With "typ" missing the read ends before its first store, so nummer stays 0 and typ stays
    // "old".
    zieldatenfromJson(without(obj(targetJson), "typ"), z, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(z.nummer, 0);
    EXPECT_EQ(z.typ, QStringLiteral("old"));

    // The 5 makes the store visible: an absent zog overwrites the field with 0 and clears the
    // flag, while the rest of the target is read as usual.
    z.zog = 5;
    zieldatenfromJson(without(obj(targetJson), "zog"), z, ok);
    EXPECT_FALSE(ok) << "zog is not required but is read as a number";
    Zieldaten expected = sampleTarget();
    expected.zog = 0;
    EXPECT_EQ(z, expected);
}

TEST(ZieldatenReader, NoFailureIsLost)
{
    // A number given as text, and a first position that fails, both reach the verdict while the
    // rest of the target is still read.
    Zieldaten z;
    bool ok = true;
    // The bad number is met early and the relative position later. Finding place2 there proves
    // that the read went on after the failure.
    zieldatenfromJson(with(obj(targetJson), "nummer", QStringLiteral("7")), z, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(z.nummer, 0);
    EXPECT_EQ(z.relativKoordinate, place2);

    // The record still holds the values of the call above, so it is emptied; otherwise a position
    // left over from that call could be taken for one just read.
    z = Zieldaten {};
    ok = true;
    // An empty object passes the presence test and fails only in the nested read. The relative
    // position after it reads well and gives true by itself, so the verdicts must be combined and
    // the last one must not simply win.
    zieldatenfromJson(with(obj(targetJson), "koordinate", QJsonObject()), z, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(z.koordinate, KoordinateMitHoehe {});
    EXPECT_EQ(z.relativKoordinate, place2);
    EXPECT_EQ(z.subTyp, QStringLiteral("APERS"));
}

TEST(ZieldatenReader, EachPositionIsReadFromItsOwnZeroedScratch)
{
    // What the position read stores is kept; what it does not store is zero, never the other
    // position's value and never what the field held before.
    const struct {
        // A path names a nested member with slashes, as in
        // "relativKoordinate/koordinate/latitude". The value Undefined stands for taking the
        // member out, not for storing something in its place.
        const char *name;
        const char *path;
        QJsonValue value;
        KoordinateMitHoehe koordinate;
        KoordinateMitHoehe relativ;
    } cases[] = {
        {"empty relative position", "relativKoordinate", QJsonObject(), place1, {}},
        {"relative position without its inner position", "relativKoordinate/koordinate", QJsonObject(), place1,
            {{0.0, 0.0}, -4}},
        {"relative position without latitude", "relativKoordinate/koordinate/latitude", QJsonValue::Undefined, place1,
            {{0.0, 0.0}, -4}},
        {"first position not an object", "koordinate", 17, {}, place2},
        {"first position without height", "koordinate/hoehe", QJsonValue::Undefined, {}, place2},
    };
    for (const auto &c : cases) {
        Zieldaten z;
        // The nines and eights must vanish in every case. Without latitude, for example, the inner
        // position stays at the scratch's zeros while the height -4 is still read, giving {{0, 0},
        // -4}; without its height, a position ends as all zeros.
        z.koordinate = {{9.0, 9.0}, 9};
        z.relativKoordinate = {{8.0, 8.0}, 8};
        bool ok = true;
        zieldatenfromJson(with(obj(targetJson), c.path, c.value), z, ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(z.koordinate, c.koordinate) << c.name;
        EXPECT_EQ(z.relativKoordinate, c.relativ) << c.name;
    }
}

TEST(ErkundungReaders, EveryWeaponPlaceIsAppendedAndEachCounts)
{
    // The array mixes one valid place with a number and an empty object. A place that fails is not
    // skipped: it is appended as zeros, so list positions still match those in the JSON.
    const QJsonObject json = obj(R"({"waffenplaetze": [
            {"koordinate": {"latitude": 53.37792, "longitude": 8.76}, "hoehe": 22}, 17, {}],
        "wirkungsbereich": {"grundrichtung": 1, "links": 2, "rechts": 3}})");
    Erkundungsstellungen s;
    bool ok = true;
    erkundungsstellungenFromJson(json, s, ok);
    EXPECT_FALSE(ok) << "the two places that fail to read are not hidden by the valid sector";
    EXPECT_EQ(s.waffenplaetze, (QList<KoordinateMitHoehe> {place1, {}, {}}));
    EXPECT_EQ(s.wirkungsbereich, (Wirkungsbereich {1, 2, 3}));

    // The reader does not clear the list, so the same three places are added again, giving six. A
    // caller who wants only the new places must pass an empty record.
    erkundungsstellungenFromJson(json, s, ok);
    EXPECT_EQ(s.waffenplaetze.size(), 6) << "the list only grows";

    ok = false;
    erkundungsstellungenFromJson(
        obj(R"({"waffenplaetze": {"hoehe": 1}, "wirkungsbereich": {"grundrichtung": 1, "links": 2, "rechts": 3}})"), s,
        ok);
    EXPECT_TRUE(ok) << "a member that is not an array appends nothing and is no failure";
    EXPECT_EQ(s.waffenplaetze.size(), 6);

    // A sector of null is present, so the read begins, then stops at grundrichtung with 0. The 2
    // and 3 are left from the calls before.
    erkundungsstellungenFromJson(obj(R"({"waffenplaetze": [], "wirkungsbereich": null})"), s, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.wirkungsbereich, (Wirkungsbereich {0, 2, 3}));

    // The array holds one place that would be appended as zeros and make seven. The size stays six
    // because the missing sector is noticed before the array is walked.
    erkundungsstellungenFromJson(obj(R"({"waffenplaetze": [{}]})"), s, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.waffenplaetze.size(), 6) << "without its sector nothing is read";
}

TEST(ErkundungReaders, TheUnitNumberIsReadFromEinheit)
{
    // "r" is the key for the unit number in Einheit, but means nothing to this reader: alone it
    // fails, and next to "einheit" it is ignored. The 4.5 below is rounded to 5.
    Erkundungseinheit e;
    bool ok = true;
    erkundungseinheitFromJson(obj(R"({"verein": "AB7X", "r": 5})"), e, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(e.verein, QString());
    erkundungseinheitFromJson(obj(R"({"verein": "AB7X", "einheit": 4.5, "r": 1})"), e, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(e, (Erkundungseinheit {QStringLiteral("AB7X"), 5}));
}

// ---------------------------------------------------------------------------------------------------
// Bad input, reader by reader: a valid object, the members whose absence fails, the numbers (double
// and int) at any depth that must be JSON numbers, and the nested records that must be objects.

namespace {

// One row of the table that drives the BlockBadInput tests. Paths go through nested objects with
// slashes and into arrays by index: "waffenplaetze/1/hoehe" is the height of the second place.
struct ReaderSpec {
    const char *name;
    const char *valid;
    // True for a reader that only ever clears the flag; the others assign true as well as false.
    bool lenient;
    // Absence must fail, but for either of two reasons: the member is tested for presence, or,
    // like zog, it is merely read as a number and an absent one is not a number.
    std::vector<const char *> required;
    std::vector<const char *> reals;
    std::vector<const char *> integers;
    std::vector<const char *> records;
    // Called with an object and the incoming flag; gives the flag as it stands after the read.
    Verdict verdict;
};

const char *const positionJson = R"({"koordinate": {"latitude": 1.5, "longitude": 2.5}, "hoehe": 3})";

// A further reader needs only a row here to be covered by the tests that loop over the table. The
// path lists need not be complete: for zieldaten, only some of the inner members are named as
// required.
std::vector<ReaderSpec> readerSpecs()
{
    return {
        {"koordinate", R"({"latitude": 1.5, "longitude": 2.5})", false, {"latitude", "longitude"},
            {"latitude", "longitude"}, {}, {}, verdictOf(koordinatefromJson)},
        {"koordinateMitHoehe", positionJson, false,
            {"koordinate", "hoehe", "koordinate/latitude", "koordinate/longitude"},
            {"koordinate/latitude", "koordinate/longitude"}, {"hoehe"}, {"koordinate"},
            verdictOf(koordinateMitHoeheFromJson)},
        {"zeitangabe_DTG",
            R"({"stunden": 1, "minuten": 2, "sekunden": 3, "tag": 4, "monat": 5, "jahr": 6,
                "zvz": "a", "zds": "b", "zdm": "c"})",
            true, {"stunden", "minuten", "sekunden", "tag", "monat", "jahr"}, {},
            {"stunden", "minuten", "sekunden", "tag", "monat", "jahr"}, {}, verdictOf(zeitangabe_DTGFromJson)},
        {"einheit", R"({"verein": "AB7X", "r": 2, "oi": "F3"})", false, {"verein", "r", "oi"}, {}, {"r"}, {},
            verdictOf(einheitfromJson)},
        {"geschoss", R"({"geschosssorte": "a", "ladung": "b", "zuender": "c", "anzahl": 4})", false,
            {"geschosssorte", "ladung", "zuender", "anzahl"}, {}, {"anzahl"}, {}, verdictOf(geschossfromJson)},
        {"wirkungsbereich", R"({"grundrichtung": 1, "links": 2, "rechts": 3})", false,
            {"grundrichtung", "links", "rechts"}, {}, {"grundrichtung", "links", "rechts"}, {},
            verdictOf(wirkungsbereichFromJson)},
        {"zieldaten", targetJson, false,
            {"nummer", "geometrie", "koordinate", "relativKoordinate", "breiteRadius", "tiefe", "zielachse", "zog",
                "elemente", "typ", "subTyp", "koordinate/hoehe", "koordinate/koordinate/latitude",
                "relativKoordinate/koordinate", "relativKoordinate/koordinate/longitude"},
            {"koordinate/koordinate/latitude", "koordinate/koordinate/longitude",
                "relativKoordinate/koordinate/latitude", "relativKoordinate/koordinate/longitude"},
            {"nummer", "koordinate/hoehe", "relativKoordinate/hoehe", "breiteRadius", "tiefe", "zielachse", "zog",
                "elemente"},
            {"koordinate", "relativKoordinate", "koordinate/koordinate", "relativKoordinate/koordinate"},
            verdictOf(zieldatenfromJson)},
        {"erkundungseinheit", R"({"verein": "AB7X", "einheit": 5})", false, {"verein", "einheit"}, {}, {"einheit"}, {},
            verdictOf(erkundungseinheitFromJson)},
        {"erkundungsstellungen",
            R"({"waffenplaetze": [{"koordinate": {"latitude": 1.5, "longitude": 2.5}, "hoehe": 3},
                                  {"koordinate": {"latitude": 4.5, "longitude": 5.5}, "hoehe": 6}],
                "wirkungsbereich": {"grundrichtung": 1, "links": 2, "rechts": 3}})",
            false,
            {"waffenplaetze", "wirkungsbereich", "waffenplaetze/0/hoehe", "waffenplaetze/1/koordinate/latitude",
                "wirkungsbereich/rechts"},
            {"waffenplaetze/0/koordinate/longitude", "waffenplaetze/1/koordinate/latitude"},
            {"waffenplaetze/0/hoehe", "waffenplaetze/1/hoehe", "wirkungsbereich/grundrichtung", "wirkungsbereich/links",
                "wirkungsbereich/rechts"},
            {"waffenplaetze/0", "waffenplaetze/1/koordinate", "wirkungsbereich"},
            verdictOf(erkundungsstellungenFromJson)},
    };
}

} // namespace

TEST(BlockBadInput, TheValidObjectReadsTrueFromEitherIncomingFlag)
{
    for (const ReaderSpec &spec : readerSpecs()) {
        EXPECT_TRUE(spec.verdict(obj(spec.valid), true)) << spec.name;
        // From false, a strict reader reaches true and the lenient one stays at false, so the
        // expected result is simply the opposite of lenient.
        EXPECT_EQ(spec.verdict(obj(spec.valid), false), !spec.lenient) << spec.name;
        EXPECT_FALSE(spec.verdict(QJsonObject(), true)) << spec.name;
    }
}

TEST(BlockBadInput, AnAbsentTestedMemberFails)
{
    // One member is taken out at a time and the flag goes in as true, so a false result can come
    // only from that one absence.
    for (const ReaderSpec &spec : readerSpecs())
        for (const char *path : spec.required)
            EXPECT_FALSE(spec.verdict(without(obj(spec.valid), path), true)) << spec.name << ": " << path;
}

TEST(BlockBadInput, ANumberThatIsNotAJsonNumberFails)
{
    // These are values a loose conversion might accept, such as the text "12" as twelve or true as
    // one. None may count as a number, whether the field is a double or an int.
    const QJsonValue wrongKinds[] = {QJsonValue::Null, QStringLiteral("12"), true, QJsonArray {1}, QJsonObject()};
    // Fine for a double; for an int the rounded value lies outside the int range.
    const QJsonValue beyondInt[] = {2147483647.5, -2147483648.5, 2147483648.0, 1e300, -1e300};
    for (const ReaderSpec &spec : readerSpecs()) {
        for (const char *path : spec.reals) {
            for (const QJsonValue &v : wrongKinds)
                EXPECT_FALSE(spec.verdict(with(obj(spec.valid), path, v), true)) << spec.name << ": " << path;
            for (const QJsonValue &v : beyondInt)
                EXPECT_TRUE(spec.verdict(with(obj(spec.valid), path, v), true)) << spec.name << ": " << path;
        }
        for (const char *path : spec.integers) {
            for (const QJsonValue &v : wrongKinds)
                EXPECT_FALSE(spec.verdict(with(obj(spec.valid), path, v), true)) << spec.name << ": " << path;
            // The range is judged after rounding: 2147483647.5 becomes 2147483648, one above the
            // largest int. Converting such a double to int is undefined in C++, so the value has
            // to be refused before the conversion.
            for (const QJsonValue &v : beyondInt)
                EXPECT_FALSE(spec.verdict(with(obj(spec.valid), path, v), true))
                    << spec.name << ": " << path << " = " << v.toDouble();
            // The accepted side of the same boundary: -2147483648.4 lies below the smallest int,
            // but rounds to it and is therefore valid.
            for (const QJsonValue &v : {QJsonValue(2147483647.0), QJsonValue(-2147483648.0), QJsonValue(-2147483648.4)})
                EXPECT_TRUE(spec.verdict(with(obj(spec.valid), path, v), true))
                    << spec.name << ": " << path << " = " << v.toDouble();
        }
    }
}

TEST(BlockBadInput, ANestedRecordThatIsNotAnObjectFails)
{
    // The text "{}" and an array around an object look close to a record but are not one. Paths
    // such as "waffenplaetze/0" apply the same rule to the items of a list.
    const QJsonValue wrongKinds[] = {QJsonValue::Null, 5, QStringLiteral("{}"), QJsonArray {QJsonObject()}};
    for (const ReaderSpec &spec : readerSpecs())
        for (const char *path : spec.records)
            for (const QJsonValue &v : wrongKinds)
                EXPECT_FALSE(spec.verdict(with(obj(spec.valid), path, v), true)) << spec.name << ": " << path;
}

TEST(BlockBadInput, IntegersAtTheEdgeOfTheIntRangeAreStored)
{
    const struct {
        double in;
        int out;
        bool ok;
    } cases[] = {{2147483647.0, INT_MAX, true}, {-2147483648.0, INT_MIN, true}, {2147483647.4, INT_MAX, true},
        {2147483647.5, 0, false}, {-2147483648.5, 0, false}, {1e300, 0, false}};
    for (const auto &c : cases) {
        Geschoss g;
        // The 9 shows that a refused number is stored as 0: the field neither keeps its old value
        // nor is clamped to the nearest int.
        g.anzahl = 9;
        bool ok = true;
        geschossfromJson(with(obj(R"({"geschosssorte": "", "ladung": "", "zuender": ""})"), "anzahl", c.in), g, ok);
        EXPECT_EQ(ok, c.ok) << c.in;
        EXPECT_EQ(g.anzahl, c.out) << c.in;
    }
}

TEST(BlockBadInput, EnumerationTextsAreExactAndNeverFail)
{
    // The lookup neither folds case nor trims blanks, so "f3" and " F3" find nothing. The number 3
    // and null are not texts and also end as Unknown, with the flag still true.
    const struct {
        QJsonValue text;
        L19_Oi oi;
    } units[] = {{QStringLiteral("F3"), L19_Oi::F3}, {QStringLiteral("f3"), L19_Oi::Unknown},
        {QStringLiteral("EMPTY"), L19_Oi::Unknown}, {QStringLiteral("l"), L19_Oi::Unknown},
        {QStringLiteral(" F3"), L19_Oi::Unknown}, {3, L19_Oi::Unknown}, {QJsonValue::Null, L19_Oi::Unknown}};
    for (const auto &c : units) {
        Einheit e;
        // F9 is a valid code that no case expects, so Unknown in the result must have been stored
        // by the reader and not left from before.
        e.oi = L19_Oi::F9;
        bool ok = true;
        einheitfromJson(with(obj(R"({"verein": "", "r": 0})"), "oi", c.text), e, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(e.oi, c.oi) << c.text.toString().toStdString();
    }
    // Only the single letters P, F, R and L are known. Names of enumerators are not accepted as
    // texts: "Point" and "A" both give Unknown, although the enumeration has members so named.
    const struct {
        QJsonValue text;
        L4_TargetGeometry geometrie;
    } targets[] = {{QStringLiteral("P"), L4_TargetGeometry::Point}, {QStringLiteral("F"), L4_TargetGeometry::Area},
        {QStringLiteral("R"), L4_TargetGeometry::Radial}, {QStringLiteral("L"), L4_TargetGeometry::Linear},
        {QStringLiteral("p"), L4_TargetGeometry::Unknown}, {QStringLiteral("Point"), L4_TargetGeometry::Unknown},
        {QStringLiteral("A"), L4_TargetGeometry::Unknown}, {1, L4_TargetGeometry::Unknown}};
    for (const auto &c : targets) {
        Zieldaten z;
        bool ok = true;
        zieldatenfromJson(with(obj(targetJson), "geometrie", c.text), z, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(z.geometrie, c.geometrie) << c.text.toString().toStdString();
    }
}
