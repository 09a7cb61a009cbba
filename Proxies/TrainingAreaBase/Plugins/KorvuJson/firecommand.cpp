// Fire command of one unit, its rocket effectors with their impact points, and the effect duration.

#include "reading_p.h"

namespace KorvuJson {

using detail::Reader;

namespace {

// The impact-point functions serve the rocket effector only; hosts never see them.

void treffpunktfromJson(const QJsonObject &data, Treffpunkt &treffpunkt, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    in.record(JsonKeys::KOORDINATE(), treffpunkt.koordinate, koordinateMitHoeheFromJson);
    in.rounded(JsonKeys::ANZAHL(), treffpunkt.anzahl);
}

void treffpunktefromJson(const QJsonArray &data, QList<Treffpunkt> &treffpunkte, bool &bOk)
{
    detail::readList(data, treffpunkte, treffpunktfromJson, bOk);
}

void trefferpunktToJson(QJsonObject &data, const Treffpunkt &treffpunkt)
{
    data.insert(JsonKeys::KOORDINATE(), detail::written(treffpunkt.koordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::ANZAHL(), treffpunkt.anzahl);
}

void trefferpunkteToJson(QJsonArray &data, const QList<Treffpunkt> &treffpunkte)
{
    detail::appendList(data, treffpunkte, trefferpunktToJson);
}

} // namespace

// Every member counts towards the verdict, also those read before the munition.
void wirkmittelFeuerkommandoRaketeFromJson(
    const QJsonObject &data, WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, wirkmittelFeuerkommandoRakete.kenner);
    treffpunktefromJson(data.value(JsonKeys::TREFFPUNKTE()).toArray(), wirkmittelFeuerkommandoRakete.treffpunkte, bOk);
    in.real(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommandoRakete.flugzeit);
    in.rounded(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommandoRakete.gipfelhoehe);
    in.real(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommandoRakete.schussrichtung);
    in.rounded(JsonKeys::FALLWINKEL(), wirkmittelFeuerkommandoRakete.fallwinkel);
    in.enumeration(JsonKeys::ANFLUG(), TrajectoryRocketMap, wirkmittelFeuerkommandoRakete.anflug);
    in.record(JsonKeys::GESCHOSS(), wirkmittelFeuerkommandoRakete.geschoss, feuerkommandoGeschosseFromJson);
    in.enumeration(JsonKeys::GPS(), GpsFrequencyMap, wirkmittelFeuerkommandoRakete.gps);
    in.rounded(JsonKeys::WIRKZEIT(), wirkmittelFeuerkommandoRakete.wirkzeit);
}

// "anflug" and "gps" go through the project's text functions, not the maps: a value outside the
// enumeration is written as "Unknown", which reads back as the enumerator with value 0.
void wirkmittelFeuerkommandoRaketeToJson(
    QJsonObject &data, const WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete)
{
    data.insert(JsonKeys::KENNER(), detail::enumText(waffensystemkennerMap, wirkmittelFeuerkommandoRakete.kenner));
    QJsonArray treffpunkte;
    trefferpunkteToJson(treffpunkte, wirkmittelFeuerkommandoRakete.treffpunkte);
    data.insert(JsonKeys::TREFFPUNKTE(), treffpunkte);
    data.insert(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommandoRakete.flugzeit);
    data.insert(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommandoRakete.gipfelhoehe);
    data.insert(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommandoRakete.schussrichtung);
    data.insert(JsonKeys::FALLWINKEL(), wirkmittelFeuerkommandoRakete.fallwinkel);
    data.insert(JsonKeys::ANFLUG(), ProjectDataManagement::toString(wirkmittelFeuerkommandoRakete.anflug));
    data.insert(
        JsonKeys::GESCHOSS(), detail::written(wirkmittelFeuerkommandoRakete.geschoss, feuerkommandoGeschosseToJson));
    data.insert(JsonKeys::GPS(), ProjectDataManagement::toString(wirkmittelFeuerkommandoRakete.gps));
    data.insert(JsonKeys::WIRKZEIT(), wirkmittelFeuerkommandoRakete.wirkzeit);
}

// Lenient: the caller's flag is only ever cleared, by any effector item that fails, not just the last.
void feuerkommandoFromJson(const QJsonObject &data, Feuerkommando &feuerkommando, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    in.text(JsonKeys::VEREIN(), feuerkommando.verein);
    in.enumeration(JsonKeys::TYP(), waffensystemtypMap, feuerkommando.typ);
    if (in.optional(JsonKeys::WIRKMITTEL()))
        in.list(JsonKeys::WIRKMITTEL(), feuerkommando.wirkmittel, wirkmittelFeuerkommandoFromJson);
    if (in.optional(JsonKeys::WIRKMITTELRAKETE()))
        in.list(JsonKeys::WIRKMITTELRAKETE(), feuerkommando.wirkmittelRakete, wirkmittelFeuerkommandoRaketeFromJson);
}

void feuerkommandoToJson(QJsonObject &data, const Feuerkommando &feuerkommando)
{
    data.insert(JsonKeys::VEREIN(), feuerkommando.verein);
    data.insert(JsonKeys::TYP(), detail::enumText(waffensystemtypMap, feuerkommando.typ));
    data.insert(JsonKeys::WIRKMITTEL(), detail::writtenList(feuerkommando.wirkmittel, wirkmittelFeuerkommandoToJson));
    data.insert(JsonKeys::WIRKMITTELRAKETE(),
        detail::writtenList(feuerkommando.wirkmittelRakete, wirkmittelFeuerkommandoRaketeToJson));
}

void feuerkommandosToJson(QJsonArray &data, const QList<Feuerkommando> &feuerkommandos)
{
    detail::appendList(data, feuerkommandos, feuerkommandoToJson);
}

// Codes 1 to 6 double the duration from 3 to 96 hours; any other code, a missing or non-numeric
// "wirkzeit" and one beyond the int range (all of which read as 0) give the 3 hours of code 1.
int getFeuerkommandoRaketeEffectDurationMsec(const QJsonObject &data)
{
    static constexpr int hour = 60 * 60 * 1000;
    static constexpr int durations[] = {3 * hour, 6 * hour, 12 * hour, 24 * hour, 48 * hour, 96 * hour};
    bool ignored = true;
    const int code = detail::toInteger(data.value(JsonKeys::WIRKZEIT()), ignored);
    if (code < 1 || code > 6)
        return durations[0];
    return durations[code - 1];
}

} // namespace KorvuJson
