// Tube effector: its munition, trajectory points and dispersion.

#include "reading_p.h"

namespace KorvuJson {

using detail::Reader;

void feuerkommandoGeschosseFromJson(const QJsonObject &data, FeuerkommandoGeschosse &feuerkommandoGeschosse, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // "ladung" and "ladungsNummer" are not required, and what they hold never decides the verdict.
    if (!in.require({JsonKeys::GESCHOSSSORTE(), JsonKeys::ZUENDER(), JsonKeys::ZUENDERFUNKTION(),
            JsonKeys::ZUENDER_ZEIT(), JsonKeys::ANZAHL(), JsonKeys::INTERVALL()}))
        return;
    in.text(JsonKeys::GESCHOSSSORTE(), feuerkommandoGeschosse.geschosssorte);
    in.text(JsonKeys::LADUNG(), feuerkommandoGeschosse.ladung);
    in.plainInt(JsonKeys::LADUNGSNUMMER(), feuerkommandoGeschosse.ladungsNummer);
    in.text(JsonKeys::ZUENDER(), feuerkommandoGeschosse.zuender);
    in.text(JsonKeys::ZUENDERFUNKTION(), feuerkommandoGeschosse.zuenderFunktion);
    in.real(JsonKeys::ZUENDER_ZEIT(), feuerkommandoGeschosse.zuenderZeit);
    in.rounded(JsonKeys::ANZAHL(), feuerkommandoGeschosse.anzahl);
    // The interval travels as a whole number although the field is a double.
    in.rounded(JsonKeys::INTERVALL(), feuerkommandoGeschosse.intervall);
}

void feuerkommandoGeschosseToJson(QJsonObject &data, const FeuerkommandoGeschosse &feuerkommandoGeschosse)
{
    data.insert(JsonKeys::GESCHOSSSORTE(), feuerkommandoGeschosse.geschosssorte);
    data.insert(JsonKeys::LADUNG(), feuerkommandoGeschosse.ladung);
    data.insert(JsonKeys::LADUNGSNUMMER(), feuerkommandoGeschosse.ladungsNummer);
    data.insert(JsonKeys::ZUENDER(), feuerkommandoGeschosse.zuender);
    data.insert(JsonKeys::ZUENDERFUNKTION(), feuerkommandoGeschosse.zuenderFunktion);
    data.insert(JsonKeys::ZUENDER_ZEIT(), feuerkommandoGeschosse.zuenderZeit);
    data.insert(JsonKeys::ANZAHL(), feuerkommandoGeschosse.anzahl);
    data.insert(JsonKeys::INTERVALL(), feuerkommandoGeschosse.intervall);
}

void flugbahnpunktFromJson(const QJsonObject &data, Flugbahnpunkt &flugbahnpunkt, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::ZEIT(), JsonKeys::X_RELATIV(), JsonKeys::Y_RELATIV(), JsonKeys::Z_RELATIV()}))
        return;
    in.real(JsonKeys::ZEIT(), flugbahnpunkt.zeit);
    in.real(JsonKeys::X_RELATIV(), flugbahnpunkt.xRelativ);
    in.real(JsonKeys::Y_RELATIV(), flugbahnpunkt.yRelativ);
    in.real(JsonKeys::Z_RELATIV(), flugbahnpunkt.zRelativ);
}

void flugbahnpunktToJson(QJsonObject &data, const Flugbahnpunkt &flugbahnpunkt)
{
    data.insert(JsonKeys::ZEIT(), flugbahnpunkt.zeit);
    data.insert(JsonKeys::X_RELATIV(), flugbahnpunkt.xRelativ);
    data.insert(JsonKeys::Y_RELATIV(), flugbahnpunkt.yRelativ);
    data.insert(JsonKeys::Z_RELATIV(), flugbahnpunkt.zRelativ);
}

// The caller's flag keeps every item's failure, so a bad point before a good one still shows.
void flugbahnpunkteFromJson(const QJsonArray &data, QList<Flugbahnpunkt> &flugbahnpunkte, bool &bOk)
{
    detail::readList(data, flugbahnpunkte, flugbahnpunktFromJson, bOk);
}

