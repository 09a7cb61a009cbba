/*
 * Builds a table that pairs a maker of a filled telegram with a matching reader for its payload,
 * so a host can play both ends of the line. samples() assembles the rows: sending() wraps a fill
 * function into the maker, while receiving() and receivingInto() wrap a reader into the other
 * half. A caller takes the JSON from send(), cuts out the object under the data key, hands it to
 * receive and compares what comes back in *again with what was sent. The wrappers capture only
 * callables, not telegrams or records, so each call starts from a newly built object.
 */
#ifndef KORVU_EXAMPLE_SAMPLE_TELEGRAMS_H
#define KORVU_EXAMPLE_SAMPLE_TELEGRAMS_H

// Every telegram kind with its sample values, and how a receiving host reads its payload back.
// One entry per generate function of GenerateTelegrams that fills a telegram (the parameterised ones
// with fixed arguments).

#include "generatetelegrams.h"
#include "telegrams.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace example {

using namespace KorvuJson;

using Make = std::function<std::unique_ptr<EXTelegramBase>()>;
// Reads the payload into a fresh record; writes that record again into *again unless it is null.
using Receive = std::function<void(const QJsonObject &payload, bool &bOk, QJsonObject *again)>;

// An aggregate that samples() fills by position: label, maker, reader. Reordering the members
// means reordering every row there.
struct Sample {
    // Not owned, and not unique: both connection test rows carry the same label, so a caller that
    // needs a distinct name has to add the telegram type.
    const char *filler; // the generate function that fills the telegram, with its arguments
    Make make;          // a fresh telegram with its envelope and sample values
    // Test it before calling: an empty std::function throws std::bad_function_call.
    Receive receive;    // empty: the telegram has no payload

    // Makes a new telegram on every call and destroys it once its JSON is returned. make must be
    // set and must not yield null.
    QJsonObject send() const { return make()->toJson(); }
};

// The sending end: a fresh telegram, its envelope, its sample values.
template <typename Telegram, typename Fill>
Make sending(Fill fill)
{
    // fill is captured by value because the closure lives on in the Sample long after sending()
    // has returned.
    return [fill] {
        auto telegram = std::make_unique<Telegram>();
        // Every sample gets the same two envelope arguments. The envelope comes first, so where a
        // fill function sets the same member, its value is the one that stays.
        GenerateTelegrams::addHeaderData(*telegram, 7, QStringLiteral("4f1c2a9e-7b3d-4e5f-8a6b-0c1d2e3f4a5b"));
        fill(*telegram);
        // Converted explicitly so that the lambda returns the base pointer that Make promises.
        // From here on the telegram is used and deleted through EXTelegramBase.
        return std::unique_ptr<EXTelegramBase>(std::move(telegram));
    };
}

// The receiving end for a payload that is one record: its reader, then its writer.
template <typename Record>
Receive receiving(void (*read)(const QJsonObject &, Record &, bool &), void (*write)(QJsonObject &, const Record &))
{
    // Record is deduced from both function pointers, so a reader and a writer for different record
    // types do not compile together.
    return [read, write](const QJsonObject &payload, bool &bOk, QJsonObject *again) {
        // Local to the call, so nothing read from an earlier payload can linger in what is written
        // again.
        Record record;
        // bOk is passed straight through and not set here: the caller chooses its starting value,
        // and a false verdict does not stop the writing below.
        read(payload, record, bOk);
        if (again)
            write(*again, record);
    };
}

// The receiving end for a telegram whose payload has no record writer of its own: read into a fresh
// telegram, which then writes its payload itself.
template <typename Telegram, typename Read>
Receive receivingInto(Read read)
{
    return [read](const QJsonObject &payload, bool &bOk, QJsonObject *again) {
        // Its envelope is left unfilled, which does no harm because only the payload is taken from
        // its JSON.
        Telegram telegram;
        read(payload, telegram, bOk);
        // Replaces *again as a whole, whereas the writer in receiving() works on the object it is
        // given; pass an empty object to get the same result from both. Without a data member,
        // toObject() gives an empty object.
        if (again)
            *again = telegram.toJson().value(JsonKeys::DATA()).toObject();
    };
}

