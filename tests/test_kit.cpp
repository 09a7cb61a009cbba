// The reading kit on its own: number helpers, reader styles, sub-readers, lists, writers.
// Small records of the test's own show each rule apart from any telegram.

#include "support.h"

#include "reading_p.h"
#include "writing_p.h"

#include <climits>
#include <cmath>
#include <limits>

using namespace KorvuJson;
using namespace KorvuJson::detail;
using yratest::arr;
using yratest::obj;

namespace {

const QString A = QStringLiteral("a");
const QString B = QStringLiteral("b");
const QString C = QStringLiteral("c");
const QString INNER = QStringLiteral("inner");
const QString ITEMS = QStringLiteral("items");

// Strict: requires "a" and "b"; "b" and "c" are numbers.
struct Pair {
    QString a;
    int b = 0;
    double c = 0.0;
};
void pairFromJson(const QJsonObject &data, Pair &pair, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({A, B}))
        return;
    in.text(A, pair.a);
    in.rounded(B, pair.b);
    in.real(C, pair.c);
}
// Found by the writing kit through the record's namespace, like the library's own writers.
void write(Writer &out, const Pair &pair)
{
    out.text(A, pair.a);
    out.number(B, pair.b);
    out.number(C, pair.c);
}

struct Three {
    int a = 0, b = 0, c = 0;
};
void threeStepwise(const QJsonObject &data, Three &t, bool &bOk)
{
    Reader in(data, bOk, Reader::Stepwise);
    in.rounded(A, t.a);
    in.rounded(B, t.b);
    in.rounded(C, t.c);
}
void threeLenient(const QJsonObject &data, Three &t, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    in.rounded(A, t.a);
    in.rounded(B, t.b);
    in.rounded(C, t.c);
}

// A record with a number, a nested strict record and a list of strict records.
struct Outer {
    int a = 0;
    Pair inner;
    QList<Pair> items;
};
void outerFromJson(const QJsonObject &data, Outer &outer, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.rounded(A, outer.a);
    in.record(INNER, outer.inner, pairFromJson);
    in.list(ITEMS, outer.items, pairFromJson);
}

const double qnan = std::numeric_limits<double>::quiet_NaN();
const double qinf = std::numeric_limits<double>::infinity();

} // namespace

// ---------------------------------------------------------------------------------------------------
// Number helpers.

struct RoundCase {
    double in;
    int out;
    bool ok;
};

class ToInteger : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(ToInteger, RoundsHalfAwayFromZeroWithinTheIntRange)
{
    const RoundCase &c = GetParam();
    bool ok = true;
    EXPECT_EQ(toInteger(QJsonValue(c.in), ok), c.out) << c.in;
    EXPECT_EQ(ok, c.ok) << c.in;
}

INSTANTIATE_TEST_SUITE_P(Values, ToInteger,
    ::testing::Values(RoundCase {2.5, 3, true}, RoundCase {-2.5, -3, true}, RoundCase {0.5, 1, true},
        RoundCase {-0.5, -1, true}, RoundCase {2.4999, 2, true}, RoundCase {2.4, 2, true}, RoundCase {-2.6, -3, true},
        RoundCase {0.0, 0, true}, RoundCase {-0.0, 0, true}, RoundCase {0.49999999999999994, 1, true},
        RoundCase {2147483647.4, INT_MAX, true}, RoundCase {-2147483648.4, INT_MIN, true},
        RoundCase {2147483647.0, INT_MAX, true}, RoundCase {-2147483648.0, INT_MIN, true},
        // Beyond the int range: 0 and a failure, never undefined behaviour.
        RoundCase {2147483647.5, 0, false}, RoundCase {-2147483648.5, 0, false}, RoundCase {2147483648.0, 0, false},
        RoundCase {1e300, 0, false}, RoundCase {-1e300, 0, false}, RoundCase {qnan, 0, false},
        RoundCase {qinf, 0, false}, RoundCase {-qinf, 0, false}));

