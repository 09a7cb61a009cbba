// Fuzz target: a payload a peer might send, handed to one reader that the input itself picks.
//
// The first byte of the input selects the reader (readers.h holds the table); the rest is JSON text,
// parsed with QJsonDocument. Spending each input on one reader lets the fuzzer's coverage feedback
// follow that reader's paths, and keeps every input cheap. Each input is checked for:
// - every text and number in it (member names too), written by a record writer, comes back as
//   itself and as QJsonObject::insert would hold it: the writers emit JSON text of their own and
//   have it parsed (and, built with YRA_CHECK_TEXT_ROAD, abort where the parser refuses that text);
// - the chosen reader's verdict is false whenever a member it requires is absent;
// - the record it read, written, reads back with a true verdict and writes again to the same payload.
// The sanitizers catch the rest.

#include "readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

using namespace fuzz;

namespace {

[[noreturn]] void failText(const QString &text)
{
    std::fprintf(stderr, "writers: a text does not come back as itself; its UTF-16 units:");
    for (qsizetype i = 0; i < text.size() && i < 400; ++i)
        std::fprintf(stderr, " %04x", unsigned(text.at(i).unicode()));
    std::fprintf(stderr, "%s\n", text.size() > 400 ? " ..." : "");
    std::abort();
}

[[noreturn]] void failNumbers(const Koordinate &pair)
{
    std::fprintf(stderr, "writers: %.17g or %.17g does not come back as itself\n", pair.latitude, pair.longitude);
    std::abort();
}

// Each text as the text of a free-text message, the numbers two at a time as a coordinate: written
// by the record's writer, each must come back as itself, and the object must equal the one that
// QJsonObject::insert builds. The inserted object is kept and its members replaced by insert each
// time, which spares building it anew for every value.
void checkTexts(const QList<QString> &texts)
{
    static QJsonObject inserted;
    for (const QString &text : texts) {
        const FreitextDaten record {text};
        QJsonObject written;
        freitextdatenToJson(written, record);
        inserted.insert(JsonKeys::TEXTVAL(), text);
        if (written.value(JsonKeys::TEXTVAL()).toString() != text || written != inserted)
            failText(text);
    }
}

void checkNumbers(const QList<double> &numbers)
{
    static QJsonObject inserted;
    for (qsizetype i = 0; i < numbers.size(); i += 2) {
        const Koordinate record {numbers[i], i + 1 < numbers.size() ? numbers[i + 1] : 0.0};
        QJsonObject written;
        koordinateToJson(written, record);
        inserted.insert(JsonKeys::LATITUDE(), record.latitude);
        inserted.insert(JsonKeys::LONGITUDE(), record.longitude);
        if (written.value(JsonKeys::LATITUDE()).toDouble() != record.latitude
            || written.value(JsonKeys::LONGITUDE()).toDouble() != record.longitude || written != inserted)
            failNumbers(record);
    }
}

// Each distinct text and number once: a long array of one value costs one check.
struct Met {
    QSet<QString> texts;
    std::unordered_set<double> numbers;
};

void collect(const QJsonValue &value, Met &met)
{
    switch (value.type()) {
    case QJsonValue::String:
        met.texts.insert(value.toString());
        break;
    case QJsonValue::Double:
        met.numbers.insert(value.toDouble());
        break;
    case QJsonValue::Array:
        for (const QJsonValue item : value.toArray())
            collect(item, met);
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            met.texts.insert(it.key());
            collect(it.value(), met);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<Reader> &table = readers();
    const Reader &chosen = table[data[0] % table.size()];
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    QJsonValue input;
    if (doc.isObject())
        input = doc.object();
    else if (doc.isArray())
        input = doc.array();
    else
        return 0;

    Met met;
    collect(input, met);
    checkTexts(met.texts.values());
    checkNumbers(QList<double>(met.numbers.begin(), met.numbers.end()));

    chosen.check(input, chosen);
    return 0;
}
