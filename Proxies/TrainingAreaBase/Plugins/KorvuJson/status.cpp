// Scenario status, registration confirmation, technical and manual acknowledgements, free text.

#include "telegrams.h"

#include "reading_p.h"
#include "writing_p.h"

namespace KorvuJson {

using detail::Reader;

// Gives the same text that EXStatus sends as "status", because both go through szenarstatusMap:
// Szenarstatus::Aktiv gives "Aktiv".
QString szenarstatusToStr(Szenarstatus status)
{
    return detail::enumText(szenarstatusMap, status);
}

Szenarstatus strToSzenarstatus(QString status)
{
    // The lookup is exact and case-sensitive: "Geplant" gives Geplant, while "geplant" or an empty
    // text falls back to Inaktiv. The caller cannot tell that fallback from a real "Inaktiv".
    return szenarstatusMap.value(status, Szenarstatus::Inaktiv);
}

// ---------------------------------------------------------------------------------------------------
// Telegram writers.

template <>
QJsonObject EXStatus::toJsonInternal<EXStatus>()
{
    return detail::telegram(
        *this, [this](detail::Writer &out) { out.enumeration(JsonKeys::STATUS(), szenarstatusMap, status); });
}

QJsonObject EXStatus::toJson()
{
    return toJsonInternal<EXStatus>();
}

// Writes its payload itself; it is the same as anBestaetigungsdatenToJson writes.
QJsonObject ExAnmeldebestaetigung::toJson()
{
    // AnBestaetigungsdaten is spelled out here, in its detail::write and in its reader. A member
    // added to the record has to be added in all three places, or toJson() and
    // anBestaetigungsdatenToJson drift apart.
    return detail::telegram(*this, [this](detail::Writer &out) {
        out.enumeration(JsonKeys::ERRORTEXT(), AnmeldebestaetigungFehlercodeMap, anBestaetigungsdaten.error);
    });
}

// Class and field must be the pair that telegrams.h declares for the telegram, here type id 22
// with its field technischeDaten.
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExTqTechnischeQuittung, technischeDaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExAqFreitextmeldung, freitextDaten);
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExMqManuelleQuittung, mqManuelleQuittungDaten);

// ---------------------------------------------------------------------------------------------------
// Readers and record writers. Only the registration confirmation requires its member; the others are
// unguarded, so their flag always ends true.

void statusFromJson(const QJsonObject &data, EXStatus &eXStatus, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    // EXStatus has no record, so the reader takes the telegram itself. It sets status alone; the
    // envelope fields keep what they held.
    in.enumeration(JsonKeys::STATUS(), szenarstatusMap, eXStatus.status);
}

void anBestaetigungsdatenFromJson(const QJsonObject &data, AnBestaetigungsdaten &anBestaetigungsdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    // Without "error" the reader stops before touching the record. A fresh record then still says
    // Ok, so bOk has to be looked at before the code.
    if (!in.require({JsonKeys::ERRORTEXT()}))
        return;
    in.enumeration(JsonKeys::ERRORTEXT(), AnmeldebestaetigungFehlercodeMap, anBestaetigungsdaten.error);
}

// A qualified definition like this needs an earlier declaration in namespace detail; a new
// record's write cannot be introduced here alone.
void detail::write(Writer &out, const AnBestaetigungsdaten &anBestaetigungsdaten)
{
    out.enumeration(JsonKeys::ERRORTEXT(), AnmeldebestaetigungFehlercodeMap, anBestaetigungsdaten.error);
}

void anBestaetigungsdatenToJson(QJsonObject &data, const AnBestaetigungsdaten &anBestaetigungsdaten)
{
    // Pass the payload object, not the whole telegram: "error" is set directly on data.
    detail::fill(data, anBestaetigungsdaten);
}

void technischeDatenFromJson(const QJsonObject &data, TechnischeDaten &technischeDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    // Same member name as in EXStatus but another vocabulary: here the texts are "INV" and "DAT".
    in.enumeration(JsonKeys::STATUS(), StatusL32Map, technischeDaten.status);
    in.text(JsonKeys::BESCHREIBUNG(), technischeDaten.beschreibung);
}

void detail::write(Writer &out, const TechnischeDaten &technischeDaten)
{
    out.enumeration(JsonKeys::STATUS(), StatusL32Map, technischeDaten.status);
    out.text(JsonKeys::BESCHREIBUNG(), technischeDaten.beschreibung);
}

void technischeDatenToJson(QJsonObject &data, const TechnischeDaten &technischeDaten)
{
    detail::fill(data, technischeDaten);
}

void FreitextDatenFromJson(const QJsonObject &data, FreitextDaten &freitextDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.text(JsonKeys::TEXTVAL(), freitextDaten.text);
}

void detail::write(Writer &out, const FreitextDaten &freitextDaten)
{
    out.text(JsonKeys::TEXTVAL(), freitextDaten.text);
}

// The exported names differ in case, FreitextDatenFromJson against freitextdatenToJson. Hosts
// compile against these spellings, so keep them.
void freitextdatenToJson(QJsonObject &data, const FreitextDaten &freitextDaten)
{
    detail::fill(data, freitextDaten);
}

// The field is all lower case; its member has a capital R.
void mqManuelleQuittungDatenFromJson(const QJsonObject &data, ManuelleQuittungDaten &manuelleQuittungDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), manuelleQuittungDaten.feuerkampfreferenz);
}

void detail::write(Writer &out, const ManuelleQuittungDaten &manuelleQuittungDaten)
{
    out.text(JsonKeys::FEUERKAMPFREFERENZ(), manuelleQuittungDaten.feuerkampfreferenz);
}

void mqManuelleQuittungDatenToJson(QJsonObject &data, const ManuelleQuittungDaten &manuelleQuittungDaten)
{
    detail::fill(data, manuelleQuittungDaten);
}

} // namespace KorvuJson
