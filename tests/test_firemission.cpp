// Fire missions: planning, target report, progress, reconnaissance results, cease fire and their
// telegrams.

#include "codec_support.h"

#include <functional>

using namespace KorvuJson;
using namespace yratest;
using yratest::obj;

namespace {

// Serves two readers, feuerkampfdatenFromJson and exNichtFeuernFromJson, and is compared whole
// with what the writer and the five telegrams produce. A member added here would break those
// equality checks unless the writer emits it too.
const char *const progressJson = R"({"feuerkampfReferenz": "FK-17", "verein": "AB7X", "kenner": "B1"})";

// The loading place lies at height 22 and the weapon place at 20, so a reader that mixed up the
// two positions would be noticed. The text is also compared whole with the writer's output.
const char *const reconnaissanceJson = R"({"feuerkommando": {"verein": "AB7X", "einheit": 5},
    "koordinate": {"koordinate": {"latitude": 53.5, "longitude": 8.75}, "hoehe": 22},
    "stellungen": {"waffenplaetze": [{"koordinate": {"latitude": 53.4, "longitude": 8.7}, "hoehe": 20}],
                   "wirkungsbereich": {"grundrichtung": 1600, "links": 800, "rechts": 2400}}})";

// Compared whole with the writer's output, so it has to list exactly the eight members that
// feuerHaltDatenToJson emits.
const char *const ceaseFireJson = R"({"verein": "AB7X", "kenner": "B1", "kategorie": "E", "feuerkampfReferenz": "FK-17",
    "zpNummer": 3, "koordinate": {"latitude": 53.5, "longitude": 8.75}, "radius": 500, "entladenSchuss": true})";

// A fire command with one tube and one rocket effector, complete as the writer makes them.
Feuerkommando sampleFireCommand()
{
    // One effector in each list, so a reader that skipped or swapped either list would fail the
    // comparisons with this record. Members not set here keep their defaults.
    Feuerkommando f;
    f.verein = QStringLiteral("AB7X");
    f.typ = L26_EffectingSystemType::Pzh2000;
    f.wirkmittel.resize(1);
    f.wirkmittel[0].kenner = L27_EffectorId::B1;
    f.wirkmittel[0].flugbahnpunkt = {{1.5, 100, 50.5, 80}};
    f.wirkmittelRakete.resize(1);
    f.wirkmittelRakete[0].kenner = L27_EffectorId::C3;
    // The braces nest from the outside in: the list, its single entry, the position made of
    // coordinate and height 22, then the entry's last member, 2.
    f.wirkmittelRakete[0].treffpunkte = {{{{53.5, 8.75}, 22}, 2}};
    return f;
}

QJsonObject fireCommandJson(const Feuerkommando &f = sampleFireCommand())
{
    // The writer fills an object passed by reference, so this wrapper turns it into a value that
    // can be nested in larger payloads.
    QJsonObject o;
    feuerkommandoToJson(o, f);
    return o;
}

// The fire command above with its only tube effector lacking a required member.
QJsonObject failingFireCommandJson()
{
    // Starts from a fully written default effector and takes out "streuung" alone, so that one gap
    // is the sole reason for the failure. The rocket effector of the sample stays intact.
    QJsonObject tube;
    wirkmittelFeuerkommandoToJson(tube, WirkmittelFeuerkommando {});
    tube.remove(QStringLiteral("streuung"));
    return with(fireCommandJson(), "wirkmittel", QJsonArray {tube});
}

QJsonObject targetReportJson()
{
    // Built in steps because the nested parts come from other fixtures. "feuerkommando" is an
    // array here, while the planning payload holds a single object under the same key.
    QJsonObject o = obj(R"({"abfeuerungsArt": "F", "forderung": "BEK", "dauer": 120})");
    o.insert(QStringLiteral("zieldaten"), obj(targetJson));
    o.insert(QStringLiteral("feuerkommando"), QJsonArray {fireCommandJson()});
    return o;
}

