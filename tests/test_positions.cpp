// Position reports: firing position, weapon system, loading point, change of position, and the two
// ammunition records that are only read.

#include "codec_support.h"

#include "reading_p.h"

#include <functional>
#include <string>

using namespace KorvuJson;
using namespace yratest;
using yratest::obj;

namespace {

// One complete payload per record, as it travels; each test changes one member of it.
const char fsPayload[] = R"({
    "typ": "Pzh2000", "status": "Einsatzbereit",
    "feuereinheit": {"verein": "AB7X", "r": 5, "oi": "F3"},
    "mittelpunkt": {"koordinate": {"latitude": 53.37792, "longitude": 8.76}, "hoehe": 22},
    "koordinaten": [{"koordinate": {"latitude": 53.1, "longitude": 8.1}, "hoehe": 10},
                    {"koordinate": {"latitude": 53.2, "longitude": 8.2}, "hoehe": -11}],
    "geschosse": [{"geschosssorte": "DM121", "ladung": "L5", "zuender": "DM52", "anzahl": 12},
                  {"geschosssorte": "DM642", "ladung": "L3", "zuender": "DM74", "anzahl": 4}],
    "wirkungsbereich": {"grundrichtung": 3200, "links": 800, "rechts": 900}})";

// The outer "koordinate" is the position with its height, and the inner one holds only latitude
// and longitude. A test that replaces this member has to give both levels again.
const char wsPayload[] = R"({
    "typ": "RRohr", "kenner": "B3", "status": "Einsatzbereit",
    "einheit": {"verein": "CD12", "r": 2, "oi": "L"},
    "geschosse": [{"geschosssorte": "DM121", "ladung": "L5", "zuender": "DM52", "anzahl": 30}],
    "koordinate": {"koordinate": {"latitude": 50.5, "longitude": 9.25}, "hoehe": 310},
    "wirkungsbereich": {"grundrichtung": 1600, "links": 400, "rechts": 450}})";

// "Empty" is a text of its own and stands for L19_Oi::Empty. It differs from the empty text "",
// which the writers give for the "oi" of a default unit.
const char lpPayload[] = R"({
    "einheit": {"verein": "EF34", "r": 7, "oi": "Empty"},
    "koordinate": {"koordinate": {"latitude": 51.0, "longitude": 10.5}, "hoehe": 120},
    "geschosse": [{"geschosssorte": "DM121", "ladung": "L5", "zuender": "DM52", "anzahl": 96},
                  {"geschosssorte": "DM105", "ladung": "L2", "zuender": "DM74", "anzahl": 48}]})";

// The three members of the unit lie directly at the top level here, not inside a member such as
// "einheit", so a change of position is read and written without a nested object.
const char swPayload[] = R"({"verein": "GH56", "r": 9, "oi": "F9"})";

// This is the decoded counterpart of fsPayload, and the two have to be changed together. Besides
// the layout test, the reading tests take their expected centre and lists from here. The order of
// list items matters, because QList compares position by position.
Feuerstellungsdaten fsRecord()
{
    Feuerstellungsdaten r;
    r.typ = L26_EffectingSystemType::Pzh2000;
    r.status = L28_Status::Einsatzbereit;
    r.feuereinheit = {QStringLiteral("AB7X"), 5, L19_Oi::F3};
    r.mittelpunkt = {{53.37792, 8.76}, 22};
    // The braces nest as list, position with height, then latitude and longitude. The second
    // height is negative, so a layout that dropped the sign would show.
    r.koordinaten = {{{53.1, 8.1}, 10}, {{53.2, 8.2}, -11}};
    r.geschosse = {{QStringLiteral("DM121"), QStringLiteral("L5"), QStringLiteral("DM52"), 12},
        {QStringLiteral("DM642"), QStringLiteral("L3"), QStringLiteral("DM74"), 4}};
    // The order is grundrichtung, links, rechts. The two limits differ, 800 and 900, so swapping
    // them in a reader or writer would break the comparison.
    r.wirkungsbereich = {3200, 800, 900};
    return r;
}

