// Fire missions: planning, target report, progress, reconnaissance results and cease fire.

#include "reading_p.h"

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

template <typename Mission>
void writeMission(QJsonObject &data, const Mission &mission)
{
    data.insert(JsonKeys::ZIELDATEN(), detail::written(mission.zieldaten, zieldatenToJson));
    data.insert(JsonKeys::ABFEUERUNGSART(), detail::enumText(AbfeuerungsartMap, mission.abfeuerungsArt));
    data.insert(JsonKeys::FORDERUNG(), detail::enumText(ForderungMap, mission.forderung));
    data.insert(JsonKeys::DAUER(), mission.dauer);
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

void feuerkampfdatenToJson(QJsonObject &data, const Feuerkampfdaten &feuerkampfdaten)
{
    data.insert(JsonKeys::FEUERKAMPFREFERENZ(), feuerkampfdaten.feuerkampfReferenz);
    data.insert(JsonKeys::VEREIN(), feuerkampfdaten.verein);
    data.insert(JsonKeys::KENNER(), detail::enumText(waffensystemkennerMap, feuerkampfdaten.kenner));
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

void erkundungsdatenToJson(QJsonObject &data, const Erkundungsdaten &erkundungsdaten)
{
    data.insert(JsonKeys::FEUERKOMMANDO(), detail::written(erkundungsdaten.einheit, erkundungseinheitToJson));
    data.insert(JsonKeys::KOORDINATE(), detail::written(erkundungsdaten.ladeplatz, koordinateMitHoeheToJson));
    data.insert(JsonKeys::STELLUNGEN(), detail::written(erkundungsdaten.stellungen, erkundungsstellungenToJson));
}

// Lenient. The fire commands travel as an array under the singular name "feuerkommando".
void zielmeldedatenFromJson(const QJsonObject &data, Zielmeldedaten &zielmeldedaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    readMission(in, zielmeldedaten);
    in.list(JsonKeys::FEUERKOMMANDO(), zielmeldedaten.feuerkommandos, feuerkommandoFromJson);
}

void zielmeldedatenToJson(QJsonObject &data, const Zielmeldedaten &zielmeldedaten)
{
    writeMission(data, zielmeldedaten);
    QJsonArray feuerkommandos;
    feuerkommandosToJson(feuerkommandos, zielmeldedaten.feuerkommandos);
    data.insert(JsonKeys::FEUERKOMMANDO(), feuerkommandos);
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

void feuerHaltDatenToJson(QJsonObject &data, const FeuerHaltDaten &feuerHaltDaten)
{
    data.insert(JsonKeys::VEREIN(), feuerHaltDaten.verein);
    data.insert(JsonKeys::KENNER(), detail::enumText(waffensystemkennerMap, feuerHaltDaten.kenner));
    data.insert(JsonKeys::KATEGORIE(), detail::enumText(feuerHaltKategorieMap, feuerHaltDaten.kategorie));
    data.insert(JsonKeys::FEUERKAMPFREFERENZ(), feuerHaltDaten.feuerkampfReferenz);
    data.insert(JsonKeys::ZPNUMMER(), feuerHaltDaten.zpNummer);
    data.insert(JsonKeys::KOORDINATE(), detail::written(feuerHaltDaten.koordinate, koordinateToJson));
    data.insert(JsonKeys::RADIUS(), feuerHaltDaten.radius);
    data.insert(JsonKeys::ENTLADENSCHUSS(), feuerHaltDaten.entladenSchuss);
}

// ---------------------------------------------------------------------------------------------------
// Telegram writers.

// The planning record has no record writer of its own: this telegram writes it, with its one fire
// command as an object where the target report carries an array under the same name.
template <>
QJsonObject ExUvraPlanning::toJsonInternal<ExUvraPlanning>()
{
    QJsonObject payload;
    payload.insert(JsonKeys::FEUERKAMPFREFERENZ(), wirkfeldplanungData.feuerkampfReferenz);
    writeMission(payload, wirkfeldplanungData);
    payload.insert(JsonKeys::FEUERKOMMANDO(), detail::written(wirkfeldplanungData.feuerkommando, feuerkommandoToJson));
    return detail::withPayload(EXTelegramBase::toJsonInternal<EXTelegramBase>(), payload);
}

QJsonObject ExUvraPlanning::toJson()
{
    return toJsonInternal<ExUvraPlanning>();
}

KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerbereit, feuerkampfdaten, feuerkampfdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuern, feuerkampfdaten, feuerkampfdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExAbgefeuert, feuerkampfdaten, feuerkampfdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExVollzugsmeldung, feuerkampfdaten, feuerkampfdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(exNichtFeuern, feuerkampfdaten, feuerkampfdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExErkundungsergebnisse, erkundungsdaten, erkundungsdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerkampf, zielmeldedaten, zielmeldedatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerhalt, feuerHaltDaten, feuerHaltDatenToJson)

} // namespace KorvuJson
