// Trajectory calculation: the request, the result and their projectiles.

#include "telegrams.h"

#include "reading_p.h"

namespace KorvuJson {

// Never sets the flag true, only clears it. When its three required members are present it reads the
// texts whatever the flag held on entry, so a failure elsewhere in a request never costs the projectile.
void flugbahnberechnungGeschosseFromJson(
    const QJsonObject &data, FlugbahnberechnungGeschosse &flugbahnberechnungGeschosse, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    if (!in.require({JsonKeys::GESCHOSSSORTE(), JsonKeys::ZUENDER(), JsonKeys::ZUENDERFUNKTION()}))
        return;
    in.text(JsonKeys::GESCHOSSSORTE(), flugbahnberechnungGeschosse.geschosssorte);
    in.text(JsonKeys::LADUNG(), flugbahnberechnungGeschosse.ladung);
    in.text(JsonKeys::ZUENDER(), flugbahnberechnungGeschosse.zuender);
    in.text(JsonKeys::ZUENDERFUNKTION(), flugbahnberechnungGeschosse.zuenderFunktion);
}

void FlugbahnberechnungGeschosseToJson(
    QJsonObject &data, const FlugbahnberechnungGeschosse &flugbahnberechnungGeschosse)
{
    data.insert(JsonKeys::GESCHOSSSORTE(), flugbahnberechnungGeschosse.geschosssorte);
    data.insert(JsonKeys::LADUNG(), flugbahnberechnungGeschosse.ladung);
    data.insert(JsonKeys::ZUENDER(), flugbahnberechnungGeschosse.zuender);
    data.insert(JsonKeys::ZUENDERFUNKTION(), flugbahnberechnungGeschosse.zuenderFunktion);
}

// An absent fuze time reads as -1.0, so that a host can tell it from a fuze time of 0.
void FlugbahndatenGeschosseFromJson(const QJsonObject &data, FlugbahndatenGeschosse &flugbahndatenGeschosse, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.text(JsonKeys::GESCHOSSSORTE(), flugbahndatenGeschosse.geschosssorte);
    in.text(JsonKeys::LADUNG(), flugbahndatenGeschosse.ladung);
    in.rounded(JsonKeys::LADUNGSNUMMER(), flugbahndatenGeschosse.ladungsNummer);
    in.text(JsonKeys::ZUENDER(), flugbahndatenGeschosse.zuender);
    in.text(JsonKeys::ZUENDERFUNKTION(), flugbahndatenGeschosse.zuenderFunktion);
    if (in.optional(JsonKeys::ZUENDER_ZEIT()))
        in.real(JsonKeys::ZUENDER_ZEIT(), flugbahndatenGeschosse.zuenderZeit);
    else
        flugbahndatenGeschosse.zuenderZeit = -1.0;
}

void FlugbahndatenGeschosseToJson(QJsonObject &data, const FlugbahndatenGeschosse &flugbahndatenGeschosse)
{
    data.insert(JsonKeys::GESCHOSSSORTE(), flugbahndatenGeschosse.geschosssorte);
    data.insert(JsonKeys::LADUNG(), flugbahndatenGeschosse.ladung);
    data.insert(JsonKeys::LADUNGSNUMMER(), flugbahndatenGeschosse.ladungsNummer);
    data.insert(JsonKeys::ZUENDER(), flugbahndatenGeschosse.zuender);
    data.insert(JsonKeys::ZUENDERFUNKTION(), flugbahndatenGeschosse.zuenderFunktion);
    data.insert(JsonKeys::ZUENDER_ZEIT(), flugbahndatenGeschosse.zuenderZeit);
}

// Every position is judged, the first included, and a failed target coordinate does not stop the
// projectile from being read: its verdict simply joins the others.
void exFlugbahnberechnungDatenFromJson(const QJsonObject &data, FlugBerechnungsDaten &flugBerechnungsDaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Strict);
    if (!in.require({JsonKeys::STANDORT(), JsonKeys::ZIELKOORDINATE(), JsonKeys::WAFFENSYSTEM(), JsonKeys::GESCHOSS(),
            JsonKeys::SPRENGHOEHE(), JsonKeys::WINKELGRUPPE()}))
        return;
    in.record(JsonKeys::STANDORT(), flugBerechnungsDaten.standort, koordinateMitHoeheFromJson);
    in.record(JsonKeys::ZIELKOORDINATE(), flugBerechnungsDaten.zielkoordinate, koordinateMitHoeheFromJson);
    in.enumeration(JsonKeys::WAFFENSYSTEM(), waffensystemtypMap, flugBerechnungsDaten.waffensystem);
    in.record(JsonKeys::GESCHOSS(), flugBerechnungsDaten.geschoss, flugbahnberechnungGeschosseFromJson);
    in.rounded(JsonKeys::SPRENGHOEHE(), flugBerechnungsDaten.sprenghoehe);
    in.enumeration(JsonKeys::WINKELGRUPPE(), winkelgruppeMap, flugBerechnungsDaten.winkelgruppe);
}