// This is the counterpart of wsPayload and has to follow any change there. Unlike the firing
// position it has a kenner, one position and no list of positions.
Waffensystemdaten wsRecord()
{
    Waffensystemdaten r;
    r.typ = L26_EffectingSystemType::RRohr;
    r.kenner = L27_EffectorId::B3;
    r.status = L28_Status::Einsatzbereit;
    r.einheit = {QStringLiteral("CD12"), 2, L19_Oi::L};
    r.geschosse = {{QStringLiteral("DM121"), QStringLiteral("L5"), QStringLiteral("DM52"), 30}};
    r.koordinate = {{50.5, 9.25}, 310};
    r.wirkungsbereich = {1600, 400, 450};
    return r;
}

// This is the counterpart of lpPayload. It also serves as a record that is already filled:
// ListsOnlyGrow starts from its two munitions and expects a third behind them.
Ladeplatzdaten lpRecord()
{
    Ladeplatzdaten r;
    r.einheit = {QStringLiteral("EF34"), 7, L19_Oi::Empty};
    r.koordinate = {{51.0, 10.5}, 120};
    r.geschosse = {{QStringLiteral("DM121"), QStringLiteral("L5"), QStringLiteral("DM52"), 96},
        {QStringLiteral("DM105"), QStringLiteral("L2"), QStringLiteral("DM74"), 48}};
    return r;
}

// No field has its default value, so a reader that overwrites the record with defaults is noticed.
// A test that needs to change it works on a copy.
const Stellungswechseldaten swRecord {QStringLiteral("GH56"), 9, L19_Oi::F9};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The layouts as they travel, both ways, and the telegrams that carry them.

TEST(PositionLayouts, ReadWriteAndCarryTheTravellingPayloads)
{
    // Each call pairs a payload with its record, its reader and its writer. A new member has to be
    // added to the payload and the record alike, or one of the two directions fails.
    expectLayout(fsPayload, fsRecord(), feuerstellungsdatenFromJson, feuerstellungsdatenToJson);
    expectLayout(wsPayload, wsRecord(), waffensystemdatenFromJson, waffensystemdatenToJson);
    expectLayout(lpPayload, lpRecord(), ladeplatzdatenFromJson, ladeplatzdatenToJson);
    expectLayout(swPayload, swRecord, stellungswechseldatenFromJson, stellungswechseldatenToJson);

    ExFeuerstellungFS fs;
    fs.feuerstellungsdaten = fsRecord();
    expectTelegram(fs, fsPayload, "ExFeuerstellungFS", 16);
    ExFeuerstellungWS ws;
    ws.waffensystemdaten = wsRecord();
    expectTelegram(ws, wsPayload, "ExFeuerstellungWS", 17);
    ExFeuerstellungLP lp;
    lp.ladeplatzdaten = lpRecord();
    expectTelegram(lp, lpPayload, "ExFeuerstellungLP", 18);
    ExStellungswechsel sw;
    sw.stellungswechseldaten = swRecord;
    // The sender belongs to the telegram, not to the record, and swPayload has no such member. It
    // is therefore looked up separately, at the top level of the JSON that the telegram itself
    // produces.
    sw.sender = QStringLiteral("YRA7@x");
    expectTelegram(sw, swPayload, "ExStellungswechsel", 19);
    EXPECT_EQ(sw.toJson().value(QStringLiteral("sender")).toString(), QStringLiteral("YRA7@x"));
}

