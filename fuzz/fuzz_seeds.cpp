// The seed corpus and dictionary of the fuzz target, and a check that the corpus still fits the table.
//
//   fuzz_seeds write <corpus dir> <dictionary>   replace the *.seed files and write the dictionary
//   fuzz_seeds check <corpus dir>                every seed names its reader, every reader has seeds
//
// A seed is one selector byte and JSON text (readers.h). Its file name is "<reader>--<origin>.seed",
// and the byte is chosen printable, so that a seed reads as text. The seeds are:
// - every sample telegram's payload, for the readers whose payloads it seeds, and every object (or
//   array, for the list reader) nested in those payloads under a member that carries a reader's record;
// - each of those without one of the reader's required members;
// - hostile forms of every sample payload: each member null, each member of another kind, each
//   plain value of another kind, numbers at and beyond the int range, number-like texts, texts with
//   non-ASCII characters, lone surrogates and control characters (escaped and as UTF-8), every member
//   twice;
// - deep nesting (up to the parser's limit and beyond it) and long arrays aimed at the readers that
//   walk them, one trajectory result near the length limit, and an empty object (or array) for every
//   reader.
// The dictionary holds every member name the samples carry and every enumeration text.

#include "readers.h"
#include "sample_telegrams.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace fuzz;

namespace {

constexpr qsizetype maxLength = 65536; // the -max_len of every run: a longer seed would be cut

// ---------------------------------------------------------------------------------------------------
// JSON text of our own, so that a seed can hold what QJsonDocument never writes: a number as any text,
// a lone surrogate as an escape, the same member twice.

// Replaces a value's text when it returns one; depth 1 is a member of the top-level object.
using Replace = std::function<std::optional<QByteArray>(const QJsonValue &value, int depth)>;

void appendString(QByteArray &out, const QString &text, bool asciiOnly)
{
    out += '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else if (c >= 0x80 && !asciiOnly && (pair || !QChar::isSurrogate(c))) {
            out += QString(text.constData() + i, pair ? 2 : 1).toUtf8();
            i += pair ? 1 : 0;
        } else {
            out += QByteArray("\\u") + QByteArray::number(unsigned(c), 16).rightJustified(4, '0');
        }
    }
    out += '"';
}

void appendValue(QByteArray &out, const QJsonValue &value, const Replace &replace, bool asciiOnly, int depth)
{
    if (replace) {
        if (const std::optional<QByteArray> text = replace(value, depth)) {
            out += *text;
            return;
        }
    }
    switch (value.type()) {
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it != object.constBegin())
                out += ',';
            appendString(out, it.key(), asciiOnly);
            out += ':';
            appendValue(out, it.value(), replace, asciiOnly, depth + 1);
        }
        out += '}';
        break;
    }
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i)
                out += ',';
            appendValue(out, array.at(i), replace, asciiOnly, depth + 1);
        }
        out += ']';
        break;
    }
    case QJsonValue::String:
        appendString(out, value.toString(), asciiOnly);
        break;
    case QJsonValue::Double:
        out += QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    default:
        out += "null";
    }
}

QByteArray json(const QJsonValue &value, const Replace &replace = {}, bool asciiOnly = false)
{
    QByteArray out;
    appendValue(out, value, replace, asciiOnly, 0);
    return out;
}

bool plain(const QJsonValue &value)
{
    return !value.isObject() && !value.isArray();
}

int countOf(const QJsonValue &value, QJsonValue::Type kind)
{
    int count = value.type() == kind;
    if (value.isObject())
        for (const QJsonValue member : value.toObject())
            count += countOf(member, kind);
    if (value.isArray())
        for (const QJsonValue item : value.toArray())
            count += countOf(item, kind);
    return count;
}

// Each plain value of one kind replaced by the next of a list, in turn, from the given place on.
Replace cycling(QJsonValue::Type kind, const QList<QByteArray> &texts, qsizetype start)
{
    auto next = std::make_shared<qsizetype>(start);
    return [kind, texts, next](const QJsonValue &value, int) -> std::optional<QByteArray> {
        if (value.type() != kind)
            return std::nullopt;
        return texts.at((*next)++ % texts.size());
    };
}

