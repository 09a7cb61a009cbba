// Position reports: firing position, weapon system, loading point, change of position, and the two
// ammunition records that are only ever read.

#include "telegrams.h"

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

// The sector of fire is optional in a firing-position report: it is read into the record, but its
// verdict goes to a flag of its own that nothing counts.
void feuerstellungsdatenFromJson(const QJsonObject &data, Feuerstellungsdaten &feuerstellungsdaten, bool &bOk)
{
    // Lenient leaves the flag as the caller set it: a false passed in stays false even if every
    // read below succeeds.
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    // An absent or unknown text gives the enumerator with value 0 and does not clear bOk, so a
    // caller cannot tell the two cases from a genuine 0 by the flag.
    in.enumeration(JsonKeys::TYP(), waffensystemtypMap, feuerstellungsdaten.typ);
    in.enumeration(JsonKeys::STATUS(), StatusL28Map, feuerstellungsdaten.status);
    // If the member is absent, einheitfromJson still runs, on an empty object, and its verdict is
    // ANDed into bOk.
    in.record(JsonKeys::FEUEREINHEIT(), feuerstellungsdaten.feuereinheit, einheitfromJson);
    in.record(JsonKeys::MITTELPUNKT(), feuerstellungsdaten.mittelpunkt, koordinateMitHoeheFromJson);
    // List reads append and never clear, so the record should start fresh: reading three
    // coordinates twice into the same record leaves six. An absent array adds nothing and is no
    // failure, but one bad item clears bOk while still being appended.
    in.list(JsonKeys::KOORDINATEN(), feuerstellungsdaten.koordinaten, koordinateMitHoeheFromJson);
    in.list(JsonKeys::GESCHOSSE(), feuerstellungsdaten.geschosse, geschossfromJson);
    bool optional = true;
    // Called directly because in.record would join the verdict to bOk. With no such member,
    // toObject gives an empty object and the reader still runs on it.
    wirkungsbereichFromJson(
        data.value(JsonKeys::WIRKUNGSBEREICH()).toObject(), feuerstellungsdaten.wirkungsbereich, optional);
}

// Writes the same seven members the reader takes. They go out in descending alphabetical order of
// their key constants, as in the other writers here; reading finds members by key, so its order
// may differ.
void detail::write(Writer &out, const Feuerstellungsdaten &feuerstellungsdaten)
{
    out.record(JsonKeys::WIRKUNGSBEREICH(), feuerstellungsdaten.wirkungsbereich);
    out.enumeration(JsonKeys::TYP(), waffensystemtypMap, feuerstellungsdaten.typ);
    out.enumeration(JsonKeys::STATUS(), StatusL28Map, feuerstellungsdaten.status);
    out.record(JsonKeys::MITTELPUNKT(), feuerstellungsdaten.mittelpunkt);
    out.list(JsonKeys::KOORDINATEN(), feuerstellungsdaten.koordinaten);
    out.list(JsonKeys::GESCHOSSE(), feuerstellungsdaten.geschosse);
    out.record(JsonKeys::FEUEREINHEIT(), feuerstellungsdaten.feuereinheit);
}

void feuerstellungsdatenToJson(QJsonObject &data, const Feuerstellungsdaten &feuerstellungsdaten)
{
    detail::fill(data, feuerstellungsdaten);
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
    // Here the sector of fire does count: it goes through in.record, so a failed verdict clears
    // bOk, unlike in the firing-position report.
    in.record(JsonKeys::WIRKUNGSBEREICH(), waffensystemdaten.wirkungsbereich, wirkungsbereichFromJson);
}

void detail::write(Writer &out, const Waffensystemdaten &waffensystemdaten)
{
    out.record(JsonKeys::WIRKUNGSBEREICH(), waffensystemdaten.wirkungsbereich);
    out.enumeration(JsonKeys::TYP(), waffensystemtypMap, waffensystemdaten.typ);
    out.enumeration(JsonKeys::STATUS(), StatusL28Map, waffensystemdaten.status);
    out.record(JsonKeys::KOORDINATE(), waffensystemdaten.koordinate);
    out.enumeration(JsonKeys::KENNER(), waffensystemkennerMap, waffensystemdaten.kenner);
    out.list(JsonKeys::GESCHOSSE(), waffensystemdaten.geschosse);
    out.record(JsonKeys::EINHEIT(), waffensystemdaten.einheit);
}