TEST(NumberHelpers, TruncatedTowardZeroWithinTheIntRange)
{
    const RoundCase cases[] = {{12.9, 12, true}, {-12.9, -12, true}, {639.99, 639, true}, {2147483647.9, INT_MAX, true},
        {-2147483648.9, INT_MIN, true}, {2147483648.0, 0, false}, {-2147483649.0, 0, false}, {qnan, 0, false},
        {qinf, 0, false}};
    for (const RoundCase &c : cases) {
        bool ok = true;
        EXPECT_EQ(toTruncated(QJsonValue(c.in), ok), c.out) << c.in;
        EXPECT_EQ(ok, c.ok) << c.in;
    }
}

TEST(NumberHelpers, NonNumbersGiveZeroAndFail)
{
    const QJsonObject o = obj(R"({"null": null, "digits": "12", "yes": true, "object": {}, "array": [1]})");
    for (const char *key : {"absent", "null", "digits", "yes", "object", "array"}) {
        const QJsonValue v = o.value(QLatin1String(key));
        bool ok = true;
        EXPECT_EQ(toDouble(v, ok), 0.0) << key;
        EXPECT_FALSE(ok) << key;
        ok = true;
        EXPECT_EQ(toInteger(v, ok), 0) << key;
        EXPECT_FALSE(ok) << key;
        ok = true;
        EXPECT_EQ(toTruncated(v, ok), 0) << key;
        EXPECT_FALSE(ok) << key;
    }
    bool ok = true;
    EXPECT_EQ(toDouble(obj(R"({"n": 7})").value(QLatin1String("n")), ok), 7.0) << "a whole number is a number";
    EXPECT_TRUE(ok);
}

TEST(NumberHelpers, AFalseFlagStaysFalseAndTheValueIsStillReturned)
{
    bool ok = false;
    EXPECT_EQ(toDouble(QJsonValue(4.5), ok), 4.5);
    EXPECT_FALSE(ok);
    EXPECT_EQ(toInteger(QJsonValue(4.5), ok), 5);
    EXPECT_FALSE(ok);
}

// ---------------------------------------------------------------------------------------------------
// Reader styles.

TEST(ReaderStyles, StrictLeavesTheRecordUntouchedWhenARequiredMemberIsAbsent)
{
    Pair p {QStringLiteral("old"), 4, 1.5};
    bool ok = true;
    pairFromJson(obj(R"({"a": "new", "c": 2.0})"), p, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.a, QStringLiteral("old"));
    EXPECT_EQ(p.b, 4);
    EXPECT_EQ(p.c, 1.5);

    // Names are exact: neither another case nor a trailing blank is the member.
    pairFromJson(obj(R"({"A": "x", "b ": 1, "b": 1})"), p, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.a, QStringLiteral("old"));
}