QByteArray otherKind(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return "12";
    case QJsonValue::Double:
        return "\"12\"";
    case QJsonValue::Bool:
        return "1";
    case QJsonValue::Object:
        return "[" + json(value) + "]";
    case QJsonValue::Array:
        return "{}";
    default:
        return "[]";
    }
}

// ---------------------------------------------------------------------------------------------------
// The hostile values.

const QList<QByteArray> intRange {"2147483647.5", "-2147483648.5", "2147483647.4", "-2147483648.4", "2147483648",
    "-2147483649", "4294967296", "9007199254740993", "1e300", "-1.7976931348623157e308", "4.9e-324", "-0.0",
    "0.49999999999999994", "-0.5", "2.5", "-2.5", "2147483647", "-2147483648", "1E2", "-0"};

const QList<QByteArray> numberTexts {"\"NaN\"", "\"Infinity\"", "\"-Infinity\"", "\"1e999\"", "\"nan\"", "\"0x10\"",
    "\"12\"", "\"\"", "\" 1\"", "true", "null"};

QList<QString> hostileTexts()
{
    const auto units = [](std::initializer_list<char16_t> list) {
        QString text;
        for (char16_t unit : list)
            text.append(QChar(unit));
        return text;
    };
    return {
        QString::fromUtf8("Übungsverein äöüß \xf0\x9f\x9a\x80 end"),
        units({'a', 0, 'b'}),
        units({0xdc00}),                 // a low surrogate alone
        units({'x', 0xd83d}),            // a high surrogate at the end
        units({0xd83d, 'x', 0xde80}),    // a high surrogate before a plain character
        units({0xde80, 0xd83d}),         // the pair the wrong way round
        units({0x202e, 0x2066, 0xfeff}), // direction marks and a byte-order mark
        units({0xff22, 0xff11}),         // full-width "B1"
        units({'"', '\\', '/', 8, 12, '\n', '\r', '\t', 0x1f, 0x7f}),
        units({0xffff, 0xfffe, 0xfffd}),
        units({0x80, 0x7ff, 0x800}),
        QString(300, QChar(0xfc)),
        QString(),
    };
}

QList<QByteArray> hostileTextTokens(bool asciiOnly)
{
    QList<QByteArray> tokens;
    for (const QString &text : hostileTexts()) {
        QByteArray token;
        appendString(token, text, asciiOnly);
        tokens.append(token);
    }
    return tokens;
}

// ---------------------------------------------------------------------------------------------------

struct Seed {
    const Reader *reader;
    QString origin;
    QByteArray text;
};

class Seeds
{
public:
    // The same text for the same reader is kept once; items of one array get numbered names.
    void add(const Reader &reader, const QString &origin, const QByteArray &text)
    {
        if (!m_seen.insert({reader.name, text}).second)
            return;
        const QString name = QLatin1String(reader.name) + QStringLiteral("--") + origin;
        const int same = m_names[name]++;
        m_all.append({&reader, same ? QStringLiteral("%1-%2").arg(origin).arg(same + 1) : origin, text});
    }
    const QList<Seed> &all() const { return m_all; }

private:
    QList<Seed> m_all;
    std::set<std::pair<QByteArray, QByteArray>> m_seen;
    QMap<QString, int> m_names;
};

// Forms of the payload with its values of one kind replaced from the list: as many as it takes to
// use every entry of the list, at most four.
void addReplaced(Seeds &seeds, const Reader &reader, const QString &origin, const QJsonObject &payload,
    QJsonValue::Type kind, const QList<QByteArray> &texts, bool asciiOnly = false)
{
    const int count = countOf(payload, kind);
    for (qsizetype start = 0, form = 1; count && start < texts.size() && form <= 4; start += count, ++form)
        seeds.add(reader, origin + (form > 1 ? QStringLiteral("-%1").arg(form) : QString()),
            json(payload, cycling(kind, texts, start), asciiOnly));
}

