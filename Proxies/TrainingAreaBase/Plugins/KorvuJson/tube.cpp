// Tube effector: its munition, trajectory points and dispersion.

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

using detail::Reader;

// Converts a tube weapon's fire command and its parts (munition, trajectory points, dispersion)
// between JSON objects and structs. Each object reader first requires its mandatory keys and
// leaves early if that check fails, then copies member by member, with one flag carrying the
// verdict through the nested reads. In the other direction the ToJson functions hand over to
// detail::fill, and a detail::write overload for each type names the members. The fire command
// sits on top and reuses the readers of the smaller records, so a change to one of those changes
// what a whole command accepts. The trajectory point and dispersion readers also serve the
// trajectory result.
void feuerkommandoGeschosseFromJson(const QJsonObject &data, FeuerkommandoGeschosse &feuerkommandoGeschosse, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // "ladung" and "ladungsNummer" are not required, and what they hold never decides the verdict.
    if (!in.require({JsonKeys::GESCHOSSSORTE(), JsonKeys::ZUENDER(), JsonKeys::ZUENDERFUNKTION(),
            JsonKeys::ZUENDER_ZEIT(), JsonKeys::ANZAHL(), JsonKeys::INTERVALL()}))
        return;
    // Nothing is assigned before the required keys are known to be there, so an early return
    // leaves the caller's struct as it was.
    in.text(JsonKeys::GESCHOSSSORTE(), feuerkommandoGeschosse.geschosssorte);
    in.text(JsonKeys::LADUNG(), feuerkommandoGeschosse.ladung);
    // Read as a plain integer, unlike the same key in FlugbahndatenGeschosseFromJson, which is
    // rounded. The two readers are not interchangeable.
    in.plainInt(JsonKeys::LADUNGSNUMMER(), feuerkommandoGeschosse.ladungsNummer);
    in.text(JsonKeys::ZUENDER(), feuerkommandoGeschosse.zuender);
    in.text(JsonKeys::ZUENDERFUNKTION(), feuerkommandoGeschosse.zuenderFunktion);
    // The fuze time is mandatory here, so there is no -1.0 fallback as in
    // FlugbahndatenGeschosseFromJson.
    in.real(JsonKeys::ZUENDER_ZEIT(), feuerkommandoGeschosse.zuenderZeit);
    in.rounded(JsonKeys::ANZAHL(), feuerkommandoGeschosse.anzahl);
    // The interval travels as a whole number although the field is a double.
    in.rounded(JsonKeys::INTERVALL(), feuerkommandoGeschosse.intervall);
}

void detail::write(Writer &out, const FeuerkommandoGeschosse &feuerkommandoGeschosse)
{
    // A QJsonObject keeps its keys sorted, so the order of these calls does not show in the
    // finished object.
    out.number(JsonKeys::ZUENDER_ZEIT(), feuerkommandoGeschosse.zuenderZeit);
    out.text(JsonKeys::ZUENDERFUNKTION(), feuerkommandoGeschosse.zuenderFunktion);
    out.text(JsonKeys::ZUENDER(), feuerkommandoGeschosse.zuender);
    out.number(JsonKeys::LADUNGSNUMMER(), feuerkommandoGeschosse.ladungsNummer);
    out.text(JsonKeys::LADUNG(), feuerkommandoGeschosse.ladung);
    out.number(JsonKeys::INTERVALL(), feuerkommandoGeschosse.intervall);
    out.text(JsonKeys::GESCHOSSSORTE(), feuerkommandoGeschosse.geschosssorte);
    out.number(JsonKeys::ANZAHL(), feuerkommandoGeschosse.anzahl);
}

void feuerkommandoGeschosseToJson(QJsonObject &data, const FeuerkommandoGeschosse &feuerkommandoGeschosse)
{
    detail::fill(data, feuerkommandoGeschosse);
}

void flugbahnpunktFromJson(const QJsonObject &data, Flugbahnpunkt &flugbahnpunkt, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // All four values are needed: a point with a time but no z, for example, returns here with
    // none of its fields touched.
    if (!in.require({JsonKeys::ZEIT(), JsonKeys::X_RELATIV(), JsonKeys::Y_RELATIV(), JsonKeys::Z_RELATIV()}))
        return;
    in.real(JsonKeys::ZEIT(), flugbahnpunkt.zeit);
    in.real(JsonKeys::X_RELATIV(), flugbahnpunkt.xRelativ);
    in.real(JsonKeys::Y_RELATIV(), flugbahnpunkt.yRelativ);
    in.real(JsonKeys::Z_RELATIV(), flugbahnpunkt.zRelativ);
}

// Written from this table, so that a long list of points can be built from a prototype object.
const detail::DoubleMember<Flugbahnpunkt> detail::Doubles<Flugbahnpunkt>::members[4] = {
    {JsonKeys::ZEIT, &Flugbahnpunkt::zeit},
    {JsonKeys::Z_RELATIV, &Flugbahnpunkt::zRelativ},
    {JsonKeys::Y_RELATIV, &Flugbahnpunkt::yRelativ},
    {JsonKeys::X_RELATIV, &Flugbahnpunkt::xRelativ},
};

void detail::write(Writer &out, const Flugbahnpunkt &flugbahnpunkt)
{
    // Takes keys and fields from the member table above. A further double in the point needs an
    // entry there, a larger array size and its own line in flugbahnpunktFromJson.
    out.numbers(flugbahnpunkt);
}

void flugbahnpunktToJson(QJsonObject &data, const Flugbahnpunkt &flugbahnpunkt)
{
    detail::fill(data, flugbahnpunkt);
}

