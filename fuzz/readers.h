// The readers the fuzz target drives, in one table: what each reads, what it must require, and where
// its payloads come from, so that the target and the seed generator agree.
//
// An input of the target is one selector byte and then JSON text. The byte picks the reader:
// readers()[byte % readers().size()]. The seed corpus names readers by that place, so a new reader
// goes at the end of the table and the corpus is written again (fuzz_seeds write).

#ifndef KORVU_FUZZ_READERS_H
#define KORVU_FUZZ_READERS_H

#include "telegrams.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace fuzz {

using namespace KorvuJson;

// A caller passes a parsed JSON value to the check of a chosen entry, together with the entry
// itself, so that the check can name the reader and look up its required members. The checks built
// by record() read the value, write the record, read that back and write once more; checkPointList
// takes a list the same way, and checkEffectDuration only makes the call. A broken rule ends in
// fail(), which prints the case and aborts the process. Payloads without a record writer go
// through small adapters that fill a telegram and take its data member. The table is built on the
// first call of readers() and stays constant, so references into it remain valid.
struct Reader;
// Reads the input's top-level value with the reader and checks what it did.
using Check = std::function<void(const QJsonValue &input, const Reader &self)>;

// The table fills this struct by position. The last three members share one type, so two lists
// swapped in a row still compile and merely test or seed the wrong thing.
struct Reader {
    // Also the first part of each seed's file name, so renaming an entry makes the existing seeds
    // fail fuzz_seeds check until they are written again.
    const char *name;
    Check check;
    // The seed generator goes by this flag to choose array or object seeds; the checks test the
    // kind of the input themselves and pass over the wrong one.
    bool readsArray = false;            // a list reader: it takes the top-level array, not an object
    // Tested in one direction only: a false verdict with every member present is accepted. An
    // empty list switches the test off.
    std::vector<const char *> required; // members whose absence must give a false verdict
    // Several readers may name the same type: ExUvraPlanning seeds both wirkfelddatenFromJson and
    // wirkfeldplanungDataFromJson.
    std::vector<const char *> payloads; // telegram types whose payloads seed it
    // Matched by member name alone, at any depth the generator walks to. "geschoss" stands in
    // three entries, so each of those readers also gets objects shaped for the other two.
    std::vector<const char *> nested;   // members under which its record travels inside payloads
};

// Declared ahead of the definitions because the two depend on each other: the table names
// checkPointList, and checkPointList looks up an entry of the table.
const std::vector<Reader> &readers();
const Reader &reader(const char *name);

