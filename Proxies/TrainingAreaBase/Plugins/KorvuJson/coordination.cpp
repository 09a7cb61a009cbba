// Fire-support coordination measures and command lines.

#include "telegrams.h"

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

// The report number never decides the verdict: Qt's own conversion, 0 for anything but a whole number
// within the int range.
void koordinierungsdatenFromJson(const QJsonObject &data, Koordinierungsdaten &koordinierungsdaten, bool &bOk)
{
    // No require() call precedes the reads, so a missing member does not end them early; the flag
    // the caller passes in is kept unless a read clears it.
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.enumeration(JsonKeys::ART(), art_L25Map, koordinierungsdaten.art);
    in.text(JsonKeys::NAME(), koordinierungsdaten.name);
    in.plainInt(JsonKeys::MELDUNGSNUMMER(), koordinierungsdaten.meldungsnummer);
    in.text(JsonKeys::TRUPPENTEIL(), koordinierungsdaten.truppenteil);
    in.record(JsonKeys::AB(), koordinierungsdaten.ab, zeitangabe_DTGFromJson);
    in.record(JsonKeys::BIS(), koordinierungsdaten.bis, zeitangabe_DTGFromJson);
    in.list(JsonKeys::KOORDINATEN(), koordinierungsdaten.koordinaten, koordinatefromJson);
    // koordinatefromJson() is strict although this record is lenient: an object lacking latitude
    // or longitude clears the flag. The two times above demand no member up front.
    in.record(JsonKeys::MITTELPUNKT(), koordinierungsdaten.mittelpunkt, koordinatefromJson);
    // Unlike "meldungsnummer", "radius" and "maxGipfel" count towards the verdict: rounded() fails
    // on a value that is missing or not a number.
    in.rounded(JsonKeys::RADIUS(), koordinierungsdaten.radius);
    in.rounded(JsonKeys::MAXGIPFEL(), koordinierungsdaten.maxGipfel);
}

// Members go out in descending order of name, from "truppenteil" down to "ab", as the Writer
// expects. A new member belongs at its place in that order, not at the end.
void detail::write(Writer &out, const Koordinierungsdaten &koordinierungsdaten)
{
    out.text(JsonKeys::TRUPPENTEIL(), koordinierungsdaten.truppenteil);
    out.number(JsonKeys::RADIUS(), koordinierungsdaten.radius);
    out.text(JsonKeys::NAME(), koordinierungsdaten.name);
    out.record(JsonKeys::MITTELPUNKT(), koordinierungsdaten.mittelpunkt);
    out.number(JsonKeys::MELDUNGSNUMMER(), koordinierungsdaten.meldungsnummer);
    out.number(JsonKeys::MAXGIPFEL(), koordinierungsdaten.maxGipfel);
    out.list(JsonKeys::KOORDINATEN(), koordinierungsdaten.koordinaten);
    out.record(JsonKeys::BIS(), koordinierungsdaten.bis);
    out.enumeration(JsonKeys::ART(), art_L25Map, koordinierungsdaten.art);
    out.record(JsonKeys::AB(), koordinierungsdaten.ab);
}

void koordinierungsdatenToJson(QJsonObject &data, const Koordinierungsdaten &koordinierungsdaten)
{
    detail::fill(data, koordinierungsdaten);
}

// The times and the points decide the verdict here. The text, enumeration and plainInt() reads
// never clear the flag, so a missing name or neighbour passes unnoticed.
void fuehrungsdatenFromJson(const QJsonObject &data, Fuehrungsdaten &fuehrungsdaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    // The key "art" is shared with the coordination measures, but the texts come from another map.
    // Reader and writer of one record must use the same map, or a written value does not read
    // back.
    in.enumeration(JsonKeys::ART(), art_L24Map, fuehrungsdaten.art);
    in.text(JsonKeys::NAME(), fuehrungsdaten.name);
    in.plainInt(JsonKeys::MELDUNGSNUMMER(), fuehrungsdaten.meldungsnummer);
    in.record(JsonKeys::AB(), fuehrungsdaten.ab, zeitangabe_DTGFromJson);
    in.record(JsonKeys::BIS(), fuehrungsdaten.bis, zeitangabe_DTGFromJson);
    in.list(JsonKeys::KOORDINATEN(), fuehrungsdaten.koordinaten, koordinatefromJson);
    in.text(JsonKeys::LINKERNACHBAR(), fuehrungsdaten.linkerNachbar);
    in.text(JsonKeys::RECHTERNACHBAR(), fuehrungsdaten.rechterNachbar);
}

// The same descending order of names applies here, which is why the two neighbours stand apart
// instead of side by side as in the reader.
void detail::write(Writer &out, const Fuehrungsdaten &fuehrungsdaten)
{
    out.text(JsonKeys::RECHTERNACHBAR(), fuehrungsdaten.rechterNachbar);
    out.text(JsonKeys::NAME(), fuehrungsdaten.name);
    out.number(JsonKeys::MELDUNGSNUMMER(), fuehrungsdaten.meldungsnummer);
    out.text(JsonKeys::LINKERNACHBAR(), fuehrungsdaten.linkerNachbar);
    out.list(JsonKeys::KOORDINATEN(), fuehrungsdaten.koordinaten);
    out.record(JsonKeys::BIS(), fuehrungsdaten.bis);
    out.enumeration(JsonKeys::ART(), art_L24Map, fuehrungsdaten.art);
    out.record(JsonKeys::AB(), fuehrungsdaten.ab);
}

void fuehrungsdatenToJson(QJsonObject &data, const Fuehrungsdaten &fuehrungsdaten)
{
    detail::fill(data, fuehrungsdaten);
}

// The second argument is the name of the telegram's payload field, the one the sample generator
// fills as req.koordinierungsdaten; renaming the field means changing it here too.
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExHqKoordinierungsmassnahmen, koordinierungsdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExHqFuehrungslinien, fuehrungsdaten);

} // namespace KorvuJson