void flugbahnpunkteToJson(QJsonArray &data, const QList<Flugbahnpunkt> &flugbahnpunkte)
{
    detail::appendList(data, flugbahnpunkte, flugbahnpunktToJson);
}

void streuungsdatenFromJson(const QJsonObject &data, Streuungsdaten &streuungsdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::LAENGS_STREUUNG(), JsonKeys::SEITEN_STREUUNG(), JsonKeys::LAENGS_STREUUNG_H(),
            JsonKeys::SEITEN_STREUUNG_H()}))
        return;
    in.real(JsonKeys::LAENGS_STREUUNG(), streuungsdaten.laengsstreuung);
    in.real(JsonKeys::SEITEN_STREUUNG(), streuungsdaten.seitenstreuung);
    in.real(JsonKeys::LAENGS_STREUUNG_H(), streuungsdaten.laengsstreuungH);
    in.real(JsonKeys::SEITEN_STREUUNG_H(), streuungsdaten.seitenstreuungH);
}

void streuungsdatenToJson(QJsonObject &data, const Streuungsdaten &streuungsdaten)
{
    data.insert(JsonKeys::LAENGS_STREUUNG(), streuungsdaten.laengsstreuung);
    data.insert(JsonKeys::SEITEN_STREUUNG(), streuungsdaten.seitenstreuung);
    data.insert(JsonKeys::LAENGS_STREUUNG_H(), streuungsdaten.laengsstreuungH);
    data.insert(JsonKeys::SEITEN_STREUUNG_H(), streuungsdaten.seitenstreuungH);
}

// Every member counts towards the verdict: a bad point of impact, munition or trajectory point is as
// much a failure as a bad dispersion, whichever of them is read last.
void wirkmittelFeuerkommandoFromJson(
    const QJsonObject &data, WirkmittelFeuerkommando &wirkmittelFeuerkommando, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::KENNER(), JsonKeys::AUFTREFFPUNKT(), JsonKeys::FLUGZEIT(), JsonKeys::GIPFELHOEHE(),
            JsonKeys::SCHUSSRICHTUNG(), JsonKeys::GESCHOSS(), JsonKeys::FLUGBAHNPUNKT(), JsonKeys::STREUUNG()}))
        return;
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, wirkmittelFeuerkommando.kenner);
    in.record(JsonKeys::AUFTREFFPUNKT(), wirkmittelFeuerkommando.auftreffpunkt, koordinateMitHoeheFromJson);
    in.real(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommando.flugzeit);
    in.rounded(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommando.gipfelhoehe);
    in.real(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommando.schussrichtung);
    in.record(JsonKeys::GESCHOSS(), wirkmittelFeuerkommando.geschoss, feuerkommandoGeschosseFromJson);
    in.list(JsonKeys::FLUGBAHNPUNKT(), wirkmittelFeuerkommando.flugbahnpunkt, flugbahnpunktFromJson);
    in.record(JsonKeys::STREUUNG(), wirkmittelFeuerkommando.streuung, streuungsdatenFromJson);
}

void wirkmittelFeuerkommandoToJson(QJsonObject &data, const WirkmittelFeuerkommando &wirkmittelFeuerkommando)
{
    data.insert(JsonKeys::KENNER(), detail::enumText(waffensystemkennerMap, wirkmittelFeuerkommando.kenner));
    data.insert(
        JsonKeys::AUFTREFFPUNKT(), detail::written(wirkmittelFeuerkommando.auftreffpunkt, koordinateMitHoeheToJson));
    data.insert(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommando.flugzeit);
    data.insert(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommando.gipfelhoehe);
    data.insert(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommando.schussrichtung);
    data.insert(JsonKeys::GESCHOSS(), detail::written(wirkmittelFeuerkommando.geschoss, feuerkommandoGeschosseToJson));
    data.insert(
        JsonKeys::FLUGBAHNPUNKT(), detail::writtenList(wirkmittelFeuerkommando.flugbahnpunkt, flugbahnpunktToJson));
    data.insert(JsonKeys::STREUUNG(), detail::written(wirkmittelFeuerkommando.streuung, streuungsdatenToJson));
}

} // namespace KorvuJson
