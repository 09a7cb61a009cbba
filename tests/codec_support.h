#ifndef YRA_TESTS_CODEC_SUPPORT_H
#define YRA_TESTS_CODEC_SUPPORT_H

// Shared by the codec tests: payloads with one member changed, verdicts from a true and a false flag,
// the layout of a record both ways, the telegram around a payload, and the sweep of wrong-kind values
// over every member of a payload.

#include "support.h"

#include <initializer_list>
#include <string>

namespace yratest {

using namespace KorvuJson;

template <typename Record>
using RecordReader = void (*)(const QJsonObject &, Record &, bool &);
template <typename Record>
using RecordWriter = void (*)(QJsonObject &, const Record &);

// What a writer of the interface produces on a fresh object.
template <typename Record>
QJsonObject written(const Record &record, RecordWriter<Record> writer)
{
    QJsonObject o;
    writer(o, record);
    return o;
}

// One JSON value given as text.
inline QJsonValue value(const char *json)
{
    return obj(("{\"v\": " + std::string(json) + "}").c_str()).value(QStringLiteral("v"));
}

inline QJsonObject with(QJsonObject o, const char *key, const QJsonValue &v)
{
    o.insert(QLatin1String(key), v);
    return o;
}

inline QJsonObject without(QJsonObject o, const char *key)
{
    o.remove(QLatin1String(key));
    return o;
}

// The payload with one member replaced by a value given as JSON text, or removed when json is null.
inline QJsonObject with(const char *payload, const char *key, const char *json)
{
    return json ? with(obj(payload), key, value(json)) : without(obj(payload), key);
}

template <typename Record>
bool verdict(RecordReader<Record> reader, const QJsonObject &payload, Record &record, bool incoming = true)
{
    bool ok = incoming;
    reader(payload, record, ok);
    return ok;
}

// Reading the payload gives the record with a true verdict, and writing the record gives the payload.
template <typename Record>
void expectLayout(const char *payload, const Record &record, RecordReader<Record> reader, RecordWriter<Record> writer)
{
    Record read;
    EXPECT_TRUE(verdict(reader, obj(payload), read));
    EXPECT_EQ(read, record);
    EXPECT_EQ(written(record, writer), obj(payload));
}

// The whole telegram: the envelope and the payload under "data", nothing else.
inline void expectTelegram(EXTelegramBase &telegram, const char *payload, const char *type, int typeId)
{
    const QJsonObject json = telegram.toJson();
    EXPECT_EQ(json.value(QStringLiteral("data")).toObject(), obj(payload)) << type;
    EXPECT_EQ(json.value(QStringLiteral("type")).toString(), QLatin1String(type));
    EXPECT_EQ(json.value(QStringLiteral("typeId")).toInt(), typeId) << type;
    EXPECT_EQ(json.size(), 9) << type;
}

// Each required member absent in turn: the verdict is false and the record exactly as it was; the
// complete object reads with a true verdict, also from a false flag.
template <typename Record>
void expectEveryRequiredMember(RecordReader<Record> read, const QJsonObject &complete, const Record &seed,
    std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        Record record = seed;
        bool ok = true;
        read(without(complete, key), record, ok);
        EXPECT_FALSE(ok) << key;
        EXPECT_TRUE(record == seed) << key;
    }
    Record record = seed;
    bool ok = false;
    read(complete, record, ok);
    EXPECT_TRUE(ok) << "the complete object, read with a false flag on entry";
}

enum class Style { Strict, Lenient };

struct VerdictCase {
    const char *key;
    const char *json; // nullptr: the member is absent
    bool ok;
};

// Each case reads the payload with one member changed, from a true and from a false flag: a strict
// reader decides afresh, a lenient one keeps the incoming failure.
template <typename Record>
void expectVerdicts(
    const char *payload, RecordReader<Record> reader, Style style, std::initializer_list<VerdictCase> cases)
{
    for (const VerdictCase &c : cases)
        for (bool incoming : {true, false}) {
            Record record;
            const bool expected = c.ok && (incoming || style == Style::Strict);
            EXPECT_EQ(verdict(reader, with(payload, c.key, c.json), record, incoming), expected)
                << c.key << ": " << (c.json ? c.json : "absent") << ", from " << incoming;
        }
}

// Members of a complete payload replaced in turn by values of every wrong kind. What a member's kind
// makes of them: texts, enumerations and members that never count never fail; numbers and nested
// records always fail; a list fails only for items, each of which is appended; an optional record
// fails unless it is null, an optional real number unless it is null or a number (1e10 is a fine
// double).
enum class Kind { Free, Number, Nested, List, OptionalRecord, OptionalReal };
struct Member {
    const char *key;
    Kind kind;
};
const char *const hostile[] = {"null", "true", "\"x\"", "1e10", "-2147483649", "{}", "[]", R"([7, null, "x", []])"};

inline bool expectedVerdict(Kind kind, const QJsonValue &bad)
{
    switch (kind) {
    case Kind::Free:
        return true;
    case Kind::List:
        return !bad.isArray() || bad.toArray().isEmpty();
    case Kind::OptionalRecord:
        return bad.isNull();
    case Kind::OptionalReal:
        return bad.isNull() || bad.isDouble();
    default:
        return false;
    }
}

// items(record) counts the record's list elements: reading the same input twice doubles them.
template <typename Record, typename Items>
void sweepBadInput(const char *payload, std::initializer_list<Member> members, RecordReader<Record> reader, Items items)
{
    Record complete;
    ASSERT_TRUE(verdict(reader, obj(payload), complete));
    for (const Member &m : members)
        for (const char *bad : hostile) {
            const QJsonObject input = with(payload, m.key, bad);
            Record record;
            EXPECT_EQ(verdict(reader, input, record), expectedVerdict(m.kind, value(bad))) << m.key << ": " << bad;
            const qsizetype once = items(record);
            verdict(reader, input, record);
            EXPECT_EQ(items(record), 2 * once) << "lists only grow; " << m.key << ": " << bad;
        }
}

} // namespace yratest

#endif