// Hostile forms of a payload that a reader reads whole.
void addHostile(Seeds &seeds, const Reader &reader, const QString &origin, const QJsonObject &payload)
{
    const auto atTop = [](const std::function<QByteArray(const QJsonValue &)> &form) -> Replace {
        return [form](const QJsonValue &value, int depth) -> std::optional<QByteArray> {
            if (depth != 1)
                return std::nullopt;
            return form(value);
        };
    };
    seeds.add(reader, origin + "-null-members", json(payload, atTop([](const QJsonValue &) { return "null"; })));
    seeds.add(reader, origin + "-wrong-kinds", json(payload, atTop(otherKind)));
    seeds.add(reader, origin + "-wrong-plain-kinds",
        json(payload, [](const QJsonValue &value, int) -> std::optional<QByteArray> {
            if (!plain(value))
                return std::nullopt;
            return otherKind(value);
        }));
    addReplaced(seeds, reader, origin + "-int-range", payload, QJsonValue::Double, intRange);
    addReplaced(seeds, reader, origin + "-number-texts", payload, QJsonValue::Double, numberTexts);
    addReplaced(seeds, reader, origin + "-texts-escaped", payload, QJsonValue::String, hostileTextTokens(true), true);
    addReplaced(seeds, reader, origin + "-texts-utf8", payload, QJsonValue::String, hostileTextTokens(false));

    // Every member twice: once of another kind, once as sent; in both orders.
    QByteArray first = "{", last = "{";
    for (auto it = payload.constBegin(); it != payload.constEnd(); ++it) {
        QByteArray key;
        appendString(key, it.key(), false);
        const QByteArray sent = key + ':' + json(it.value());
        const QByteArray other = key + ':' + otherKind(it.value());
        const QByteArray separator = it == payload.constBegin() ? "" : ",";
        first += separator + other + ',' + sent;
        last += separator + sent + ',' + other;
    }
    seeds.add(reader, origin + "-duplicates-sent-last", first + '}');
    seeds.add(reader, origin + "-duplicates-sent-first", last + '}');
}

// A payload that a reader reads, and the same without each of its required members.
void addWithoutRequired(Seeds &seeds, const Reader &reader, const QString &origin, const QJsonValue &value)
{
    seeds.add(reader, origin, json(value));
    if (!value.isObject())
        return;
    for (const char *member : reader.required) {
        QJsonObject without = value.toObject();
        if (without.contains(QLatin1String(member))) {
            without.remove(QLatin1String(member));
            seeds.add(reader, origin + "-without-" + QLatin1String(member), json(without));
        }
    }
}

// The items of an array that seed: the items of one array are mostly alike, so the first two.
QJsonArray first(const QJsonArray &array, qsizetype count)
{
    QJsonArray head;
    for (qsizetype i = 0; i < count && i < array.size(); ++i)
        head.append(array.at(i));
    return head;
}

QJsonArray firstItems(const QJsonValue &array)
{
    return first(array.toArray(), 2);
}

// Every object (or array, for a list reader) nested under a member that carries a reader's record.
void addNested(Seeds &seeds, const QString &origin, const QJsonValue &value)
{
    if (value.isArray()) {
        for (const QJsonValue item : firstItems(value))
            addNested(seeds, origin, item);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue member = it.value();
        for (const Reader &reader : readers()) {
            bool carries = false;
            for (const char *key : reader.nested)
                carries = carries || it.key() == QLatin1String(key);
            if (!carries)
                continue;
            const QString where = origin + '-' + it.key();
            if (reader.readsArray && member.isArray()) {
                seeds.add(reader, where, json(member));
            } else if (!reader.readsArray && member.isObject()) {
                addWithoutRequired(seeds, reader, where, member);
            } else if (!reader.readsArray && member.isArray()) {
                for (const QJsonValue item : firstItems(member))
                    if (item.isObject())
                        addWithoutRequired(seeds, reader, where, item);
            }
        }
        addNested(seeds, origin + '-' + it.key(), member);
    }
}

QByteArray nestedTo(int depth, const QByteArray &open, const QByteArray &inner, const QByteArray &close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

QJsonArray numbers(int count, double step)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(i * step);
    return array;
}

QJsonArray copies(int count, const QJsonValue &value)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(value);
    return array;
}

QJsonObject point(int i)
{
    return {{"zeit", i * 0.25}, {"xRelativ", i * 7}, {"yRelativ", -i * 3.5}, {"zRelativ", i % 97}};
}

