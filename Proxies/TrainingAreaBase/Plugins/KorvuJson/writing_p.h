#ifndef KORVUJSON_WRITING_P_H
#define KORVUJSON_WRITING_P_H

// The writing kit: how every record writer and telegram writer of the codec produces its JSON.
// Internal to the library; never installed and never exported.
//
// A writer sets its members on a Writer, which appends them as compact JSON text; the finished text
// is parsed once into the QJsonObject the caller gets. With Qt 6's JSON classes that is several times
// faster than inserting member by member: QJsonObject::insert builds a temporary value for every key
// and every string and grows the object's storage each time, while the parser fills the storage in
// one go. The result is the same object; tests and the fuzz target compare the two.

#include "telegrams.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVarLengthArray>

#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace KorvuJson {
namespace detail {

class Writer;

// The writer of each record, one overload per record type.
void write(Writer &out, const Koordinate &koordinate);
void write(Writer &out, const KoordinateMitHoehe &koordinateMitHoehe);
void write(Writer &out, const Zeitangabe_DTG &zeitangabe_DTG);
void write(Writer &out, const Einheit &einheit);
void write(Writer &out, const Geschoss &geschoss);
void write(Writer &out, const Wirkungsbereich &wirkungsbereich);
void write(Writer &out, const Zieldaten &zieldaten);
void write(Writer &out, const Erkundungseinheit &erkundungseinheit);
void write(Writer &out, const Erkundungsstellungen &erkundungsstellungen);
void write(Writer &out, const AnBestaetigungsdaten &anBestaetigungsdaten);
void write(Writer &out, const TechnischeDaten &technischeDaten);
void write(Writer &out, const FreitextDaten &freitextDaten);
void write(Writer &out, const ManuelleQuittungDaten &manuelleQuittungDaten);
void write(Writer &out, const FeuerkommandoGeschosse &feuerkommandoGeschosse);
void write(Writer &out, const Flugbahnpunkt &flugbahnpunkt);
void write(Writer &out, const Streuungsdaten &streuungsdaten);
void write(Writer &out, const WirkmittelFeuerkommando &wirkmittelFeuerkommando);
void write(Writer &out, const Treffpunkt &treffpunkt);
void write(Writer &out, const WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete);
void write(Writer &out, const Feuerkommando &feuerkommando);
void write(Writer &out, const Feuerkampfdaten &feuerkampfdaten);
void write(Writer &out, const Erkundungsdaten &erkundungsdaten);
void write(Writer &out, const Zielmeldedaten &zielmeldedaten);
void write(Writer &out, const WirkfeldplanungData &wirkfeldplanungData);
void write(Writer &out, const FeuerHaltDaten &feuerHaltDaten);
void write(Writer &out, const Feuerstellungsdaten &feuerstellungsdaten);
void write(Writer &out, const Waffensystemdaten &waffensystemdaten);
void write(Writer &out, const Ladeplatzdaten &ladeplatzdaten);
void write(Writer &out, const Stellungswechseldaten &stellungswechseldaten);
void write(Writer &out, const Koordinierungsdaten &koordinierungsdaten);
void write(Writer &out, const Fuehrungsdaten &fuehrungsdaten);
void write(Writer &out, const FlugbahnberechnungGeschosse &flugbahnberechnungGeschosse);
void write(Writer &out, const FlugbahndatenGeschosse &flugbahndatenGeschosse);
void write(Writer &out, const FlugBerechnungsDaten &flugBerechnungsDaten);
void write(Writer &out, const Flugbahndaten &flugbahndaten);

template <typename Enum>
QString enumText(const QMap<QString, Enum> &map, Enum value)
{
    return map.key(value, QString());
}

// A growing buffer of JSON text. Callers ask for room for the most they may write and then say where
// they ended, so a text is escaped in one pass without a check per character.
class JsonText
{
public:
    char *reserve(size_t atMost)
    {
        if (m_size + atMost > m_capacity)
            grow(m_size + atMost);
        return m_buffer.get() + m_size;
    }
    void commit(char *end) { m_size = size_t(end - m_buffer.get()); }
    char *room(size_t exactly)
    {
        char *p = reserve(exactly);
        m_size += exactly;
        return p;
    }
    void put(char c) { *room(1) = c; }
    void put(const char *s, size_t n) { std::memcpy(room(n), s, n); }
    const char *data() const { return m_buffer.get(); }
    size_t size() const { return m_size; }

private:
    void grow(size_t needed)
    {
        const size_t capacity = std::max(needed, 2 * m_capacity + 512);
        std::unique_ptr<char[]> bigger(new char[capacity]);
        if (m_size)
            std::memcpy(bigger.get(), m_buffer.get(), m_size);
        m_buffer = std::move(bigger);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_buffer;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// Records whose writers set plain numbers and nothing else. A long list of them is not written as
// text: each element is a copy of a prototype object with its numbers set, which costs a fraction of
// what the parser spends on a small object, and the finished list is set into the parsed telegram.
template <typename Record>
struct PlainNumbers : std::false_type { };
template <>
struct PlainNumbers<Flugbahnpunkt> : std::true_type { };
template <>
struct PlainNumbers<Koordinate> : std::true_type { };
constexpr qsizetype directListLength = 8; // shorter lists are cheaper as text

// Where a list built directly belongs: a path of members (and items of arrays) from the top.
struct Step {
    QString key;
    qsizetype index = -1; // the item of the array under key, or -1 for the member itself
};
struct Splice {
    QVarLengthArray<Step, 8> path;
    QJsonArray list;
};
using Splices = QVarLengthArray<Splice, 2>;
using Captured = QVarLengthArray<std::pair<QString, QJsonValue>, 8>;

// Appends the members of one JSON object as compact text. Every member is always written. A Writer
// made over a list of values captures the plain values in order instead.
class Writer
{
public:
    Writer(JsonText &text, Splices &splices) : m_text(&text), m_splices(&splices) { }
    explicit Writer(Captured &captured) : m_captured(&captured) { }

    void text(const QString &key, const QString &value);
    void number(const QString &key, int value);
    void number(const QString &key, double value);
    void boolean(const QString &key, bool value);

    // The enumerator's text, or "" when it has none.
    template <typename Enum>
    void enumeration(const QString &key, const QMap<QString, Enum> &map, Enum value)
    {
        text(key, enumText(map, value));
    }

    template <typename Record>
    void record(const QString &key, const Record &value)
    {
        member(key);
        nested(Step {key}, [&value](Writer &inner) { write(inner, value); });
    }

    template <typename Record>
    void list(const QString &key, const QList<Record> &values);

    // The members that a payload-writing callable sets, as one nested object.
    template <typename Fill>
    void object(const QString &key, Fill fill)
    {
        member(key);
        nested(Step {key}, fill);
    }

    // The record as the whole object this Writer writes.
    template <typename Record>
    void top(const Record &value)
    {
        m_text->put('{');
        write(*this, value);
        m_text->put('}');
    }

    template <typename Record>
    void topList(const QList<Record> &values)
    {
        m_text->put('[');
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i)
                m_text->put(',');
            nested(Step {QString(), i}, [&values, i](Writer &inner) { write(inner, values[i]); });
        }
        m_text->put(']');
    }

private:
    Writer(const Writer &parent, Step step)
        : m_text(parent.m_text), m_splices(parent.m_splices), m_parent(&parent), m_step(std::move(step))
    { }