TEST(PositionLayouts, WritersSetEveryMemberOfADefaultRecordAndKeepOthers)
{
    // The object is filled beforehand on purpose. "kept" has to survive the writer, while "Mars"
    // has to give way to an empty text; a writer that skipped empty values would leave "Mars"
    // standing.
    QJsonObject ws = obj(R"({"kept": 1, "typ": "Mars"})");
    waffensystemdatenToJson(ws, Waffensystemdaten {});
    // Among the enumerations only the status shows a text here, because the default
    // NichtEinsatzbereit has one, while the defaults of typ, kenner and oi are written as "". The
    // order of members in the literal is free, as QJsonObject compares by key.
    EXPECT_EQ(ws, obj(R"({"kept": 1, "typ": "", "kenner": "", "status": "Nicht einsatzbereit",
        "einheit": {"verein": "", "r": 0, "oi": ""}, "geschosse": [],
        "koordinate": {"koordinate": {"latitude": 0, "longitude": 0}, "hoehe": 0},
        "wirkungsbereich": {"grundrichtung": 0, "links": 0, "rechts": 0}})"));

    // Empty lists are expected as [] and not left out, so the written object has the same members
    // whether or not the record holds positions and munitions.
    EXPECT_EQ(written(Feuerstellungsdaten {}, feuerstellungsdatenToJson), obj(R"({"typ": "",
        "status": "Nicht einsatzbereit", "feuereinheit": {"verein": "", "r": 0, "oi": ""},
        "mittelpunkt": {"koordinate": {"latitude": 0, "longitude": 0}, "hoehe": 0}, "koordinaten": [],
        "geschosse": [], "wirkungsbereich": {"grundrichtung": 0, "links": 0, "rechts": 0}})"));
    EXPECT_EQ(written(Ladeplatzdaten {}, ladeplatzdatenToJson), obj(R"({
        "einheit": {"verein": "", "r": 0, "oi": ""}, "geschosse": [],
        "koordinate": {"koordinate": {"latitude": 0, "longitude": 0}, "hoehe": 0}})"));
    EXPECT_EQ(
        written(Stellungswechseldaten {}, stellungswechseldatenToJson), obj(R"({"verein": "", "r": 0, "oi": ""})"));
}

TEST(PositionLayouts, EnumeratorsWithoutTextAreWrittenEmptyAndReadBackAsUnknown)
{
    for (auto typ : {L26_EffectingSystemType::L26_E, L26_EffectingSystemType::M, L26_EffectingSystemType::P,
             L26_EffectingSystemType::RR, L26_EffectingSystemType::Unknown}) {
        Waffensystemdaten ws = wsRecord();
        ws.typ = typ;
        // L27_E is used in the single pass where typ is M, and Unknown in the other four, so both
        // values of kenner are covered without a second loop.
        ws.kenner = typ == L26_EffectingSystemType::M ? L27_EffectorId::L27_E : L27_EffectorId::Unknown;
        const QJsonObject json = written(ws, waffensystemdatenToJson);
        EXPECT_EQ(json.value(QStringLiteral("typ")).toString(), QString());
        EXPECT_EQ(json.value(QStringLiteral("kenner")).toString(), QString());
        Waffensystemdaten back;
        EXPECT_TRUE(verdict(waffensystemdatenFromJson, json, back)) << "an empty text is no failure";
        // The round trip loses information: M, for example, goes out as "" and comes back as
        // Unknown, just like the other values in the loop.
        EXPECT_EQ(back.typ, L26_EffectingSystemType::Unknown);
        EXPECT_EQ(back.kenner, L27_EffectorId::Unknown);
    }

    // Texts are exact: a lower-case status names nothing, reads as value 0 and goes back as its text.
    Feuerstellungsdaten fs;
    EXPECT_TRUE(verdict(feuerstellungsdatenFromJson, with(fsPayload, "status", R"("einsatzbereit")"), fs));
    EXPECT_EQ(fs.status, L28_Status::NichtEinsatzbereit);
    EXPECT_EQ(written(fs, feuerstellungsdatenToJson).value(QStringLiteral("status")).toString(),
        QStringLiteral("Nicht einsatzbereit"));
}

