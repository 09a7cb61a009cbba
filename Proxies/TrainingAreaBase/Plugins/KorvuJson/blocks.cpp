// The building blocks of the larger payloads: position, time, unit, munition, sector, target and the
// parts of a reconnaissance result.

#include "telegrams.h"

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

using detail::Reader;

void koordinatefromJson(const QJsonObject &data, Koordinate &koordinate, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::LATITUDE(), JsonKeys::LONGITUDE()}))
        return;
    in.real(JsonKeys::LATITUDE(), koordinate.latitude);
    in.real(JsonKeys::LONGITUDE(), koordinate.longitude);
}

// Written from this table, so that a long list of coordinates can be built from a prototype object.
const detail::DoubleMember<Koordinate> detail::Doubles<Koordinate>::members[2] = {
    {JsonKeys::LONGITUDE, &Koordinate::longitude},
    {JsonKeys::LATITUDE, &Koordinate::latitude},
};

void detail::write(Writer &out, const Koordinate &koordinate)
{
    out.numbers(koordinate);
}

void koordinateToJson(QJsonObject &data, const Koordinate &koordinate)
{
    detail::fill(data, koordinate);
}

void koordinateMitHoeheFromJson(const QJsonObject &data, KoordinateMitHoehe &koordinateMitHoehe, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::KOORDINATE(), JsonKeys::HOEHE()}))
        return;
    in.record(JsonKeys::KOORDINATE(), koordinateMitHoehe.koordinate, koordinatefromJson);
    in.rounded(JsonKeys::HOEHE(), koordinateMitHoehe.hoehe);
}

void detail::write(Writer &out, const KoordinateMitHoehe &koordinateMitHoehe)
{
    out.record(JsonKeys::KOORDINATE(), koordinateMitHoehe.koordinate);
    out.number(JsonKeys::HOEHE(), koordinateMitHoehe.hoehe);
}

void koordinateMitHoeheToJson(QJsonObject &data, const KoordinateMitHoehe &koordinateMitHoehe)
{
    detail::fill(data, koordinateMitHoehe);
}

// Lenient: a date-time group is always read in full, and the caller's flag is only ever cleared.
void zeitangabe_DTGFromJson(const QJsonObject &data, Zeitangabe_DTG &zeitangabe_DTG, bool &bOk)
{
    Reader in(data, bOk, Reader::Lenient);
    in.rounded(JsonKeys::STUNDEN(), zeitangabe_DTG.stunden);
    in.rounded(JsonKeys::MINUTEN(), zeitangabe_DTG.minuten);
    in.rounded(JsonKeys::SEKUNDEN(), zeitangabe_DTG.sekunden);
    in.rounded(JsonKeys::TAG(), zeitangabe_DTG.tag);
    in.rounded(JsonKeys::MONAT(), zeitangabe_DTG.monat);
    in.rounded(JsonKeys::JAHR(), zeitangabe_DTG.jahr);
    in.text(JsonKeys::ZVZ(), zeitangabe_DTG.ZVz);
    in.text(JsonKeys::ZDS(), zeitangabe_DTG.ZDS);
    in.text(JsonKeys::ZDM(), zeitangabe_DTG.ZDM);
}

void detail::write(Writer &out, const Zeitangabe_DTG &zeitangabe_DTG)
{
    out.text(JsonKeys::ZVZ(), zeitangabe_DTG.ZVz);
    out.text(JsonKeys::ZDS(), zeitangabe_DTG.ZDS);
    out.text(JsonKeys::ZDM(), zeitangabe_DTG.ZDM);
    out.number(JsonKeys::TAG(), zeitangabe_DTG.tag);
    out.number(JsonKeys::STUNDEN(), zeitangabe_DTG.stunden);
    out.number(JsonKeys::SEKUNDEN(), zeitangabe_DTG.sekunden);
    out.number(JsonKeys::MONAT(), zeitangabe_DTG.monat);
    out.number(JsonKeys::MINUTEN(), zeitangabe_DTG.minuten);
    out.number(JsonKeys::JAHR(), zeitangabe_DTG.jahr);
}

