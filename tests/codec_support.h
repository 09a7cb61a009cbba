#ifndef YRA_TESTS_CODEC_SUPPORT_H
#define YRA_TESTS_CODEC_SUPPORT_H

// Shared by the codec tests: the payloads that several of them read, payloads with one member changed
// at any depth, verdicts from a true and a false flag, the layout of a record both ways, the telegram
// around a payload, and the sweep of wrong-kind values over every member of a payload.

#include "support.h"

#include <QJsonArray>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>

namespace yratest {

using namespace KorvuJson;

template <typename Record>
using RecordReader = void (*)(const QJsonObject &, Record &, bool &);
template <typename Record>
using RecordWriter = void (*)(QJsonObject &, const Record &);

// A complete target as it travels, and the record it reads as.
const char *const targetJson = R"({"nummer": 7, "geometrie": "R",
    "koordinate": {"koordinate": {"latitude": 53.37792, "longitude": 8.76}, "hoehe": 22},
    "relativKoordinate": {"koordinate": {"latitude": -33.5, "longitude": -70.25}, "hoehe": -4},
    "breiteRadius": 300, "tiefe": 150, "zielachse": 1200, "zog": 7, "elemente": 4,
    "typ": "PERS", "subTyp": "APERS"})";

inline Zieldaten sampleTarget()
{
    Zieldaten z;
    z.nummer = 7;
    z.geometrie = L4_TargetGeometry::Radial;
    z.koordinate = {{53.37792, 8.76}, 22};
    z.relativKoordinate = {{-33.5, -70.25}, -4};
    z.breiteRadius = 300;
    z.tiefe = 150;
    z.zielachse = 1200;
    z.zog = 7;
    z.elemente = 4;
    z.typ = QStringLiteral("PERS");
    z.subTyp = QStringLiteral("APERS");
    return z;
}

// A complete munition, and a complete tube effector that carries it.
const char *const munitionJson = R"({"geschosssorte": "DM121", "ladung": "6", "ladungsNummer": 4, "zuender": "DM52",
    "zuenderFunktion": "AZ", "zuenderZeit": 12.5, "anzahl": 3, "intervall": 10})";

inline QJsonObject tubeEffectorPayload()
{
    QJsonObject o = obj(R"({"kenner": "B1",
        "auftreffpunkt": {"koordinate": {"latitude": 53.5, "longitude": 8.75}, "hoehe": 22},
        "flugzeit": 31.5, "gipfelhoehe": 4200, "schussrichtung": 1234.5,
        "flugbahnpunkt": [{"zeit": 0, "xRelativ": 0, "yRelativ": 0, "zRelativ": 0},
                          {"zeit": 1.5, "xRelativ": 100, "yRelativ": 50.5, "zRelativ": 80}],
        "streuung": {"laengsstreuung": 40, "seitenstreuung": 12, "laengsstreuungH": 35.5, "seitenstreuungH": 10}})");
    o.insert(QStringLiteral("geschoss"), obj(munitionJson));
    return o;
}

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

// A member at a path of names joined by "/" (array items by index): "feuerkommando/wirkmittel/0".
// An undefined value removes the member.
inline QJsonValue edited(const QJsonValue &node, QStringList path, const QJsonValue &v)
{
    const QString head = path.takeFirst();
    if (node.isArray()) {
        QJsonArray a = node.toArray();
        const int i = head.toInt();
        if (!path.isEmpty())
            a[i] = edited(a.at(i), path, v);
        else if (v.isUndefined())
            a.removeAt(i);
        else
            a[i] = v;
        return a;
    }
    QJsonObject o = node.toObject();
    if (!path.isEmpty())
        o.insert(head, edited(o.value(head), path, v));
    else if (v.isUndefined())
        o.remove(head);
    else
        o.insert(head, v);
    return o;
}

inline QStringList pathOf(const char *path)
{
    return QString::fromLatin1(path).split(QLatin1Char('/'));
}

inline QJsonObject with(const QJsonObject &o, const char *path, const QJsonValue &v)
{
    return edited(o, pathOf(path), v).toObject();
}

inline QJsonObject without(const QJsonObject &o, const char *path)
{
    return with(o, path, QJsonValue(QJsonValue::Undefined));
}

// The object at a path.
inline QJsonObject at(const QJsonObject &o, const char *path)
{
    QJsonValue node = o;
    for (const QString &step : pathOf(path))
        node = node.isArray() ? node.toArray().at(step.toInt()) : node.toObject().value(step);
    EXPECT_TRUE(node.isObject()) << path;
    return node.toObject();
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

// The record read from data into a fresh one; ok is the verdict.
template <typename Record>
Record readFresh(RecordReader<Record> reader, const QJsonObject &data, bool &ok, bool incoming = true)
{
    Record record;
    ok = verdict(reader, data, record, incoming);
    return record;
}

// The verdict of reading into a fresh record, for tables over the readers of several records.
using Verdict = std::function<bool(const QJsonObject &, bool incoming)>;

template <typename Record>
Verdict verdictOf(RecordReader<Record> reader)
{
    return [reader](const QJsonObject &data, bool incoming) {
        bool ok = false;
        readFresh(reader, data, ok, incoming);
        return ok;
    };
}

// Reading the payload gives the record with a true verdict, and writing the record gives the payload.
template <typename Record>
void expectLayout(const char *payload, const Record &record, RecordReader<Record> reader, RecordWriter<Record> writer)
{
    SCOPED_TRACE(payload);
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