// ---------------------------------------------------------------------------------------------------
// Verdicts: every member, sub-record and list item that a reader reads counts, except the sector of a
// firing position; a lenient reader keeps an incoming failure.

TEST(PositionVerdicts, FiringPositionCountsEveryPartButTheSector)
{
    // Each row names a member, what takes its place and the expected verdict. In both failing
    // lists the first item is the bad one and a complete item follows, so a reader that kept only
    // the result of the last item would wrongly succeed. An empty list and an unknown typ text are
    // no failures.
    expectVerdicts(fsPayload, feuerstellungsdatenFromJson, Style::Lenient,
        {
            {"feuereinheit", R"({"verein": "AB7X", "r": 5})", false},
            {"feuereinheit", nullptr, false},
            {"mittelpunkt", R"({"koordinate": {"latitude": 1, "longitude": 2}, "hoehe": "22"})", false},
            {"mittelpunkt", R"({"koordinate": {"latitude": 1}, "hoehe": 22})", false},
            {"koordinaten",
                R"([{"koordinate": {"latitude": 1, "longitude": 2}}, {"koordinate": {"latitude": 1, "longitude": 2},
            "hoehe": 3}])",
                false},
            {"koordinaten", nullptr, true},
            {"geschosse",
                R"([{"geschosssorte": "A", "ladung": "B", "zuender": "C", "anzahl": "1"},
            {"geschosssorte": "A", "ladung": "B", "zuender": "C", "anzahl": 1}])",
                false},
            {"geschosse", "[]", true},
            {"wirkungsbereich", R"({"grundrichtung": 100, "links": "800", "rechts": 900})", true},
            {"wirkungsbereich", nullptr, true},
            {"typ", R"("pzh2000")", true},
        });
}

TEST(PositionVerdicts, WeaponSystemCountsEveryPartTheSectorIncluded)
{
    // A sector with a text as its right limit fails here, whereas similar damage passes for a
    // firing position. The two "geschosse" rows differ in kind: [17] is a list with an unusable
    // item and fails, while an object in place of the list passes.
    expectVerdicts(wsPayload, waffensystemdatenFromJson, Style::Lenient,
        {
            {"einheit", R"({"verein": "CD12", "oi": "L"})", false},
            {"geschosse", R"([17])", false},
            {"koordinate", nullptr, false},
            {"wirkungsbereich", R"({"grundrichtung": 1, "links": 2, "rechts": "3"})", false},
            {"wirkungsbereich", nullptr, false},
            {"kenner", R"("b3")", true},
            {"geschosse", R"({"geschosssorte": "A"})", true},
        });
}

TEST(PositionVerdicts, LoadingPointCountsEveryPart)
{
    // Again the incomplete munition stands before a complete one, so its failure has to outlast
    // the later success. A loading point without any munition list is still accepted.
    expectVerdicts(lpPayload, ladeplatzdatenFromJson, Style::Lenient,
        {
            {"einheit", nullptr, false},
            {"koordinate", R"({"koordinate": {"latitude": 1, "longitude": 2}})", false},
            {"geschosse", R"([{"geschosssorte": "A", "ladung": "B", "zuender": "C"}, {"geschosssorte": "A",
            "ladung": "B", "zuender": "C", "anzahl": 1}])",
                false},
            {"geschosse", nullptr, true},
        });
}

TEST(PositionVerdicts, LenientReadersKeepAnIncomingFailure)
{
    // Of the three members only "r" can fail. A fraction such as 2.5 is accepted, because it is
    // rounded to an int and not refused.
    expectVerdicts(swPayload, stellungswechseldatenFromJson, Style::Lenient,
        {{"verein", nullptr, true}, {"oi", nullptr, true}, {"r", nullptr, false}, {"r", "2.5", true}});
    // The unit is nested here, and its loss fails the whole record, although the flat unit above
    // may lack its verein or oi.
    expectVerdicts(R"({"einheit": {"verein": "V", "r": 1, "oi": "F1"}})", lpMunitionsdatenFromJson, Style::Lenient,
        {{"einheit", R"({"verein": "V", "r": 1, "oi": "L"})", true}, {"einheit", nullptr, false}});
}

