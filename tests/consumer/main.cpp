// A host built against the installed package: constructs a telegram, writes it, reads a payload.
#include "ProjectDataManagement/pdm_enums.h"
#include "telegrams.h"

#include <QJsonDocument>

#include <cstdio>

int main()
{
    KorvuJson::EXRegistration registration;
    registration.partyId = 4;
    registration.szenar = QStringLiteral("Consumer");
    const QJsonObject telegram = registration.toJson();

    KorvuJson::Anmeldedaten read;
    bool ok = false;
    KorvuJson::anmeldedatenFromJson(telegram.value(KorvuJson::JsonKeys::DATA()).toObject(), read, ok);

    const bool good = ok && read.partyId == 4 && read.szenar == registration.szenar
        && telegram.value(KorvuJson::JsonKeys::TYPE_ID()).toInt() == 1
        && KorvuJson::waffensystemkennerMap.value(QStringLiteral("211"))
            == ProjectDataManagement::L27_EffectorId::NO_211;
    std::printf("%s\n", QJsonDocument(telegram).toJson(QJsonDocument::Compact).constData());
    return good ? 0 : 1;
}