QJsonObject coordinate(int i)
{
    return {{"latitude", 53.0 + i * 1e-4}, {"longitude", 8.0 - i * 1e-4}};
}

QJsonObject coordinateWithHeight(int i)
{
    return {{"koordinate", coordinate(i)}, {"hoehe", i}};
}

// Deep nesting and long arrays, each aimed at a reader that walks into it.
void addShapes(Seeds &seeds, const QMap<QString, QJsonObject> &firstPayload)
{
    constexpr int limit = 1024; // the nesting the parser accepts; deeper documents do not parse
    // An object's text without its closing brace and without one member, to put another in its place.
    const auto opened = [](QJsonObject object, const char *without) {
        object.remove(QLatin1String(without));
        return json(object).chopped(1) + ',';
    };
    const QJsonObject target = firstPayload.value("ExFeuerkampf").value("zieldaten").toObject();
    const QJsonObject planning = firstPayload.value("ExUvraPlanning");
    const QJsonObject tube = planning["feuerkommando"]["wirkmittel"][0].toObject();
    seeds.add(
        reader("zielmeldedatenFromJson"), "deep-zieldaten", nestedTo(limit - 2, "{\"zieldaten\":", json(target), "}"));
    seeds.add(reader("zieldatenfromJson"), "deep-koordinate",
        opened(target, "koordinate") + "\"koordinate\":" + nestedTo(limit - 3, "{\"koordinate\":", "{}", "}") + "}");
    seeds.add(reader("zieldatenfromJson"), "deeper-than-the-parser-takes",
        nestedTo(limit + 50, "{\"koordinate\":", "{}", "}"));
    seeds.add(reader("wirkmittelFeuerkommandoFromJson"), "deep-flugbahnpunkt",
        opened(tube, "flugbahnpunkt") + "\"flugbahnpunkt\":" + nestedTo(limit - 3, "[", "{}", "]") + "}");
    seeds.add(reader("feuerkommandoFromJson"), "deep-wirkmittel",
        "{\"verein\":\"AB7X\",\"wirkmittel\":" + nestedTo(limit - 2, "[", json(tube), "]") + "}");
    seeds.add(reader("erkundungsstellungenFromJson"), "deep-waffenplaetze",
        "{\"wirkungsbereich\":{},\"waffenplaetze\":" + nestedTo(limit - 2, "[", "[]", "]") + "}");
    seeds.add(reader("flugbahnpunkteFromJson"), "deep-items", nestedTo(limit - 1, "[", "{}", "]"));

    const auto with = [&](const char *type, const char *key, const QJsonValue &value) {
        QJsonObject payload = firstPayload.value(type);
        payload.insert(QLatin1String(key), value);
        return payload;
    };
    // Long arrays: 300 items, past every length that a reader or writer treats differently.
    constexpr int items = 300;
    QJsonArray points, coordinates, withHeights, impacts;
    for (int i = 0; i < items; ++i) {
        points.append(point(i));
        coordinates.append(coordinate(i));
        withHeights.append(coordinateWithHeight(i));
        impacts.append(QJsonObject {{"koordinate", coordinateWithHeight(i)}, {"anzahl", i}});
    }
    seeds.add(reader("flugbahnpunkteFromJson"), "long", json(points));
    seeds.add(
        reader("flugbahndatenFromJson"), "long-flugbahnpunkt", json(with("ExFlugbahndaten", "flugbahnpunkt", points)));
    seeds.add(reader("koordinierungsdatenFromJson"), "long-koordinaten",
        json(with("ExHqKoordinierungsmassnahmen", "koordinaten", coordinates)));
    seeds.add(reader("fuehrungsdatenFromJson"), "long-koordinaten",
        json(with("ExHqFuehrungslinien", "koordinaten", coordinates)));
    seeds.add(reader("feuerstellungsdatenFromJson"), "long-koordinaten",
        json(with("ExFeuerstellungFS", "koordinaten", withHeights)));
    seeds.add(reader("erkundungsstellungenFromJson"), "long-waffenplaetze",
        json(QJsonObject {{"waffenplaetze", withHeights}, {"wirkungsbereich", QJsonObject()}}));
    seeds.add(reader("wirkmittelFeuerkommandoRaketeFromJson"), "long-treffpunkte",
        json(QJsonObject {{"treffpunkte", impacts}}));
    const QJsonValue command = firstPayload.value("ExFeuerkampf").value("feuerkommando").toArray().at(0);
    seeds.add(reader("zielmeldedatenFromJson"), "long-feuerkommando",
        json(with("ExFeuerkampf", "feuerkommando", copies(30, command))));
    seeds.add(reader("feuerstellungsdatenFromJson"), "long-numbers", json(numbers(items, 1.5)));

    // Near the length limit: a trajectory result of 576 points with 4,000 numbers beside it.
    QJsonArray trajectory;
    for (int i = 0; i < 576; ++i)
        trajectory.append(QJsonObject {{"zeit", i}, {"xRelativ", 2 * i}, {"yRelativ", i % 50}, {"zRelativ", 7}});
    QJsonObject result = with("ExFlugbahndaten", "flugbahnpunkt", trajectory);
    result.insert("extra", numbers(4000, 1.0));
    seeds.add(reader("flugbahndatenFromJson"), "huge-flugbahnpunkt", json(result));
}