QJsonObject planningJson()
{
    // Derived from the target report: the array of fire commands gives way to one object and the
    // reference is added, which makes six members instead of five.
    QJsonObject o = with(targetReportJson(), "feuerkommando", fireCommandJson());
    o.insert(QStringLiteral("feuerkampfReferenz"), QStringLiteral("FK-17"));
    return o;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Bad input: every member of every payload replaced in turn by a value of each wrong kind. No crash and
// no undefined behaviour (the sanitizer build runs this too), and the verdict fails exactly for the
// members whose value counts: numbers and nested records, never texts, enumerations, the members read
// without a verdict or lists that are no arrays.

namespace {

// 3e9 is a well-formed number but exceeds a 32-bit int, whose maximum is 2147483647; -1e300 is far
// below its minimum. The last array is not empty, yet holds no object. Some entries are the right
// kind for some members, such as "x" for a text; that does no harm, because those members are
// expected to leave the verdict true.
const QJsonValue badValues[] = {QJsonValue::Null, QStringLiteral("x"), true, QJsonArray {}, QJsonObject {}, 3e9, -1e300,
    QJsonArray {17, QJsonValue::Null}};

// Pairs each key with whether a bad value there must fail the verdict. For "dauer", marked true,
// all eight bad values have to give false; for "verein", marked false, all eight have to give
// true.
template <typename Record>
void expectBadInputVerdicts(const char *reader, RecordReader<Record> read, const QJsonObject &complete,
    std::initializer_list<std::pair<const char *, bool>> membersThatCount)
{
    bool ok = false;
    // Without this check a payload that fails for some other reason would make every entry marked
    // true pass for nothing.
    readFresh(read, complete, ok);
    EXPECT_TRUE(ok) << reader << ": the complete payload";
    for (const auto &[key, counts] : membersThatCount) {
        // Guards against a mistyped key: replacing a member that does not exist would merely add
        // an unknown one, and an entry marked false would then pass without testing anything.
        // ASSERT_TRUE leaves only the current function, which therefore has to return void.
        ASSERT_TRUE(complete.contains(QLatin1String(key))) << reader << " " << key;
        for (const QJsonValue &bad : badValues) {
            // Each variant starts again from the complete payload, so exactly one member is wrong
            // at a time.
            const QJsonObject data = with(complete, key, bad);
            readFresh(read, data, ok);
            EXPECT_EQ(ok, !counts) << reader << " " << yratest::compact(data);
        }
    }
}

} // namespace

TEST(BadInput, EveryReaderOnEveryMemberOfTheWrongKind)
{
    expectBadInputVerdicts("feuerkampfdatenFromJson", feuerkampfdatenFromJson, obj(progressJson),
        {{"feuerkampfReferenz", false}, {"verein", false}, {"kenner", false}});
    expectBadInputVerdicts("exNichtFeuernFromJson", exNichtFeuernFromJson, obj(progressJson),
        {{"feuerkampfReferenz", false}, {"verein", false}, {"kenner", false}});
    expectBadInputVerdicts("erkundungsdatenFromJson", erkundungsdatenFromJson, obj(reconnaissanceJson),
        {{"feuerkommando", true}, {"koordinate", true}, {"stellungen", true}});
    // "feuerkommando" is marked false because none of the bad values contains a fire command with
    // a failing effector. Such a command does clear the verdict, as TargetReport.Verdicts shows.
    expectBadInputVerdicts("zielmeldedatenFromJson", zielmeldedatenFromJson, targetReportJson(),
        {{"zieldaten", true}, {"abfeuerungsArt", false}, {"forderung", false}, {"dauer", true},
            {"feuerkommando", false}});
    expectBadInputVerdicts("wirkfelddatenFromJson", wirkfelddatenFromJson, planningJson(),
        {{"feuerkampfReferenz", false}, {"zieldaten", true}, {"abfeuerungsArt", false}, {"forderung", false},
            {"dauer", true}, {"feuerkommando", false}});
    // The list equals the one for wirkfelddatenFromJson. Both planning readers have to weigh the
    // members alike, so a change to one list normally calls for the same change in the other.
    expectBadInputVerdicts("wirkfeldplanungDataFromJson", wirkfeldplanungDataFromJson, planningJson(),
        {{"feuerkampfReferenz", false}, {"zieldaten", true}, {"abfeuerungsArt", false}, {"forderung", false},
            {"dauer", true}, {"feuerkommando", false}});
    // "zpNummer" and "radius" are numbers and still do not count, unlike "dauer" in the other
    // payloads. CeaseFire.NumbersReadWithoutVerdict pins down the values they take instead.
    expectBadInputVerdicts("feuerHaltDatenFromJson", feuerHaltDatenFromJson, obj(ceaseFireJson),
        {{"verein", false}, {"kenner", false}, {"kategorie", false}, {"feuerkampfReferenz", false}, {"zpNummer", false},
            {"koordinate", true}, {"radius", false}, {"entladenSchuss", false}});
}

// ---------------------------------------------------------------------------------------------------
// Progress payload.

TEST(ProgressPayload, StrictReader)
{
    bool ok = false;
    // The last argument is the flag on entry. Passing false and getting true shows that the strict
    // reader sets the verdict itself and does not carry on the caller's.
    const Feuerkampfdaten read = readFresh(feuerkampfdatenFromJson, obj(progressJson), ok, false);
    EXPECT_TRUE(ok);
    // The second pair of parentheses is needed because the preprocessor splits macro arguments at
    // commas inside braces.
    EXPECT_TRUE((read == Feuerkampfdaten {QStringLiteral("FK-17"), QStringLiteral("AB7X"), L27_EffectorId::B1}));

    // Starts from a valid effector id, so Unknown afterwards can only come from the reader having
    // overwritten it. The case "b1" also shows that the match is case-sensitive.
    const Feuerkampfdaten seed {QStringLiteral("old"), QStringLiteral("old"), L27_EffectorId::Z};
    // The effector id "211" is a text: the number 211 names no effector.
    for (const QJsonValue &kenner : {QJsonValue(QJsonValue::Null), QJsonValue(QStringLiteral("b1")), QJsonValue(211),
             QJsonValue(true)}) {
        // A new copy per round; otherwise the Unknown left by the first case would satisfy the
        // later ones.
        Feuerkampfdaten f = seed;
        feuerkampfdatenFromJson(with(obj(progressJson), "kenner", kenner), f, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(f.kenner, L27_EffectorId::Unknown);
    }
}

TEST(ProgressPayload, UnguardedTwinAcceptsAnyObjectAndOverwritesAllThree)
{
    Feuerkampfdaten f {QStringLiteral("old"), QStringLiteral("old"), L27_EffectorId::Z};
    bool ok = false;
    // Called directly instead of through readFresh, because the record must already hold old
    // values. The empty object has to replace all three with defaults and still turn the false
    // flag into true.
    exNichtFeuernFromJson(QJsonObject {}, f, ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f == Feuerkampfdaten {});

    const Feuerkampfdaten read = readFresh(exNichtFeuernFromJson, obj(progressJson), ok, false);
    EXPECT_TRUE(ok);
    // On a complete payload the two readers agree; they are told apart by what they do with other
    // input.
    EXPECT_TRUE(read == readFresh(feuerkampfdatenFromJson, obj(progressJson), ok));
}

TEST(ProgressPayload, WriterAndRoundTrip)
{
    QJsonObject data;
    feuerkampfdatenToJson(data, Feuerkampfdaten {});
    // An Unknown effector id is written as an empty text, and members holding defaults are not
    // left out.
    EXPECT_EQ(data, obj(R"({"feuerkampfReferenz": "", "verein": "", "kenner": ""})"));

    bool ok = false;
    const Feuerkampfdaten f = readFresh(feuerkampfdatenFromJson, obj(progressJson), ok);
    // Emptied first, so that each member compared below comes from this second write.
    data = QJsonObject();
    feuerkampfdatenToJson(data, f);
    EXPECT_EQ(data, obj(progressJson));
}

TEST(ProgressPayload, TheFiveProgressTelegramsDifferOnlyInTheirEnvelope)
{
    bool ok = false;
    const Feuerkampfdaten f = readFresh(feuerkampfdatenFromJson, obj(progressJson), ok);
    ExFeuerbereit ready;
    ExFeuern fire;
    ExAbgefeuert fired;
    ExVollzugsmeldung done;
    exNichtFeuern doNotFire;
    // Two pointers per telegram: the base class is enough to call toJson(), but the payload is a
    // member of each concrete type and has to be reached separately.
    struct Case {
        EXTelegramBase *telegram;
        Feuerkampfdaten *data;
        const char *type;
        int typeId;
    };
    const Case cases[] = {{&ready, &ready.feuerkampfdaten, "ExFeuerbereit", 8},
        {&fire, &fire.feuerkampfdaten, "ExFeuern", 9}, {&fired, &fired.feuerkampfdaten, "ExAbgefeuert", 10},
        {&done, &done.feuerkampfdaten, "ExVollzugsmeldung", 11},
        {&doNotFire, &doNotFire.feuerkampfdaten, "exNichtFeuern", 12}};
    for (const Case &c : cases) {
        *c.data = f;
        // Called through the base pointer, so type and typeId have to come from the concrete
        // telegram.
        const QJsonObject json = c.telegram->toJson();
        EXPECT_EQ(json.value(QStringLiteral("data")), obj(progressJson)) << c.type;
        EXPECT_EQ(json.value(QStringLiteral("type")).toString(), QLatin1String(c.type));
        EXPECT_EQ(json.value(QStringLiteral("typeId")).toInt(), c.typeId) << c.type;
        // Counts the members of the envelope; "data" is one of them, however many it contains.
        EXPECT_EQ(json.size(), 9) << c.type;
    }
}

// ---------------------------------------------------------------------------------------------------
// Reconnaissance payload.

TEST(ReconnaissancePayload, EveryPartReachesTheVerdict)
{
    const QJsonObject base = obj(reconnaissanceJson);
    // QJsonObject values are copies. Changing the sector therefore means rebuilding outwards:
    // sector into positions, positions into the base.
    const QJsonObject positions = base[QLatin1String("stellungen")].toObject();
    const QJsonObject sector = positions[QLatin1String("wirkungsbereich")].toObject();
    struct Case {
        const char *what;
        QJsonObject data;
        bool ok;
    };
    // Apart from the first, each case damages one branch at a different depth, so a verdict lost
    // on the way up from a nested reader shows as an unexpected true.
    const Case cases[] = {
        {"complete", base, true},
        {"unit number is a text", with(base, "feuerkommando", obj(R"({"verein": "AB7X", "einheit": "5"})")), false},
        {"loading place without height",
            with(base, "koordinate", obj(R"({"koordinate": {"latitude": 1, "longitude": 2}})")), false},
        {"weapon place without height",
            with(base, "stellungen", with(positions, "waffenplaetze", QJsonArray {obj(R"({"koordinate": {}})")})),
            false},
        {"sector with a text", with(base, "stellungen", with(positions, "wirkungsbereich", with(sector, "links", "x"))),
            false},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of the expected verdict, so a flag that nobody wrote cannot pass
        // by chance.
        bool ok = !c.ok;
        const Erkundungsdaten e = readFresh(erkundungsdatenFromJson, c.data, ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        // Holds in the failing cases too, even where the unit's own number is the fault: the text
        // beside it is still taken over.
        EXPECT_EQ(e.einheit.verein, QStringLiteral("AB7X")) << c.what;
    }
}

TEST(ReconnaissancePayload, WriterLayoutAndRoundTrip)
{
    bool ok = false;
    const Erkundungsdaten e = readFresh(erkundungsdatenFromJson, obj(reconnaissanceJson), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(e.einheit.r, 5);
    // 22 is the height under the outer "koordinate"; the weapon place has 20.
    EXPECT_EQ(e.ladeplatz.hoehe, 22);
    QJsonObject data;
    erkundungsdatenToJson(data, e);
    EXPECT_EQ(data, obj(reconnaissanceJson)) << "the unit under \"feuerkommando\", the loading place under "
                                                "\"koordinate\"";
    EXPECT_TRUE(readFresh(erkundungsdatenFromJson, data, ok) == e);
    EXPECT_TRUE(ok);

    ExErkundungsergebnisse telegram;
    telegram.erkundungsdaten = e;
    EXPECT_EQ(telegram.toJson().value(QStringLiteral("data")), data);
    EXPECT_EQ(telegram.toJson().value(QStringLiteral("typeId")).toInt(), 13);
}

// ---------------------------------------------------------------------------------------------------
// Target report.

TEST(TargetReport, ReadsEveryMemberAndAppendsTheFireCommands)
{
    Zielmeldedaten z;
    // One default command is present before reading, which separates appending from replacing: 1 +
    // 1 gives 2, whereas a replaced list would have 1.
    z.feuerkommandos.resize(1);
    bool ok = true;
    zielmeldedatenFromJson(targetReportJson(), z, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(z.zieldaten.nummer, 7);
    EXPECT_EQ(z.zieldaten.geometrie, L4_TargetGeometry::Radial);
    EXPECT_EQ(z.abfeuerungsArt, Abfeuerungsart::F);
    EXPECT_EQ(z.forderung, L7_Request::BEK);
    EXPECT_EQ(z.dauer, 120);
    ASSERT_EQ(z.feuerkommandos.size(), 2);
    // The entry that was there beforehand stays first and unchanged; the one read follows it.
    EXPECT_TRUE(z.feuerkommandos[0] == Feuerkommando {});
    EXPECT_TRUE(z.feuerkommandos[1] == sampleFireCommand());

    // Read again into the same record: the list doubles, it is never cleared.
    zielmeldedatenFromJson(targetReportJson(), z, ok);
    // The payload carries one command, so the second read takes the list from 2 to 3.
    EXPECT_EQ(z.feuerkommandos.size(), 3);
}

// Lenient: the incoming flag is kept; the target, "dauer" and every effector item count, whatever is
// read after them.
TEST(TargetReport, Verdicts)
{
    const QJsonObject base = targetReportJson();
    struct Case {
        const char *what;
        QJsonObject data;
        bool incoming, ok;
        // Checked next to the verdict because the two are independent: a failing command is still
        // appended, and a list that is ignored leaves the verdict true.
        qsizetype fireCommands;
    };
    // An object in place of the array yields no command, while the array [17] yields one. The case
    // with a good command after a failing one makes sure that the later success does not turn the
    // verdict back to true.
    const Case cases[] = {
        {"complete", base, true, true, 1},
        {"complete, false on entry", base, false, false, 1},
        {"fire commands as an object", with(base, "feuerkommando", fireCommandJson()), true, true, 0},
        {"a fire command that is no object", with(base, "feuerkommando", QJsonArray {17}), true, true, 1},
        {"dauer a text, a good fire command after it", with(base, "dauer", QStringLiteral("x")), true, false, 1},
        {"target without zog", with(base, "zieldaten", without(obj(targetJson), "zog")), true, false, 1},
        {"an effector item fails", with(base, "feuerkommando", QJsonArray {failingFireCommandJson()}), true, false, 1},
        {"a failing fire command before a good one",
            with(base, "feuerkommando", QJsonArray {failingFireCommandJson(), fireCommandJson()}), true, false, 2},
        {"empty payload", QJsonObject {}, true, false, 0},
    };
    for (const Case &c : cases) {
        bool ok = false;
        const Zielmeldedaten z = readFresh(zielmeldedatenFromJson, c.data, ok, c.incoming);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(z.feuerkommandos.size(), c.fireCommands) << c.what;
    }
}

TEST(TargetReport, DurationIsRounded)
{
    bool ok = false;
    // 87.5 goes up to 88 and counts as valid. 3e9 does not fit an int, so the duration becomes 0
    // and the verdict fails.
    EXPECT_EQ(readFresh(zielmeldedatenFromJson, with(targetReportJson(), "dauer", 87.5), ok).dauer, 88);
    EXPECT_TRUE(ok);
    EXPECT_EQ(readFresh(zielmeldedatenFromJson, with(targetReportJson(), "dauer", 3e9), ok).dauer, 0);
    EXPECT_FALSE(ok);
}

TEST(TargetReport, WriterAndRoundTrip)
{
    QJsonObject data;
    zielmeldedatenToJson(data, Zielmeldedaten {});
    // An empty list is written as an empty array; the member is not dropped.
    EXPECT_EQ(data.value(QLatin1String("feuerkommando")), QJsonValue(QJsonArray {}));
    EXPECT_EQ(data[QLatin1String("forderung")].toString(), QString()) << "Unknown has no text";
    EXPECT_EQ(data[QLatin1String("abfeuerungsArt")].toString(), QStringLiteral("A"));
    EXPECT_EQ(data.size(), 5);

    bool ok = false;
    Zielmeldedaten z = readFresh(zielmeldedatenFromJson, targetReportJson(), ok);
    z.feuerkommandos.append(sampleFireCommand());
    // Makes the second command differ from the first, so the round trip also checks the order of
    // the list.
    z.feuerkommandos.last().verein = QStringLiteral("CD9Y");
    data = QJsonObject();
    zielmeldedatenToJson(data, z);
    // Needs a fresh record: reading into z would append two more commands to the two it has.
    EXPECT_TRUE(readFresh(zielmeldedatenFromJson, data, ok) == z);
    EXPECT_TRUE(ok);

    ExFeuerkampf telegram;
    telegram.zielmeldedaten = z;
    const QJsonObject json = telegram.toJson();
    EXPECT_EQ(json.value(QStringLiteral("data")), data);
    EXPECT_TRUE(json.value(QStringLiteral("data"))[QLatin1String("feuerkommando")].isArray());
    EXPECT_EQ(json.value(QStringLiteral("typeId")).toInt(), 14);
}

// ---------------------------------------------------------------------------------------------------
// Planning payload, read into both planning records.

TEST(Planning, StrictReader)
{
    bool ok = false;
    // False on entry again, as the strict planning reader starts its verdict from true.
    const WirkfeldplanungData w = readFresh(wirkfeldplanungDataFromJson, planningJson(), ok, false);
    EXPECT_TRUE(ok);
    EXPECT_EQ(w.feuerkampfReferenz, QStringLiteral("FK-17"));
    EXPECT_EQ(w.zieldaten.nummer, 7);
    EXPECT_EQ(w.abfeuerungsArt, Abfeuerungsart::F);
    EXPECT_EQ(w.forderung, L7_Request::BEK);
    EXPECT_EQ(w.dauer, 120);
    EXPECT_TRUE(w.feuerkommando == sampleFireCommand());

    // The reference is optional.
    for (const QJsonObject &data :
        {without(planningJson(), "feuerkampfReferenz"), with(planningJson(), "feuerkampfReferenz", QJsonValue::Null)}) {
        WirkfeldplanungData read;
        // The old text has to vanish when the reference is missing or null, which shows that the
        // reader resets the member and does not merely skip it.
        read.feuerkampfReferenz = QStringLiteral("old");
        wirkfeldplanungDataFromJson(data, read, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(read.feuerkampfReferenz, QString());
    }
}

// Both planning readers judge the same payload alike: the strict one from true, the lenient one from the
// caller's flag. The fire command counts although the strict reader reads the target after it.
TEST(Planning, EveryPartReachesTheVerdictOfBothReaders)
{
    const QJsonObject base = planningJson();
    struct Case {
        const char *what;
        QJsonObject data;
        bool ok;
    };
    // "120" as a text is not converted to a number and fails. A fire command that is no object
    // passes, whereas an object whose effector fails does not.
    const Case cases[] = {
        {"complete", base, true},
        {"the only tube effector fails", with(base, "feuerkommando", failingFireCommandJson()), false},
        {"target without zog", with(base, "zieldaten", without(obj(targetJson), "zog")), false},
        {"dauer a text", with(base, "dauer", QStringLiteral("120")), false},
        {"fire command is no object", with(base, "feuerkommando", QStringLiteral("x")), true},
    };
    for (const Case &c : cases) {
        bool ok = !c.ok;
        readFresh(wirkfeldplanungDataFromJson, c.data, ok);
        EXPECT_EQ(ok, c.ok) << "wirkfeldplanungDataFromJson: " << c.what;
        readFresh(wirkfelddatenFromJson, c.data, ok);
        EXPECT_EQ(ok, c.ok) << "wirkfelddatenFromJson: " << c.what;
        // The same payload with false on entry, the complete one included: good input cannot raise
        // the lenient reader's flag.
        readFresh(wirkfelddatenFromJson, c.data, ok, false);
        EXPECT_FALSE(ok) << "wirkfelddatenFromJson keeps a false flag: " << c.what;
    }
}

TEST(Planning, LenientReaderOnAnEmptyObject)
{
    Wirkfelddaten w;
    bool ok = true;
    // Fills the record first, so that the second read has values to reset or to keep.
    wirkfelddatenFromJson(planningJson(), w, ok);
    ASSERT_TRUE(ok);
    // Copied before the second read, as the comparison at the end needs the state from before it.
    const Zieldaten target = w.zieldaten;

    wirkfelddatenFromJson(QJsonObject {}, w, ok);
    // An empty object lacks the target and "dauer", and both count. The other members still fall
    // back to their defaults.
    EXPECT_FALSE(ok);
    EXPECT_EQ(w.feuerkampfReferenz, QString());
    EXPECT_EQ(w.abfeuerungsArt, Abfeuerungsart::A);
    EXPECT_EQ(w.forderung, L7_Request::Unknown);
    EXPECT_EQ(w.dauer, 0);
    EXPECT_EQ(w.feuerkommando.verein, QString());
    EXPECT_EQ(w.feuerkommando.typ, L26_EffectingSystemType::Unknown);
    EXPECT_EQ(w.feuerkommando.wirkmittel.size(), 1) << "lists only grow";
    EXPECT_TRUE(w.zieldaten == target) << "the strict target reader leaves the target as it was";
}

TEST(Planning, TelegramWritesOneFireCommandObjectAndRoundTrips)
{
    bool ok = false;
    ExUvraPlanning telegram;
    telegram.wirkfeldplanungData = readFresh(wirkfeldplanungDataFromJson, planningJson(), ok);
    // Half-way between two whole numbers, so the rounding on the way back becomes visible.
    telegram.wirkfeldplanungData.feuerkommando.wirkmittel[0].geschoss.intervall = 2.5;
    const QJsonObject json = telegram.toJson();
    EXPECT_EQ(json.value(QStringLiteral("type")).toString(), QStringLiteral("ExUvraPlanning"));
    EXPECT_EQ(json.value(QStringLiteral("typeId")).toInt(), 7);
    const QJsonObject data = json.value(QStringLiteral("data")).toObject();
    // The reference plus the five members of a target report.
    EXPECT_EQ(data.size(), 6);
    const QJsonValue fireCommand = data.value(QStringLiteral("feuerkommando"));
    ASSERT_TRUE(fireCommand.isObject());
    // QJsonObject::keys() returns the keys sorted, so this list is alphabetical and says nothing
    // about the order of writing.
    EXPECT_EQ(fireCommand.toObject().keys(),
        (QStringList {QStringLiteral("typ"), QStringLiteral("verein"), QStringLiteral("wirkmittel"),
            QStringLiteral("wirkmittelRakete")}));

    // An interval of 2.5 comes back rounded; everything else survives.
    WirkfeldplanungData expected = telegram.wirkfeldplanungData;
    // Only the expectation is adjusted, since the loss occurs between record and payload: 2.5
    // comes back as 3.
    expected.feuerkommando.wirkmittel[0].geschoss.intervall = 3.0;
    EXPECT_TRUE(readFresh(wirkfeldplanungDataFromJson, data, ok) == expected);
    EXPECT_TRUE(ok);
    const Wirkfelddaten w = readFresh(wirkfelddatenFromJson, data, ok);
    EXPECT_TRUE(ok);
    // Brace initialisation goes by position, so this depends on the member order of Wirkfelddaten.
    // It carries the strict reader's expected values over to the lenient reader's type, to show
    // that both read the same from one payload.
    EXPECT_TRUE((Wirkfelddaten {expected.feuerkampfReferenz, expected.zieldaten, expected.abfeuerungsArt,
                     expected.forderung, expected.dauer, expected.feuerkommando}
        == w));

    // An empty reference is written all the same.
    telegram.wirkfeldplanungData = WirkfeldplanungData {};
    // A missing member would give an undefined value, which differs from an empty text, so this
    // proves that the key is present.
    EXPECT_EQ(
        telegram.toJson().value(QStringLiteral("data"))[QLatin1String("feuerkampfReferenz")], QJsonValue(QString()));
}

// ---------------------------------------------------------------------------------------------------
// Cease fire.

TEST(CeaseFire, NumbersReadWithoutVerdict)
{
    struct Case {
        const char *key;
        QJsonValue value; // undefined: the member is removed
        int expected;
    };
    // For "zpNummer" a missing or null member gives -1, while a value that is present but unusable
    // gives 0. Hence -1 may mean either absent or sent as -1. Fractions are not rounded as they
    // are for "dauer": 7.5 becomes 0, not 8. "radius" gives 0 both when missing and when unusable.
    const Case cases[] = {{"zpNummer", QJsonValue::Undefined, -1}, {"zpNummer", QJsonValue::Null, -1},
        {"zpNummer", 7.5, 0}, {"zpNummer", QStringLiteral("7"), 0}, {"zpNummer", 7, 7}, {"zpNummer", 7.0, 7},
        {"zpNummer", 3e9, 0}, {"zpNummer", -1, -1}, {"radius", QJsonValue::Undefined, 0}, {"radius", 7.5, 0},
        {"radius", 7, 7}, {"radius", -3e9, 0}};
    for (const Case &c : cases) {
        const QJsonObject data
            = c.value.isUndefined() ? without(obj(ceaseFireJson), c.key) : with(obj(ceaseFireJson), c.key, c.value);
        bool ok = false;
        const FeuerHaltDaten f = readFresh(feuerHaltDatenFromJson, data, ok);
        EXPECT_TRUE(ok) << yratest::compact(data);
        // Anything other than "radius" is checked against zpNummer, so a case with a third key
        // needs a change here as well.
        EXPECT_EQ(QLatin1String(c.key) == QLatin1String("radius") ? f.radius : f.zpNummer, c.expected)
            << yratest::compact(data);
    }
}

TEST(CeaseFire, UnloadingShotIsTrueOnlyForJsonTrue)
{
    // No conversion takes place: the number 1 and the text "true" both count as false, and neither
    // spoils the verdict.
    const std::pair<QJsonValue, bool> cases[]
        = {{true, true}, {false, false}, {1, false}, {QStringLiteral("true"), false}, {QJsonValue::Null, false}};
    for (const auto &[value, expected] : cases) {
        bool ok = false;
        EXPECT_EQ(
            readFresh(feuerHaltDatenFromJson, with(obj(ceaseFireJson), "entladenSchuss", value), ok).entladenSchuss,
            expected);
        EXPECT_TRUE(ok);
    }
}

// Lenient: the incoming flag is kept, and only the coordinate can clear it.
TEST(CeaseFire, Verdicts)
{
    FeuerHaltDaten f;
    // Differs from the payload's coordinate, so the check below can tell a new value from the old
    // one. The coordinate is taken over even though the flag stays false.
    f.koordinate = {1.0, 2.0};
    bool ok = false;
    feuerHaltDatenFromJson(obj(ceaseFireJson), f, ok);
    EXPECT_FALSE(ok) << "a false flag on entry stays false";
    EXPECT_TRUE((f.koordinate == Koordinate {53.5, 8.75}));

    // Set again because the first read replaced it.
    f.koordinate = {1.0, 2.0};
    ok = true;
    // Only the longitude is missing, yet the valid latitude is not taken over either: the
    // coordinate changes as a whole or not at all.
    feuerHaltDatenFromJson(with(obj(ceaseFireJson), "koordinate", obj(R"({"latitude": 53.5})")), f, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE((f.koordinate == Koordinate {1.0, 2.0})) << "left as it was";
    EXPECT_EQ(f.radius, 500) << "every other member still read";
    EXPECT_EQ(f.kategorie, L22_FireHaltCategory::E);
    EXPECT_TRUE(f.entladenSchuss);
}

TEST(CeaseFire, WriterAndRoundTrip)
{
    FeuerHaltDaten f;
    f.zpNummer = -1;
    QJsonObject data;
    feuerHaltDatenToJson(data, f);
    // All eight members are written even when they hold zero, false or an empty text; an unset
    // category appears as "A".
    EXPECT_EQ(data, obj(R"({"verein": "", "kenner": "", "kategorie": "A", "feuerkampfReferenz": "", "zpNummer": -1,
            "koordinate": {"latitude": 0, "longitude": 0}, "radius": 0, "entladenSchuss": false})"));
    bool ok = false;
    // From record to payload and back. The part below goes the other way, from payload to record
    // and back, with values that differ from the defaults.
    EXPECT_TRUE(readFresh(feuerHaltDatenFromJson, data, ok) == f);
    EXPECT_TRUE(ok);

    f = readFresh(feuerHaltDatenFromJson, obj(ceaseFireJson), ok);
    data = QJsonObject();
    feuerHaltDatenToJson(data, f);
    EXPECT_EQ(data, obj(ceaseFireJson));

    ExFeuerhalt telegram;
    telegram.feuerHaltDaten = f;
    EXPECT_EQ(telegram.toJson().value(QStringLiteral("data")), data);
    EXPECT_EQ(telegram.toJson().value(QStringLiteral("typeId")).toInt(), 15);
}