void exFlugbahnberechnungDatenToJson(QJsonObject &data, const FlugBerechnungsDaten &flugBerechnungsDaten)
{
    data.insert(JsonKeys::STANDORT(), detail::written(flugBerechnungsDaten.standort, koordinateMitHoeheToJson));
    data.insert(
        JsonKeys::ZIELKOORDINATE(), detail::written(flugBerechnungsDaten.zielkoordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::WAFFENSYSTEM(), detail::enumText(waffensystemtypMap, flugBerechnungsDaten.waffensystem));
    data.insert(
        JsonKeys::GESCHOSS(), detail::written(flugBerechnungsDaten.geschoss, FlugbahnberechnungGeschosseToJson));
    data.insert(JsonKeys::SPRENGHOEHE(), flugBerechnungsDaten.sprenghoehe);
    data.insert(JsonKeys::WINKELGRUPPE(), detail::enumText(winkelgruppeMap, flugBerechnungsDaten.winkelgruppe));
}

// A result whose code reports a failure carries no usable flight data: only the code is taken and the
// flag stays as it came. Otherwise every member counts, and the incoming flag is kept, never reset by
// the position, point or dispersion read. Flight time and firing direction are truncated, apex height
// and angle of fall rounded: that is how the two pairs travel.
void flugbahndatenFromJson(const QJsonObject &data, Flugbahndaten &flugbahndaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.enumeration(JsonKeys::FEHLERCODE(), FehlercodeMap, flugbahndaten.fehlercode);
    if (flugbahndaten.fehlercode != FlugbahnberechnungFehlercode::Ok)
        return;
    in.record(JsonKeys::ZIELKOORDINATE(), flugbahndaten.zielkoordinate, koordinateMitHoeheFromJson);
    in.enumeration(JsonKeys::TYP(), waffensystemtypMap, flugbahndaten.waffensystem);
    in.truncated(JsonKeys::FLUGZEIT(), flugbahndaten.flugzeit);
    in.rounded(JsonKeys::GIPFELHOEHE(), flugbahndaten.gipfelhoehe);
    in.truncated(JsonKeys::SCHUSSRICHTUNG(), flugbahndaten.schussrichtung);
    in.rounded(JsonKeys::FALLWINKEL(), flugbahndaten.fallwinkel);
    in.list(JsonKeys::FLUGBAHNPUNKT(), flugbahndaten.flugbahnpunkt, flugbahnpunktFromJson);
    if (in.optional(JsonKeys::STREUUNG()))
        in.record(JsonKeys::STREUUNG(), flugbahndaten.streuung, streuungsdatenFromJson);
    else
        flugbahndaten.streuung = Streuungsdaten {};
    in.record(JsonKeys::GESCHOSS(), flugbahndaten.geschoss, FlugbahndatenGeschosseFromJson);
}

void flugbahndatenToJson(QJsonObject &data, const Flugbahndaten &flugbahndaten)
{
    data.insert(JsonKeys::FEHLERCODE(), detail::enumText(FehlercodeMap, flugbahndaten.fehlercode));
    data.insert(JsonKeys::ZIELKOORDINATE(), detail::written(flugbahndaten.zielkoordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::TYP(), detail::enumText(waffensystemtypMap, flugbahndaten.waffensystem));
    data.insert(JsonKeys::FLUGZEIT(), flugbahndaten.flugzeit);
    data.insert(JsonKeys::GIPFELHOEHE(), flugbahndaten.gipfelhoehe);
    data.insert(JsonKeys::SCHUSSRICHTUNG(), flugbahndaten.schussrichtung);
    data.insert(JsonKeys::FALLWINKEL(), flugbahndaten.fallwinkel);
    data.insert(JsonKeys::FLUGBAHNPUNKT(), detail::writtenList(flugbahndaten.flugbahnpunkt, flugbahnpunktToJson));
    data.insert(JsonKeys::STREUUNG(), detail::written(flugbahndaten.streuung, streuungsdatenToJson));
    data.insert(JsonKeys::GESCHOSS(), detail::written(flugbahndaten.geschoss, FlugbahndatenGeschosseToJson));
}

KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFlugbahnberechnung, flugbahnberechnungDaten, exFlugbahnberechnungDatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFlugbahndaten, flugbahndaten, flugbahndatenToJson)

} // namespace KorvuJson