TEST(ReaderStyles, StrictSetsTrueFirstAndReadsOnAfterANumberFails)
{
    Pair p;
    bool ok = false;
    pairFromJson(obj(R"({"a": "x", "b": 2.5, "c": 3.25})"), p, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(p.b, 3);

    // JSON null counts as present; as a number it reads 0 and fails. Members that are not required
    // are still read, and reading goes on after the failure.
    pairFromJson(obj(R"({"a": 5, "b": null, "c": 8})"), p, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.a, QString()) << "a number is not turned into text";
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(p.c, 8.0);
}

TEST(ReaderStyles, StepwiseStopsAfterTheFirstFailingNumber)
{
    Three t {1, 2, 3};
    bool ok = true;
    threeStepwise(obj(R"({"a": 10, "b": "x", "c": 30})"), t, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.a, 10);
    EXPECT_EQ(t.b, 0);
    EXPECT_EQ(t.c, 3) << "members after the failure keep their values";

    t = Three {1, 2, 3};
    threeStepwise(obj("{}"), t, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.a, 0);
    EXPECT_EQ(t.b, 2);

    ok = false;
    threeStepwise(obj(R"({"a": 1, "b": 2, "c": 3})"), t, ok);
    EXPECT_TRUE(ok) << "stepwise readers start from true";
}

TEST(ReaderStyles, LenientOnlyClears)
{
    Three t;
    bool ok = false;
    threeLenient(obj(R"({"a": 1, "b": 2, "c": 3})"), t, ok);
    EXPECT_FALSE(ok);
    ok = true;
    threeLenient(obj(R"({"a": 1, "c": 3})"), t, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.c, 3) << "reading goes on";
}

TEST(ReaderStyles, RequireTestsEveryKeyAndLeavesTheDecisionToTheCaller)
{
    bool ok = false;
    const QJsonObject both = obj(R"({"a": null, "b": 1})");
    Reader lenient(both, ok, Reader::Lenient);
    EXPECT_TRUE(lenient.require({A, B})) << "present, whatever the incoming flag";
    EXPECT_FALSE(ok) << "and the incoming failure stays";

    ok = true;
    const QJsonObject one = obj(R"({"b": 1})");
    Reader other(one, ok, Reader::Lenient);
    EXPECT_FALSE(other.require({A, B, C}));
    EXPECT_FALSE(ok);
}

TEST(ReaderStyles, OptionalMembersAndQtConversions)
{
    const QJsonObject o = obj(R"({"null": null, "n": 7, "f": 7.5, "big": 2147483648, "t": true, "one": 1,
                                  "s": "true", "e": "F3", "lower": "f3"})");
    bool ok = true;
    Reader in(o, ok, Reader::Lenient);
    EXPECT_FALSE(in.optional(QStringLiteral("null")));
    EXPECT_FALSE(in.optional(QStringLiteral("absent")));
    EXPECT_TRUE(in.optional(QStringLiteral("n")));

    int i = -1;
    in.plainInt(QStringLiteral("n"), i);
    EXPECT_EQ(i, 7);
    for (const char *key : {"f", "big", "s", "null", "absent"}) {
        i = -1;
        in.plainInt(QLatin1String(key), i);
        EXPECT_EQ(i, 0) << key;
    }
    bool b = false;
    in.boolean(QStringLiteral("t"), b);
    EXPECT_TRUE(b);
    for (const char *key : {"one", "s", "null", "absent"}) {
        b = true;
        in.boolean(QLatin1String(key), b);
        EXPECT_FALSE(b) << key;
    }
    L19_Oi oi = L19_Oi::Unknown;
    in.enumeration(QStringLiteral("e"), ortsIdMap, oi);
    EXPECT_EQ(oi, L19_Oi::F3);
    for (const char *key : {"lower", "n", "null", "absent"}) {
        oi = L19_Oi::F9;
        in.enumeration(QLatin1String(key), ortsIdMap, oi);
        EXPECT_EQ(oi, L19_Oi::Unknown) << key;
    }
    EXPECT_TRUE(ok) << "none of these conversions is a failure";
}

// ---------------------------------------------------------------------------------------------------
// Sub-readers and lists: a nested failure always reaches the caller, and nothing resets the flag.

TEST(SubReaders, AFailureBeforeAStrictSubReaderIsNotLost)
{
    // The inner object is valid on its own, so only the caller's failed "a" can make the verdict false.
    const QJsonObject inner = obj(R"({"a": "i", "b": 1, "c": 2.5})");
    Pair alone;
    bool ok = true;
    pairFromJson(inner, alone, ok);
    ASSERT_TRUE(ok);

    Outer o;
    ok = true;
    outerFromJson(QJsonObject {{A, QStringLiteral("x")}, {INNER, inner}}, o, ok);
    EXPECT_FALSE(ok) << "the strict sub-reader must not set the caller's failure back to true";
    EXPECT_EQ(o.inner.a, QStringLiteral("i")) << "and still reads its own record";
}

