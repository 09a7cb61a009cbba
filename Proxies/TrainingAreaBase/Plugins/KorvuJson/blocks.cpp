// The building blocks of the larger payloads: position, time, unit, munition, sector, target and the
// parts of a reconnaissance result.

#include "telegrams.h"

#include "reading_p.h"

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

void koordinateToJson(QJsonObject &data, const Koordinate &koordinate)
{
    data.insert(JsonKeys::LATITUDE(), koordinate.latitude);
    data.insert(JsonKeys::LONGITUDE(), koordinate.longitude);
}

void koordinateMitHoeheFromJson(const QJsonObject &data, KoordinateMitHoehe &koordinateMitHoehe, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::KOORDINATE(), JsonKeys::HOEHE()}))
        return;
    in.record(JsonKeys::KOORDINATE(), koordinateMitHoehe.koordinate, koordinatefromJson);
    in.rounded(JsonKeys::HOEHE(), koordinateMitHoehe.hoehe);
}

void koordinateMitHoeheToJson(QJsonObject &data, const KoordinateMitHoehe &koordinateMitHoehe)
{
    data.insert(JsonKeys::KOORDINATE(), detail::written(koordinateMitHoehe.koordinate, koordinateToJson));
    data.insert(JsonKeys::HOEHE(), koordinateMitHoehe.hoehe);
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

void zeitangabe_DTGToJson(QJsonObject &data, const Zeitangabe_DTG &zeitangabe_DTG)
{
    data.insert(JsonKeys::JAHR(), zeitangabe_DTG.jahr);
    data.insert(JsonKeys::MONAT(), zeitangabe_DTG.monat);
    data.insert(JsonKeys::TAG(), zeitangabe_DTG.tag);
    data.insert(JsonKeys::STUNDEN(), zeitangabe_DTG.stunden);
    data.insert(JsonKeys::MINUTEN(), zeitangabe_DTG.minuten);
    data.insert(JsonKeys::SEKUNDEN(), zeitangabe_DTG.sekunden);
    data.insert(JsonKeys::ZDM(), zeitangabe_DTG.ZDM);
    data.insert(JsonKeys::ZDS(), zeitangabe_DTG.ZDS);
    data.insert(JsonKeys::ZVZ(), zeitangabe_DTG.ZVz);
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

void einheitToJson(QJsonObject &data, const Einheit &einheit)
{
    data.insert(JsonKeys::VEREIN(), einheit.verein);
    data.insert(JsonKeys::R(), einheit.r);
    data.insert(JsonKeys::OI(), detail::enumText(ortsIdMap, einheit.oi));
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

void geschossToJson(QJsonObject &data, const Geschoss &geschoss)
{
    data.insert(JsonKeys::GESCHOSSSORTE(), geschoss.geschosssorte);
    data.insert(JsonKeys::LADUNG(), geschoss.ladung);
    data.insert(JsonKeys::ZUENDER(), geschoss.zuender);
    data.insert(JsonKeys::ANZAHL(), geschoss.anzahl);
}

// Stepwise: the first limit that is not a number is set to 0 and the ones after it keep their values.
void wirkungsbereichFromJson(const QJsonObject &data, Wirkungsbereich &wirkungsbereich, bool &bOk)
{
    Reader in(data, bOk, Reader::Stepwise);
    in.rounded(JsonKeys::GRUNDRICHTUNG(), wirkungsbereich.grundrichtung);
    in.rounded(JsonKeys::LINKS(), wirkungsbereich.links);
    in.rounded(JsonKeys::RECHTS(), wirkungsbereich.rechts);
}

void wirkungsbereichToJson(QJsonObject &data, const Wirkungsbereich &wirkungsbereich)
{
    data.insert(JsonKeys::GRUNDRICHTUNG(), wirkungsbereich.grundrichtung);
    data.insert(JsonKeys::LINKS(), wirkungsbereich.links);
    data.insert(JsonKeys::RECHTS(), wirkungsbereich.rechts);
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

void zieldatenToJson(QJsonObject &data, const Zieldaten &zieldaten)
{
    data.insert(JsonKeys::NUMMER(), zieldaten.nummer);
    data.insert(JsonKeys::GEOMETRIE(), detail::enumText(zielgeometrieMap, zieldaten.geometrie));
    data.insert(JsonKeys::KOORDINATE(), detail::written(zieldaten.koordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::RELATIV_KOORDINATE(), detail::written(zieldaten.relativKoordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::BREITE_RADIUS(), zieldaten.breiteRadius);
    data.insert(JsonKeys::TIEFE(), zieldaten.tiefe);
    data.insert(JsonKeys::ZIELACHSE(), zieldaten.zielachse);
    data.insert(JsonKeys::ZOG(), zieldaten.zog);
    data.insert(JsonKeys::ELEMENTE(), zieldaten.elemente);
    data.insert(JsonKeys::TYP(), zieldaten.typ);
    data.insert(JsonKeys::SUB_TYP(), zieldaten.subTyp);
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

void erkundungseinheitToJson(QJsonObject &data, const Erkundungseinheit &erkundungseinheit)
{
    data.insert(JsonKeys::VEREIN(), erkundungseinheit.verein);
    data.insert(JsonKeys::EINHEIT(), erkundungseinheit.r);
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

void erkundungsstellungenToJson(QJsonObject &data, const Erkundungsstellungen &erkundungsstellungen)
{
    data.insert(
        JsonKeys::WAFFENPLAETZE(), detail::writtenList(erkundungsstellungen.waffenplaetze, koordinateMitHoeheToJson));
    data.insert(
        JsonKeys::WIRKUNGSBEREICH(), detail::written(erkundungsstellungen.wirkungsbereich, wirkungsbereichToJson));
}

} // namespace KorvuJson