// Goes through a separate record, since the reader fills Anmeldedaten and not the telegram.
inline void readRegistration(const QJsonObject &payload, EXRegistration &telegram, bool &bOk)
{
    Anmeldedaten anmeldung;
    anmeldedatenFromJson(payload, anmeldung, bOk);
    // Copied whatever the verdict. A member the telegram writes into its payload but that is not
    // carried over here would make the rewritten payload differ from the one sent.
    telegram.partyId = anmeldung.partyId;
    telegram.korvuVerbund = anmeldung.korvuVerbund;
    telegram.szenar = anmeldung.szenar;
}

// Works like readRegistration, with partyId as the one member to carry over.
inline void readDeregistration(const QJsonObject &payload, EXDeregistration &telegram, bool &bOk)
{
    Abmeldedaten abmeldung;
    abmeldedatenFromJson(payload, abmeldung, bOk);
    telegram.partyId = abmeldung.partyId;
}

inline void readPlanning(const QJsonObject &payload, ExUvraPlanning &telegram, bool &bOk)
{
    // The telegram holds the record itself, so the reader fills it in place and no copying is
    // needed.
    wirkfeldplanungDataFromJson(payload, telegram.wirkfeldplanungData, bOk);
}

// Returns a new vector on each call. Whoever keeps pointers to its elements must keep the vector
// alive and unchanged.
inline std::vector<Sample> samples()
{
    using G = GenerateTelegrams;
    // Receivers shared by several rows are built once and copied into each. This one serves six:
    // generateFeuerbereit, the three generateFeuern variants, generateAbgefeuert and
    // generateVollzugsmeldung.
    const Receive progress = receiving(feuerkampfdatenFromJson, feuerkampfdatenToJson);
    const Receive firingPosition = receiving(waffensystemdatenFromJson, waffensystemdatenToJson);
    const Receive planning = receivingInto<ExUvraPlanning>(readPlanning);
    const Receive coordination = receiving(koordinierungsdatenFromJson, koordinierungsdatenToJson);
    const Receive commandLine = receiving(fuehrungsdatenFromJson, fuehrungsdatenToJson);

    // Row order is the order in which a caller walks the samples. Taking generateFeuern as an
    // example: send() creates an ExFeuern, adds the envelope, runs the fill function and returns
    // the JSON; receive then reads the payload with feuerkampfdatenFromJson and writes it again
    // with feuerkampfdatenToJson.
    return {
        {"generateConnectMessage(4, true)",
            sending<EXRegistration>([](EXRegistration &t) { G::generateConnectMessage(t, 4, true); }),
            receivingInto<EXRegistration>(readRegistration)},
        {"generateConnectResponseMessage", sending<ExAnmeldebestaetigung>(G::generateConnectResponseMessage),
            receiving(anBestaetigungsdatenFromJson, anBestaetigungsdatenToJson)},
        {"generateDisconnectMessage(3)",
            sending<EXDeregistration>([](EXDeregistration &t) { G::generateDisconnectMessage(t, 3); }),
            receivingInto<EXDeregistration>(readDeregistration)},
        {"generateAbmeldung", sending<EXDeregistration>(G::generateAbmeldung),
            receivingInto<EXDeregistration>(readDeregistration)},
        // The connection tests carry the envelope alone: nothing to read.
        {"generateConnectionTestMessage",
            sending<EXConnectionTestRequest>([](EXConnectionTestRequest &) { G::generateConnectionTestMessage(); }),
            Receive()},
        {"generateConnectionTestMessage",
            sending<EXConnectionTestReply>([](EXConnectionTestReply &) { G::generateConnectionTestMessage(); }),
            Receive()},
        {"generateStatusMessage(Aktiv)",
            sending<EXStatus>([](EXStatus &t) { G::generateStatusMessage(t, Szenarstatus::Aktiv); }),
            receivingInto<EXStatus>(statusFromJson)},
        {"generateEXFQBABBFK", sending<ExUvraPlanning>(G::generateEXFQBABBFK), planning},
        {"generateEXFQBABBFK_Gmlrs", sending<ExUvraPlanning>(G::generateEXFQBABBFK_Gmlrs), planning},
        {"generateEXFQBABBFK_Dm72", sending<ExUvraPlanning>(G::generateEXFQBABBFK_Dm72), planning},
        {"generateFeuerbereit", sending<ExFeuerbereit>(G::generateFeuerbereit), progress},
        {"generateFeuern", sending<ExFeuern>(G::generateFeuern), progress},
        {"generateFeuern_Gmlrs", sending<ExFeuern>(G::generateFeuern_Gmlrs), progress},
        {"generateFeuern_Dm72", sending<ExFeuern>(G::generateFeuern_Dm72), progress},
        {"generateAbgefeuert", sending<ExAbgefeuert>(G::generateAbgefeuert), progress},
        {"generateVollzugsmeldung", sending<ExVollzugsmeldung>(G::generateVollzugsmeldung), progress},
        // The do-not-fire telegram has a reader of its own for the same payload.
        {"generateNichtFeuern", sending<exNichtFeuern>(G::generateNichtFeuern),
            receiving(exNichtFeuernFromJson, feuerkampfdatenToJson)},
        {"generateErkundungsergebnisse", sending<ExErkundungsergebnisse>(G::generateErkundungsergebnisse),
            receiving(erkundungsdatenFromJson, erkundungsdatenToJson)},
        {"generateFeuerkampf", sending<ExFeuerkampf>(G::generateFeuerkampf),
            receiving(zielmeldedatenFromJson, zielmeldedatenToJson)},
        {"generateFeuerhalt", sending<ExFeuerhalt>(G::generateFeuerhalt),
            receiving(feuerHaltDatenFromJson, feuerHaltDatenToJson)},
        {"generateStellungsmeldungFS", sending<ExFeuerstellungFS>(G::generateStellungsmeldungFS),
            receiving(feuerstellungsdatenFromJson, feuerstellungsdatenToJson)},
        {"generateStellungsmeldungWS", sending<ExFeuerstellungWS>(G::generateStellungsmeldungWS), firingPosition},
        {"generateStellungsmeldungWS_Gmlrs", sending<ExFeuerstellungWS>(G::generateStellungsmeldungWS_Gmlrs),
            firingPosition},
        {"generateStellungsmeldungWS_Dm72", sending<ExFeuerstellungWS>(G::generateStellungsmeldungWS_Dm72),
            firingPosition},
        {"generateStellungsmeldungLP", sending<ExFeuerstellungLP>(G::generateStellungsmeldungLP),
            receiving(ladeplatzdatenFromJson, ladeplatzdatenToJson)},
        {"generateStellungswechsel", sending<ExStellungswechsel>(G::generateStellungswechsel),
            receiving(stellungswechseldatenFromJson, stellungswechseldatenToJson)},
        {"generateKoordinierungsmassnahmen", sending<ExHqKoordinierungsmassnahmen>(G::generateKoordinierungsmassnahmen),
            coordination},
        {"generateKoordinierungsmassnahmen_EX_L25(FSCL, 9)",
            sending<ExHqKoordinierungsmassnahmen>([](ExHqKoordinierungsmassnahmen &t) {
                // The label of this row repeats FSCL and 9 as plain text, so change both together.
                G::generateKoordinierungsmassnahmen_EX_L25(t, L25_KindGuidingLine::FSCL, 9);
            }),
            coordination},
        {"generateFuehrungslinien", sending<ExHqFuehrungslinien>(G::generateFuehrungslinien), commandLine},
        {"generateFuehrungslinien_EX_L24(PL, 11)",
            sending<ExHqFuehrungslinien>([](ExHqFuehrungslinien &t) { G::generateFuehrungslinien_EX_L24(t, PL, 11); }),
            commandLine},
        {"generateTechnischeQuittung", sending<ExTqTechnischeQuittung>(G::generateTechnischeQuittung),
            receiving(technischeDatenFromJson, technischeDatenToJson)},
        {"generateFreitextmeldung", sending<ExAqFreitextmeldung>(G::generateFreitextmeldung),
            receiving(FreitextDatenFromJson, freitextdatenToJson)},
        {"generateManuelleQuittung", sending<ExMqManuelleQuittung>(G::generateManuelleQuittung),
            receiving(mqManuelleQuittungDatenFromJson, mqManuelleQuittungDatenToJson)},
        {"generateFlugbahnberechnung", sending<ExFlugbahnberechnung>(G::generateFlugbahnberechnung),
            receiving(exFlugbahnberechnungDatenFromJson, exFlugbahnberechnungDatenToJson)},
        {"generateFlugbahndaten", sending<ExFlugbahndaten>(G::generateFlugbahndaten),
            receiving(flugbahndatenFromJson, flugbahndatenToJson)},
    };
}

} // namespace example

#endif
