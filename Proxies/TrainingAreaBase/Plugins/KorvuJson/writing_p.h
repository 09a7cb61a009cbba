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
//
// Two kinds of member are set apart instead, and set into the parsed object where their text would
// have stood: a long list of records made of doubles alone (trajectory points, coordinates), built
// element by element from a prototype object, which is much quicker; and a whole number beyond 2^53
// in a double, which Qt keeps as a double when it is inserted but turns into an integer whenever it
// parses one, whatever the text, so that the two objects would differ.
//
// Qt's parser takes no document of 2^31 bytes or more, and a text that long is not hard to reach: a
// free text of 358 million control characters, each written as a six-byte escape, is one. Such a
// writer starts again and inserts member by member, the slow way, so that it never hands back less
// than it was given.
//
// That road would also hide a text writer that writes bad JSON: the object would come out right, only
// slowly. Built with KORVUJSON_CHECK_TEXT_ROAD (CMake option YRA_CHECK_TEXT_ROAD, which the tests and
// the fuzz target are run with), a text refused below that length says why on stderr and aborts.

#include "telegrams.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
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

// The text of an enumerator, "" when its map has none. Walking the map for every member written
// would cost more than the rest of the member; the reverse of the map is built once (when the library
// is loaded: telegrams.cpp asks for every map's right after the maps), and keeps the first text in the
// map's order where two texts share an enumerator, as QMap::key does. Each enumeration has one map;
// any other map of it is walked as before.
template <typename Enum>
QString enumText(const QMap<QString, Enum> &map, Enum value)
{
    struct Reverse {
        const QMap<QString, Enum> *of;
        QMap<Enum, QString> texts;
    };
    static const Reverse reverse = [&map] {
        Reverse built {&map, {}};
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            if (!built.texts.contains(it.value()))
                built.texts.insert(it.value(), it.key());
        return built;
    }();
    if (&map != reverse.of)
        return map.key(value, QString());
    return reverse.texts.value(value);
}

// Records made of doubles alone. Their members are listed once, in a table beside the record's
// reader, in descending order of their names like every writer's (see Writer); the record's writer
// writes the table, and a long list of them is built from a prototype, which finds each member's
// place itself. Nothing reads by the table.
template <typename Record>
struct DoubleMember {
    QString (*key)();
    double Record::*field;
};
template <typename Record>
struct Doubles {
    static constexpr bool plain = false;
};
template <>
struct Doubles<Koordinate> {
    static constexpr bool plain = true;
    static const DoubleMember<Koordinate> members[2];
};
template <>
struct Doubles<Flugbahnpunkt> {
    static constexpr bool plain = true;
    static const DoubleMember<Flugbahnpunkt> members[4];
};
constexpr qsizetype directListLength = 8; // shorter lists are cheaper as text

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
        const size_t capacity = std::max(needed, 2 * m_capacity + 4096); // most telegrams fit at once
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

// One step from an object to what it holds: the member key, or with an index the item of the array
// under key (an empty key for an item of the top array).
struct Step {
    QString key;
    qsizetype index = -1;
};
using Path = QVarLengthArray<Step, 8>;

// A value set apart, and the path from the top to the member that holds it.
struct Splice {
    Path path;
    QJsonValue value;
};

// What one writing pass builds: the text, the path to the object being written, and the values set
// apart.
struct Output {
    JsonText text;
    Path at;
    QVarLengthArray<Splice, 2> splices;
};

// Appends the members of one JSON object as compact text, or inserts them into an object when the
// text would be too long to parse. Every member is always written.
//
// The order of the members never reaches the caller: Qt's parser sorts each object's members by name.
// It parses a telegram quickest when they come in descending order (2 to 7 per cent quicker than in
// ascending or any other order, on Qt 6.4 to 6.11), so every record writer, payload writer and the
// envelope set their members in descending order of their names, compared as QString compares them:
// by UTF-16 code unit, in which a capital sorts below every small letter ("zeit" comes before
// "zRelativ").
class Writer
{
public:
    explicit Writer(Output &out) : m_out(&out) { }
    explicit Writer(QJsonObject &members) : m_members(&members) { }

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