// The caller's flag keeps every item's failure, so a bad point before a good one still shows.
void flugbahnpunkteFromJson(const QJsonArray &data, QList<Flugbahnpunkt> &flugbahnpunkte, bool &bOk)
{
    // Uses the same point reader as the lists inside a fire command or trajectory result, so a
    // bare array is held to the same rules.
    detail::readList(data, flugbahnpunkte, flugbahnpunktFromJson, bOk);
}

void flugbahnpunkteToJson(QJsonArray &data, const QList<Flugbahnpunkt> &flugbahnpunkte)
{
    detail::appendAll(data, flugbahnpunkte);
}

void streuungsdatenFromJson(const QJsonObject &data, Streuungsdaten &streuungsdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // A trajectory result may omit the dispersion object altogether, but once the object is
    // present all four values are required. With only three of them, no field is assigned.
    if (!in.require({JsonKeys::LAENGS_STREUUNG(), JsonKeys::SEITEN_STREUUNG(), JsonKeys::LAENGS_STREUUNG_H(),
            JsonKeys::SEITEN_STREUUNG_H()}))
        return;
    in.real(JsonKeys::LAENGS_STREUUNG(), streuungsdaten.laengsstreuung);
    in.real(JsonKeys::SEITEN_STREUUNG(), streuungsdaten.seitenstreuung);
    in.real(JsonKeys::LAENGS_STREUUNG_H(), streuungsdaten.laengsstreuungH);
    in.real(JsonKeys::SEITEN_STREUUNG_H(), streuungsdaten.seitenstreuungH);
}

void detail::write(Writer &out, const Streuungsdaten &streuungsdaten)
{
    out.number(JsonKeys::SEITEN_STREUUNG_H(), streuungsdaten.seitenstreuungH);
    out.number(JsonKeys::SEITEN_STREUUNG(), streuungsdaten.seitenstreuung);
    out.number(JsonKeys::LAENGS_STREUUNG_H(), streuungsdaten.laengsstreuungH);
    out.number(JsonKeys::LAENGS_STREUUNG(), streuungsdaten.laengsstreuung);
}

void streuungsdatenToJson(QJsonObject &data, const Streuungsdaten &streuungsdaten)
{
    detail::fill(data, streuungsdaten);
}

// Every member counts towards the verdict: a bad point of impact, munition or trajectory point is as
// much a failure as a bad dispersion, whichever of them is read last.
void wirkmittelFeuerkommandoFromJson(
    const QJsonObject &data, WirkmittelFeuerkommando &wirkmittelFeuerkommando, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // Checks only the outer keys. A munition object lacking its count passes here and is caught
    // later, inside feuerkommandoGeschosseFromJson.
    if (!in.require({JsonKeys::KENNER(), JsonKeys::AUFTREFFPUNKT(), JsonKeys::FLUGZEIT(), JsonKeys::GIPFELHOEHE(),
            JsonKeys::SCHUSSRICHTUNG(), JsonKeys::GESCHOSS(), JsonKeys::FLUGBAHNPUNKT(), JsonKeys::STREUUNG()}))
        return;
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, wirkmittelFeuerkommando.kenner);
    in.record(JsonKeys::AUFTREFFPUNKT(), wirkmittelFeuerkommando.auftreffpunkt, koordinateMitHoeheFromJson);
    // Flight time and firing direction keep their fraction here, while flugbahndatenFromJson
    // truncates both: 12.7 stays 12.7 in a fire command but becomes 12 in a trajectory result.
    in.real(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommando.flugzeit);
    // The apex height is rounded, as in the trajectory result, so 149.6 is taken as 150.
    in.rounded(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommando.gipfelhoehe);
    in.real(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommando.schussrichtung);
    in.record(JsonKeys::GESCHOSS(), wirkmittelFeuerkommando.geschoss, feuerkommandoGeschosseFromJson);
    in.list(JsonKeys::FLUGBAHNPUNKT(), wirkmittelFeuerkommando.flugbahnpunkt, flugbahnpunktFromJson);
    in.record(JsonKeys::STREUUNG(), wirkmittelFeuerkommando.streuung, streuungsdatenFromJson);
}

void detail::write(Writer &out, const WirkmittelFeuerkommando &wirkmittelFeuerkommando)
{
    out.record(JsonKeys::STREUUNG(), wirkmittelFeuerkommando.streuung);
    out.number(JsonKeys::SCHUSSRICHTUNG(), wirkmittelFeuerkommando.schussrichtung);
    // Must use the same map as the reader, waffensystemkennerMap. The trajectory types use
    // waffensystemtypMap for their weapon system instead.
    out.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, wirkmittelFeuerkommando.kenner);
    out.number(JsonKeys::GIPFELHOEHE(), wirkmittelFeuerkommando.gipfelhoehe);
    out.record(JsonKeys::GESCHOSS(), wirkmittelFeuerkommando.geschoss);
    out.number(JsonKeys::FLUGZEIT(), wirkmittelFeuerkommando.flugzeit);
    out.list(JsonKeys::FLUGBAHNPUNKT(), wirkmittelFeuerkommando.flugbahnpunkt);
    out.record(JsonKeys::AUFTREFFPUNKT(), wirkmittelFeuerkommando.auftreffpunkt);
}

void wirkmittelFeuerkommandoToJson(QJsonObject &data, const WirkmittelFeuerkommando &wirkmittelFeuerkommando)
{
    detail::fill(data, wirkmittelFeuerkommando);
}

} // namespace KorvuJson