    template <typename Fill>
    void nested(Step step, Fill fill)
    {
        m_text->put('{');
        Writer inner(*this, std::move(step));
        fill(inner);
        m_text->put('}');
    }

    void member(const QString &key);
    void path(QVarLengthArray<Step, 8> &steps) const
    {
        if (!m_parent)
            return;
        m_parent->path(steps);
        steps.append(m_step);
    }

    JsonText *m_text = nullptr;
    Splices *m_splices = nullptr;
    Captured *m_captured = nullptr;
    const Writer *m_parent = nullptr;
    Step m_step;
    bool m_first = true;
};

// Keys are the member names of JsonKeys: plain ASCII without anything to escape.
inline void appendKey(JsonText &out, const QString &key)
{
    const qsizetype size = key.size();
    char *p = out.room(size_t(size) + 3);
    *p++ = '"';
    const QChar *text = key.constData();
    for (qsizetype i = 0; i < size; ++i)
        *p++ = char(text[i].unicode());
    *p++ = '"';
    *p = ':';
}

inline char *escaped(char *p, char16_t unit)
{
    static const char digits[] = "0123456789abcdef";
    *p++ = '\\';
    *p++ = 'u';
    *p++ = digits[(unit >> 12) & 0xf];
    *p++ = digits[(unit >> 8) & 0xf];
    *p++ = digits[(unit >> 4) & 0xf];
    *p++ = digits[unit & 0xf];
    return p;
}

// Any text, so that the parser gives back the same UTF-16 units: UTF-8 for characters, escapes for
// quotes, backslashes and control characters, and \u escapes for a surrogate without its partner,
// which UTF-8 cannot carry and the parser restores as it was. No unit takes more than six bytes.
inline void appendString(JsonText &out, const QString &s)
{
    const char16_t *u = reinterpret_cast<const char16_t *>(s.constData());
    const char16_t *const end = u + s.size();
    char *p = out.reserve(size_t(s.size()) * 6 + 2);
    *p++ = '"';
    while (u < end) {
        const char16_t c = *u++;
        if (c < 0x80) {
            if (c >= 0x20 && c != '"' && c != '\\') {
                *p++ = char(c);
                continue;
            }
            switch (c) {
            case '"':
            case '\\':
                *p++ = '\\';
                *p++ = char(c);
                break;
            case '\n':
                *p++ = '\\';
                *p++ = 'n';
                break;
            case '\t':
                *p++ = '\\';
                *p++ = 't';
                break;
            default:
                p = escaped(p, c);
            }
        } else if (c < 0x800) {
            *p++ = char(0xc0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && u < end && QChar::isLowSurrogate(*u)) {
            const char32_t full = QChar::surrogateToUcs4(c, *u++);
            *p++ = char(0xf0 | (full >> 18));
            *p++ = char(0x80 | ((full >> 12) & 0x3f));
            *p++ = char(0x80 | ((full >> 6) & 0x3f));
            *p++ = char(0x80 | (full & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            p = escaped(p, c);
        } else {
            *p++ = char(0xe0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3f));
            *p++ = char(0x80 | (c & 0x3f));
        }
    }
    *p++ = '"';
    out.commit(p);
}

template <typename Number>
inline void appendNumber(JsonText &out, Number value)
{
    char *p = out.reserve(32);
    out.commit(std::to_chars(p, p + 32, value).ptr);
}

inline QJsonDocument parsed(const JsonText &text)
{
    // The document copies what it needs; the text is not referred to afterwards.
    return QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
}

inline void Writer::member(const QString &key)
{
    if (!m_first)
        m_text->put(',');
    m_first = false;
    appendKey(*m_text, key);
}

inline void Writer::text(const QString &key, const QString &value)
{
    if (m_captured) {
        m_captured->append({key, value});
        return;
    }
    member(key);
    appendString(*m_text, value);
}

inline void Writer::number(const QString &key, int value)
{
    if (m_captured) {
        m_captured->append({key, value});
        return;
    }
    member(key);
    appendNumber(*m_text, value);
}

inline void Writer::number(const QString &key, double value)
{
    if (m_captured) {
        m_captured->append({key, std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null)});
        return;
    }
    member(key);
    if (!std::isfinite(value))
        m_text->put("null", 4); // what Qt writes for them too: JSON has no NaN or infinity
    else if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0)
        appendNumber(*m_text, qint64(value)); // whole numbers are common and much quicker as integers
    else
        appendNumber(*m_text, value); // the shortest text that reads back as exactly this double
}

inline void Writer::boolean(const QString &key, bool value)
{
    if (m_captured) {
        m_captured->append({key, value});
        return;
    }
    member(key);
    if (value)
        m_text->put("true", 4);
    else
        m_text->put("false", 5);
}

// The text parsed back; the text is always well formed, so this cannot fail.
inline QJsonObject parsedObject(const JsonText &text)
{
    return parsed(text).object();
}

inline QJsonArray parsedArray(const JsonText &text)
{
    return parsed(text).array();
}

// Sets the record's members on data. An empty object (the usual case) simply becomes the record's
// object; otherwise the record's members replace those of the same name and the others stay.
inline void mergeInto(QJsonObject &data, const QJsonObject &members)
{
    if (data.isEmpty()) {
        data = members;
        return;
    }
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        data.insert(it.key(), it.value());
}

// The prototype of a plain-number record: its object as the record's writer writes it, and for each
// value the writer sets, in order, its place among the object's members (kept sorted by name).
template <typename Record>
class Prototype
{
public:
    Prototype()
    {
        JsonText text;
        Splices none;
        Writer(text, none).top(Record {});
        m_object = parsedObject(text);
        Captured members;
        Writer capture(members);
        write(capture, Record {});
        for (const auto &member : members)
            m_places.append(std::distance(m_object.constBegin(), m_object.constFind(member.first)));
    }

