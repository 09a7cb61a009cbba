// Fire command of one unit, its rocket effectors with their impact points, and the effect duration.

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

using detail::Reader;

// The impact-point readers and writers serve the rocket effector; they are not exported, hosts reach
// impact points through the rocket effector only.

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

void detail::write(Writer &out, const Treffpunkt &treffpunkt)
{
    out.record(JsonKeys::KOORDINATE(), treffpunkt.koordinate);
    out.number(JsonKeys::ANZAHL(), treffpunkt.anzahl);
}

void trefferpunktToJson(QJsonObject &data, const Treffpunkt &treffpunkt)
{
    detail::fill(data, treffpunkt);
}

void trefferpunkteToJson(QJsonArray &data, const QList<Treffpunkt> &treffpunkte)
{
    detail::appendAll(data, treffpunkte);
}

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
void detail::write(Writer &out, const WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete)
{
    out.number(JsonKeys::WIRKZEIT(), wirkmittelFeuerkommandoRakete.wirkzeit);
    out.list(JsonKeys::TREFFPUNKTE(), wirkmittelFeuerkommandoRakete.treffpunkte);
    out.number(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommandoRakete.schussrichtung);
    out.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, wirkmittelFeuerkommandoRakete.kenner);
    out.text(JsonKeys::GPS(), ProjectDataManagement::toString(wirkmittelFeuerkommandoRakete.gps));
    out.number(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommandoRakete.gipfelhoehe);
    out.record(JsonKeys::GESCHOSS(), wirkmittelFeuerkommandoRakete.geschoss);
    out.number(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommandoRakete.flugzeit);
    out.number(JsonKeys::FALLWINKEL(), wirkmittelFeuerkommandoRakete.fallwinkel);
    out.text(JsonKeys::ANFLUG(), ProjectDataManagement::toString(wirkmittelFeuerkommandoRakete.anflug));
}

void wirkmittelFeuerkommandoRaketeToJson(
    QJsonObject &data, const WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete)
{
    detail::fill(data, wirkmittelFeuerkommandoRakete);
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

void detail::write(Writer &out, const Feuerkommando &feuerkommando)
{
    out.list(JsonKeys::WIRKMITTELRAKETE(), feuerkommando.wirkmittelRakete);
    out.list(JsonKeys::WIRKMITTEL(), feuerkommando.wirkmittel);
    out.text(JsonKeys::VEREIN(), feuerkommando.verein);
    out.enumeration(JsonKeys::TYP(), waffensystemtypMap, feuerkommando.typ);
}

void feuerkommandoToJson(QJsonObject &data, const Feuerkommando &feuerkommando)
{
    detail::fill(data, feuerkommando);
}

void feuerkommandosToJson(QJsonArray &data, const QList<Feuerkommando> &feuerkommandos)
{
    detail::appendAll(data, feuerkommandos);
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