// ---------------------------------------------------------------------------------------------------
// What stays in the record when a part fails.

TEST(PositionReading, FailedPartsLeaveTheirRecordOrAppendDefaults)
{
    Feuerstellungsdaten fs;
    // These values occur neither in the payload nor among the defaults, so the check below can
    // tell an untouched unit from one that was read or reset. The replacement lacks only "oi", yet
    // its readable "AB7X" and 5 must not be stored either.
    fs.feuereinheit = {QStringLiteral("old"), 1, L19_Oi::L};
    fs.wirkungsbereich = {1, 2, 3};
    EXPECT_FALSE(
        verdict(feuerstellungsdatenFromJson, with(fsPayload, "feuereinheit", R"({"verein": "AB7X", "r": 5})"), fs));
    EXPECT_EQ(fs.feuereinheit, (Einheit {QStringLiteral("old"), 1, L19_Oi::L})) << "a strict unit stays untouched";
    EXPECT_EQ(fs.mittelpunkt, fsRecord().mittelpunkt) << "and the rest is still read";
    EXPECT_EQ(fs.geschosse, fsRecord().geschosse);

    // The last munition lacks its count: it is still appended, with empty texts and count 0.
    Feuerstellungsdaten last;
    EXPECT_FALSE(verdict(feuerstellungsdatenFromJson,
        with(fsPayload, "geschosse", R"([{"geschosssorte": "A", "ladung": "B", "zuender": "C", "anzahl": 1},
            {"geschosssorte": "DM1", "ladung": "L1", "zuender": "Z1"}])"),
        last));
    // The size is asserted, not just expected, because the next line accesses index 1 and must not
    // run on a shorter list.
    ASSERT_EQ(last.geschosse.size(), 2);
    EXPECT_EQ(last.geschosse[1], Geschoss {});

    // Only a complete sector, nothing else: every other part fails, and a unit or position that is
    // absent stays as it was.
    Waffensystemdaten ws;
    ws.einheit = {QStringLiteral("old"), 1, L19_Oi::F1};
    ws.koordinate = {{1.0, 2.0}, 3};
    // The sector reads without fault, but that success must not cover up the missing unit and
    // position: the verdict stays false while the sector is still stored.
    EXPECT_FALSE(verdict(
        waffensystemdatenFromJson, obj(R"({"wirkungsbereich": {"grundrichtung": 1, "links": 2, "rechts": 3}})"), ws));
    EXPECT_EQ(ws.typ, L26_EffectingSystemType::Unknown);
    EXPECT_EQ(ws.kenner, L27_EffectorId::Unknown);
    EXPECT_EQ(ws.status, L28_Status::NichtEinsatzbereit);
    EXPECT_EQ(ws.einheit, (Einheit {QStringLiteral("old"), 1, L19_Oi::F1}));
    EXPECT_EQ(ws.koordinate, (KoordinateMitHoehe {{1.0, 2.0}, 3}));
    EXPECT_TRUE(ws.geschosse.isEmpty());
    EXPECT_EQ(ws.wirkungsbereich, (Wirkungsbereich {1, 2, 3}));
}

TEST(PositionReading, TheUncountedSectorIsStillReadStepwise)
{
    Feuerstellungsdaten fs;
    // Three different start values show how far the reader gets. From {1, 2, 3}, grundrichtung
    // becomes 100, the text "800" turns links into 0 and ends the reading, and rechts keeps its 3
    // although the payload offers 900.
    fs.wirkungsbereich = {1, 2, 3};
    EXPECT_TRUE(verdict(feuerstellungsdatenFromJson,
        with(fsPayload, "wirkungsbereich", R"({"grundrichtung": 100, "links": "800", "rechts": 900})"), fs));
    EXPECT_EQ(fs.wirkungsbereich, (Wirkungsbereich {100, 0, 3})) << "stops at the first failing limit";

    // The same record is used again and starts as {100, 0, 3}. Without a sector, grundrichtung
    // fails first and becomes 0; links is 0 from the call before, and rechts still holds the 3
    // from the start.
    EXPECT_TRUE(verdict(feuerstellungsdatenFromJson, with(fsPayload, "wirkungsbereich", nullptr), fs));
    EXPECT_EQ(fs.wirkungsbereich, (Wirkungsbereich {0, 0, 3}));
}