    QJsonObject of(const Record &record) const
    {
        Captured values;
        Writer capture(values);
        write(capture, record);
        QJsonObject object = m_object;
        const auto first = object.begin();
        for (qsizetype i = 0; i < values.size(); ++i)
            (first + m_places[i]).value() = values[i].second;
        return object;
    }

    QJsonArray list(const QList<Record> &records) const
    {
        QJsonArray array;
        for (const Record &record : records)
            array.append(of(record));
        return array;
    }

    static inline QVarLengthArray<QString, 8> m_keys; // filled by the capturing writer, once
private:
    QJsonObject m_object;
    QVarLengthArray<qsizetype, 8> m_places;
};

// Built when the library is loaded, like the enum text maps, and only read afterwards.
template <typename Record>
inline const Prototype<Record> prototypeOf {};

template <typename Record>
void Writer::list(const QString &key, const QList<Record> &values)
{
    member(key);
    if constexpr (PlainNumbers<Record>::value) {
        if (values.size() >= directListLength) {
            m_text->put("null", 4); // set to the list built directly once the text is parsed
            Splice splice;
            path(splice.path);
            splice.path.append(Step {key});
            splice.list = prototypeOf<Record>.list(values);
            m_splices->append(std::move(splice));
            return;
        }
    }
    m_text->put('[');
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i)
            m_text->put(',');
        nested(Step {key, i}, [&values, i](Writer &inner) { write(inner, values[i]); });
    }
    m_text->put(']');
}

