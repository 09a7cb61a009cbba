// Fire-support coordination measures and command lines.

#include "telegrams.h"

#include "reading_p.h"

namespace KorvuJson {

// The report number never decides the verdict: Qt's own conversion, 0 for anything but a whole number
// within the int range.
void koordinierungsdatenFromJson(const QJsonObject &data, Koordinierungsdaten &koordinierungsdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.enumeration(JsonKeys::ART(), art_L25Map, koordinierungsdaten.art);
    in.text(JsonKeys::NAME(), koordinierungsdaten.name);
    in.plainInt(JsonKeys::MELDUNGSNUMMER(), koordinierungsdaten.meldungsnummer);
    in.text(JsonKeys::TRUPPENTEIL(), koordinierungsdaten.truppenteil);
    in.record(JsonKeys::AB(), koordinierungsdaten.ab, zeitangabe_DTGFromJson);
    in.record(JsonKeys::BIS(), koordinierungsdaten.bis, zeitangabe_DTGFromJson);
    in.list(JsonKeys::KOORDINATEN(), koordinierungsdaten.koordinaten, koordinatefromJson);
    in.record(JsonKeys::MITTELPUNKT(), koordinierungsdaten.mittelpunkt, koordinatefromJson);
    in.rounded(JsonKeys::RADIUS(), koordinierungsdaten.radius);
    in.rounded(JsonKeys::MAXGIPFEL(), koordinierungsdaten.maxGipfel);
}

void koordinierungsdatenToJson(QJsonObject &data, const Koordinierungsdaten &koordinierungsdaten)
{
    data.insert(JsonKeys::ART(), detail::enumText(art_L25Map, koordinierungsdaten.art));
    data.insert(JsonKeys::NAME(), koordinierungsdaten.name);
    data.insert(JsonKeys::MELDUNGSNUMMER(), koordinierungsdaten.meldungsnummer);
    data.insert(JsonKeys::TRUPPENTEIL(), koordinierungsdaten.truppenteil);
    data.insert(JsonKeys::AB(), detail::written(koordinierungsdaten.ab, zeitangabe_DTGToJson));
    data.insert(JsonKeys::BIS(), detail::written(koordinierungsdaten.bis, zeitangabe_DTGToJson));
    data.insert(JsonKeys::KOORDINATEN(), detail::writtenList(koordinierungsdaten.koordinaten, koordinateToJson));
    data.insert(JsonKeys::MITTELPUNKT(), detail::written(koordinierungsdaten.mittelpunkt, koordinateToJson));
    data.insert(JsonKeys::RADIUS(), koordinierungsdaten.radius);
    data.insert(JsonKeys::MAXGIPFEL(), koordinierungsdaten.maxGipfel);
}

void fuehrungsdatenFromJson(const QJsonObject &data, Fuehrungsdaten &fuehrungsdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.enumeration(JsonKeys::ART(), art_L24Map, fuehrungsdaten.art);
    in.text(JsonKeys::NAME(), fuehrungsdaten.name);
    in.plainInt(JsonKeys::MELDUNGSNUMMER(), fuehrungsdaten.meldungsnummer);
    in.record(JsonKeys::AB(), fuehrungsdaten.ab, zeitangabe_DTGFromJson);
    in.record(JsonKeys::BIS(), fuehrungsdaten.bis, zeitangabe_DTGFromJson);
    in.list(JsonKeys::KOORDINATEN(), fuehrungsdaten.koordinaten, koordinatefromJson);
    in.text(JsonKeys::LINKERNACHBAR(), fuehrungsdaten.linkerNachbar);
    in.text(JsonKeys::RECHTERNACHBAR(), fuehrungsdaten.rechterNachbar);
}

void fuehrungsdatenToJson(QJsonObject &data, const Fuehrungsdaten &fuehrungsdaten)
{
    data.insert(JsonKeys::ART(), detail::enumText(art_L24Map, fuehrungsdaten.art));
    data.insert(JsonKeys::NAME(), fuehrungsdaten.name);
    data.insert(JsonKeys::MELDUNGSNUMMER(), fuehrungsdaten.meldungsnummer);
    data.insert(JsonKeys::AB(), detail::written(fuehrungsdaten.ab, zeitangabe_DTGToJson));
    data.insert(JsonKeys::BIS(), detail::written(fuehrungsdaten.bis, zeitangabe_DTGToJson));
    data.insert(JsonKeys::KOORDINATEN(), detail::writtenList(fuehrungsdaten.koordinaten, koordinateToJson));
    data.insert(JsonKeys::LINKERNACHBAR(), fuehrungsdaten.linkerNachbar);
    data.insert(JsonKeys::RECHTERNACHBAR(), fuehrungsdaten.rechterNachbar);
}

KORVUJSON_DEFINE_RECORD_TELEGRAM(ExHqKoordinierungsmassnahmen, koordinierungsdaten, koordinierungsdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExHqFuehrungslinien, fuehrungsdaten, fuehrungsdatenToJson)

} // namespace KorvuJson