    // Every member of a record made of doubles alone, in the order of its table.
    template <typename Record>
    void numbers(const Record &value)
    {
        for (const DoubleMember<Record> &member : Doubles<Record>::members)
            number(member.key(), value.*member.field);
    }

    template <typename Record>
    void record(const QString &key, const Record &value);

    template <typename Record>
    void list(const QString &key, const QList<Record> &values);

    // The members that a payload-writing callable sets, as one nested object.
    template <typename Fill>
    void object(const QString &key, Fill fill);

private:
    void member(const QString &key);
    // The member whose key was just written gets its value once the text is parsed.
    void setApart(const QString &key, QJsonValue value);

    Output *m_out = nullptr;
    QJsonObject *m_members = nullptr; // set instead of m_out on the member-by-member road
    bool m_first = true;
};

// The member-by-member road: what fill sets, inserted into an object.
template <typename Fill>
QJsonObject insertedObject(Fill fill)
{
    QJsonObject members;
    Writer out(members);
    fill(out);
    return members;
}

template <typename Record>
QJsonArray insertedItems(const QList<Record> &values)
{
    QJsonArray items;
    for (const Record &value : values)
        items.append(insertedObject([&value](Writer &item) { write(item, value); }));
    return items;
}

// An object whose members fill sets, at the place the path of out names.
template <typename Fill>
void writeObject(Output &out, Fill fill)
{
    out.text.put('{');
    Writer members(out);
    fill(members);
    out.text.put('}');
}

template <typename Fill>
void writeNested(Output &out, Step step, Fill fill)
{
    out.at.append(std::move(step));
    writeObject(out, fill);
    out.at.removeLast();
}

// An array of one object per record, the array under key (or the top array for an empty key).
template <typename Record>
void writeItems(Output &out, const QString &key, const QList<Record> &values)
{
    out.text.put('[');
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i)
            out.text.put(',');
        writeNested(out, Step {key, i}, [&values, i](Writer &item) { write(item, values[i]); });
    }
    out.text.put(']');
}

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

inline constexpr char hexDigits[] = "0123456789abcdef";

inline char *escaped(char *p, char16_t unit)
{
    *p++ = '\\';
    *p++ = 'u';
    *p++ = hexDigits[(unit >> 12) & 0xf];
    *p++ = hexDigits[(unit >> 8) & 0xf];
    *p++ = hexDigits[(unit >> 4) & 0xf];
    *p++ = hexDigits[unit & 0xf];
    return p;
}