TEST(PositionReading, ListsOnlyGrow)
{
    Feuerstellungsdaten fs;
    // Both calls have to use the same record. The reader appends without clearing, so two
    // positions become four. A caller who wants the lists of one message alone must pass a fresh
    // record.
    verdict(feuerstellungsdatenFromJson, obj(fsPayload), fs);
    verdict(feuerstellungsdatenFromJson, obj(fsPayload), fs);
    EXPECT_EQ(fs.koordinaten, fsRecord().koordinaten + fsRecord().koordinaten);
    EXPECT_EQ(fs.geschosse, fsRecord().geschosse + fsRecord().geschosse);

    // A munition that is a number is appended with the record defaults.
    Ladeplatzdaten lp = lpRecord();
    // The record already holds the two munitions of lpRecord, so the unusable item lands at index
    // 2 and the size becomes 3.
    EXPECT_FALSE(verdict(ladeplatzdatenFromJson, with(lpPayload, "geschosse", "[5]"), lp));
    ASSERT_EQ(lp.geschosse.size(), 3);
    EXPECT_EQ(lp.geschosse[2], Geschoss {});
}

TEST(PositionReading, ChangeOfPositionIsALenientUnit)
{
    Stellungswechseldaten sw = swRecord;
    EXPECT_FALSE(verdict(stellungswechseldatenFromJson, obj("{}"), sw)) << "a missing number fails";
    EXPECT_EQ(sw, Stellungswechseldaten {}) << "every field is overwritten";

    // Neither text is present and the verdict is still true. The half is rounded up to 3; cutting
    // off the fraction, or rounding halves to the even number, would give 2.
    EXPECT_TRUE(verdict(stellungswechseldatenFromJson, obj(R"({"r": 2.5})"), sw)) << "nothing is required";
    EXPECT_EQ(sw.r, 3);

    // The first two values lie one beyond either end of a 32-bit int, 2147483647 and -2147483648.
    // The others are of the wrong kind: a text is not converted, even if it holds a number.
    for (const char *r : {"2147483648", "-2147483649", "null", R"("5")"}) {
        // The field is set anew in each pass, because the pass before left 0 in it and the check
        // could not tell a fresh 0 from an old one.
        sw.r = 4;
        EXPECT_FALSE(verdict(stellungswechseldatenFromJson, with(swPayload, "r", r), sw)) << r;
        EXPECT_EQ(sw.r, 0) << r;
    }
}

TEST(PositionReading, AmmunitionRecords)
{
    Munitionsdaten m {QStringLiteral("old")};
    // The last argument is the flag as it stands before the call. It is false here and the result
    // is still true, so this reader does not keep an earlier failure as the lenient ones do. The
    // absent text also replaces "old" with an empty one.
    EXPECT_TRUE(verdict(munitionsdatenFromJson, obj("{}"), m, false)) << "unguarded: always true";
    EXPECT_EQ(m.verein, QString());
    EXPECT_TRUE(verdict(munitionsdatenFromJson, obj(R"({"verein": "AB7X"})"), m));
    EXPECT_EQ(m.verein, QStringLiteral("AB7X"));

    LpMunitionsdaten lp;
    // The number inside a nested unit is rounded too, 1.5 to 2. The record is deliberately used
    // again below, where the empty object must leave this unit as it is.
    EXPECT_TRUE(verdict(lpMunitionsdatenFromJson, obj(R"({"einheit": {"verein": "V", "r": 1.5, "oi": "F2"}})"), lp));
    EXPECT_EQ(lp.einheit, (Einheit {QStringLiteral("V"), 2, L19_Oi::F2}));
    EXPECT_FALSE(verdict(lpMunitionsdatenFromJson, obj("{}"), lp));
    EXPECT_EQ(lp.einheit, (Einheit {QStringLiteral("V"), 2, L19_Oi::F2})) << "an absent unit stays untouched";
}