template <typename Enum>
void addTexts(std::set<QByteArray> &out, const QMap<QString, Enum> &map)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out.insert(it.key().toUtf8());
}

std::set<QByteArray> enumerationTexts()
{
    std::set<QByteArray> texts;
    addTexts(texts, waffensystemtypMap);
    addTexts(texts, waffensystemkennerMap);
    addTexts(texts, zielgeometrieMap);
    addTexts(texts, AbfeuerungsartMap);
    addTexts(texts, ForderungMap);
    addTexts(texts, ortsIdMap);
    addTexts(texts, feuerHaltKategorieMap);
    addTexts(texts, art_L24Map);
    addTexts(texts, art_L25Map);
    addTexts(texts, StatusL28Map);
    addTexts(texts, StatusL32Map);
    addTexts(texts, szenarstatusMap);
    addTexts(texts, winkelgruppeMap);
    addTexts(texts, FehlercodeMap);
    addTexts(texts, AnmeldebestaetigungFehlercodeMap);
    addTexts(texts, GpsFrequencyMap);
    addTexts(texts, TrajectoryRocketMap);
    return texts;
}

void collectKeys(const QJsonValue &value, std::set<QByteArray> &keys)
{
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collectKeys(item, keys);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            keys.insert(it.key().toUtf8());
            collectKeys(it.value(), keys);
        }
    }
}

