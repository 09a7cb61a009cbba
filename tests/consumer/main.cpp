// A host built against the installed package: fills a telegram with the sample generator, writes it,
// reads a payload.
#include "ProjectDataManagement/pdm_enums.h"
#include "generatetelegrams.h"
#include "telegrams.h"

#include <QJsonDocument>

#include <cstdio>

int main()
{
    KorvuJson::EXRegistration registration;
    GenerateTelegrams::addHeaderData(registration, 4, QStringLiteral("REF-4"));
    GenerateTelegrams::generateConnectMessage(registration, 4, true);
    const QJsonObject telegram = registration.toJson();

    KorvuJson::Anmeldedaten read;
    bool ok = false;
    // The flag goes in as false, so the host can succeed only if the reader itself sets it to
    // true.
    KorvuJson::anmeldedatenFromJson(telegram.value(KorvuJson::JsonKeys::DATA()).toObject(), read, ok);

    // The expected numbers cannot come from a missing entry: an absent type id reads as 0, not 1,
    // and an absent map key gives the value 0, not NO_211.
    const bool good = ok && read.partyId == 4 && read.korvuVerbund && read.szenar == QStringLiteral("UI Test")
        && registration.sender.contains(QStringLiteral("4@")) && registration.referenceUuid == QStringLiteral("REF-4")
        && telegram.value(KorvuJson::JsonKeys::TYPE_ID()).toInt() == 1
        && KorvuJson::waffensystemkennerMap.value(QStringLiteral("211"))
            == ProjectDataManagement::L27_EffectorId::NO_211;
    // Printed before the verdict is returned, so the telegram is visible on failure too.
    std::printf("%s\n", QJsonDocument(telegram).toJson(QJsonDocument::Compact).constData());
    return good ? 0 : 1;
}
