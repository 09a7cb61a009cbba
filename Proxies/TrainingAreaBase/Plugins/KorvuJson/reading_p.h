#ifndef KORVUJSON_READING_P_H
#define KORVUJSON_READING_P_H

// The reading kit: the conventions every record reader of the codec follows, written once (the
// writers have theirs in writing_p.h).
// Internal to the library; never installed and never exported.
//
// The verdict rule lives here. A nested record or a list item is read with a flag of its own that
// starts true, and its verdict is ANDed into the caller's. So a sub-reader decides what to read from
// its own object alone, and nothing it does can set a failure of its caller back to true.

#include "telegrams.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace KorvuJson {
namespace detail {

// A JSON number as a double; anything else gives 0.0 and clears bOk. The value is returned whether or
// not the test passed, and bOk is never set to true.
inline double toDouble(const QJsonValue &val, bool &bOk)
{
    bOk = bOk && val.isDouble();
    return val.toDouble(0.0);
}

// Whole numbers reach int fields only through these two. Anything whose result would lie outside the
// int range (NaN and the infinities included) gives 0 and clears bOk: a plain conversion of such a
// value is undefined behaviour, and a peer must not be able to cause that.
inline int intOrFail(double whole, bool &bOk)
{
    if (!(whole > -2147483649.0 && whole < 2147483648.0)) {
        bOk = false;
        return 0;
    }
    return static_cast<int>(whole); // truncates toward zero
}

// A JSON number rounded to the nearest int, halves away from zero. The half is added in double
// precision before truncating, so 0.49999999999999994 gives 1: peers compute it the same way.
inline int toInteger(const QJsonValue &val, bool &bOk)
{
    const double v = toDouble(val, bOk);
    return intOrFail(v < 0.0 ? v - 0.5 : v + 0.5, bOk);
}

// A JSON number truncated toward zero.
inline int toTruncated(const QJsonValue &val, bool &bOk)
{
    return intOrFail(toDouble(val, bOk), bOk);
}

template <typename Record>
using RecordReader = void (*)(const QJsonObject &, Record &, bool &);

// Runs a sub-reader on its own flag and joins its verdict to the caller's.
template <typename Record>
void readNested(const QJsonObject &data, Record &record, RecordReader<Record> reader, bool &bOk)
{
    bool nested = true;
    reader(data, record, nested);
    bOk = bOk && nested;
}

// Appends one fresh element per array item, whatever its reader's verdict; an item that is not an
// object is read as the empty object. The list is never cleared.
//
// Room is made for the new items at most once, and then at least twice what the list held: reserving
// just enough would leave a list filled by many reads without room to spare, so that every read copied
// all of it.
template <typename Record>
void readList(const QJsonArray &data, QList<Record> &list, RecordReader<Record> reader, bool &bOk)
{
    const qsizetype needed = list.size() + data.size();
    if (needed > list.capacity())
        list.reserve(std::max(needed, 2 * list.capacity()));
    for (const QJsonValue item : data) {
        Record element;
        readNested(item.toObject(), element, reader, bOk);
        list.append(std::move(element));
    }
}

// Reads the members of one JSON object into one record, in the order its reader calls them.
class Reader
{
public:
    enum Style {
        Strict,    // bOk set true; required members tested first, all of them; if one is absent the
                   // reader returns and the record stays untouched
        Lenient,   // bOk never set true, only cleared
        Unguarded, // bOk set true; no presence test
        Stepwise,  // bOk set true; every read after the first failure is skipped
    };

    Reader(const QJsonObject &data, bool &bOk, Style style) : m_data(data), m_ok(bOk), m_style(style)
    {
        if (style != Lenient)
            m_ok = true;
    }

    // Tests every key (JSON null counts as present) and clears the flag for each one absent. Returns
    // whether all were present; the caller returns at once when they were not. The values found are
    // kept, so reading them afterwards costs no second search.
    bool require(std::initializer_list<QString> keys)
    {
        bool all = true;
        for (const QString &key : keys)
            all = !m_found.emplace_back(key, m_data.value(key)).second.isUndefined() && all;
        m_ok = m_ok && all;
        return all;
    }

    // An optional member is read only when present and not null; otherwise its default applies. The
    // value found is kept for the read that follows, like those of the required members.
    bool optional(const QString &key)
    {
        QJsonValue found = m_data.value(key);
        if (found.isUndefined() || found.isNull())
            return false;
        m_found.emplace_back(key, std::move(found));
        return true;
    }

    bool ok() const { return m_ok; }

    void text(const QString &key, QString &field)
    {
        if (!skipping())
            field = value(key).toString();
    }

    void real(const QString &key, double &field)
    {
        if (!skipping())
            field = toDouble(value(key), m_ok);
    }

    void rounded(const QString &key, int &field)
    {
        if (!skipping())
            field = toInteger(value(key), m_ok);
    }

    // A whole number kept in a double field.
    void rounded(const QString &key, double &field)
    {
        if (!skipping())
            field = toInteger(value(key), m_ok);
    }

    void truncated(const QString &key, int &field)
    {
        if (!skipping())
            field = toTruncated(value(key), m_ok);
    }

    // Qt's own conversion: a whole JSON number within the int range, else 0; never a failure.
    void plainInt(const QString &key, int &field)
    {
        if (!skipping())
            field = value(key).toInt(0);
    }

    // JSON true or false; anything else is false; never a failure.
    void boolean(const QString &key, bool &field)
    {
        if (!skipping())
            field = value(key).toBool(false);
    }

    // The text looked up exactly; anything else gives the enumerator with value 0; never a failure.
    template <typename Enum>
    void enumeration(const QString &key, const QMap<QString, Enum> &map, Enum &field)
    {
        if (!skipping())
            field = map.value(value(key).toString(), Enum {});
    }

    // A nested record: the member as an object (anything else gives the empty object).
    template <typename Record>
    void record(const QString &key, Record &field, RecordReader<Record> reader)
    {
        if (!skipping())
            readNested(value(key).toObject(), field, reader, m_ok);
    }

    // A list of records: the member as an array (anything else appends nothing).
    template <typename Record>
    void list(const QString &key, QList<Record> &field, RecordReader<Record> reader)
    {
        if (!skipping())
            readList(value(key).toArray(), field, reader, m_ok);
    }

private:
    bool skipping() const { return m_style == Stepwise && !m_ok; }

    // The member's value, valid until the next call. Readers read their members in the order they
    // required them, so the search among those found starts where the last one was found; a value
    // found there is handed out in place, not copied.
    const QJsonValue &value(const QString &key) const
    {
        const qsizetype count = m_found.size();
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype at = (m_next + i) % count;
            const QString &name = m_found[at].first;
            if (name.size() == key.size()
                && (name.constData() == key.constData()
                    || std::memcmp(name.constData(), key.constData(), size_t(key.size()) * sizeof(QChar)) == 0)) {
                m_next = at + 1;
                return m_found[at].second;
            }
        }
        m_looked = m_data.value(key);
        return m_looked;
    }

    const QJsonObject &m_data; // the reader's own argument, which outlives it
    bool &m_ok;
    const Style m_style;
    QVarLengthArray<std::pair<QString, QJsonValue>, 12> m_found; // required and optional members found
    mutable qsizetype m_next = 0;
    mutable QJsonValue m_looked; // the last value looked up among all members
};

} // namespace detail
} // namespace KorvuJson

#endif