// A libFuzzer dictionary entry: the text in double quotes, with quotes and backslashes escaped.
QByteArray entry(const QByteArray &text)
{
    QByteArray out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

unsigned char selectorOf(const Reader &chosen)
{
    const std::vector<Reader> &table = readers();
    const size_t index = size_t(&chosen - table.data());
    for (unsigned byte = 0x30; byte < 0x7f; ++byte)
        if (byte % table.size() == index)
            return static_cast<unsigned char>(byte);
    return static_cast<unsigned char>(index);
}

int write(const QString &dirName, const QString &dictionaryName)
{
    QDir dir(dirName);
    if (!dir.exists() && !QDir().mkpath(dirName))
        return std::fprintf(stderr, "cannot make %s\n", qPrintable(dirName)), 1;
    for (const QString &old : dir.entryList({"*.seed"}, QDir::Files))
        dir.remove(old);

    Seeds seeds;
    QMap<QString, QJsonObject> firstPayload;
    QMap<QString, int> count;
    std::set<QByteArray> keys;
    for (const example::Sample &sample : example::samples()) {
        const QJsonObject telegram = sample.send();
        if (!telegram.contains(JsonKeys::DATA()))
            continue;
        const QString type = telegram.value(JsonKeys::TYPE()).toString();
        QJsonObject payload = telegram.value(JsonKeys::DATA()).toObject();
        // The planning samples draw their reference number at random; a fixed one keeps the seeds
        // the same each time they are written.
        if (payload.value(JsonKeys::FEUERKAMPFREFERENZ()).toString().startsWith(QLatin1String("REF:")))
            payload.insert(JsonKeys::FEUERKAMPFREFERENZ(), QStringLiteral("REF:%1").arg(count[type] + 42155));
        const QString origin = QStringLiteral("sample-%1-%2").arg(type).arg(++count[type]);
        if (!firstPayload.contains(type))
            firstPayload.insert(type, payload);
        collectKeys(telegram, keys);
        for (const Reader &reader : readers()) {
            for (const char *carried : reader.payloads) {
                if (type == QLatin1String(carried)) {
                    addWithoutRequired(seeds, reader, origin, payload);
                    addHostile(seeds, reader, origin, payload);
                }
            }
        }
        addNested(seeds, origin, payload);
    }
    addShapes(seeds, firstPayload);
    seeds.add(reader("munitionsdatenFromJson"), "hand", R"({"verein":"AB7X"})");
    seeds.add(reader("lpMunitionsdatenFromJson"), "hand", R"({"einheit":{"oi":"F3","r":3,"verein":"AB7X"}})");
    for (const Reader &reader : readers())
        seeds.add(reader, "empty", reader.readsArray ? "[]" : "{}");

    for (const Seed &seed : seeds.all()) {
        if (seed.text.size() + 1 > maxLength)
            return std::fprintf(stderr, "%s--%s is longer than %d bytes\n", seed.reader->name, qPrintable(seed.origin),
                       int(maxLength)),
                   1;
        QFile file(dir.filePath(QStringLiteral("%1--%2.seed").arg(QLatin1String(seed.reader->name), seed.origin)));
        if (!file.open(QIODevice::WriteOnly))
            return std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName())), 1;
        file.putChar(char(selectorOf(*seed.reader)));
        file.write(seed.text);
    }

    QFile dictionary(dictionaryName);
    if (!dictionary.open(QIODevice::WriteOnly | QIODevice::Text))
        return std::fprintf(stderr, "cannot write %s\n", qPrintable(dictionaryName)), 1;
    dictionary.write("# Written by fuzz_seeds: member names, enumeration texts and JSON tokens.\n");
    for (const QByteArray &key : keys)
        dictionary.write(entry('"' + key + "\":") + '\n');
    for (const QByteArray &text : enumerationTexts())
        dictionary.write(entry('"' + text + '"') + '\n');
    for (const char *token : {"{", "}", "[", "]", ",", ":", "null", "true", "false", "\"\"", "{}", "[]", "-0", "1e308",
             "2147483647", "-2147483648", "0.5", "\\u0000", "\\udc00", "\\ud83d"})
        dictionary.write(entry(token) + '\n');
    std::printf(
        "%d seeds in %s, dictionary %s\n", int(seeds.all().size()), qPrintable(dirName), qPrintable(dictionaryName));
    return 0;
}

int check(const QString &dirName)
{
    const std::vector<Reader> &table = readers();
    const QDir dir(dirName);
    std::map<std::string, int> seeded;
    int faults = 0;
    const QStringList files = dir.entryList({"*.seed"}, QDir::Files);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::fprintf(stderr, "cannot read %s\n", qPrintable(name)), 1;
        const QByteArray bytes = file.readAll();
        const QString named = name.section(QStringLiteral("--"), 0, 0);
        const char *picked = bytes.isEmpty() ? "nothing" : table[uchar(bytes.at(0)) % table.size()].name;
        if (named != QLatin1String(picked)) {
            std::fprintf(stderr, "%s: its selector picks %s\n", qPrintable(name), picked);
            ++faults;
        } else if (bytes.size() > maxLength) {
            std::fprintf(stderr, "%s: longer than %d bytes\n", qPrintable(name), int(maxLength));
            ++faults;
        }
        ++seeded[picked];
    }
    for (const Reader &entry : table) {
        if (!seeded.count(entry.name)) {
            std::fprintf(stderr, "no seed for %s\n", entry.name);
            ++faults;
        }
    }
    if (faults)
        std::fprintf(stderr, "the seeds no longer fit the table: run fuzz_seeds write\n");
    else
        std::printf("%d seeds for %d readers\n", int(files.size()), int(table.size()));
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "write") == 0)
        return write(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && qstrcmp(argv[1], "check") == 0)
        return check(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: %s write <corpus dir> <dictionary> | check <corpus dir>\n", argv[0]);
    return 2;
}