// Aborting, rather than returning an error, is what makes libFuzzer count the input as a crash and
// keep it.
[[noreturn]] inline void fail(const char *what, const char *name, const QJsonValue &input)
{
    // QJsonDocument holds only an object or an array at the top, so the two kinds need separate
    // calls; a plain value would print as {}.
    QByteArray text = input.isArray() ? QJsonDocument(input.toArray()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(input.toObject()).toJson(QJsonDocument::Compact);
    if (text.size() > 4000)
        text = text.left(4000) + "...";
    // The text is an argument and not the format, so percent signs in the input print as they are.
    // Control characters are escaped in compact JSON, so a NUL in a string does not cut the
    // message short.
    std::fprintf(stderr, "%s: %s on %s\n", name, what, text.constData());
    std::abort();
}

// Presence counts, not the value: with latitude and longitude required,
// {"latitude":null,"longitude":8} lacks nothing, while {"latitude":53} lacks one.
inline bool lacksAny(const QJsonValue &value, const std::vector<const char *> &required)
{
    const QJsonObject object = value.toObject();
    // The object test sits inside the loop so that an empty list gives false for any value, while
    // a number or an array lacks every member as soon as one is required.
    for (const char *key : required)
        if (!value.isObject() || !object.contains(QLatin1String(key)))
            return true;
    return false;
}

// The last parameter is the verdict. The checks set it to true before the call, so a reader that
// leaves it alone counts as having accepted the input.
template <typename Record>
using ReadFn = void (*)(const QJsonObject &, Record &, bool &);
template <typename Record>
using WriteFn = void (*)(QJsonObject &, const Record &);

// Checks that hold for every reader: a true verdict only with every required member present; and a
// record, once written, reads back with a true verdict and writes again to the same payload (else a
// writer and its reader disagree on a member).
template <typename Record>
Check record(ReadFn<Record> read, WriteFn<Record> write = nullptr)
{
    // Only the two function pointers are captured, by value, so the check outlives this call.
    // Records and verdicts are local to each run, and nothing carries over from one input to the
    // next.
    return [read, write](const QJsonValue &input, const Reader &self) {
        if (!input.isObject())
            return;
        const QJsonObject data = input.toObject();
        Record record;
        bool ok = true;
        read(data, record, ok);
        // For koordinatefromJson, {"latitude":53} with a true verdict fails here; with a false
        // verdict the run goes on to the writer.
        if (ok && lacksAny(data, self.required))
            fail("verdict true although a required member is absent", self.name, data);
        // Entries that give no writer, such as munitionsdatenFromJson, end here with only the
        // verdict tested.
        if (!write)
            return;

        // This is reached after a false verdict too, so a writer must turn even a partly filled
        // record into a payload that its reader accepts.
        QJsonObject first;
        write(first, record);
        Record again;
        bool okAgain = true;
        read(first, again, okAgain);
        // Prints the written payload, not the input, since that is what the reader refused.
        if (!okAgain)
            fail("written payload reads back with a false verdict", self.name, first);
        QJsonObject second;
        write(second, again);
        // The two written forms are compared, never the input, which may hold unknown members or
        // values of another kind. A member that is written but not read back shows up once its
        // value differs from that of a fresh record.
        if (first != second)
            fail("written payload does not read back to itself", self.name, data);
    };
}

// The list reader of trajectory points: one element per item, whatever the item holds, and a false
// verdict when any item lacks a member that the point reader requires.
inline void checkPointList(const QJsonValue &input, const Reader &self)
{
    if (!input.isArray())
        return;
    const QJsonArray items = input.toArray();
    // This entry's own required list is empty; the point reader's list is used so that the two
    // cannot drift apart. The lookup runs on the first call, not while the table is being built,
    // which would enter readers() again during its own initialization.
    static const std::vector<const char *> &required = reader("flugbahnpunktFromJson").required;
    QList<Flugbahnpunkt> points;
    bool ok = true;
    flugbahnpunkteFromJson(items, points, ok);
    // Items that are not objects count as well: [1,{}] must give two points.
    if (points.size() != items.size())
        fail("list reader did not append one element per item", self.name, items);
    // An empty list may have a true verdict, as there is no item to lack anything.
    if (ok)
        for (const QJsonValue item : items)
            if (lacksAny(item, required))
                fail("verdict true although an item lacks a required member", self.name, items);

    QJsonArray first;
    flugbahnpunkteToJson(first, points);
    if (first.size() != items.size())
        fail("list writer did not append one object per element", self.name, items);
    // A fresh list, so that points left from the first read cannot hide what the second one drops.
    QList<Flugbahnpunkt> again;
    bool okAgain = true;
    flugbahnpunkteFromJson(first, again, okAgain);
    QJsonArray second;
    flugbahnpunkteToJson(second, again);
    // The order of the items counts in this comparison, so a list read back in another order fails
    // as well.
    if (!okAgain || first != second)
        fail("written list does not read back to itself", self.name, items);
}

// Payloads that have no record writer of their own are written by their telegram.
template <typename Telegram>
QJsonObject payloadOf(Telegram &telegram)
{
    // A telegram without a data member gives an empty object here, not an error. The parameter is
    // a non-const reference, so callers need a named, modifiable telegram.
    return telegram.toJson().value(JsonKeys::DATA()).toObject();
}

// Each field is copied by hand. One that is left out here would be written with the telegram's own
// starting value both times, and the comparison in record() would not notice the loss.
inline void writeRegistration(QJsonObject &data, const Anmeldedaten &anmeldedaten)
{
    EXRegistration telegram;
    telegram.partyId = anmeldedaten.partyId;
    telegram.korvuVerbund = anmeldedaten.korvuVerbund;
    telegram.szenar = anmeldedaten.szenar;
    data = payloadOf(telegram);
}

inline void writeDeregistration(QJsonObject &data, const Abmeldedaten &abmeldedaten)
{
    EXDeregistration telegram;
    telegram.partyId = abmeldedaten.partyId;
    data = payloadOf(telegram);
}

// The record is itself the telegram type; it is copied because payloadOf does not take a const
// one.
inline void writeStatus(QJsonObject &data, const EXStatus &status)
{
    EXStatus telegram(status);
    data = payloadOf(telegram);
}

// Only the planning part is set; whatever else the payload holds comes from a newly constructed
// telegram, the same in both writes.
inline void writePlanning(QJsonObject &data, const WirkfeldplanungData &planning)
{
    ExUvraPlanning telegram;
    telegram.wirkfeldplanungData = planning;
    data = payloadOf(telegram);
}

// The result is dropped, so this entry can only reveal a crash, a hang or a sanitizer report, not
// a wrong duration.
inline void checkEffectDuration(const QJsonValue &input, const Reader &)
{
    if (input.isObject())
        getFeuerkommandoRaketeEffectDurationMsec(input.toObject());
}

// Returns the one static table by reference; selectorOf in the seed generator finds an entry's
// place from its address, so a copied Reader would not do. The length matters as much as the
// order: with 43 entries the byte '0' (48) picks place 5, FreitextDatenFromJson, but with 44 it
// would pick place 4. The generator's printable bytes, 0x30 to 0x7e, reach every place as long as
// there are at most 79 entries.
inline const std::vector<Reader> &readers()
{
    // clang-format off
    static const std::vector<Reader> table {
        {"anmeldedatenFromJson", record<Anmeldedaten>(anmeldedatenFromJson, writeRegistration), false,
            {}, {"EXRegistration"}, {}},
        {"abmeldedatenFromJson", record<Abmeldedaten>(abmeldedatenFromJson, writeDeregistration), false,
            {}, {"EXDeregistration"}, {}},
        {"statusFromJson", record<EXStatus>(statusFromJson, writeStatus), false,
            {}, {"EXStatus"}, {}},
        {"anBestaetigungsdatenFromJson", record<AnBestaetigungsdaten>(anBestaetigungsdatenFromJson,
            anBestaetigungsdatenToJson), false,
            {"error"}, {"ExAnmeldebestaetigung"}, {}},
        {"technischeDatenFromJson", record<TechnischeDaten>(technischeDatenFromJson, technischeDatenToJson), false,
            {}, {"ExTqTechnischeQuittung"}, {}},
        {"FreitextDatenFromJson", record<FreitextDaten>(FreitextDatenFromJson, freitextdatenToJson), false,
            {}, {"ExAqFreitextmeldung"}, {}},
        {"mqManuelleQuittungDatenFromJson", record<ManuelleQuittungDaten>(mqManuelleQuittungDatenFromJson,
            mqManuelleQuittungDatenToJson), false,
            {}, {"ExMqManuelleQuittung"}, {}},

        {"koordinatefromJson", record<Koordinate>(koordinatefromJson, koordinateToJson), false,
            {"latitude", "longitude"}, {}, {"koordinate", "koordinaten", "mittelpunkt"}},
        {"koordinateMitHoeheFromJson", record<KoordinateMitHoehe>(koordinateMitHoeheFromJson,
            koordinateMitHoeheToJson), false,
            {"koordinate", "hoehe"}, {},
            {"koordinate", "koordinaten", "mittelpunkt", "relativKoordinate", "auftreffpunkt", "waffenplaetze",
                "standort", "zielkoordinate"}},
        {"zeitangabe_DTGFromJson", record<Zeitangabe_DTG>(zeitangabe_DTGFromJson, zeitangabe_DTGToJson), false,
            {}, {}, {"ab", "bis"}},
        {"einheitfromJson", record<Einheit>(einheitfromJson, einheitToJson), false,
            {"verein", "r", "oi"}, {"ExStellungswechsel"}, {"einheit", "feuereinheit"}},
        {"geschossfromJson", record<Geschoss>(geschossfromJson, geschossToJson), false,
            {"geschosssorte", "ladung", "zuender", "anzahl"}, {}, {"geschosse"}},
        {"wirkungsbereichFromJson", record<Wirkungsbereich>(wirkungsbereichFromJson, wirkungsbereichToJson), false,
            {}, {}, {"wirkungsbereich"}},
        {"zieldatenfromJson", record<Zieldaten>(zieldatenfromJson, zieldatenToJson), false,
            {"nummer", "geometrie", "koordinate", "relativKoordinate", "breiteRadius", "tiefe", "zielachse",
                "elemente", "typ", "subTyp"}, {}, {"zieldaten"}},
        {"erkundungseinheitFromJson", record<Erkundungseinheit>(erkundungseinheitFromJson,
            erkundungseinheitToJson), false,
            {"verein", "einheit"}, {}, {"feuerkommando"}},
        {"erkundungsstellungenFromJson", record<Erkundungsstellungen>(erkundungsstellungenFromJson,
            erkundungsstellungenToJson), false,
            {"waffenplaetze", "wirkungsbereich"}, {}, {"stellungen"}},

        {"wirkmittelFeuerkommandoFromJson", record<WirkmittelFeuerkommando>(wirkmittelFeuerkommandoFromJson,
            wirkmittelFeuerkommandoToJson), false,
            {"kenner", "auftreffpunkt", "flugzeit", "gipfelhoehe", "schussrichtung", "geschoss", "flugbahnpunkt",
                "streuung"}, {}, {"wirkmittel"}},
        {"flugbahnpunktFromJson", record<Flugbahnpunkt>(flugbahnpunktFromJson, flugbahnpunktToJson), false,
            {"zeit", "xRelativ", "yRelativ", "zRelativ"}, {}, {"flugbahnpunkt"}},
        {"flugbahnpunkteFromJson", checkPointList, true,
            {}, {}, {"flugbahnpunkt"}},
        {"feuerkommandoGeschosseFromJson", record<FeuerkommandoGeschosse>(feuerkommandoGeschosseFromJson,
            feuerkommandoGeschosseToJson), false,
            {"geschosssorte", "zuender", "zuenderFunktion", "zuenderZeit", "anzahl", "intervall"}, {}, {"geschoss"}},
        {"streuungsdatenFromJson", record<Streuungsdaten>(streuungsdatenFromJson, streuungsdatenToJson), false,
            {"laengsstreuung", "seitenstreuung", "laengsstreuungH", "seitenstreuungH"}, {}, {"streuung"}},
        {"feuerkommandoFromJson", record<Feuerkommando>(feuerkommandoFromJson, feuerkommandoToJson), false,
            {}, {}, {"feuerkommando"}},
        {"wirkmittelFeuerkommandoRaketeFromJson", record<WirkmittelFeuerkommandoRakete>(
            wirkmittelFeuerkommandoRaketeFromJson, wirkmittelFeuerkommandoRaketeToJson), false,
            {}, {}, {"wirkmittelRakete"}},
        {"getFeuerkommandoRaketeEffectDurationMsec", checkEffectDuration, false,
            {}, {}, {"wirkmittelRakete"}},

        {"wirkfelddatenFromJson", record<Wirkfelddaten>(wirkfelddatenFromJson), false,
            {}, {"ExUvraPlanning"}, {}},
        {"feuerkampfdatenFromJson", record<Feuerkampfdaten>(feuerkampfdatenFromJson, feuerkampfdatenToJson), false,
            {"feuerkampfReferenz", "verein", "kenner"},
            {"ExFeuerbereit", "ExFeuern", "ExAbgefeuert", "ExVollzugsmeldung"}, {}},
        {"exNichtFeuernFromJson", record<Feuerkampfdaten>(exNichtFeuernFromJson, feuerkampfdatenToJson), false,
            {}, {"exNichtFeuern"}, {}},
        {"erkundungsdatenFromJson", record<Erkundungsdaten>(erkundungsdatenFromJson, erkundungsdatenToJson), false,
            {"feuerkommando", "koordinate", "stellungen"}, {"ExErkundungsergebnisse"}, {}},
        {"zielmeldedatenFromJson", record<Zielmeldedaten>(zielmeldedatenFromJson, zielmeldedatenToJson), false,
            {}, {"ExFeuerkampf"}, {}},
        {"wirkfeldplanungDataFromJson", record<WirkfeldplanungData>(wirkfeldplanungDataFromJson,
            writePlanning), false,
            {"zieldaten", "abfeuerungsArt", "forderung", "dauer", "feuerkommando"}, {"ExUvraPlanning"}, {}},
        {"feuerHaltDatenFromJson", record<FeuerHaltDaten>(feuerHaltDatenFromJson, feuerHaltDatenToJson), false,
            {}, {"ExFeuerhalt"}, {}},

        {"feuerstellungsdatenFromJson", record<Feuerstellungsdaten>(feuerstellungsdatenFromJson,
            feuerstellungsdatenToJson), false,
            {}, {"ExFeuerstellungFS"}, {}},
        {"waffensystemdatenFromJson", record<Waffensystemdaten>(waffensystemdatenFromJson,
            waffensystemdatenToJson), false,
            {}, {"ExFeuerstellungWS"}, {}},
        {"ladeplatzdatenFromJson", record<Ladeplatzdaten>(ladeplatzdatenFromJson, ladeplatzdatenToJson), false,
            {}, {"ExFeuerstellungLP"}, {}},
        {"stellungswechseldatenFromJson", record<Stellungswechseldaten>(stellungswechseldatenFromJson,
            stellungswechseldatenToJson), false,
            {}, {"ExStellungswechsel"}, {}},
        {"munitionsdatenFromJson", record<Munitionsdaten>(munitionsdatenFromJson), false,
            {}, {"ExStellungswechsel"}, {}},
        {"lpMunitionsdatenFromJson", record<LpMunitionsdaten>(lpMunitionsdatenFromJson), false,
            {}, {"ExFeuerstellungLP", "ExFeuerstellungWS"}, {}},
        {"koordinierungsdatenFromJson", record<Koordinierungsdaten>(koordinierungsdatenFromJson,
            koordinierungsdatenToJson), false,
            {}, {"ExHqKoordinierungsmassnahmen"}, {}},
        {"fuehrungsdatenFromJson", record<Fuehrungsdaten>(fuehrungsdatenFromJson, fuehrungsdatenToJson), false,
            {}, {"ExHqFuehrungslinien"}, {}},

        {"flugbahnberechnungGeschosseFromJson", record<FlugbahnberechnungGeschosse>(
            flugbahnberechnungGeschosseFromJson, FlugbahnberechnungGeschosseToJson), false,
            {"geschosssorte", "zuender", "zuenderFunktion"}, {}, {"geschoss"}},
        {"FlugbahndatenGeschosseFromJson", record<FlugbahndatenGeschosse>(FlugbahndatenGeschosseFromJson,
            FlugbahndatenGeschosseToJson), false,
            {}, {}, {"geschoss"}},
        {"exFlugbahnberechnungDatenFromJson", record<FlugBerechnungsDaten>(exFlugbahnberechnungDatenFromJson,
            exFlugbahnberechnungDatenToJson), false,
            {"standort", "zielkoordinate", "waffensystem", "geschoss", "sprenghoehe", "winkelgruppe"},
            {"ExFlugbahnberechnung"}, {}},
        {"flugbahndatenFromJson", record<Flugbahndaten>(flugbahndatenFromJson, flugbahndatenToJson), false,
            {}, {"ExFlugbahndaten"}, {}},
    };
    // clang-format on
    return table;
}

// An unknown name ends the process, so callers get a valid reference and need no test. The names
// are plain text that the compiler cannot check: after renaming an entry, look for its old name in
// checkPointList and in the seed generator.
inline const Reader &reader(const char *name)
{
    for (const Reader &entry : readers())
        if (qstrcmp(entry.name, name) == 0)
            return entry;
    std::fprintf(stderr, "no reader %s in the table\n", name);
    std::abort();
}

} // namespace fuzz

#endif
