// Fire missions: planning, target report, progress, reconnaissance results and cease fire.

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

using detail::Reader;

namespace {

// Target, kind of firing, request and duration: read and written alike by the planning records and
// the target report.
template <typename Mission>
void readMission(Reader &in, Mission &mission)
{
    in.record(JsonKeys::ZIELDATEN(), mission.zieldaten, zieldatenfromJson);
    in.enumeration(JsonKeys::ABFEUERUNGSART(), AbfeuerungsartMap, mission.abfeuerungsArt);
    in.enumeration(JsonKeys::FORDERUNG(), ForderungMap, mission.forderung);
    in.rounded(JsonKeys::DAUER(), mission.dauer);
}

// The members that between sets come between "forderung" and "dauer", which keeps each record's
// members in descending order of name (see Writer).
template <typename Mission, typename Between>
void writeMission(detail::Writer &out, const Mission &mission, Between between)
{
    out.record(JsonKeys::ZIELDATEN(), mission.zieldaten);
    out.enumeration(JsonKeys::FORDERUNG(), ForderungMap, mission.forderung);
    between();
    out.number(JsonKeys::DAUER(), mission.dauer);
    out.enumeration(JsonKeys::ABFEUERUNGSART(), AbfeuerungsartMap, mission.abfeuerungsArt);
}

} // namespace

// Lenient: a failure in the target, in "dauer" or in any effector item of the fire command clears the
// caller's flag, whatever is read after it.
void wirkfelddatenFromJson(const QJsonObject &data, Wirkfelddaten &wirkfelddaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), wirkfelddaten.feuerkampfReferenz);
    readMission(in, wirkfelddaten);
    in.record(JsonKeys::FEUERKOMMANDO(), wirkfelddaten.feuerkommando, feuerkommandoFromJson);
}

void feuerkampfdatenFromJson(const QJsonObject &data, Feuerkampfdaten &feuerkampfdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::FEUERKAMPFREFERENZ(), JsonKeys::VEREIN(), JsonKeys::KENNER()}))
        return;
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), feuerkampfdaten.feuerkampfReferenz);
    in.text(JsonKeys::VEREIN(), feuerkampfdaten.verein);
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, feuerkampfdaten.kenner);
}

// The unguarded twin of feuerkampfdatenFromJson: it accepts any object and overwrites all three fields.
void exNichtFeuernFromJson(const QJsonObject &data, Feuerkampfdaten &feuerkampfdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), feuerkampfdaten.feuerkampfReferenz);
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, feuerkampfdaten.kenner);
    in.text(JsonKeys::VEREIN(), feuerkampfdaten.verein);
}

void detail::write(Writer &out, const Feuerkampfdaten &feuerkampfdaten)
{
    out.text(JsonKeys::VEREIN(), feuerkampfdaten.verein);
    out.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, feuerkampfdaten.kenner);
    out.text(JsonKeys::FEUERKAMPFREFERENZ(), feuerkampfdaten.feuerkampfReferenz);
}

void feuerkampfdatenToJson(QJsonObject &data, const Feuerkampfdaten &feuerkampfdaten)
{
    detail::fill(data, feuerkampfdaten);
}

// The unit travels under "feuerkommando" and the loading place under "koordinate". A failure in the
// unit, the loading place or a weapon place fails the whole payload, not only one in the positions.
void erkundungsdatenFromJson(const QJsonObject &data, Erkundungsdaten &erkundungsdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::FEUERKOMMANDO(), JsonKeys::KOORDINATE(), JsonKeys::STELLUNGEN()}))
        return;
    in.record(JsonKeys::FEUERKOMMANDO(), erkundungsdaten.einheit, erkundungseinheitFromJson);
    in.record(JsonKeys::KOORDINATE(), erkundungsdaten.ladeplatz, koordinateMitHoeheFromJson);
    in.record(JsonKeys::STELLUNGEN(), erkundungsdaten.stellungen, erkundungsstellungenFromJson);
}

void detail::write(Writer &out, const Erkundungsdaten &erkundungsdaten)
{
    out.record(JsonKeys::STELLUNGEN(), erkundungsdaten.stellungen);
    out.record(JsonKeys::KOORDINATE(), erkundungsdaten.ladeplatz);
    out.record(JsonKeys::FEUERKOMMANDO(), erkundungsdaten.einheit);
}

void erkundungsdatenToJson(QJsonObject &data, const Erkundungsdaten &erkundungsdaten)
{
    detail::fill(data, erkundungsdaten);
}