TEST(SubReaders, ASubReaderFailureReachesTheCallerAndItDecidesFromItsOwnObject)
{
    Outer o;
    o.inner.a = QStringLiteral("kept");
    bool ok = true;
    outerFromJson(obj(R"({"a": 1, "inner": {"b": 1}})"), o, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(o.inner.a, QStringLiteral("kept"));

    // The caller's failure does not make the sub-reader skip its reads.
    outerFromJson(obj(R"({"a": [], "inner": {"a": "fresh", "b": 1}})"), o, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(o.inner.a, QStringLiteral("fresh"));

    outerFromJson(obj(R"({"a": 1, "inner": null})"), o, ok);
    EXPECT_FALSE(ok) << "null is read as the empty object, whose required members are absent";
}

TEST(Lists, EveryItemIsAppendedAndEveryItemCounts)
{
    Outer o;
    bool ok = true;
    outerFromJson(
        obj(R"({"a": 1, "inner": {"a": "", "b": 0, "c": 0}, "items": [17, {"a": "v", "b": 2, "c": 0}]})"), o, ok);
    EXPECT_FALSE(ok) << "the failing first item is not hidden by the good last one";
    ASSERT_EQ(o.items.size(), 2);
    EXPECT_EQ(o.items[0].a, QString()) << "a non-object item is read as the empty object: record defaults";
    EXPECT_EQ(o.items[0].b, 0);
    EXPECT_EQ(o.items[1].a, QStringLiteral("v"));

    outerFromJson(
        obj(R"({"a": 1, "inner": {"a": "", "b": 0, "c": 0}, "items": [17, {"a": "v", "b": 2, "c": 0}]})"), o, ok);
    EXPECT_EQ(o.items.size(), 4) << "lists only grow";

    ok = true;
    outerFromJson(obj(R"({"a": 1, "inner": {"a": "", "b": 0, "c": 0}, "items": {"a": "v", "b": 2}})"), o, ok);
    EXPECT_TRUE(ok) << "a non-array appends nothing and is no failure";
    EXPECT_EQ(o.items.size(), 4);
}

TEST(Lists, ListReaderKeepsTheIncomingFlagAndOnlyClearsIt)
{
    // Every item but the middle one of the last list is valid on its own.
    QList<Pair> list;
    bool ok = false;
    readList(arr(R"([{"a": "x", "b": 1, "c": 1}])"), list, pairFromJson, ok);
    EXPECT_FALSE(ok);
    ok = true;
    readList(QJsonArray(), list, pairFromJson, ok);
    EXPECT_TRUE(ok);
    readList(arr(R"([{"a": "x", "b": 1, "c": 1}, {"a": "y"}, {"a": "z", "b": 3, "c": 3}])"), list, pairFromJson, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(list.size(), 4);
}

// ---------------------------------------------------------------------------------------------------
// Writers: the text they emit must parse into exactly the object that inserting each member gives.

namespace {

QJsonObject insertedPair(const Pair &pair)
{
    QJsonObject o;
    o.insert(A, pair.a);
    o.insert(B, pair.b);
    o.insert(C, pair.c);
    return o;
}

} // namespace

TEST(Writers, AnyTextComesBackUnitForUnit)
{
    const char16_t loneHigh[] = {u'a', 0xd800, u'b'};
    const char16_t loneLow[] = {0xdc00};
    const char16_t reversed[] = {0xde80, 0xd83d};
    const char16_t highAtEnd[] = {u'x', 0xdbff};
    const QString texts[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("plain"),
        QStringLiteral("quote \" backslash \\ slash /"),
        QStringLiteral("line\nfeed\rreturn\ttab\bback\fform"),
        QString(QChar(0)) + QStringLiteral("nul and \u0001\u001f\u007f"),
        QStringLiteral("Grüße, 53° Nord, 5 €, \u2028\u2029, \uffff"),
        QString::fromUtf8("rocket \xF0\x9F\x9A\x80 and \xF4\x8F\xBF\xBF"),
        QString::fromUtf16(loneHigh, 3),
        QString::fromUtf16(loneLow, 1),
        QString::fromUtf16(reversed, 2),
        QString::fromUtf16(highAtEnd, 2),
        QString(5000, QChar(0x00fc)),
    };
    for (const QString &text : texts) {
        const Pair pair {text, 1, 1.0};
        const QJsonObject json = written(pair);
        EXPECT_EQ(json.value(A).toString(), text) << text.toStdString();
        EXPECT_EQ(json.value(A).toString().size(), text.size());
        EXPECT_EQ(json, insertedPair(pair));
        EXPECT_EQ(QJsonDocument(json).toJson(), QJsonDocument(insertedPair(pair)).toJson());
    }
}

TEST(Writers, NumbersComeBackExactly)
{
    const double reals[]
        = {0.0, 0.1, -1.5, 30.0, 53.0672, 66.03185272216797, 3134.477668706035, 1e-300, 5e-324, 2.2250738585072014e-308,
            1.7976931348623157e308, -1.7976931348623157e308, 9007199254740993.0, 1e21, 123456789.0};
    for (const double real : reals) {
        const Pair pair {QString(), 0, real};
        const QJsonObject json = written(pair);
        EXPECT_EQ(json.value(C).toDouble(), real);
        EXPECT_EQ(json, insertedPair(pair));
        EXPECT_EQ(QJsonDocument(json).toJson(), QJsonDocument(insertedPair(pair)).toJson()) << real;
    }
    for (const int whole : {0, 1, -1, INT_MAX, INT_MIN}) {
        const QJsonObject json = written(Pair {QString(), whole, 0.0});
        EXPECT_EQ(json.value(B).toInteger(), whole);
        EXPECT_EQ(json, insertedPair(Pair {QString(), whole, 0.0}));
    }

    // Negative zero travels as 0, as Qt writes it too.
    const QJsonObject zero = written(Pair {QString(), 0, -0.0});
    EXPECT_EQ(zero.value(C).toDouble(), 0.0);
    EXPECT_EQ(QJsonDocument(zero).toJson(), QJsonDocument(insertedPair(Pair {QString(), 0, -0.0})).toJson());

    // JSON has no NaN or infinity: they travel as null, as Qt writes them too.
    for (const double odd : {qnan, qinf, -qinf}) {
        const Pair pair {QString(), 0, odd};
        EXPECT_TRUE(written(pair).value(C).isNull());
        EXPECT_EQ(QJsonDocument(written(pair)).toJson(), QJsonDocument(insertedPair(pair)).toJson());
    }
}

TEST(Writers, FillReplacesOwnMembersKeepsOthersAndListsAppend)
{
    QJsonObject o = obj(R"({"a": "before", "other": 1})");
    fill(o, Pair {QStringLiteral("after"), 2, 0.5});
    EXPECT_EQ(o, obj(R"({"a": "after", "b": 2, "c": 0.5, "other": 1})"));
    QJsonObject fresh;
    fill(fresh, Pair {});
    EXPECT_EQ(fresh, obj(R"({"a": "", "b": 0, "c": 0})"));

    QJsonArray a = arr(R"(["first"])");
    appendAll(a, QList<Pair> {Pair {}, Pair {QStringLiteral("x"), 1, 1.0}});
    EXPECT_EQ(a, arr(R"(["first", {"a": "", "b": 0, "c": 0}, {"a": "x", "b": 1, "c": 1}])"));
    appendAll(a, QList<Pair> {});
    EXPECT_EQ(a.size(), 3);
    QJsonArray empty;
    appendAll(empty, QList<Pair> {Pair {}});
    EXPECT_EQ(empty, arr(R"([{"a": "", "b": 0, "c": 0}])"));

    EXPECT_EQ(enumText(ortsIdMap, L19_Oi::Unknown), QString());
    EXPECT_EQ(enumText(ortsIdMap, L19_Oi::F3), QStringLiteral("F3"));
}

TEST(Writers, NestedRecordsAndListsAndTheEnvelope)
{
    EXConnectionTestReply t;
    t.uuid = QStringLiteral("\"quoted\"");
    JsonText text;
    Splices splices;
    text.put('{');
    Writer out(text, splices);
    out.record(INNER, Pair {QStringLiteral("i"), 1, 2.5});
    out.list(ITEMS, QList<Pair> {Pair {}, Pair {}});
    out.list(A, QList<Pair> {});
    out.enumeration(B, ortsIdMap, L19_Oi::Empty);
    out.boolean(C, true);
    out.object(JsonKeys::DATA(), [&](Writer &inner) { envelope(inner, t); });
    text.put('}');
    const QJsonObject json = parsedObject(text);
    EXPECT_EQ(json.value(INNER).toObject(), insertedPair(Pair {QStringLiteral("i"), 1, 2.5}));
    EXPECT_EQ(json.value(ITEMS).toArray().size(), 2);
    EXPECT_EQ(json.value(A).toArray(), QJsonArray());
    EXPECT_EQ(json.value(B).toString(), QStringLiteral("Empty"));
    EXPECT_EQ(json.value(C), QJsonValue(true));
    EXPECT_EQ(json.value(JsonKeys::DATA()).toObject(), t.EXTelegramBase::toJson());
}

// Long lists of plain numbers are built apart from the text and set in afterwards: they must land
// exactly where the text would have put them, at any depth and inside arrays.
TEST(Writers, LongListsOfPlainNumbersSitWhereTheirTextWouldHave)
{
    auto points = [](int n, double base) {
        QList<Flugbahnpunkt> list;
        for (int i = 0; i < n; ++i)
            list.append(Flugbahnpunkt {base + i, base * i, -0.5 * i, 1e-3 * i});
        return list;
    };
    for (const int n : {0, 1, 7, 8, 9, 60}) {
        Zielmeldedaten z;
        z.dauer = n;
        for (int f = 0; f < 2; ++f) {
            Feuerkommando fk;
            fk.verein = QStringLiteral("F%1").arg(f);
            for (int w = 0; w < 2; ++w) {
                WirkmittelFeuerkommando effector;
                effector.flugbahnpunkt = points(n + w, 100.0 * f + w);
                fk.wirkmittel.append(effector);
            }
            z.feuerkommandos.append(fk);
        }
        QJsonObject json;
        zielmeldedatenToJson(json, z);
        const QJsonArray last
            = json.value(JsonKeys::FEUERKOMMANDO())[1][QStringLiteral("wirkmittel")][1][QStringLiteral("flugbahnpunkt")]
                  .toArray();
        ASSERT_EQ(last.size(), n + 1) << n;
        const Flugbahnpunkt p = points(n + 1, 101.0)[n];
        QJsonObject expected;
        expected.insert(JsonKeys::ZEIT(), p.zeit);
        expected.insert(JsonKeys::X_RELATIV(), p.xRelativ);
        expected.insert(JsonKeys::Y_RELATIV(), p.yRelativ);
        expected.insert(JsonKeys::Z_RELATIV(), p.zRelativ);
        EXPECT_EQ(last.at(n).toObject(), expected);
        EXPECT_EQ(QJsonDocument(last.at(n).toObject()).toJson(), QJsonDocument(expected).toJson());
        Zielmeldedaten back;
        bool ok = true;
        zielmeldedatenFromJson(json, back, ok);
        EXPECT_TRUE(ok) << n;
        EXPECT_EQ(back, z) << n;

        // The same through the list writer, whose items are the top of the text.
        QJsonArray commands = arr("[true]");
        feuerkommandosToJson(commands, z.feuerkommandos);
        ASSERT_EQ(commands.size(), 3);
        EXPECT_EQ(commands.at(2).toObject(), json.value(JsonKeys::FEUERKOMMANDO()).toArray().at(1).toObject());

        QJsonArray direct = arr("[1]");
        flugbahnpunkteToJson(direct, points(n, 3.0));
        ASSERT_EQ(direct.size(), n + 1);
        QList<Flugbahnpunkt> read;
        flugbahnpunkteFromJson(direct, read, ok);
        EXPECT_EQ(read.mid(1), points(n, 3.0));
    }
}

TEST(Writers, WriterAndReaderRoundTrip)
{
    const Pair p {QStringLiteral("Grüße"), -7, 0.1};
    Pair back;
    bool ok = false;
    pairFromJson(written(p), back, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.a, p.a);
    EXPECT_EQ(back.b, p.b);
    EXPECT_EQ(back.c, p.c);
}
