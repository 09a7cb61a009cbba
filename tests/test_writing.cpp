// The writing kit on its own: the text it emits must parse into exactly the object that inserting each
// member gives, and a list built apart must sit where its text would have.
// Small records of the test's own show each rule apart from any telegram.

#include "kit_support.h"
#include "support.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>

using namespace KorvuJson;
using namespace KorvuJson::detail;
using yratest::arr;
using yratest::obj;

namespace {

using yratest::inserted;
using yratest::Point;
using yratest::R;
using yratest::Sample;
using yratest::T;
using yratest::W;

const QString INNER = QStringLiteral("inner");
const QString ITEMS = QStringLiteral("items");

const double qnan = std::numeric_limits<double>::quiet_NaN();
const double qinf = std::numeric_limits<double>::infinity();

// The text road alone. built() takes the member road whenever the parser refuses a text, which gives
// the right object even when the text is not JSON: what the kit writes must parse as it stands and
// give the object. Empty, with a failure that shows what the parser said, when it does not.
template <typename Top, typename Write>
Top byText(Write write)
{
    Output out;
    write(out);
    Top top;
    QJsonParseError error;
    if (!finished(out, top, error)) {
        ADD_FAILURE() << refusal(out.text, error);
        return Top();
    }
    return top;
}

QJsonObject textRoad(const Sample &sample)
{
    return byText<QJsonObject>(
        [&sample](Output &out) { writeObject(out, [&sample](Writer &w) { write(w, sample); }); });
}

QJsonArray textRoad(const QList<Sample> &samples)
{
    return byText<QJsonArray>([&samples](Output &out) { writeItems(out, QString(), samples); });
}

// What the public road gives: the text road, or the member road where the parser refuses the text.
QJsonArray appended(const QList<Sample> &samples)
{
    QJsonArray items;
    appendAll(items, samples);
    return items;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Texts. The kit writes UTF-8 and escapes, and relies on Qt's parser to give back exactly the UTF-16
// units it was handed. Nothing promises that, so every unit is tried here, on whatever Qt this builds
// with: alone, first, in the middle and last in a text.

TEST(Texts, EveryCodeUnitComesBackAloneFirstInTheMiddleAndLast)
{
    QList<Sample> samples;
    samples.reserve(4 * 65536);
    for (char32_t unit = 0; unit <= 0xffff; ++unit) {
        const QString u = QString(QChar(char16_t(unit)));
        samples.append(Sample {u});
        samples.append(Sample {u + QStringLiteral("x")});
        samples.append(Sample {QStringLiteral("a") + u + QStringLiteral("b")});
        samples.append(Sample {QStringLiteral("x") + u});
    }
    for (const QJsonArray &items : {textRoad(samples), appended(samples)}) {
        ASSERT_EQ(items.size(), samples.size());
        int wrong = 0;
        for (qsizetype i = 0; i < samples.size() && wrong < 10; ++i) {
            const QJsonObject item = items.at(i).toObject();
            if (item.value(T).toString() != samples[i].t || item != inserted(samples[i])) {
                ADD_FAILURE() << "unit " << std::hex << (i / 4) << " in position " << (i % 4) << " came back as "
                              << item.value(T).toString().size() << " units";
                ++wrong;
            }
        }
    }
}

TEST(Texts, SurrogatesPairedAndUnpaired)
{
    auto text = [](std::initializer_list<char16_t> units) {
        return QString::fromUtf16(units.begin(), qsizetype(units.size()));
    };
    QList<Sample> samples;
    for (char16_t high = 0xd800; high <= 0xdbff; ++high)
        for (char16_t low : {0xdc00, 0xdd55, 0xdfff}) {
            samples.append(Sample {text({high, low})}); // a character beyond the basic plane
            samples.append(Sample {text({low, high})}); // reversed: two lone surrogates
            samples.append(Sample {text({high, high, low, low})});
            samples.append(Sample {text({u'x', high, low, high})});
        }
    for (char16_t low = 0xdc00; low <= 0xdfff; ++low)
        for (char16_t high : {0xd800, 0xda99, 0xdbff}) {
            samples.append(Sample {text({high, low, u'y'})});
            samples.append(Sample {text({low, low, high})});
        }
    for (const QJsonArray &items : {textRoad(samples), appended(samples)}) {
        ASSERT_EQ(items.size(), samples.size());
        for (qsizetype i = 0; i < samples.size(); ++i)
            ASSERT_EQ(items.at(i).toObject(), inserted(samples[i])) << "sample " << i;
    }
}

// The public writers all reach the same text writer; a few of them, with the text that used to be lost.
TEST(Texts, EveryWriterKeepsALeadingByteOrderMark)
{
    const QString mark = QString(QChar(0xfeff));
    for (const QString &s : {mark, mark + QStringLiteral("x"), mark + mark, QStringLiteral("x") + mark}) {
        FreitextDaten freitext;
        freitext.text = s;
        QJsonObject o;
        freitextdatenToJson(o, freitext);
        EXPECT_EQ(o.value(JsonKeys::TEXTVAL()).toString(), s);

        Einheit einheit;
        einheit.verein = s;
        o = QJsonObject();
        einheitToJson(o, einheit);
        EXPECT_EQ(o.value(JsonKeys::VEREIN()).toString(), s);

        ExAqFreitextmeldung telegram;
        telegram.sender = s;
        telegram.freitextDaten.text = s;
        const QJsonObject json = telegram.toJson();
        EXPECT_EQ(json.value(JsonKeys::SENDER()).toString(), s);
        EXPECT_EQ(json.value(JsonKeys::DATA()).toObject().value(JsonKeys::TEXTVAL()).toString(), s);
    }
}

TEST(Texts, EscapesAndLongTexts)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("quote \" backslash \\ slash /"),
        QStringLiteral("line\nfeed\rreturn\ttab\bback\fform"),
        QString(QChar(0)) + QStringLiteral("nul and \u0001\u001f\u007f"),
        QStringLiteral("Grüße, 53° Nord, 5 €, \u2028\u2029, \uffff"),
        QString(5000, QChar(0x00fc)),
        QString(3000, QChar(0xd800)),
    };
    for (const QString &text : texts) {
        const Sample sample {text, 1, 1.0};
        for (const QJsonObject &json : {textRoad(sample), written(sample)}) {
            EXPECT_EQ(json.value(T).toString(), text);
            EXPECT_EQ(json, inserted(sample));
            EXPECT_EQ(QJsonDocument(json).toJson(), QJsonDocument(inserted(sample)).toJson());
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Numbers.

TEST(Numbers, ComeBackExactly)
{
    const double reals[] = {0.0, 0.1, -1.5, 30.0, 53.0672, 66.03185272216797, 3134.477668706035, 1e-300, 5e-324,
        2.2250738585072014e-308, 1.7976931348623157e308, -1.7976931348623157e308, 9007199254740993.0, 1e21, 123456789.0,
        // Whole numbers beyond 2^53, which an inserted double keeps as a double while the parser
        // would keep bare digits as an integer.
        9007199254740994.0, -9007199254750992.0, 1e17, 9.2233720368547748e18, -9.2233720368547758e18};
    for (const double real : reals) {
        const Sample sample {QString(), 0, real};
        const QJsonObject json = written(sample);
        EXPECT_EQ(json.value(R).toDouble(), real);
        EXPECT_EQ(json, inserted(sample));
        EXPECT_EQ(QJsonDocument(json).toJson(), QJsonDocument(inserted(sample)).toJson()) << real;
    }
    for (const int whole : {0, 1, -1, INT_MAX, INT_MIN}) {
        const QJsonObject json = written(Sample {QString(), whole, 0.0});
        EXPECT_EQ(json.value(W).toInteger(), whole);
        EXPECT_EQ(json, inserted(Sample {QString(), whole, 0.0}));
    }

    // Negative zero travels as 0, as Qt writes it too.
    const QJsonObject zero = written(Sample {QString(), 0, -0.0});
    EXPECT_EQ(zero.value(R).toDouble(), 0.0);
    EXPECT_EQ(QJsonDocument(zero).toJson(), QJsonDocument(inserted(Sample {QString(), 0, -0.0})).toJson());

    // JSON has no NaN or infinity: they travel as null, as Qt writes them too, in text and in lists
    // built apart alike.
    for (const double odd : {qnan, qinf, -qinf}) {
        const Sample sample {QString(), 0, odd};
        EXPECT_TRUE(written(sample).value(R).isNull());
        EXPECT_EQ(QJsonDocument(written(sample)).toJson(), QJsonDocument(inserted(sample)).toJson());
        QJsonArray built;
        appendAll(built, QList<Point> {Point {odd, 1.0}});
        EXPECT_TRUE(built.at(0).toObject().value(yratest::X).isNull());
    }
}

// Doubles with up to nine decimals are written as digits with a point set in, not by std::to_chars.
// That relies on Qt's parser rounding every decimal correctly, which nothing promises: so numbers of
// every length of decimals, their neighbours a unit of the last place away (which need more
// decimals than the kit tries), the ends of the range it takes and random bit patterns must all come
// back exactly, on whatever Qt this builds with.
TEST(Numbers, DecimalsComeBackExactly)
{
    std::mt19937_64 random(20261230);
    QList<double> values {0.1, -0.1, 0.5, 0.05, 1e-9, 1.5e-9, 9.999999999, 0.123456789, 4503599627370495.5,
        900719925474099.1, 90071992547409.93, 9007199254.740993, 53.0672, 8.86687, 66.03185272216797};
    for (int decimals = 1; decimals <= 10; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        for (int i = 0; i < 20000; ++i) {
            const double digits = double(random() % (i % 2 ? 10000ull : 9007199254740992ull));
            const double value = (i % 4 < 2 ? 1 : -1) * digits / scale;
            values << value << std::nextafter(value, 1e300) << std::nextafter(value, -1e300);
        }
    }
    for (int i = 0; i < 100000; ++i) {
        const quint64 bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        values << value;
    }
    QList<Sample> samples;
    for (const double value : std::as_const(values))
        if (std::isfinite(value) && std::trunc(value) != value)
            samples.append(Sample {QString(), 0, value});
    for (const QJsonArray &items : {textRoad(samples), appended(samples)}) {
        ASSERT_EQ(items.size(), samples.size());
        int wrong = 0;
        for (qsizetype i = 0; i < samples.size() && wrong < 10; ++i) {
            const double back = items.at(i)[R].toDouble();
            if (std::memcmp(&back, &samples[i].r, sizeof back) != 0) {
                ADD_FAILURE() << std::setprecision(17) << samples[i].r << " came back as " << back;
                ++wrong;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Objects, nesting and lists.

TEST(Objects, FillReplacesOwnMembersKeepsOthersAndListsAppend)
{
    QJsonObject o = obj(R"({"t": "before", "other": 1})");
    fill(o, Sample {QStringLiteral("after"), 2, 0.5});
    EXPECT_EQ(o, obj(R"({"t": "after", "w": 2, "r": 0.5, "other": 1})"));
    QJsonObject fresh;
    fill(fresh, Sample {});
    EXPECT_EQ(fresh, obj(R"({"t": "", "w": 0, "r": 0})"));

    QJsonArray a = arr(R"(["first"])");
    appendAll(a, QList<Sample> {Sample {}, Sample {QStringLiteral("x"), 1, 1.0}});
    EXPECT_EQ(a, arr(R"(["first", {"t": "", "w": 0, "r": 0}, {"t": "x", "w": 1, "r": 1}])"));
    appendAll(a, QList<Sample> {});
    EXPECT_EQ(a.size(), 3);
    QJsonArray empty;
    appendAll(empty, QList<Sample> {Sample {}});
    EXPECT_EQ(empty, arr(R"([{"t": "", "w": 0, "r": 0}])"));

    EXPECT_EQ(enumText(ortsIdMap, L19_Oi::Unknown), QString());
    EXPECT_EQ(enumText(ortsIdMap, L19_Oi::F3), QStringLiteral("F3"));
}

TEST(Objects, NestedRecordsAndListsAndTheEnvelope)
{
    EXConnectionTestReply t;
    t.uuid = QStringLiteral("\"quoted\"");
    const QJsonObject json = writtenObject([&](Writer &out) {
        out.record(INNER, Sample {QStringLiteral("i"), 1, 2.5});
        out.list(ITEMS, QList<Sample> {Sample {}, Sample {}});
        out.list(T, QList<Sample> {});
        out.enumeration(W, ortsIdMap, L19_Oi::Empty);
        out.boolean(R, true);
        out.object(JsonKeys::DATA(), [&](Writer &inner) { envelope(inner, t); });
    });
    EXPECT_EQ(json.value(INNER).toObject(), inserted(Sample {QStringLiteral("i"), 1, 2.5}));
    EXPECT_EQ(json.value(ITEMS).toArray(), arr(R"([{"t": "", "w": 0, "r": 0}, {"t": "", "w": 0, "r": 0}])"));
    EXPECT_EQ(json.value(T).toArray(), QJsonArray());
    EXPECT_EQ(json.value(W).toString(), QStringLiteral("Empty"));
    EXPECT_EQ(json.value(R), QJsonValue(true));

    QJsonObject envelopeByInsert;
    for (const char *key : {"type", "uuid", "version", "sender", "receiver", "referenceUuid", "timestamp"})
        envelopeByInsert.insert(QLatin1String(key), QString());
    envelopeByInsert.insert(QLatin1String("type"), t.typeName);
    envelopeByInsert.insert(QLatin1String("typeId"), t.typeId);
    envelopeByInsert.insert(QLatin1String("uuid"), t.uuid);
    EXPECT_EQ(json.value(JsonKeys::DATA()).toObject(), envelopeByInsert);
}

// A refused text below the length the parser takes is a writer's fault, which the member road would
// hide: with the check built in (YRA_CHECK_TEXT_ROAD) built() says what the parser said and aborts;
// without it, it gives what the member road builds. A comma is missing here.
TEST(Objects, ARefusedTextAbortsUnderTheCheckOrTakesTheMemberRoad)
{
    const Sample sample {QStringLiteral("\u00fc"), 1, 0.5};
    const auto malformed = [](Output &out) { out.text.put("{\"t\":\"\xc3\xbc\"\"w\":1,\"r\":0.5}", 23); };
    const auto members = [&sample] { return inserted(sample); };
#ifdef KORVUJSON_CHECK_TEXT_ROAD
    EXPECT_DEATH(built<QJsonObject>(malformed, members), "refused a JSON text of 23 bytes: .* at offset [0-9]+, after");
#else
    EXPECT_EQ(built<QJsonObject>(malformed, members), inserted(sample));
#endif

    // What the check says, for an offset of its own (where Qt puts it may differ by a byte between
    // versions): up to 24 bytes before and from the offset, escaped as in C.
    JsonText text;
    const char bytes[] = "{\"a\":\"0123456789\",\"b\":\"\\\\\xc3\xbc\"\"c\":\"0123456789abcdef\"}";
    text.put(bytes, sizeof bytes - 1);
    QJsonParseError error;
    error.error = QJsonParseError::MissingValueSeparator;
    error.offset = 28;
    EXPECT_EQ(refusal(text, error),
        "Qt's parser refused a JSON text of 51 bytes: " + error.errorString().toStdString()
            + R"( at offset 28, after ":\"0123456789\",\"b\":\"\\\\\xc3\xbc\"" and before "\"c\":\"0123456789abcdef\"}")");
}

// A writer whose text would be too long to parse inserts member by member instead (the telegrams
// that reach that length are in test_huge_texts). Every kind of member must come out of that road
// as it comes out of the text.
TEST(Objects, MemberByMemberRoadBuildsWhatTheTextBuilds)
{
    QList<Point> longPoints;
    for (int i = 0; i < 9; ++i)
        longPoints.append(Point {0.25 * i, i == 4 ? qnan : -1e18 * i});
    const QList<Sample> samples {Sample {QStringLiteral("\"a\"\n\u0001\ufeff"), INT_MIN, 1e300},
        Sample {QString(QChar(0xdc00)), 7, -0.0}};
    EXConnectionTestReply t;
    t.sender = QStringLiteral("YRA7@korvu-uebung.example");
    const auto fill = [&](Writer &out) {
        out.text(T, QStringLiteral("Grüße"));
        out.number(W, INT_MAX);
        out.number(R, 9007199254740994.0);
        out.number(QStringLiteral("inf"), qinf);
        out.boolean(QStringLiteral("yes"), true);
        out.boolean(QStringLiteral("no"), false);
        out.enumeration(QStringLiteral("named"), ortsIdMap, L19_Oi::F3);
        out.enumeration(QStringLiteral("unnamed"), ortsIdMap, L19_Oi(-5));
        out.numbers(Point {1.5, -2.0});
        out.record(INNER, samples[0]);
        out.list(ITEMS, samples);
        out.list(QStringLiteral("long"), longPoints);
        out.list(QStringLiteral("short"), longPoints.mid(0, 3));
        out.list(QStringLiteral("none"), QList<Sample> {});
        out.object(JsonKeys::DATA(), [&](Writer &inner) {
            envelope(inner, t);
            inner.record(INNER, yratest::Holder {longPoints});
        });
    };
    const QJsonObject byText = writtenObject(fill);
    const QJsonObject byMember = insertedObject(fill);
    EXPECT_EQ(byMember, byText);
    EXPECT_EQ(QJsonDocument(byMember).toJson(), QJsonDocument(byText).toJson());
    EXPECT_EQ(byMember.size(), 16);

    QJsonArray appended;
    appendAll(appended, samples);
    EXPECT_EQ(insertedItems(samples), appended);
}

// Long lists of plain numbers are built apart from the text and set in afterwards: they must land
// exactly where the text would have put them, at any depth and inside arrays.
TEST(Objects, LongListsOfPlainNumbersSitWhereTheirTextWouldHave)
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
        for (int f = 0; f < 3; ++f) {
            Feuerkommando fk;
            fk.verein = QStringLiteral("F%1").arg(f);
            for (int w = 0; w < 3; ++w) {
                WirkmittelFeuerkommando effector;
                effector.flugbahnpunkt = points(n + w, 100.0 * f + w);
                fk.wirkmittel.append(effector);
            }
            z.feuerkommandos.append(fk);
        }
        QJsonObject json;
        zielmeldedatenToJson(json, z);
        const QJsonArray commands = json.value(JsonKeys::FEUERKOMMANDO()).toArray();
        ASSERT_EQ(commands.size(), 3);
        for (int f = 0; f < 3; ++f) {
            const QJsonArray effectors = commands.at(f)[QStringLiteral("wirkmittel")].toArray();
            ASSERT_EQ(effectors.size(), 3);
            for (int w = 0; w < 3; ++w) {
                const QJsonArray list = effectors.at(w)[JsonKeys::FLUGBAHNPUNKT()].toArray();
                ASSERT_EQ(list.size(), n + w) << n;
                const QList<Flugbahnpunkt> expected = points(n + w, 100.0 * f + w);
                for (int i = 0; i < n + w; ++i) {
                    QJsonObject point;
                    point.insert(JsonKeys::ZEIT(), expected[i].zeit);
                    point.insert(JsonKeys::X_RELATIV(), expected[i].xRelativ);
                    point.insert(JsonKeys::Y_RELATIV(), expected[i].yRelativ);
                    point.insert(JsonKeys::Z_RELATIV(), expected[i].zRelativ);
                    ASSERT_EQ(list.at(i).toObject(), point) << n << f << w << i;
                    ASSERT_EQ(QJsonDocument(list.at(i).toObject()).toJson(), QJsonDocument(point).toJson());
                }
            }
        }
        Zielmeldedaten back;
        bool ok = true;
        zielmeldedatenFromJson(json, back, ok);
        EXPECT_TRUE(ok) << n;
        EXPECT_EQ(back, z) << n;

        // The same through the list writer, whose items are the top of the text.
        QJsonArray appended = arr("[true]");
        feuerkommandosToJson(appended, z.feuerkommandos);
        ASSERT_EQ(appended.size(), 4);
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(appended.at(f + 1).toObject(), commands.at(f).toObject()) << n << f;

        QJsonArray direct = arr("[1]");
        flugbahnpunkteToJson(direct, points(n, 3.0));
        ASSERT_EQ(direct.size(), n + 1);
        QList<Flugbahnpunkt> read;
        flugbahnpunkteFromJson(direct, read, ok);
        EXPECT_EQ(read.mid(1), points(n, 3.0));
    }
}