// Lenient. The fire commands travel as an array under the singular name "feuerkommando".
void zielmeldedatenFromJson(const QJsonObject &data, Zielmeldedaten &zielmeldedaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    readMission(in, zielmeldedaten);
    in.list(JsonKeys::FEUERKOMMANDO(), zielmeldedaten.feuerkommandos, feuerkommandoFromJson);
}

void detail::write(Writer &out, const Zielmeldedaten &zielmeldedaten)
{
    writeMission(out, zielmeldedaten, [&] { out.list(JsonKeys::FEUERKOMMANDO(), zielmeldedaten.feuerkommandos); });
}

void zielmeldedatenToJson(QJsonObject &data, const Zielmeldedaten &zielmeldedaten)
{
    detail::fill(data, zielmeldedaten);
}

// The fire command's effector items count towards the verdict, although the target is read after them.
void wirkfeldplanungDataFromJson(const QJsonObject &data, WirkfeldplanungData &wirkfeldplanungData, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::ZIELDATEN(), JsonKeys::ABFEUERUNGSART(), JsonKeys::FORDERUNG(), JsonKeys::DAUER(),
            JsonKeys::FEUERKOMMANDO()}))
        return;
    // Optional, with the empty text as its default: exactly what a text member gives when absent or null.
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), wirkfeldplanungData.feuerkampfReferenz);
    in.record(JsonKeys::FEUERKOMMANDO(), wirkfeldplanungData.feuerkommando, feuerkommandoFromJson);
    readMission(in, wirkfeldplanungData);
}

// Lenient: the incoming flag is kept and only cleared, by the coordinate alone; "zpNummer" and
// "radius" never fail, and a payload without "zpNummer" reads as -1.
void feuerHaltDatenFromJson(const QJsonObject &data, FeuerHaltDaten &feuerHaltDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    in.text(JsonKeys::VEREIN(), feuerHaltDaten.verein);
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, feuerHaltDaten.kenner);
    in.enumeration(JsonKeys::KATEGORIE(), feuerHaltKategorieMap, feuerHaltDaten.kategorie);
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), feuerHaltDaten.feuerkampfReferenz);
    if (in.optional(JsonKeys::ZPNUMMER()))
        in.plainInt(JsonKeys::ZPNUMMER(), feuerHaltDaten.zpNummer);
    else
        feuerHaltDaten.zpNummer = -1;
    in.record(JsonKeys::KOORDINATE(), feuerHaltDaten.koordinate, koordinatefromJson);
    in.plainInt(JsonKeys::RADIUS(), feuerHaltDaten.radius);
    in.boolean(JsonKeys::ENTLADENSCHUSS(), feuerHaltDaten.entladenSchuss);
}

void detail::write(Writer &out, const FeuerHaltDaten &feuerHaltDaten)
{
    out.number(JsonKeys::ZPNUMMER(), feuerHaltDaten.zpNummer);
    out.text(JsonKeys::VEREIN(), feuerHaltDaten.verein);
    out.number(JsonKeys::RADIUS(), feuerHaltDaten.radius);
    out.record(JsonKeys::KOORDINATE(), feuerHaltDaten.koordinate);
    out.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, feuerHaltDaten.kenner);
    out.enumeration(JsonKeys::KATEGORIE(), feuerHaltKategorieMap, feuerHaltDaten.kategorie);
    out.text(JsonKeys::FEUERKAMPFREFERENZ(), feuerHaltDaten.feuerkampfReferenz);
    out.boolean(JsonKeys::ENTLADENSCHUSS(), feuerHaltDaten.entladenSchuss);
}

void feuerHaltDatenToJson(QJsonObject &data, const FeuerHaltDaten &feuerHaltDaten)
{
    detail::fill(data, feuerHaltDaten);
}

// ---------------------------------------------------------------------------------------------------
// Telegram writers.

// The planning record has no record writer of the interface: only this telegram writes it, with its
// one fire command as an object where the target report carries an array under the same name.
void detail::write(Writer &out, const WirkfeldplanungData &wirkfeldplanungData)
{
    writeMission(out, wirkfeldplanungData, [&] {
        out.record(JsonKeys::FEUERKOMMANDO(), wirkfeldplanungData.feuerkommando);
        out.text(JsonKeys::FEUERKAMPFREFERENZ(), wirkfeldplanungData.feuerkampfReferenz);
    });
}

KORVUJSON_DEFINE_RECORD_TELEGRAM(ExUvraPlanning, wirkfeldplanungData);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerbereit, feuerkampfdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuern, feuerkampfdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExAbgefeuert, feuerkampfdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExVollzugsmeldung, feuerkampfdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(exNichtFeuern, feuerkampfdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExErkundungsergebnisse, erkundungsdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerkampf, zielmeldedaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerhalt, feuerHaltDaten);

} // namespace KorvuJson
