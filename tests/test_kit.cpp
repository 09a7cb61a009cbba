// The reading kit on its own: number helpers, reader styles, sub-readers, lists.
// Small records of the test's own show each rule apart from any telegram.

#include "support.h"

#include "reading_p.h"

#include <climits>
#include <cmath>
#include <limits>

using namespace KorvuJson;
using namespace KorvuJson::detail;
using yratest::arr;
using yratest::obj;

namespace {

// The readers below and the object built by hand in the sub-reader test share these keys, while
// the JSON texts spell the same names out, so a renamed key has to change in both places.
const QString A = QStringLiteral("a");
const QString B = QStringLiteral("b");
const QString C = QStringLiteral("c");
const QString INNER = QStringLiteral("inner");
const QString ITEMS = QStringLiteral("items");

// Strict: requires "a" and "b"; "b" and "c" are numbers.
struct Pair {
    // The defaults matter to the list tests: an item that fails before its first read is still
    // appended and shows exactly these values.
    QString a;
    int b = 0;
    double c = 0.0;
};
// The signature (object, record, flag) is what Reader::record, Reader::list and readList take as
// the reader of one record.
void pairFromJson(const QJsonObject &data, Pair &pair, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // This has to come before the first read. Without the early return, an absent "b" would be
    // read as 0 and overwrite the value the record held.
    if (!in.require({A, B}))
        return;
    in.text(A, pair.a);
    in.rounded(B, pair.b);
    in.real(C, pair.c);
}

// One record for two readers with the same three reads, so a difference in outcome comes from the
// reader style alone.
struct Three {
    int a = 0, b = 0, c = 0;
};
// There is no early return here: the calls after a failing number are still made, and it is the
// Reader that has to turn them into no-ops.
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
// The order of reads matters. "a" comes first, so its failure is already in the flag when the
// strict reader of "inner" runs, and that reader starts by setting its own flag to true.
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
    // Input, expected result and expected flag, for a flag that is true before the call. The
    // truncation test uses the same type.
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

// The edges follow from rounding first and checking the range afterwards: 2147483647.4 rounds down
// to INT_MAX and fits, while 2147483647.5 rounds up to 2147483648, one too many. The case
// 0.49999999999999994 pins the method as well: adding 0.5 to it gives exactly 1.0 in double
// arithmetic, so 1 is expected, whereas std::round would return 0.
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

// Cutting off the fraction accepts a wider range than rounding does: 2147483647.9 still becomes
// INT_MAX here, though toInteger refuses anything from 2147483647.5 up. Failure starts at the next
// whole number on either side, 2147483648.0 and -2147483649.0.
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
    // "absent" is deliberately not in this object, so value() yields an undefined value for it.
    // The string "12" shows that digits in text are not parsed.
    const QJsonObject o = obj(R"({"null": null, "digits": "12", "yes": true, "object": {}, "array": [1]})");
    for (const char *key : {"absent", "null", "digits", "yes", "object", "array"}) {
        const QJsonValue v = o.value(QLatin1String(key));
        bool ok = true;
        EXPECT_EQ(toDouble(v, ok), 0.0) << key;
        EXPECT_FALSE(ok) << key;
        // Back to true before each helper, because they only clear the flag: a failure left over
        // from the helper before would let the next check pass by itself.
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

// The flag goes in and comes out, so a row of calls can share one flag and the caller need look at
// it only once, at the end.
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
    // The old values differ from the defaults, so a write of any kind would show. "c" is present
    // in the input, yet it must stay 1.5 because the missing "b" stops the reader before any read.
    Pair p {QStringLiteral("old"), 4, 1.5};
    bool ok = true;
    pairFromJson(obj(R"({"a": "new", "c": 2.0})"), p, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.a, QStringLiteral("old"));
    EXPECT_EQ(p.b, 4);
    EXPECT_EQ(p.c, 1.5);

    // Names are exact: neither another case nor a trailing blank is the member.
    pairFromJson(obj(R"({"A": "x", "b ": 1, "b": 1})"), p, ok);
    // The flag is already false from the call above, but a strict reader starts from true, so this
    // false comes from the second object.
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
    // Three distinct start values tell the outcomes apart: "a" is read as 10, the failing "b" is
    // stored as 0, and "c" keeps its 3.
    Three t {1, 2, 3};
    bool ok = true;
    threeStepwise(obj(R"({"a": 10, "b": "x", "c": 30})"), t, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t.a, 10);
    EXPECT_EQ(t.b, 0);
    EXPECT_EQ(t.c, 3) << "members after the failure keep their values";

    t = Three {1, 2, 3};
    // With no members at all the very first read fails, so only "a" is set to 0 and "b" keeps its
    // 2.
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
    // One key present out of three is not enough. The flag was true before, so require itself
    // clears it; leaving the record alone is up to the caller, as pairFromJson does with its
    // return.
    EXPECT_FALSE(other.require({A, B, C}));
    EXPECT_FALSE(ok);
}

TEST(ReaderStyles, OptionalMembersAndQtConversions)
{
    const QJsonObject o = obj(R"({"null": null, "n": 7, "f": 7.5, "big": 2147483648, "t": true, "one": 1,
                                  "s": "true", "e": "F3", "lower": "f3"})");
    bool ok = true;
    Reader in(o, ok, Reader::Lenient);
    // For optional a null is as good as absent, unlike for require, where a null member counts as
    // present.
    EXPECT_FALSE(in.optional(QStringLiteral("null")));
    EXPECT_FALSE(in.optional(QStringLiteral("absent")));
    EXPECT_TRUE(in.optional(QStringLiteral("n")));

    // Starting from -1 makes a result of 0 proof that the member was written. plainInt does not
    // round: 7.5 gives 0 without a failure, where toInteger would give 8, and 2147483648 is one
    // above INT_MAX.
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
        // Set to true each time, so that false has to come from the read. Neither the number 1 nor
        // the text "true" counts as a boolean.
        b = true;
        in.boolean(QLatin1String(key), b);
        EXPECT_FALSE(b) << key;
    }
    L19_Oi oi = L19_Oi::Unknown;
    in.enumeration(QStringLiteral("e"), ortsIdMap, oi);
    EXPECT_EQ(oi, L19_Oi::F3);
    for (const char *key : {"lower", "n", "null", "absent"}) {
        // F9 is neither the expected result nor the fallback, so Unknown must have been written.
        // "lower" holds "f3", which shows that the lookup minds case.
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
    // "a" is text, so the flag is false before "inner" is read, and "inner" alone would end with
    // true. The list is absent here, which is no failure and so does not blur the result.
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
    // "inner" is valid and "a" is a number, so only the list can cause the failure. The item 17 is
    // read as an empty object, fails the required keys and still takes its place in the list as a
    // default record.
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
    // The item is valid and its strict reader ends with true, so the flag stays false only if
    // readList merges that verdict into the caller's flag instead of passing the flag straight
    // through.
    bool ok = false;
    readList(arr(R"([{"a": "x", "b": 1, "c": 1}])"), list, pairFromJson, ok);
    EXPECT_FALSE(ok);
    ok = true;
    readList(QJsonArray(), list, pairFromJson, ok);
    EXPECT_TRUE(ok);
    readList(arr(R"([{"a": "x", "b": 1, "c": 1}, {"a": "y"}, {"a": "z", "b": 3, "c": 3}])"), list, pairFromJson, ok);
    EXPECT_FALSE(ok);
    // One item from the first call, none from the empty array and three from the last: the failing
    // middle item is appended too.
    EXPECT_EQ(list.size(), 4);
}