// Any text, so that the parser gives back the same UTF-16 units: UTF-8 for characters, escapes for
// quotes, backslashes and control characters, and \u escapes for the units the parser would not give
// back from UTF-8: a surrogate without its partner, which UTF-8 cannot carry, and U+FEFF, which Qt's
// parser drops at the start of a string as a byte-order mark. No unit takes more than six bytes.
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
        } else if (QChar::isSurrogate(c) || c == 0xfeff) {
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

// A double that is not whole, with few decimals, as most coordinates and measures are: written as m
// with a point set in, for the fewest decimals d up to 9 at which m, |value| x 10^d rounded to a whole
// number, is below 2^53 and gives m / 10^d == value. m and 10^d are exact doubles and the division
// rounds correctly, so value is the double nearest to that decimal, and a parser that rounds correctly
// reads it back as value. That is several times quicker than the shortest text of std::to_chars,
// which serves the other doubles.
//
// The product is rounded before m is, so m can be one off the whole number that would give value:
// of 24 million quotients k / 10^d tried, 175,089 were missed so, all with k in [2^51, 2^52) and d of
// 2 or more. For them no d is found (the next one takes m past 2^53, and none comes after 9), and the
// value gets the shortest text instead: as exact, only slower.
inline bool appendDecimals(JsonText &out, double value)
{
    static constexpr double scale[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double magnitude = std::fabs(value);
    for (int d = 0; d < 9; ++d) {
        const double scaled = std::nearbyint(magnitude * scale[d]);
        if (!(scaled < 9007199254740992.0))
            return false;
        if (scaled / scale[d] != magnitude)
            continue;
        char digits[24];
        char *end = std::to_chars(digits, digits + sizeof digits, qint64(scaled)).ptr;
        const int decimals = d + 1;
        const int whole = std::max(int(end - digits) - decimals, 0); // digits before the point
        char *p = out.reserve(32);
        if (value < 0)
            *p++ = '-';
        if (whole == 0)
            *p++ = '0';
        p = std::copy(digits, digits + whole, p);
        *p++ = '.';
        for (int pad = decimals - int(end - digits); pad > 0; --pad)
            *p++ = '0';
        p = std::copy(digits + whole, end, p);
        out.commit(p);
        return true;
    }
    return false;
}

// A double as the value of a member: null where JSON has no number, as the text writer writes it.
inline QJsonValue numberValue(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

inline void Writer::member(const QString &key)
{
    if (!m_first)
        m_out->text.put(',');
    m_first = false;
    appendKey(m_out->text, key);
}

inline void Writer::text(const QString &key, const QString &value)
{
    if (m_members) {
        m_members->insert(key, value);
        return;
    }
    member(key);
    appendString(m_out->text, value);
}

inline void Writer::number(const QString &key, int value)
{
    if (m_members) {
        m_members->insert(key, value);
        return;
    }
    member(key);
    appendNumber(m_out->text, value);
}

inline void Writer::number(const QString &key, double value)
{
    if (m_members) {
        m_members->insert(key, numberValue(value));
        return;
    }
    member(key);
    if (!std::isfinite(value))
        m_out->text.put("null", 4); // what Qt writes for them too: JSON has no NaN or infinity
    else if (std::trunc(value) != value) {
        if (!appendDecimals(m_out->text, value))
            appendNumber(m_out->text, value); // the shortest text that reads back as exactly this double
    }
    else if (std::fabs(value) <= 9007199254740992.0)
        appendNumber(m_out->text, qint64(value)); // whole numbers are common and much quicker as integers
    else if (value >= -9223372036854775808.0 && value < 9223372036854775808.0)
        setApart(key, QJsonValue(value));
    else
        appendNumber(m_out->text, value);
}

inline void Writer::setApart(const QString &key, QJsonValue value)
{
    m_out->text.put("null", 4);
    Splice splice {m_out->at, std::move(value)};
    splice.path.append(Step {key});
    m_out->splices.append(std::move(splice));
}

inline void Writer::boolean(const QString &key, bool value)
{
    if (m_members) {
        m_members->insert(key, value);
        return;
    }
    member(key);
    if (value)
        m_out->text.put("true", 4);
    else
        m_out->text.put("false", 5);
}

template <typename Record>
void Writer::record(const QString &key, const Record &value)
{
    if (m_members) {
        m_members->insert(key, insertedObject([&value](Writer &inner) { write(inner, value); }));
        return;
    }
    member(key);
    writeNested(*m_out, Step {key}, [&value](Writer &inner) { write(inner, value); });
}

template <typename Fill>
void Writer::object(const QString &key, Fill fill)
{
    if (m_members) {
        m_members->insert(key, insertedObject(fill));
        return;
    }
    member(key);
    writeNested(*m_out, Step {key}, fill);
}

// The object of a record made of doubles alone, as its writer writes it: a copy of one object built
// when the library is loaded, its values set in place. Copying a small object and setting its values
// costs a fraction of what the parser spends on one.
template <typename Record>
class Prototype
{
public:
    Prototype()
    {
        for (const DoubleMember<Record> &member : Doubles<Record>::members)
            m_object.insert(member.key(), 0.0);
        // The object keeps its members sorted by name; each value's place among them, in table order.
        size_t i = 0;
        for (const DoubleMember<Record> &member : Doubles<Record>::members)
            m_places[i++] = std::distance(m_object.constBegin(), m_object.constFind(member.key()));
    }

    QJsonObject of(const Record &record) const
    {
        QJsonObject object = m_object;
        const auto first = object.begin(); // the copy becomes the element's own here
        for (size_t i = 0; i < count; ++i)
            (first + m_places[i]).value() = numberValue(record.*Doubles<Record>::members[i].field);
        return object;
    }

    QJsonArray list(const QList<Record> &records) const
    {
        QJsonArray array;
        for (const Record &record : records)
            array.append(of(record));
        return array;
    }

private:
    static constexpr size_t count = std::size(Doubles<Record>::members);
    QJsonObject m_object;
    qsizetype m_places[count] = {};
};

// Built when the library is loaded, like the enum text maps, and only read afterwards.
template <typename Record>
inline const Prototype<Record> prototypeOf {};

template <typename Record>
void Writer::list(const QString &key, const QList<Record> &values)
{
    if (m_members) {
        m_members->insert(key, insertedItems(values));
        return;
    }
    member(key);
    if constexpr (Doubles<Record>::plain) {
        if (values.size() >= directListLength) {
            setApart(key, prototypeOf<Record>.list(values));
            return;
        }
    }
    writeItems(*m_out, key, values);
}

// Sets a value set apart at its place in the parsed text. Each object and array on the way is taken
// out of its parent, changed while it is held only here, and put back. An item of an array is taken
// out by leaving null in its place, not by removing it, which would shift every item after it: the
// cost of setting a value is that of its path, however long the arrays on the way.
inline void setAt(QJsonObject &object, const Step *step, const Step *last, const QJsonValue &value);

inline void setAt(QJsonArray &array, const Step *step, const Step *last, const QJsonValue &value)
{
    QJsonObject item = array.at(step->index).toObject();
    array.replace(step->index, QJsonValue());
    setAt(item, step + 1, last, value);
    array.replace(step->index, item);
}

inline void setAt(QJsonObject &object, const Step *step, const Step *last, const QJsonValue &value)
{
    if (step == last) {
        object.insert(step->key, value);
    } else if (step->index < 0) {
        QJsonObject member = object.take(step->key).toObject();
        setAt(member, step + 1, last, value);
        object.insert(step->key, member);
    } else {
        QJsonArray items = object.take(step->key).toArray();
        setAt(items, step, last, value);
        object.insert(step->key, items);
    }
}

// Qt's parser takes no text longer than this; a text that long is not even handed to it.
constexpr size_t parsableLength = size_t(std::numeric_limits<int>::max());

// The text parsed into top; false when it is too long to parse or the parser refuses it, and then
// error says what the parser said (NoError when it was too long to hand over). The document is gone
// when this returns, so the caller holds the only reference to what it gets and can change it without
// a copy.
template <typename Top>
bool parsed(const JsonText &text, Top &top, QJsonParseError &error)
{
    error = QJsonParseError();
    if (text.size() > parsableLength)
        return false;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    if constexpr (std::is_same_v<Top, QJsonObject>)
        top = document.object();
    else
        top = document.array();
    return true;
}

// The text parsed, with the values set apart set in; false as parsed() says.
template <typename Top>
bool finished(const Output &out, Top &top, QJsonParseError &error)
{
    if (!parsed(out.text, top, error))
        return false;
    for (const Splice &splice : out.splices)
        setAt(top, splice.path.cbegin(), splice.path.cend() - 1, splice.value);
    return true;
}

// What the parser said of a text it refused: its words, the offset, and the bytes before and from the
// offset, escaped as in C, enough to tell which writer wrote them.
inline std::string refusal(const JsonText &text, const QJsonParseError &error)
{
    constexpr size_t around = 24;
    const auto excerpt = [&text](size_t from, size_t to) {
        std::string bytes = "\"";
        for (size_t i = from; i < to; ++i) {
            const unsigned char c = static_cast<unsigned char>(text.data()[i]);
            if (c == '"' || c == '\\')
                bytes += '\\';
            if (c >= 0x20 && c < 0x7f)
                bytes += char(c);
            else
                bytes += {'\\', 'x', hexDigits[c >> 4], hexDigits[c & 0xf]};
        }
        return bytes + '"';
    };
    const size_t at = std::min(size_t(std::max(error.offset, 0)), text.size());
    return "Qt's parser refused a JSON text of " + std::to_string(text.size())
        + " bytes: " + error.errorString().toStdString() + " at offset " + std::to_string(error.offset) + ", after "
        + excerpt(at > around ? at - around : 0, at) + " and before " + excerpt(at, std::min(at + around, text.size()));
}

// What text writes, parsed; or, where the parser does not take the text (meant for one too long for
// it), what members inserts. The text is freed before members runs.
template <typename Top, typename Text, typename Members>
Top built(Text text, Members members)
{
    Top top;
    {
        Output out;
        text(out);
        QJsonParseError error;
        if (finished(out, top, error))
            return top;
#ifdef KORVUJSON_CHECK_TEXT_ROAD
        // Below the length the parser takes, the text is a writer's fault, which the member road hides.
        if (error.error != QJsonParseError::NoError) {
            std::fprintf(stderr, "KorvuJson: %s\n", refusal(out.text, error).c_str());
            std::abort();
        }
#endif
    }
    return members();
}

// The object whose members fill sets.
template <typename Fill>
QJsonObject writtenObject(Fill fill)
{
    return built<QJsonObject>([&fill](Output &out) { writeObject(out, fill); },
        [&fill] { return insertedObject(fill); });
}

template <typename Record>
QJsonObject written(const Record &record)
{
    return writtenObject([&record](Writer &out) { write(out, record); });
}

// Sets the record's members on data. An empty object (the usual case) simply becomes the record's
// object; otherwise the record's members replace those of the same name and the others stay.
template <typename Record>
void fill(QJsonObject &data, const Record &record)
{
    const QJsonObject members = written(record);
    if (data.isEmpty()) {
        data = members;
        return;
    }
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        data.insert(it.key(), it.value());
}

// Appends one object per element to data, after what it holds.
template <typename Record>
void appendAll(QJsonArray &data, const QList<Record> &list)
{
    if (list.isEmpty())
        return;
    QJsonArray items;
    if constexpr (Doubles<Record>::plain) {
        items = prototypeOf<Record>.list(list);
    } else {
        items = built<QJsonArray>([&list](Output &out) { writeItems(out, QString(), list); },
            [&list] { return insertedItems(list); });
    }
    if (data.isEmpty()) {
        data = items;
        return;
    }
    for (const QJsonValue item : std::as_const(items))
        data.append(item);
}

// The eight envelope members of every telegram, in descending order of their names like the members
// of every record (see Writer).
inline void envelope(Writer &out, const EXTelegramBase &t)
{
    out.text(JsonKeys::VERSION(), t.version);
    out.text(JsonKeys::UUID_(), t.uuid);
    out.number(JsonKeys::TYPE_ID(), t.typeId);
    out.text(JsonKeys::TYPE(), t.typeName);
    out.text(JsonKeys::TIMESTAMP(), t.timestamp);
    out.text(JsonKeys::SENDER(), t.sender);
    out.text(JsonKeys::REFERENCE_UUID(), t.referenceUuid);
    out.text(JsonKeys::RECEIVER(), t.receiver);
}

inline QJsonObject envelopeAlone(const EXTelegramBase &t)
{
    return writtenObject([&t](Writer &out) { envelope(out, t); });
}

// A whole telegram: the envelope, and the payload that fillPayload writes under "data".
template <typename Fill>
QJsonObject telegram(const EXTelegramBase &t, Fill fillPayload)
{
    return writtenObject([&](Writer &out) {
        envelope(out, t);
        out.object(JsonKeys::DATA(), fillPayload);
    });
}

template <typename Record>
QJsonObject recordTelegram(const EXTelegramBase &t, const Record &record)
{
    return telegram(t, [&record](Writer &out) { write(out, record); });
}

} // namespace detail
} // namespace KorvuJson

// Defines the telegram writer of a class whose payload is one record, and its toJson(). Written with
// a semicolon after it, like a declaration, so that code indexers see the functions that follow.
#define KORVUJSON_DEFINE_RECORD_TELEGRAM(Class, field)                                                                 \
    template <>                                                                                                        \
    QJsonObject Class::toJsonInternal<Class>()                                                                         \
    {                                                                                                                  \
        return ::KorvuJson::detail::recordTelegram(*this, field);                                                      \
    }                                                                                                                  \
    QJsonObject Class::toJson()                                                                                        \
    {                                                                                                                  \
        return toJsonInternal<Class>();                                                                                \
    }                                                                                                                  \
    static_assert(true, "")

#endif
