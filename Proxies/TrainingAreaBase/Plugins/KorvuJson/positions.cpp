// Position reports: firing position, weapon system, loading point, change of position, and the two
// ammunition records that are only ever read.

#include "telegrams.h"

#include "reading_p.h"

namespace KorvuJson {

// The sector of fire is optional in a firing-position report: it is read into the record, but its
// verdict goes to a flag of its own that nothing counts.
void feuerstellungsdatenFromJson(const QJsonObject &data, Feuerstellungsdaten &feuerstellungsdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.enumeration(JsonKeys::TYP(), waffensystemtypMap, feuerstellungsdaten.typ);
    in.enumeration(JsonKeys::STATUS(), StatusL28Map, feuerstellungsdaten.status);
    in.record(JsonKeys::FEUEREINHEIT(), feuerstellungsdaten.feuereinheit, einheitfromJson);
    in.record(JsonKeys::MITTELPUNKT(), feuerstellungsdaten.mittelpunkt, koordinateMitHoeheFromJson);
    in.list(JsonKeys::KOORDINATEN(), feuerstellungsdaten.koordinaten, koordinateMitHoeheFromJson);
    in.list(JsonKeys::GESCHOSSE(), feuerstellungsdaten.geschosse, geschossfromJson);
    bool optional = true;
    wirkungsbereichFromJson(
        data.value(JsonKeys::WIRKUNGSBEREICH()).toObject(), feuerstellungsdaten.wirkungsbereich, optional);
}

void feuerstellungsdatenToJson(QJsonObject &data, const Feuerstellungsdaten &feuerstellungsdaten)
{
    data.insert(JsonKeys::TYP(), detail::enumText(waffensystemtypMap, feuerstellungsdaten.typ));
    data.insert(JsonKeys::STATUS(), detail::enumText(StatusL28Map, feuerstellungsdaten.status));
    data.insert(JsonKeys::FEUEREINHEIT(), detail::written(feuerstellungsdaten.feuereinheit, einheitToJson));
    data.insert(JsonKeys::MITTELPUNKT(), detail::written(feuerstellungsdaten.mittelpunkt, koordinateMitHoeheToJson));
    data.insert(
        JsonKeys::KOORDINATEN(), detail::writtenList(feuerstellungsdaten.koordinaten, koordinateMitHoeheToJson));
    data.insert(JsonKeys::GESCHOSSE(), detail::writtenList(feuerstellungsdaten.geschosse, geschossToJson));
    data.insert(
        JsonKeys::WIRKUNGSBEREICH(), detail::written(feuerstellungsdaten.wirkungsbereich, wirkungsbereichToJson));
}

void waffensystemdatenFromJson(const QJsonObject &data, Waffensystemdaten &waffensystemdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.enumeration(JsonKeys::TYP(), waffensystemtypMap, waffensystemdaten.typ);
    in.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, waffensystemdaten.kenner);
    in.enumeration(JsonKeys::STATUS(), StatusL28Map, waffensystemdaten.status);
    in.record(JsonKeys::EINHEIT(), waffensystemdaten.einheit, einheitfromJson);
    in.list(JsonKeys::GESCHOSSE(), waffensystemdaten.geschosse, geschossfromJson);
    in.record(JsonKeys::KOORDINATE(), waffensystemdaten.koordinate, koordinateMitHoeheFromJson);
    in.record(JsonKeys::WIRKUNGSBEREICH(), waffensystemdaten.wirkungsbereich, wirkungsbereichFromJson);
}

void waffensystemdatenToJson(QJsonObject &data, const Waffensystemdaten &waffensystemdaten)
{
    data.insert(JsonKeys::TYP(), detail::enumText(waffensystemtypMap, waffensystemdaten.typ));
    data.insert(JsonKeys::KENNER(), detail::enumText(waffensystemkennerMap, waffensystemdaten.kenner));
    data.insert(JsonKeys::STATUS(), detail::enumText(StatusL28Map, waffensystemdaten.status));
    data.insert(JsonKeys::EINHEIT(), detail::written(waffensystemdaten.einheit, einheitToJson));
    data.insert(JsonKeys::GESCHOSSE(), detail::writtenList(waffensystemdaten.geschosse, geschossToJson));
    data.insert(JsonKeys::KOORDINATE(), detail::written(waffensystemdaten.koordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::WIRKUNGSBEREICH(), detail::written(waffensystemdaten.wirkungsbereich, wirkungsbereichToJson));
}

void ladeplatzdatenFromJson(const QJsonObject &data, Ladeplatzdaten &ladeplatzdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.record(JsonKeys::EINHEIT(), ladeplatzdaten.einheit, einheitfromJson);
    in.record(JsonKeys::KOORDINATE(), ladeplatzdaten.koordinate, koordinateMitHoeheFromJson);
    in.list(JsonKeys::GESCHOSSE(), ladeplatzdaten.geschosse, geschossfromJson);
}

void ladeplatzdatenToJson(QJsonObject &data, const Ladeplatzdaten &ladeplatzdaten)
{
    data.insert(JsonKeys::EINHEIT(), detail::written(ladeplatzdaten.einheit, einheitToJson));
    data.insert(JsonKeys::KOORDINATE(), detail::written(ladeplatzdaten.koordinate, koordinateMitHoeheToJson));
    data.insert(JsonKeys::GESCHOSSE(), detail::writtenList(ladeplatzdaten.geschosse, geschossToJson));
}

// The members of a unit object, but read leniently: a change of position names no member as required.
void stellungswechseldatenFromJson(const QJsonObject &data, Stellungswechseldaten &stellungswechseldaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.text(JsonKeys::VEREIN(), stellungswechseldaten.verein);
    in.rounded(JsonKeys::R(), stellungswechseldaten.r);
    in.enumeration(JsonKeys::OI(), ortsIdMap, stellungswechseldaten.oi);
}

void stellungswechseldatenToJson(QJsonObject &data, const Stellungswechseldaten &stellungswechseldaten)
{
    data.insert(JsonKeys::VEREIN(), stellungswechseldaten.verein);
    data.insert(JsonKeys::R(), stellungswechseldaten.r);
    data.insert(JsonKeys::OI(), detail::enumText(ortsIdMap, stellungswechseldaten.oi));
}

void munitionsdatenFromJson(const QJsonObject &data, Munitionsdaten &munitionsdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Unguarded);
    in.text(JsonKeys::VEREIN(), munitionsdaten.verein);
}

void lpMunitionsdatenFromJson(const QJsonObject &data, LpMunitionsdaten &lpMunitionsdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.record(JsonKeys::EINHEIT(), lpMunitionsdaten.einheit, einheitfromJson);
}

KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerstellungFS, feuerstellungsdaten, feuerstellungsdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerstellungWS, waffensystemdaten, waffensystemdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerstellungLP, ladeplatzdaten, ladeplatzdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExStellungswechsel, stellungswechseldaten, stellungswechseldatenToJson)

} // namespace KorvuJson
