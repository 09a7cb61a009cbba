// Scenario status, registration confirmation, technical and manual acknowledgements, free text.

#include "telegrams.h"

#include "reading_p.h"

namespace KorvuJson {

using detail::Reader;

QString szenarstatusToStr(Szenarstatus status)
{
    return detail::enumText(szenarstatusMap, status);
}

Szenarstatus strToSzenarstatus(QString status)
{
    return szenarstatusMap.value(status, Szenarstatus::Inaktiv);
}

// ---------------------------------------------------------------------------------------------------
// Telegram writers.

template <>
QJsonObject EXStatus::toJsonInternal<EXStatus>()
{
    QJsonObject payload;
    payload.insert(JsonKeys::STATUS(), szenarstatusToStr(status));
    return detail::withPayload(EXTelegramBase::toJsonInternal<EXTelegramBase>(), payload);
}

QJsonObject EXStatus::toJson()
{
    return toJsonInternal<EXStatus>();
}

// Writes its payload itself; it is the same as anBestaetigungsdatenToJson writes.
QJsonObject ExAnmeldebestaetigung::toJson()
{
    QJsonObject payload;
    payload.insert(
        JsonKeys::ERRORTEXT(), detail::enumText(AnmeldebestaetigungFehlercodeMap, anBestaetigungsdaten.error));
    return detail::withPayload(EXTelegramBase::toJsonInternal<EXTelegramBase>(), payload);
}

KORVUJSON_DEFINE_RECORD_TELEGRAM(ExTqTechnischeQuittung, technischeDaten, technischeDatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExAqFreitextmeldung, freitextDaten, freitextdatenToJson)
KORVUJSON_DEFINE_RECORD_TELEGRAM(ExMqManuelleQuittung, mqManuelleQuittungDaten, mqManuelleQuittungDatenToJson)

// ---------------------------------------------------------------------------------------------------
// Readers and record writers. Only the registration confirmation requires its member; the others are
// unguarded, so their flag always ends true.

void statusFromJson(const QJsonObject &data, EXStatus &eXStatus, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.enumeration(JsonKeys::STATUS(), szenarstatusMap, eXStatus.status);
}

void anBestaetigungsdatenFromJson(const QJsonObject &data, AnBestaetigungsdaten &anBestaetigungsdaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Strict);
    if (!in.require({JsonKeys::ERRORTEXT()}))
        return;
    in.enumeration(JsonKeys::ERRORTEXT(), AnmeldebestaetigungFehlercodeMap, anBestaetigungsdaten.error);
}

void anBestaetigungsdatenToJson(QJsonObject &data, const AnBestaetigungsdaten &anBestaetigungsdaten)
{
    data.insert(JsonKeys::ERRORTEXT(), detail::enumText(AnmeldebestaetigungFehlercodeMap, anBestaetigungsdaten.error));
}

void technischeDatenFromJson(const QJsonObject &data, TechnischeDaten &technischeDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.enumeration(JsonKeys::STATUS(), StatusL32Map, technischeDaten.status);
    in.text(JsonKeys::BESCHREIBUNG(), technischeDaten.beschreibung);
}

void technischeDatenToJson(QJsonObject &data, const TechnischeDaten &technischeDaten)
{
    data.insert(JsonKeys::STATUS(), detail::enumText(StatusL32Map, technischeDaten.status));
    data.insert(JsonKeys::BESCHREIBUNG(), technischeDaten.beschreibung);
}

void FreitextDatenFromJson(const QJsonObject &data, FreitextDaten &freitextDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.text(JsonKeys::TEXTVAL(), freitextDaten.text);
}

void freitextdatenToJson(QJsonObject &data, const FreitextDaten &freitextDaten)
{
    data.insert(JsonKeys::TEXTVAL(), freitextDaten.text);
}

// The field is all lower case; its member has a capital R.
void mqManuelleQuittungDatenFromJson(const QJsonObject &data, ManuelleQuittungDaten &manuelleQuittungDaten, bool &bOk)
{
    Reader in(data, bOk, Reader::Unguarded);
    in.text(JsonKeys::FEUERKAMPFREFERENZ(), manuelleQuittungDaten.feuerkampfreferenz);
}

void mqManuelleQuittungDatenToJson(QJsonObject &data, const ManuelleQuittungDaten &manuelleQuittungDaten)
{
    data.insert(JsonKeys::FEUERKAMPFREFERENZ(), manuelleQuittungDaten.feuerkampfreferenz);
}

} // namespace KorvuJson
