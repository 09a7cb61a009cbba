/*
 * Declares a stateless set of static functions that build sample telegrams for callers outside the
 * library. Results come back through non-const reference arguments and the return type is void, so
 * a caller creates the object, passes it in and reads it afterwards. addHeaderData works on the
 * common EXTelegramBase type, while the generate functions take concrete types, which is why
 * envelope and data are filled by separate calls. Smaller functions fill building blocks such as a
 * time or a target record on their own.
 */
#ifndef GENERATETELEGRAMS_H
#define GENERATETELEGRAMS_H

// Sample values for every telegram kind, so a host can exercise the whole interface without a live
// network. The functions only fill the objects they are given; they never call the codec and keep no
// state. addHeaderData fills the envelope's sender, receiver, reference and time; the other functions
// fill the data record of one telegram kind (the _Gmlrs and _Dm72 variants for the two rocket units).

#include "telegrams.h"
#include "yratelegrams_global.h"

#include <QList>
#include <QString>

// Used as a named scope for static functions: it has no data members, so no instance is needed to
// call them. The export macro stands on each function instead of on the class, so a new function
// needs its own YRATELEGRAMS_EXPORT to be callable from outside the library.
class GenerateTelegrams
{
public:
    GenerateTelegrams() { }

    // Takes the base type by reference, so one function serves any telegram type derived from it.
    // The id and the reference are supplied by the caller.
    YRATELEGRAMS_EXPORT static void addHeaderData(
        KorvuJson::EXTelegramBase &tele, const int yraId, const QString referenceUuid);
    YRATELEGRAMS_EXPORT static void generateConnectResponseMessage(
        KorvuJson::ExAnmeldebestaetigung &exAnmeldebestaetigung);
    YRATELEGRAMS_EXPORT static void generateConnectMessage(
        KorvuJson::EXRegistration &exRegistration, int partyId, bool isVerbund);
    YRATELEGRAMS_EXPORT static void generateDisconnectMessage(
        KorvuJson::EXDeregistration &eXDeregistration, int partyId);
    YRATELEGRAMS_EXPORT static void generateStatusMessage(
        KorvuJson::EXStatus &exStatus, KorvuJson::Szenarstatus status);
    // The one function here with neither argument nor result, so a caller gets nothing back to
    // send or inspect.
    YRATELEGRAMS_EXPORT static void generateConnectionTestMessage();
    YRATELEGRAMS_EXPORT static void generateAbmeldung(KorvuJson::EXDeregistration &req);
    YRATELEGRAMS_EXPORT static void generateZeit1(KorvuJson::Zeitangabe_DTG &zeit);
    YRATELEGRAMS_EXPORT static void generateZeit2(KorvuJson::Zeitangabe_DTG &zeit);
    YRATELEGRAMS_EXPORT static void generateZieldaten(KorvuJson::Zieldaten &wzd);
    // Works on a bare list instead of a telegram. The list belongs to the caller, who should pass
    // an empty one if only sample entries are wanted.
    YRATELEGRAMS_EXPORT static void generateWirkmittelFeuerkommando_Gmlrs(
        QList<KorvuJson::WirkmittelFeuerkommandoRakete> &wfrs);
    YRATELEGRAMS_EXPORT static void generateEXFQBABBFK(KorvuJson::ExUvraPlanning &req);
    // Takes the same type as the plain function above and the _Dm72 one below, so the compiler
    // cannot catch a mix-up; the name alone selects the variant.
    YRATELEGRAMS_EXPORT static void generateEXFQBABBFK_Gmlrs(KorvuJson::ExUvraPlanning &req);
    YRATELEGRAMS_EXPORT static void generateEXFQBABBFK_Dm72(KorvuJson::ExUvraPlanning &req);
    YRATELEGRAMS_EXPORT static void generateFeuerbereit(KorvuJson::ExFeuerbereit &req);
    YRATELEGRAMS_EXPORT static void generateFeuern(KorvuJson::ExFeuern &req);
    YRATELEGRAMS_EXPORT static void generateFeuern_Gmlrs(KorvuJson::ExFeuern &req);
    YRATELEGRAMS_EXPORT static void generateFeuern_Dm72(KorvuJson::ExFeuern &req);
    YRATELEGRAMS_EXPORT static void generateNichtFeuern(KorvuJson::exNichtFeuern &req);
    YRATELEGRAMS_EXPORT static void generateAbgefeuert(KorvuJson::ExAbgefeuert &req);
    YRATELEGRAMS_EXPORT static void generateVollzugsmeldung(KorvuJson::ExVollzugsmeldung &req);
    YRATELEGRAMS_EXPORT static void generateErkundungsergebnisse(KorvuJson::ExErkundungsergebnisse &req);
    YRATELEGRAMS_EXPORT static void generateFeuerkampf(KorvuJson::ExFeuerkampf &req);
    YRATELEGRAMS_EXPORT static void generateFeuerhalt(KorvuJson::ExFeuerhalt &req);
    YRATELEGRAMS_EXPORT static void generateStellungsmeldungFS(KorvuJson::ExFeuerstellungFS &req);
    YRATELEGRAMS_EXPORT static void generateStellungsmeldungWS(KorvuJson::ExFeuerstellungWS &req);
    YRATELEGRAMS_EXPORT static void generateStellungsmeldungWS_Gmlrs(KorvuJson::ExFeuerstellungWS &req);
    YRATELEGRAMS_EXPORT static void generateStellungsmeldungWS_Dm72(KorvuJson::ExFeuerstellungWS &req);
    YRATELEGRAMS_EXPORT static void generateStellungsmeldungLP(KorvuJson::ExFeuerstellungLP &req);
    YRATELEGRAMS_EXPORT static void generateStellungswechsel(KorvuJson::ExStellungswechsel &req);
    YRATELEGRAMS_EXPORT static void generateKoordinierungsmassnahmen(KorvuJson::ExHqKoordinierungsmassnahmen &req);
    // Unlike the plain function above, the caller picks the kind of line. That enumeration comes
    // from ProjectDataManagement, not from KorvuJson as in the _EX_L24 function.
    YRATELEGRAMS_EXPORT static void generateKoordinierungsmassnahmen_EX_L25(
        KorvuJson::ExHqKoordinierungsmassnahmen &req, ProjectDataManagement::L25_KindGuidingLine kind, int i);
    YRATELEGRAMS_EXPORT static void generateFuehrungslinien(KorvuJson::ExHqFuehrungslinien &req);
    YRATELEGRAMS_EXPORT static void generateFuehrungslinien_EX_L24(
        KorvuJson::ExHqFuehrungslinien &req, KorvuJson::Art_L24 art24, int meldungsnummer);
    YRATELEGRAMS_EXPORT static void generateTechnischeQuittung(KorvuJson::ExTqTechnischeQuittung &req);
    YRATELEGRAMS_EXPORT static void generateFreitextmeldung(KorvuJson::ExAqFreitextmeldung &req);
    YRATELEGRAMS_EXPORT static void generateManuelleQuittung(KorvuJson::ExMqManuelleQuittung &req);
    YRATELEGRAMS_EXPORT static void generateFlugbahnberechnung(KorvuJson::ExFlugbahnberechnung &req);
    YRATELEGRAMS_EXPORT static void generateFlugbahndaten(KorvuJson::ExFlugbahndaten &req);
};

#endif