void zeitangabe_DTGToJson(QJsonObject &data, const Zeitangabe_DTG &zeitangabe_DTG)
{
    detail::fill(data, zeitangabe_DTG);
}

void einheitfromJson(const QJsonObject &data, Einheit &einheit, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::VEREIN(), JsonKeys::R(), JsonKeys::OI()}))
        return;
    in.text(JsonKeys::VEREIN(), einheit.verein);
    in.rounded(JsonKeys::R(), einheit.r);
    in.enumeration(JsonKeys::OI(), ortsIdMap, einheit.oi);
}

void detail::write(Writer &out, const Einheit &einheit)
{
    out.text(JsonKeys::VEREIN(), einheit.verein);
    out.number(JsonKeys::R(), einheit.r);
    out.enumeration(JsonKeys::OI(), ortsIdMap, einheit.oi);
}

void einheitToJson(QJsonObject &data, const Einheit &einheit)
{
    detail::fill(data, einheit);
}

void geschossfromJson(const QJsonObject &data, Geschoss &geschoss, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::GESCHOSSSORTE(), JsonKeys::LADUNG(), JsonKeys::ZUENDER(), JsonKeys::ANZAHL()}))
        return;
    in.text(JsonKeys::GESCHOSSSORTE(), geschoss.geschosssorte);
    in.text(JsonKeys::LADUNG(), geschoss.ladung);
    in.text(JsonKeys::ZUENDER(), geschoss.zuender);
    in.rounded(JsonKeys::ANZAHL(), geschoss.anzahl);
}

void detail::write(Writer &out, const Geschoss &geschoss)
{
    out.text(JsonKeys::ZUENDER(), geschoss.zuender);
    out.text(JsonKeys::LADUNG(), geschoss.ladung);
    out.text(JsonKeys::GESCHOSSSORTE(), geschoss.geschosssorte);
    out.number(JsonKeys::ANZAHL(), geschoss.anzahl);
}

void geschossToJson(QJsonObject &data, const Geschoss &geschoss)
{
    detail::fill(data, geschoss);
}

// Stepwise: the first limit that is not a number is set to 0 and the ones after it keep their values.
void wirkungsbereichFromJson(const QJsonObject &data, Wirkungsbereich &wirkungsbereich, bool &bOk)
{
    Reader in(data, bOk, Reader::Stepwise);
    in.rounded(JsonKeys::GRUNDRICHTUNG(), wirkungsbereich.grundrichtung);
    in.rounded(JsonKeys::LINKS(), wirkungsbereich.links);
    in.rounded(JsonKeys::RECHTS(), wirkungsbereich.rechts);
}

void detail::write(Writer &out, const Wirkungsbereich &wirkungsbereich)
{
    out.number(JsonKeys::RECHTS(), wirkungsbereich.rechts);
    out.number(JsonKeys::LINKS(), wirkungsbereich.links);
    out.number(JsonKeys::GRUNDRICHTUNG(), wirkungsbereich.grundrichtung);
}

void wirkungsbereichToJson(QJsonObject &data, const Wirkungsbereich &wirkungsbereich)
{
    detail::fill(data, wirkungsbereich);
}

namespace {

// A position of a target, read into a zeroed scratch of its own: when its read fails, the field
// gets the zero position with whatever that read did store, never the values of the other position.
KoordinateMitHoehe targetPosition(Reader &in, const QString &key)
{
    KoordinateMitHoehe scratch;
    in.record(key, scratch, koordinateMitHoeheFromJson);
    return scratch;
}

} // namespace