// ---------------------------------------------------------------------------------------------------
// Bad input: every member of every reader replaced by values of the wrong kind.

TEST(PositionBadInput, EveryMemberOfTheWrongKind)
{
    // The kind given to a member has to agree with the verdict tests: the sector is Free here
    // because it does not count, but Nested for the weapon system, where it does. The function at
    // the end returns the number of items in both lists together.
    sweepBadInput(fsPayload,
        {{"typ", Kind::Free}, {"status", Kind::Free}, {"feuereinheit", Kind::Nested}, {"mittelpunkt", Kind::Nested},
            {"koordinaten", Kind::List}, {"geschosse", Kind::List}, {"wirkungsbereich", Kind::Free}},
        feuerstellungsdatenFromJson,
        [](const Feuerstellungsdaten &r) { return r.koordinaten.size() + r.geschosse.size(); });
    sweepBadInput(wsPayload,
        {{"typ", Kind::Free}, {"kenner", Kind::Free}, {"status", Kind::Free}, {"einheit", Kind::Nested},
            {"geschosse", Kind::List}, {"koordinate", Kind::Nested}, {"wirkungsbereich", Kind::Nested}},
        waffensystemdatenFromJson, [](const Waffensystemdaten &r) { return r.geschosse.size(); });
    sweepBadInput(lpPayload, {{"einheit", Kind::Nested}, {"koordinate", Kind::Nested}, {"geschosse", Kind::List}},
        ladeplatzdatenFromJson, [](const Ladeplatzdaten &r) { return r.geschosse.size(); });
    // These records have no lists, so their item count is 0. The generic parameter lets one lambda
    // serve three record types.
    const auto none = [](const auto &) { return qsizetype(0); };
    sweepBadInput(swPayload, {{"verein", Kind::Free}, {"r", Kind::Number}, {"oi", Kind::Free}},
        stellungswechseldatenFromJson, none);
    sweepBadInput(R"({"verein": "V"})", {{"verein", Kind::Free}}, munitionsdatenFromJson, none);
    sweepBadInput(R"({"einheit": {"verein": "V", "r": 1, "oi": "F1"}})", {{"einheit", Kind::Nested}},
        lpMunitionsdatenFromJson, none);
}

TEST(PositionBadInput, NumbersInsideSubRecordsBeyondTheIntRange)
{
    Feuerstellungsdaten fs;
    // The unit is complete, and only its number is unusable, one above the largest int. The
    // expected result is 0, not a value cut to the limit or wrapped round.
    EXPECT_FALSE(verdict(feuerstellungsdatenFromJson,
        with(fsPayload, "feuereinheit", R"({"verein": "AB7X", "r": 2147483648, "oi": "F3"})"), fs));
    EXPECT_EQ(fs.feuereinheit.r, 0);
    // In C++ the conversion of a double this far out of range to int is undefined, so the range
    // has to be tested before converting.
    EXPECT_FALSE(verdict(feuerstellungsdatenFromJson,
        with(fsPayload, "geschosse", R"([{"geschosssorte": "A", "ladung": "B", "zuender": "C", "anzahl": -1e300}])"),
        fs));
    // The first call already appended the munitions with counts 12 and 4. A last count of 0
    // therefore shows that the bad item was appended behind them and not dropped.
    EXPECT_EQ(fs.geschosse.last().anzahl, 0);
}