// Sets a list built directly at its place in the parsed text. Each object or array on the way is
// taken out, changed while it is held only here, and put back, so nothing is copied.
inline void setAt(QJsonObject &object, const Step *step, const Step *last, const QJsonArray &list);

inline void setAt(QJsonArray &array, const Step *step, const Step *last, const QJsonArray &list)
{
    QJsonObject item = array.takeAt(step->index).toObject();
    setAt(item, step + 1, last, list);
    array.insert(step->index, item);
}

inline void setAt(QJsonObject &object, const Step *step, const Step *last, const QJsonArray &list)
{
    if (step == last) {
        object.insert(step->key, list);
    } else if (step->index < 0) {
        QJsonObject member = object.take(step->key).toObject();
        setAt(member, step + 1, last, list);
        object.insert(step->key, member);
    } else {
        QJsonArray items = object.take(step->key).toArray();
        setAt(items, step, last, list);
        object.insert(step->key, items);
    }
}

template <typename Top>
Top finished(Top top, const Splices &splices)
{
    for (const Splice &splice : splices)
        setAt(top, splice.path.cbegin(), splice.path.cend() - 1, splice.list);
    return top;
}

template <typename Record>
QJsonObject written(const Record &record)
{
    JsonText text;
    Splices splices;
    Writer(text, splices).top(record);
    return finished(parsedObject(text), splices);
}

template <typename Record>
void fill(QJsonObject &data, const Record &record)
{
    mergeInto(data, written(record));
}

// Appends one object per element to data, after what it holds.
template <typename Record>
void appendAll(QJsonArray &data, const QList<Record> &list)
{
    if (list.isEmpty())
        return;
    QJsonArray items;
    if constexpr (PlainNumbers<Record>::value) {
        items = prototypeOf<Record>.list(list);
    } else {
        JsonText text;
        Splices splices;
        Writer(text, splices).topList(list);
        items = finished(parsedArray(text), splices);
    }
    if (data.isEmpty()) {
        data = items;
        return;
    }
    for (const QJsonValue item : std::as_const(items))
        data.append(item);
}

// The eight envelope members of every telegram.
inline void envelope(Writer &out, const EXTelegramBase &t)
{
    out.text(JsonKeys::TYPE(), t.typeName);
    out.number(JsonKeys::TYPE_ID(), t.typeId);
    out.text(JsonKeys::UUID_(), t.uuid);
    out.text(JsonKeys::VERSION(), t.version);
    out.text(JsonKeys::SENDER(), t.sender);
    out.text(JsonKeys::RECEIVER(), t.receiver);
    out.text(JsonKeys::REFERENCE_UUID(), t.referenceUuid);
    out.text(JsonKeys::TIMESTAMP(), t.timestamp);
}

inline QJsonObject envelopeAlone(const EXTelegramBase &t)
{
    JsonText text;
    Splices splices;
    text.put('{');
    Writer out(text, splices);
    envelope(out, t);
    text.put('}');
    return parsedObject(text);
}

// A whole telegram: the envelope, and the payload that fill writes under "data".
template <typename Fill>
QJsonObject telegram(const EXTelegramBase &t, Fill fillPayload)
{
    JsonText text;
    Splices splices;
    text.put('{');
    Writer out(text, splices);
    envelope(out, t);
    out.object(JsonKeys::DATA(), fillPayload);
    text.put('}');
    return finished(parsedObject(text), splices);
}

template <typename Record>
QJsonObject recordTelegram(const EXTelegramBase &t, const Record &record)
{
    return telegram(t, [&](Writer &out) { write(out, record); });
}

} // namespace detail
} // namespace KorvuJson

// Defines a record writer of the public interface through the record's internal writer.
#define KORVUJSON_DEFINE_RECORD_WRITER(function, Record)                                                               \
    void function(QJsonObject &data, const Record &record)                                                             \
    {                                                                                                                  \
        ::KorvuJson::detail::fill(data, record);                                                                       \
    }

// Defines the telegram writer of a class whose payload is one record, and its toJson().
#define KORVUJSON_DEFINE_RECORD_TELEGRAM(Class, field)                                                                 \
    template <>                                                                                                        \
    QJsonObject Class::toJsonInternal<Class>()                                                                         \
    {                                                                                                                  \
        return ::KorvuJson::detail::recordTelegram(*this, field);                                                      \
    }                                                                                                                  \
    QJsonObject Class::toJson()                                                                                        \
    {                                                                                                                  \
        return toJsonInternal<Class>();                                                                                \
    }

#endif