// "zog" is not required but is still read as a number, so a target without it is read in full and
// fails. Every failure counts, also one on "nummer" or on the first position: none is overwritten by
// what is read after it.
void zieldatenfromJson(const QJsonObject &data, Zieldaten &zieldaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::NUMMER(), JsonKeys::GEOMETRIE(), JsonKeys::KOORDINATE(), JsonKeys::RELATIV_KOORDINATE(),
            JsonKeys::BREITE_RADIUS(), JsonKeys::TIEFE(), JsonKeys::ZIELACHSE(), JsonKeys::ELEMENTE(), JsonKeys::TYP(),
            JsonKeys::SUB_TYP()}))
        return;
    in.rounded(JsonKeys::NUMMER(), zieldaten.nummer);
    in.enumeration(JsonKeys::GEOMETRIE(), zielgeometrieMap, zieldaten.geometrie);
    zieldaten.koordinate = targetPosition(in, JsonKeys::KOORDINATE());
    zieldaten.relativKoordinate = targetPosition(in, JsonKeys::RELATIV_KOORDINATE());
    in.rounded(JsonKeys::BREITE_RADIUS(), zieldaten.breiteRadius);
    in.rounded(JsonKeys::TIEFE(), zieldaten.tiefe);
    in.rounded(JsonKeys::ZIELACHSE(), zieldaten.zielachse);
    in.rounded(JsonKeys::ZOG(), zieldaten.zog);
    in.rounded(JsonKeys::ELEMENTE(), zieldaten.elemente);
    in.text(JsonKeys::TYP(), zieldaten.typ);
    in.text(JsonKeys::SUB_TYP(), zieldaten.subTyp);
}

void detail::write(Writer &out, const Zieldaten &zieldaten)
{
    out.number(JsonKeys::ZOG(), zieldaten.zog);
    out.number(JsonKeys::ZIELACHSE(), zieldaten.zielachse);
    out.text(JsonKeys::TYP(), zieldaten.typ);
    out.number(JsonKeys::TIEFE(), zieldaten.tiefe);
    out.text(JsonKeys::SUB_TYP(), zieldaten.subTyp);
    out.record(JsonKeys::RELATIV_KOORDINATE(), zieldaten.relativKoordinate);
    out.number(JsonKeys::NUMMER(), zieldaten.nummer);
    out.record(JsonKeys::KOORDINATE(), zieldaten.koordinate);
    out.enumeration(JsonKeys::GEOMETRIE(), zielgeometrieMap, zieldaten.geometrie);
    out.number(JsonKeys::ELEMENTE(), zieldaten.elemente);
    out.number(JsonKeys::BREITE_RADIUS(), zieldaten.breiteRadius);
}

void zieldatenToJson(QJsonObject &data, const Zieldaten &zieldaten)
{
    detail::fill(data, zieldaten);
}

// The unit's number travels as "einheit"; there is no member "r" here.
void erkundungseinheitFromJson(const QJsonObject &data, Erkundungseinheit &erkundungseinheit, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::VEREIN(), JsonKeys::EINHEIT()}))
        return;
    in.text(JsonKeys::VEREIN(), erkundungseinheit.verein);
    in.rounded(JsonKeys::EINHEIT(), erkundungseinheit.r);
}

void detail::write(Writer &out, const Erkundungseinheit &erkundungseinheit)
{
    out.text(JsonKeys::VEREIN(), erkundungseinheit.verein);
    out.number(JsonKeys::EINHEIT(), erkundungseinheit.r);
}

void erkundungseinheitToJson(QJsonObject &data, const Erkundungseinheit &erkundungseinheit)
{
    detail::fill(data, erkundungseinheit);
}

// A weapon place that fails to read is still appended, and its failure counts like the sector's.
void erkundungsstellungenFromJson(const QJsonObject &data, Erkundungsstellungen &erkundungsstellungen, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::WAFFENPLAETZE(), JsonKeys::WIRKUNGSBEREICH()}))
        return;
    in.list(JsonKeys::WAFFENPLAETZE(), erkundungsstellungen.waffenplaetze, koordinateMitHoeheFromJson);
    in.record(JsonKeys::WIRKUNGSBEREICH(), erkundungsstellungen.wirkungsbereich, wirkungsbereichFromJson);
}

void detail::write(Writer &out, const Erkundungsstellungen &erkundungsstellungen)
{
    out.record(JsonKeys::WIRKUNGSBEREICH(), erkundungsstellungen.wirkungsbereich);
    out.list(JsonKeys::WAFFENPLAETZE(), erkundungsstellungen.waffenplaetze);
}

void erkundungsstellungenToJson(QJsonObject &data, const Erkundungsstellungen &erkundungsstellungen)
{
    detail::fill(data, erkundungsstellungen);
}

} // namespace KorvuJson