void waffensystemdatenToJson(QJsonObject &data, const Waffensystemdaten &waffensystemdaten)
{
    detail::fill(data, waffensystemdaten);
}

void ladeplatzdatenFromJson(const QJsonObject &data, Ladeplatzdaten &ladeplatzdaten, bool &bOk)
{
    // None of the three reads below fails by itself; bOk is cleared only by the verdict of a
    // sub-reader, for the unit, the coordinate or a list item.
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.record(JsonKeys::EINHEIT(), ladeplatzdaten.einheit, einheitfromJson);
    in.record(JsonKeys::KOORDINATE(), ladeplatzdaten.koordinate, koordinateMitHoeheFromJson);
    in.list(JsonKeys::GESCHOSSE(), ladeplatzdaten.geschosse, geschossfromJson);
}

void detail::write(Writer &out, const Ladeplatzdaten &ladeplatzdaten)
{
    out.record(JsonKeys::KOORDINATE(), ladeplatzdaten.koordinate);
    out.list(JsonKeys::GESCHOSSE(), ladeplatzdaten.geschosse);
    out.record(JsonKeys::EINHEIT(), ladeplatzdaten.einheit);
}

void ladeplatzdatenToJson(QJsonObject &data, const Ladeplatzdaten &ladeplatzdaten)
{
    detail::fill(data, ladeplatzdaten);
}

// The members of a unit object, but read leniently: a change of position names no member as required.
void stellungswechseldatenFromJson(const QJsonObject &data, Stellungswechseldaten &stellungswechseldaten, bool &bOk)
{
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    // A value that is not a string gives an empty text without clearing bOk.
    in.text(JsonKeys::VEREIN(), stellungswechseldaten.verein);
    // The only read here that can fail: an absent or non-numeric value gives 0 and clears bOk.
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    in.rounded(JsonKeys::R(), stellungswechseldaten.r);
    in.enumeration(JsonKeys::OI(), ortsIdMap, stellungswechseldaten.oi);
}

void detail::write(Writer &out, const Stellungswechseldaten &stellungswechseldaten)
{
    out.text(JsonKeys::VEREIN(), stellungswechseldaten.verein);
    out.number(JsonKeys::R(), stellungswechseldaten.r);
    out.enumeration(JsonKeys::OI(), ortsIdMap, stellungswechseldaten.oi);
}

void stellungswechseldatenToJson(QJsonObject &data, const Stellungswechseldaten &stellungswechseldaten)
{
    detail::fill(data, stellungswechseldaten);
}

void munitionsdatenFromJson(const QJsonObject &data, Munitionsdaten &munitionsdaten, bool &bOk)
{
    // Unguarded sets bOk to true first, and a text read never clears it, so this reader always
    // reports success. A caller with an earlier failure to keep must pass a separate flag, as
    // readNested does.
    detail::Reader in(data, bOk, detail::Reader::Unguarded);
    in.text(JsonKeys::VEREIN(), munitionsdaten.verein);
}

void lpMunitionsdatenFromJson(const QJsonObject &data, LpMunitionsdaten &lpMunitionsdaten, bool &bOk)
{
    // The result rests on the unit alone: bOk ends true only if it came in true and
    // einheitfromJson accepts the object.
    detail::Reader in(data, bOk, detail::Reader::Lenient);
    in.record(JsonKeys::EINHEIT(), lpMunitionsdaten.einheit, einheitfromJson);
}

// Each line pairs a telegram type with the record it carries, and the record's name is also the
// prefix of its FromJson and ToJson functions above. The two ammunition records have no line here,
// matching their lack of a writer.
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerstellungFS, feuerstellungsdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerstellungWS, waffensystemdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExFeuerstellungLP, ladeplatzdaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExStellungswechsel, stellungswechseldaten);

} // namespace KorvuJson
