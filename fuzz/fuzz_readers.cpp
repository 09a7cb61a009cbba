// Fuzz target: any JSON text a peer might send, handed to every record reader and list reader.
//
// The text is parsed with QJsonDocument; the top-level value and every object and array nested in it
// go to every reader. Each reader gets a fresh record and flag, and must leave the flag false when the
// object lacks a member the reader requires. Each record so filled is written, read back into a fresh
// record and written again: the two payloads must be equal, or a writer and its reader disagree.

#include "telegrams.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

using namespace KorvuJson;

namespace {

[[noreturn]] void fail(const char *what, const char *reader, const QJsonObject &data)
{
    std::fprintf(
        stderr, "%s: %s on %s\n", reader, what, QJsonDocument(data).toJson(QJsonDocument::Compact).constData());
    std::abort();
}

bool lacksAny(const QJsonObject &data, std::initializer_list<const char *> required)
{
    for (const char *key : required)
        if (!data.contains(QLatin1String(key)))
            return true;
    return false;
}

template <typename Record>
void check(const char *name, const QJsonObject &data, void (*reader)(const QJsonObject &, Record &, bool &),
    void (*writer)(QJsonObject &, const Record &), std::initializer_list<const char *> required = {})
{
    Record record;
    bool ok = true;
    reader(data, record, ok);
    if (ok && lacksAny(data, required))
        fail("verdict true although a required member is absent", name, data);
    if (!writer)
        return;

    QJsonObject first;
    writer(first, record);
    Record again;
    bool okAgain = true;
    reader(first, again, okAgain);
    QJsonObject second;
    writer(second, again);
    if (first != second)
        fail("written payload does not read back to itself", name, data);
}

// A reader whose record has no writer of its own, or that fills a telegram.
void statusWriter(QJsonObject &data, const EXStatus &status)
{
    data = EXStatus(status).toJson().value(JsonKeys::DATA()).toObject();
}

void readObject(const QJsonObject &d)
{
    check<Anmeldedaten>("anmeldedatenFromJson", d, anmeldedatenFromJson, nullptr);
    check<Abmeldedaten>("abmeldedatenFromJson", d, abmeldedatenFromJson, nullptr);
    check<EXStatus>("statusFromJson", d, statusFromJson, statusWriter);
    check<AnBestaetigungsdaten>(
        "anBestaetigungsdatenFromJson", d, anBestaetigungsdatenFromJson, anBestaetigungsdatenToJson, {"error"});
    check<TechnischeDaten>("technischeDatenFromJson", d, technischeDatenFromJson, technischeDatenToJson);
    check<FreitextDaten>("FreitextDatenFromJson", d, FreitextDatenFromJson, freitextdatenToJson);
    check<ManuelleQuittungDaten>(
        "mqManuelleQuittungDatenFromJson", d, mqManuelleQuittungDatenFromJson, mqManuelleQuittungDatenToJson);

    check<Koordinate>("koordinatefromJson", d, koordinatefromJson, koordinateToJson, {"latitude", "longitude"});
    check<KoordinateMitHoehe>(
        "koordinateMitHoeheFromJson", d, koordinateMitHoeheFromJson, koordinateMitHoeheToJson, {"koordinate", "hoehe"});
    check<Zeitangabe_DTG>("zeitangabe_DTGFromJson", d, zeitangabe_DTGFromJson, zeitangabe_DTGToJson);
    check<Einheit>("einheitfromJson", d, einheitfromJson, einheitToJson, {"verein", "r", "oi"});
    check<Geschoss>(
        "geschossfromJson", d, geschossfromJson, geschossToJson, {"geschosssorte", "ladung", "zuender", "anzahl"});
    check<Wirkungsbereich>("wirkungsbereichFromJson", d, wirkungsbereichFromJson, wirkungsbereichToJson);
    check<Zieldaten>("zieldatenfromJson", d, zieldatenfromJson, zieldatenToJson,
        {"nummer", "geometrie", "koordinate", "relativKoordinate", "breiteRadius", "tiefe", "zielachse", "elemente",
            "typ", "subTyp"});
    check<Erkundungseinheit>(
        "erkundungseinheitFromJson", d, erkundungseinheitFromJson, erkundungseinheitToJson, {"verein", "einheit"});
    check<Erkundungsstellungen>("erkundungsstellungenFromJson", d, erkundungsstellungenFromJson,
        erkundungsstellungenToJson, {"waffenplaetze", "wirkungsbereich"});

    check<WirkmittelFeuerkommando>("wirkmittelFeuerkommandoFromJson", d, wirkmittelFeuerkommandoFromJson,
        wirkmittelFeuerkommandoToJson,
        {"kenner", "auftreffpunkt", "flugzeit", "gipfelhoehe", "schussrichtung", "geschoss", "flugbahnpunkt",
            "streuung"});
    check<Flugbahnpunkt>("flugbahnpunktFromJson", d, flugbahnpunktFromJson, flugbahnpunktToJson,
        {"zeit", "xRelativ", "yRelativ", "zRelativ"});
    check<FeuerkommandoGeschosse>("feuerkommandoGeschosseFromJson", d, feuerkommandoGeschosseFromJson,
        feuerkommandoGeschosseToJson,
        {"geschosssorte", "zuender", "zuenderFunktion", "zuenderZeit", "anzahl", "intervall"});
    check<Streuungsdaten>("streuungsdatenFromJson", d, streuungsdatenFromJson, streuungsdatenToJson,
        {"laengsstreuung", "seitenstreuung", "laengsstreuungH", "seitenstreuungH"});
    check<Feuerkommando>("feuerkommandoFromJson", d, feuerkommandoFromJson, feuerkommandoToJson);
    check<WirkmittelFeuerkommandoRakete>("wirkmittelFeuerkommandoRaketeFromJson", d,
        wirkmittelFeuerkommandoRaketeFromJson, wirkmittelFeuerkommandoRaketeToJson);
    getFeuerkommandoRaketeEffectDurationMsec(d);

    check<Wirkfelddaten>("wirkfelddatenFromJson", d, wirkfelddatenFromJson, nullptr);
    check<Feuerkampfdaten>("feuerkampfdatenFromJson", d, feuerkampfdatenFromJson, feuerkampfdatenToJson,
        {"feuerkampfReferenz", "verein", "kenner"});
    check<Feuerkampfdaten>("exNichtFeuernFromJson", d, exNichtFeuernFromJson, feuerkampfdatenToJson);
    check<Erkundungsdaten>("erkundungsdatenFromJson", d, erkundungsdatenFromJson, erkundungsdatenToJson,
        {"feuerkommando", "koordinate", "stellungen"});
    check<Zielmeldedaten>("zielmeldedatenFromJson", d, zielmeldedatenFromJson, zielmeldedatenToJson);
    check<WirkfeldplanungData>("wirkfeldplanungDataFromJson", d, wirkfeldplanungDataFromJson, nullptr,
        {"zieldaten", "abfeuerungsArt", "forderung", "dauer", "feuerkommando"});
    check<FeuerHaltDaten>("feuerHaltDatenFromJson", d, feuerHaltDatenFromJson, feuerHaltDatenToJson);

    check<Feuerstellungsdaten>(
        "feuerstellungsdatenFromJson", d, feuerstellungsdatenFromJson, feuerstellungsdatenToJson);
    check<Waffensystemdaten>("waffensystemdatenFromJson", d, waffensystemdatenFromJson, waffensystemdatenToJson);
    check<Ladeplatzdaten>("ladeplatzdatenFromJson", d, ladeplatzdatenFromJson, ladeplatzdatenToJson);
    check<Stellungswechseldaten>(
        "stellungswechseldatenFromJson", d, stellungswechseldatenFromJson, stellungswechseldatenToJson);
    check<Munitionsdaten>("munitionsdatenFromJson", d, munitionsdatenFromJson, nullptr);
    check<LpMunitionsdaten>("lpMunitionsdatenFromJson", d, lpMunitionsdatenFromJson, nullptr);
    check<Koordinierungsdaten>(
        "koordinierungsdatenFromJson", d, koordinierungsdatenFromJson, koordinierungsdatenToJson);
    check<Fuehrungsdaten>("fuehrungsdatenFromJson", d, fuehrungsdatenFromJson, fuehrungsdatenToJson);

    check<FlugbahnberechnungGeschosse>("flugbahnberechnungGeschosseFromJson", d, flugbahnberechnungGeschosseFromJson,
        FlugbahnberechnungGeschosseToJson, {"geschosssorte", "zuender", "zuenderFunktion"});
    check<FlugbahndatenGeschosse>(
        "FlugbahndatenGeschosseFromJson", d, FlugbahndatenGeschosseFromJson, FlugbahndatenGeschosseToJson);
    check<FlugBerechnungsDaten>("exFlugbahnberechnungDatenFromJson", d, exFlugbahnberechnungDatenFromJson,
        exFlugbahnberechnungDatenToJson,
        {"standort", "zielkoordinate", "waffensystem", "geschoss", "sprenghoehe", "winkelgruppe"});
    check<Flugbahndaten>("flugbahndatenFromJson", d, flugbahndatenFromJson, flugbahndatenToJson);
}

void readArray(const QJsonArray &a)
{
    QList<Flugbahnpunkt> points;
    bool ok = true;
    flugbahnpunkteFromJson(a, points, ok);
    if (points.size() != a.size())
        fail("list reader did not append one element per item", "flugbahnpunkteFromJson", QJsonObject());
    QJsonArray written;
    flugbahnpunkteToJson(written, points);
    if (written.size() != a.size())
        fail("list writer did not append one object per element", "flugbahnpunkteToJson", QJsonObject());
}

void walk(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        readObject(object);
        for (const QJsonValue member : object)
            walk(member);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        readArray(array);
        for (const QJsonValue item : array)
            walk(item);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    if (doc.isObject())
        walk(doc.object());
    else if (doc.isArray())
        walk(doc.array());
    return 0;
}
