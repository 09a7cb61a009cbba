/*
 * Turns plain record structs into JSON telegrams and back by pairing the records with free reader
 * and writer functions. A telegram class derives from EXTelegramBase, which holds the envelope,
 * and keeps its payload in a record or in fields of its own; toJson() called through a base
 * pointer picks the writer of the actual class. Readers work on the payload alone, so the caller
 * must first find out from the envelope which record fits. The only shared state is the constant
 * enum maps, which serve both directions. The macros that declare the telegram classes are
 * undefined after the last class, so a new telegram goes above that point.
 */
#ifndef KORVUJSON_TELEGRAMS_H
#define KORVUJSON_TELEGRAMS_H

// The telegrams of the Korvu interface: member names, enumerations and their texts, the records that
// telegrams carry, the telegram classes, and the readers and writers between records and JSON.
//
// Outgoing: construct a telegram, fill its envelope and data record, call toJson().
// Incoming: parse the text, hand the object under "data" to the reader of the telegram's record and
// look at bOk. No function here reads the envelope, does I/O or keeps state between calls.

#include "ProjectDataManagement/pdm_enums.h"
#include "ProjectDataManagement/pdm_translation.h"
#include "yratelegrams_global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

namespace KorvuJson {

using namespace ProjectDataManagement;

// ---------------------------------------------------------------------------------------------------
// Member names. Every name the codec writes or looks up comes from here; each returns static text,
// so a call allocates nothing.

namespace JsonKeys {

// clang-format off
#define KORVUJSON_KEY(function, name)                                                                \
    inline QString function() { return QStringLiteral(name); }

// Function name and member name need not agree: TEXTVAL gives "text", ERRORTEXT gives "error" and
// FEUERKAMPFREFERENZ gives "feuerkampfReferenz" with a capital R. JSON member names are
// case-sensitive, so changing a text on the right changes the interface with peers, while renaming
// a function only affects the source.
KORVUJSON_KEY(DATA, "data")
KORVUJSON_KEY(UUID_, "uuid")
KORVUJSON_KEY(TYPE, "type")
KORVUJSON_KEY(TYPE_ID, "typeId")
KORVUJSON_KEY(TIMESTAMP, "timestamp")
KORVUJSON_KEY(VERSION, "version")
KORVUJSON_KEY(SENDER, "sender")
KORVUJSON_KEY(RECEIVER, "receiver")
KORVUJSON_KEY(REFERENCE_UUID, "referenceUuid")
KORVUJSON_KEY(PARTY_ID, "partyId")
KORVUJSON_KEY(KORVU_VERBUND, "korvuVerbund")
KORVUJSON_KEY(SZENAR, "szenar")
KORVUJSON_KEY(STATUS, "status")
KORVUJSON_KEY(JAHR, "jahr")
KORVUJSON_KEY(MONAT, "monat")
KORVUJSON_KEY(TAG, "tag")
KORVUJSON_KEY(STUNDEN, "stunden")
KORVUJSON_KEY(MINUTEN, "minuten")
KORVUJSON_KEY(SEKUNDEN, "sekunden")
KORVUJSON_KEY(ZDS, "zds")
KORVUJSON_KEY(ZDM, "zdm")
KORVUJSON_KEY(ZVZ, "zvz")
KORVUJSON_KEY(FEUERKAMPFREFERENZ, "feuerkampfReferenz")
KORVUJSON_KEY(ZIELDATEN, "zieldaten")
KORVUJSON_KEY(NUMMER, "nummer")
KORVUJSON_KEY(GEOMETRIE, "geometrie")
KORVUJSON_KEY(KOORDINATE, "koordinate")
KORVUJSON_KEY(KOORDINATEN, "koordinaten")
KORVUJSON_KEY(ZIELKOORDINATE, "zielkoordinate")
KORVUJSON_KEY(STANDORT, "standort")
KORVUJSON_KEY(LATITUDE, "latitude")
KORVUJSON_KEY(LONGITUDE, "longitude")
KORVUJSON_KEY(HOEHE, "hoehe")
KORVUJSON_KEY(MAXGIPFEL, "maxGipfel")
KORVUJSON_KEY(RELATIV_KOORDINATE, "relativKoordinate")
KORVUJSON_KEY(BREITE_RADIUS, "breiteRadius")
KORVUJSON_KEY(RADIUS, "radius")
KORVUJSON_KEY(TIEFE, "tiefe")
KORVUJSON_KEY(ZIELACHSE, "zielachse")
KORVUJSON_KEY(ZOG, "zog")
KORVUJSON_KEY(ELEMENTE, "elemente")
KORVUJSON_KEY(TYP, "typ")
KORVUJSON_KEY(SUB_TYP, "subTyp")
KORVUJSON_KEY(ABFEUERUNGSART, "abfeuerungsArt")
KORVUJSON_KEY(ART, "art")
KORVUJSON_KEY(FORDERUNG, "forderung")
KORVUJSON_KEY(DAUER, "dauer")
KORVUJSON_KEY(FEUERKOMMANDO, "feuerkommando")
KORVUJSON_KEY(VEREIN, "verein")
KORVUJSON_KEY(WIRKMITTEL, "wirkmittel")
KORVUJSON_KEY(WIRKMITTELRAKETE, "wirkmittelRakete")
KORVUJSON_KEY(KENNER, "kenner")
KORVUJSON_KEY(AUFTREFFPUNKT, "auftreffpunkt")
KORVUJSON_KEY(TREFFPUNKTE, "treffpunkte")
KORVUJSON_KEY(FLUGZEIT, "flugzeit")
KORVUJSON_KEY(GIPFELHOEHE, "gipfelhoehe")
KORVUJSON_KEY(SCHUSSRICHTUNG, "schussrichtung")
KORVUJSON_KEY(GESCHOSS, "geschoss")
KORVUJSON_KEY(GESCHOSSE, "geschosse")
KORVUJSON_KEY(GESCHOSSSORTE, "geschosssorte")
KORVUJSON_KEY(LADUNG, "ladung")
KORVUJSON_KEY(LADUNGSNUMMER, "ladungsNummer")
KORVUJSON_KEY(ZUENDER, "zuender")
KORVUJSON_KEY(ZUENDERFUNKTION, "zuenderFunktion")
KORVUJSON_KEY(ZUENDER_ZEIT, "zuenderZeit")
KORVUJSON_KEY(ANZAHL, "anzahl")
KORVUJSON_KEY(INTERVALL, "intervall")
KORVUJSON_KEY(FLUGBAHNPUNKT, "flugbahnpunkt")
KORVUJSON_KEY(SPRENGHOEHE, "sprenghoehe")
KORVUJSON_KEY(ZEIT, "zeit")
KORVUJSON_KEY(X_RELATIV, "xRelativ")
KORVUJSON_KEY(Y_RELATIV, "yRelativ")
KORVUJSON_KEY(Z_RELATIV, "zRelativ")
KORVUJSON_KEY(STREUUNG, "streuung")
KORVUJSON_KEY(LAENGS_STREUUNG, "laengsstreuung")
KORVUJSON_KEY(SEITEN_STREUUNG, "seitenstreuung")
KORVUJSON_KEY(LAENGS_STREUUNG_H, "laengsstreuungH")
KORVUJSON_KEY(SEITEN_STREUUNG_H, "seitenstreuungH")
KORVUJSON_KEY(EINHEIT, "einheit")
KORVUJSON_KEY(FEUEREINHEIT, "feuereinheit")
KORVUJSON_KEY(MITTELPUNKT, "mittelpunkt")
KORVUJSON_KEY(GRUNDRICHTUNG, "grundrichtung")
KORVUJSON_KEY(WINKELGRUPPE, "winkelgruppe")
KORVUJSON_KEY(LINKS, "links")
KORVUJSON_KEY(RECHTS, "rechts")
KORVUJSON_KEY(WIRKUNGSBEREICH, "wirkungsbereich")
KORVUJSON_KEY(NAME, "name")
KORVUJSON_KEY(TRUPPENTEIL, "truppenteil")
KORVUJSON_KEY(MELDUNGSNUMMER, "meldungsnummer")
KORVUJSON_KEY(AB, "ab")
KORVUJSON_KEY(BIS, "bis")
KORVUJSON_KEY(LINKERNACHBAR, "linkerNachbar")
KORVUJSON_KEY(RECHTERNACHBAR, "rechterNachbar")
KORVUJSON_KEY(BESCHREIBUNG, "beschreibung")
KORVUJSON_KEY(KATEGORIE, "kategorie")
KORVUJSON_KEY(ZPNUMMER, "zpNummer")
KORVUJSON_KEY(OI, "oi")
KORVUJSON_KEY(R, "r")
KORVUJSON_KEY(WAFFENPLAETZE, "waffenplaetze")
KORVUJSON_KEY(WAFFENSYSTEM, "waffensystem")
KORVUJSON_KEY(STELLUNGEN, "stellungen")
KORVUJSON_KEY(TEXTVAL, "text")
KORVUJSON_KEY(FEHLERCODE, "fehlercode")
KORVUJSON_KEY(FALLWINKEL, "fallwinkel")
KORVUJSON_KEY(ERRORTEXT, "error")
KORVUJSON_KEY(ANFLUG, "anflug")
KORVUJSON_KEY(GPS, "gps")
KORVUJSON_KEY(WIRKZEIT, "wirkzeit")
KORVUJSON_KEY(ENTLADENSCHUSS, "entladenSchuss")
#undef KORVUJSON_KEY
// clang-format on

} // namespace JsonKeys

// ---------------------------------------------------------------------------------------------------
// Enumerations of the telegram namespace. Art_L24 and Status_L32 are plain enumerations: their
// enumerators are names of KorvuJson itself.

// clang-format off
enum class Szenarstatus : int { Inaktiv = 0, Geplant, Aktiv, Gestoppt };

// The numbers follow the order of declaration, A 0, B 1, F 2, T 3, K 4, not the alphabet. JSON
// carries the letter, so the number matters only inside the process.
enum class Abfeuerungsart : int { A = 0, B, F, T, K };

// The unscoped names land directly in KorvuJson and convert to integers without a cast. Short ones
// such as PL, SP or CP would collide with any other declaration of that name in the namespace.
enum Art_L24 : unsigned int {
    AL = 0, ANL, AO, ATRZ, BAA, BCA, BDRY, BHA, CAA, CCA, CFL, CFZ, CHA, CP, CZ, EA, EZ, FLET, FLOT,
    FOAZI, FOAZII, IZ, LZ, MA, NAI, OA, PL, ROTACA, ROTAHA, ROTARA, ROUTE, RP, SP, TAI, FEBA, VZL,
    // Append new enumerators after ARA: one put in the middle renumbers all that follow. Each also
    // needs a row in art_L24Map.
    MFLD, ZOF, TAREA, PP, AMA, ARA // 41
};

// INV is the value 0 and therefore both the initial status of TechnischeDaten and the fallback of
// its reader.
enum Status_L32 : unsigned int { INV = 0, DAT = 1 };

// There is no "unset" value: a record nobody filled already means Untere.
enum class Winkelgruppe : int { Untere = 0, Obere };

// Ok is the value 0, so success is what a fresh Flugbahndaten claims. Code that reports a failed
// calculation must set one of the other four explicitly.
enum class FlugbahnberechnungFehlercode : int {
    Ok = 0, MinimaleEntfernung, MaximaleEntfernung, GeschossKombination, Ungueltig
};

// Separate from FlugbahnberechnungFehlercode although both have Ok; being scoped, the two cannot
// be mixed up without a cast.
enum class L45_AnmeldebestaetigungFehlercode : int { Ok = 0, Doppelt, Mehrfach, Belegt };
// clang-format on

// ---------------------------------------------------------------------------------------------------
// Enum text maps, text to enumerator. Built once when the library is loaded and never changed, so any
// number of threads may read them. Reading: map.value(text, <enumerator with value 0>); writing:
// map.key(value, QString()), the empty text for a value without a row.

extern YRATELEGRAMS_EXPORT const QMap<QString, L26_EffectingSystemType> waffensystemtypMap;
// The keys are texts of three shapes: a letter ("A"), a letter with a digit ("B1") and three
// digits ("211"). The numeric ones are looked up as text too, and "219" has no row because the
// last digit ends at 8.
extern YRATELEGRAMS_EXPORT const QMap<QString, L27_EffectorId> waffensystemkennerMap;
// The keys are single letters that do not all match the enumerator's initial: "F" is Area.
extern YRATELEGRAMS_EXPORT const QMap<QString, L4_TargetGeometry> zielgeometrieMap;
extern YRATELEGRAMS_EXPORT const QMap<QString, Abfeuerungsart> AbfeuerungsartMap;
// Serves the forderung field of Wirkfelddaten, Zielmeldedaten and WirkfeldplanungData, so a
// changed text affects all three.
extern YRATELEGRAMS_EXPORT const QMap<QString, L7_Request> ForderungMap;
// Serves the oi field of Einheit and of Stellungswechseldaten.
extern YRATELEGRAMS_EXPORT const QMap<QString, L19_Oi> ortsIdMap;
extern YRATELEGRAMS_EXPORT const QMap<QString, L22_FireHaltCategory> feuerHaltKategorieMap;
// For Fuehrungsdaten::art. Koordinierungsdaten::art has the same field name but uses art_L25Map;
// the texts of the two do not overlap.
extern YRATELEGRAMS_EXPORT const QMap<QString, Art_L24> art_L24Map;
extern YRATELEGRAMS_EXPORT const QMap<QString, L25_KindGuidingLine> art_L25Map;
// For the readiness of firing positions and weapon systems. The status of a technical
// acknowledgement uses StatusL32Map and that of a scenario szenarstatusMap.
extern YRATELEGRAMS_EXPORT const QMap<QString, L28_Status> StatusL28Map;
extern YRATELEGRAMS_EXPORT const QMap<QString, Status_L32> StatusL32Map;
extern YRATELEGRAMS_EXPORT const QMap<QString, Szenarstatus> szenarstatusMap;
extern YRATELEGRAMS_EXPORT const QMap<QString, Winkelgruppe> winkelgruppeMap;
// Despite the general name, this holds the result codes of the trajectory calculation only; the
// registration codes are in the next map.
extern YRATELEGRAMS_EXPORT const QMap<QString, FlugbahnberechnungFehlercode> FehlercodeMap;
extern YRATELEGRAMS_EXPORT const QMap<QString, L45_AnmeldebestaetigungFehlercode> AnmeldebestaetigungFehlercodeMap;
extern YRATELEGRAMS_EXPORT const QMap<QString, L46_GpsFrequency> GpsFrequencyMap;
extern YRATELEGRAMS_EXPORT const QMap<QString, L48_TrajectoryRocket> TrajectoryRocketMap;

// ---------------------------------------------------------------------------------------------------
// Records. Plain values; a fresh one holds empty texts and lists, zero in every number, false in every
// flag and the enumerator with value 0 in every enumeration.

// Connection payloads (registration, deregistration).
struct Anmeldedaten {
    // Reading side of a registration. EXRegistration has the same three values as fields of its
    // own, so a host that sends one fills the telegram, not this record.
    int partyId = 0;
    bool korvuVerbund = false;
    QString szenar;
};

// Reading side of EXDeregistration, which likewise holds its party number directly.
struct Abmeldedaten {
    int partyId = 0;
};

// Status and acknowledgements.
struct AnBestaetigungsdaten {
    // Starts at Ok, and the strict reader leaves it alone when "error" is absent. With an empty
    // payload the result is thus Ok together with bOk false; the flag decides.
    L45_AnmeldebestaetigungFehlercode error = L45_AnmeldebestaetigungFehlercode::Ok;
};

// Payload of ExTqTechnischeQuittung.
struct TechnischeDaten {
    // A fresh record says INV, so a positive result has to be set on purpose.
    Status_L32 status = INV;
    QString beschreibung;
};

// Payload of ExAqFreitextmeldung; one text without any structure.
struct FreitextDaten {
    QString text;
};

struct ManuelleQuittungDaten {
    QString feuerkampfreferenz; // travels as "feuerkampfReferenz"
};

// Building blocks: position, time, unit, munition, target.
struct Koordinate {
    // Zero is a real latitude and longitude as well as the initial value, so 0/0 cannot serve as
    // proof that a position was left out.
    double latitude = 0.0;
    double longitude = 0.0;
};

// The position is nested, not inherited. From a target the latitude is reached as
// zieldaten.koordinate.koordinate.latitude.
struct KoordinateMitHoehe {
    Koordinate koordinate;
    // A whole number: storing 12.9 here drops the fraction and keeps 12.
    int hoehe = 0;
};

// A fresh record has day 0 and month 0, which no calendar date has, so an unset time can be told
// from a set one by these two fields.
struct Zeitangabe_DTG {
    int stunden = 0;
    int minuten = 0;
    int sekunden = 0;
    int tag = 0;
    int monat = 0;
    int jahr = 0;
    // The three text fields are named in mixed or upper case, while JsonKeys spells them "zvz",
    // "zds" and "zdm".
    QString ZVz;
    QString ZDS;
    QString ZDM;
};

// Names a unit by three parts together; Stellungswechseldaten carries the same three as flat
// fields.
struct Einheit {
    QString verein;
    int r = 0;
    // Unknown means not set and is written as an empty text. L19_Oi::Empty is a value of its own,
    // written as "Empty".
    L19_Oi oi = L19_Oi::Unknown;
};

// The munition entry of position reports, with a count. FeuerkommandoGeschosse,
// FlugbahnberechnungGeschosse and FlugbahndatenGeschosse share three of its texts but are
// unrelated types, so a conversion has to copy field by field.
struct Geschoss {
    QString geschosssorte;
    QString ladung;
    QString zuender;
    int anzahl = 0;
};

// Three whole numbers; with all at 0 the record does not tell an unset range from one that really
// is zero.
struct Wirkungsbereich {
    int grundrichtung = 0;
    int links = 0;
    int rechts = 0;
};

// The target description shared by Wirkfelddaten, Zielmeldedaten and WirkfeldplanungData; a field
// added here reaches all three.
struct Zieldaten {
    int nummer = 0;
    // Unknown has no row in zielgeometrieMap, so a target whose geometry was never set goes out
    // with an empty text.
    L4_TargetGeometry geometrie = L4_TargetGeometry::Unknown;
    KoordinateMitHoehe koordinate;
    // Has the same type as koordinate above, so the compiler does not notice when the two are
    // swapped.
    KoordinateMitHoehe relativKoordinate;
    int breiteRadius = 0;
    int tiefe = 0;
    int zielachse = 0;
    int zog = 0;
    int elemente = 0;
    // Free text here, whereas the typ of Feuerkommando and of the position reports is an
    // enumeration with a fixed list of texts.
    QString typ;
    QString subTyp;
};

// Unlike Einheit it has no oi, so the two cannot be assigned to each other.
struct Erkundungseinheit {
    QString verein;
    int r = 0; // travels as "einheit"
};

struct Erkundungsstellungen {
    // Readers append to lists. Reading a payload with two places twice into the same record leaves
    // four, so start each read with a fresh record.
    QVector<KoordinateMitHoehe> waffenplaetze;
    Wirkungsbereich wirkungsbereich;
};

// Fire commands.
struct FeuerkommandoGeschosse {
    // Munition of one effector in a fire command, used by both the tube and the rocket effector.
    // It adds fuze function, fuze time, charge number and interval to what Geschoss holds.
    QString geschosssorte;
    QString ladung;
    QString zuender;
    QString zuenderFunktion;
    double zuenderZeit = 0.0;
    int anzahl = 0;
    // A field of its own beside the text ladung; neither is derived from the other in the record,
    // so set both.
    int ladungsNummer = 0;
    double intervall = 0.0; // read as a whole number
};

// One point of a trajectory: a time and three relative offsets. The order of points is that of the
// list that holds them; zeit is not used to sort here.
struct Flugbahnpunkt {
    double zeit = 0.0;
    double xRelativ = 0.0;
    double yRelativ = 0.0;
    double zRelativ = 0.0;
};

// Four independent values. The pair ending in H has the same types as the pair without it, so a
// swap goes unnoticed by the compiler.
struct Streuungsdaten {
    double laengsstreuung = 0.0;
    double seitenstreuung = 0.0;
    double laengsstreuungH = 0.0;
    double seitenstreuungH = 0.0;
};

// Tube effector.
struct WirkmittelFeuerkommando {
    // The initial Unknown has no row in waffensystemkennerMap and is written as an empty text; set
    // it before sending.
    L27_EffectorId kenner = L27_EffectorId::Unknown;
    KoordinateMitHoehe auftreffpunkt;
    // Fractional here and in the rocket effector, but a whole number in Flugbahndaten.
    double flugzeit = 0.0;
    int gipfelhoehe = 0;
    double schussrichtung = 0.0;
    FeuerkommandoGeschosse geschoss;
    QVector<Flugbahnpunkt> flugbahnpunkt; // the whole trajectory, despite the singular name
    Streuungsdaten streuung;
};

// An impact point with its own count, so a rocket effector can spread its munition: two points
// with counts 2 and 4 describe six in all.
struct Treffpunkt {
    KoordinateMitHoehe koordinate;
    int anzahl = 0;
};

// Rocket effector.
struct WirkmittelFeuerkommandoRakete {
    L27_EffectorId kenner = L27_EffectorId::Unknown;
    // A list, where the tube effector has the single auftreffpunkt. An empty list is possible and
    // means the record names no impact point.
    QVector<Treffpunkt> treffpunkte;
    double flugzeit = 0.0;
    int gipfelhoehe = 0;
    double schussrichtung = 0.0;
    int fallwinkel = 0;
    // Has no unset state in this record: without an assignment the approach is Nominal.
    L48_TrajectoryRocket anflug = L48_TrajectoryRocket::Nominal;
    FeuerkommandoGeschosse geschoss;
    L46_GpsFrequency gps = L46_GpsFrequency::L1;
    int wirkzeit = 0; // effect-duration code, see getFeuerkommandoRaketeEffectDurationMsec
};

// One fire command for one system type. Tube and rocket effectors have separate lists, and the
// struct itself does not stop both from being filled or check them against typ.
struct Feuerkommando {
    QString verein;
    L26_EffectingSystemType typ = L26_EffectingSystemType::Unknown;
    QVector<WirkmittelFeuerkommando> wirkmittel;
    QVector<WirkmittelFeuerkommandoRakete> wirkmittelRakete;
};

// Fire missions.
struct Wirkfelddaten {
    // This reference is what ties later messages such as Feuerkampfdaten and ManuelleQuittungDaten
    // to a mission, all of which carry a field for it.
    QString feuerkampfReferenz;
    Zieldaten zieldaten;
    Abfeuerungsart abfeuerungsArt = Abfeuerungsart::A;
    L7_Request forderung = L7_Request::Unknown;
    int dauer = 0;
    Feuerkommando feuerkommando;
};

// Shared by five telegrams, type ids 8 to 12, among them ExFeuern and exNichtFeuern. Their
// payloads look alike; only the type in the envelope tells fire from do not fire, so a host must
// evaluate that before acting on the record.
struct Feuerkampfdaten {
    QString feuerkampfReferenz;
    QString verein;
    L27_EffectorId kenner = L27_EffectorId::Unknown;
};

// Payload of ExErkundungsergebnisse: the unit, one loading point and the weapon places with their
// range.
struct Erkundungsdaten {
    Erkundungseinheit einheit;
    KoordinateMitHoehe ladeplatz;
    Erkundungsstellungen stellungen;
};

// Close to Wirkfelddaten, but without a mission reference and with a list of fire commands instead
// of exactly one.
struct Zielmeldedaten {
    Zieldaten zieldaten;
    Abfeuerungsart abfeuerungsArt = Abfeuerungsart::A;
    L7_Request forderung = L7_Request::Unknown;
    int dauer = 0;
    QVector<Feuerkommando> feuerkommandos; // travels as the array "feuerkommando"
};

// Has the same six fields as Wirkfelddaten but is a separate type with its own reader. This one is
// the payload of ExUvraPlanning; changes to the common fields have to be made in both.
struct WirkfeldplanungData {
    QString feuerkampfReferenz;
    Zieldaten zieldaten;
    Abfeuerungsart abfeuerungsArt = Abfeuerungsart::A;
    L7_Request forderung = L7_Request::Unknown;
    int dauer = 0;
    Feuerkommando feuerkommando;
};

// Payload of ExFeuerhalt. It can name a unit and effector, a mission, a target number and an area
// in one record, and nothing in the struct says which of them were given.
struct FeuerHaltDaten {
    QString verein;
    L27_EffectorId kenner = L27_EffectorId::Unknown;
    L22_FireHaltCategory kategorie = L22_FireHaltCategory::A;
    QString feuerkampfReferenz;
    int zpNummer = 0; // the reader gives -1 when the payload has none
    // A position without height, unlike the coordinates in target data; together with radius it
    // describes a circle.
    Koordinate koordinate;
    int radius = 0;
    // False unless set, so unloading by firing is never requested by a record left at its initial
    // values.
    bool entladenSchuss = false;
};

// Position reports and coordination.
struct Feuerstellungsdaten {
    L26_EffectingSystemType typ = L26_EffectingSystemType::Unknown;
    // The initial value is the cautious one: a position whose status nobody set is reported as not
    // ready.
    L28_Status status = L28_Status::NichtEinsatzbereit;
    Einheit feuereinheit;
    // The centre stands beside the list of coordinates and is not computed from it here; keep the
    // two consistent when filling the record.
    KoordinateMitHoehe mittelpunkt;
    QVector<KoordinateMitHoehe> koordinaten;
    QVector<Geschoss> geschosse;
    Wirkungsbereich wirkungsbereich;
};

// The report for a single weapon system: it adds kenner and has one koordinate where
// Feuerstellungsdaten has a centre and a list. The unit is called einheit here and feuereinheit
// there.
struct Waffensystemdaten {
    L26_EffectingSystemType typ = L26_EffectingSystemType::Unknown;
    L27_EffectorId kenner = L27_EffectorId::Unknown;
    L28_Status status = L28_Status::NichtEinsatzbereit;
    Einheit einheit;
    QVector<Geschoss> geschosse;
    KoordinateMitHoehe koordinate;
    Wirkungsbereich wirkungsbereich;
};

// Payload of ExFeuerstellungLP. A loading point has no type, status or range, just the unit, the
// place and the munition held there.
struct Ladeplatzdaten {
    Einheit einheit;
    KoordinateMitHoehe koordinate;
    QVector<Geschoss> geschosse;
};

// Carries the parts of a unit flat and no new position, so it says who moves, not where to.
struct Stellungswechseldaten {
    QString verein;
    int r = 0;
    L19_Oi oi = L19_Oi::Unknown;
};

// Read only: no telegram carries these two and they have no writer.
struct Munitionsdaten {
    QString verein;
};

// Differs from Munitionsdaten in naming a full Einheit, not just a verein.
struct LpMunitionsdaten {
    Einheit einheit;
};

// Payload of ExHqKoordinierungsmassnahmen. An area can be given by the list of coordinates or by
// centre and radius; the record holds both forms and does not mark which one was meant.
struct Koordinierungsdaten {
    L25_KindGuidingLine art = L25_KindGuidingLine::FFA;
    QString name;
    int meldungsnummer = 0;
    QString truppenteil;
    // Beginning and end are independent values; the struct does not ensure that ab lies before
    // bis.
    Zeitangabe_DTG ab;
    Zeitangabe_DTG bis;
    QVector<Koordinate> koordinaten;
    Koordinate mittelpunkt;
    int radius = 0;
    int maxGipfel = 0;
};

// Payload of ExHqFuehrungslinien. In contrast to Koordinierungsdaten it has no circle and no peak
// height, but names the neighbours on the left and right.
struct Fuehrungsdaten {
    Art_L24 art = AL;
    QString name;
    int meldungsnummer = 0;
    Zeitangabe_DTG ab;
    Zeitangabe_DTG bis;
    // The order of the points is the course of the line, so do not sort or merge them.
    QVector<Koordinate> koordinaten;
    QString linkerNachbar;
    QString rechterNachbar;
};

// Trajectory calculation.
struct FlugbahnberechnungGeschosse {
    QString geschosssorte;
    QString ladung;
    QString zuender;
    QString zuenderFunktion;
};

// The answer's munition: the four texts of the request plus charge number and fuze time, which the
// request leaves open.
struct FlugbahndatenGeschosse {
    QString geschosssorte;
    QString ladung;
    int ladungsNummer = 0;
    QString zuender;
    QString zuenderFunktion;
    double zuenderZeit = 0.0;
};

// The question of a trajectory calculation: from where, to where, with which system and munition.
// Flugbahndaten is the answer.
struct FlugBerechnungsDaten {
    KoordinateMitHoehe standort;
    KoordinateMitHoehe zielkoordinate;
    L26_EffectingSystemType waffensystem = L26_EffectingSystemType::Unknown;
    FlugbahnberechnungGeschosse geschoss;
    int sprenghoehe = 0;
    Winkelgruppe winkelgruppe = Winkelgruppe::Untere;
};

// Repeats target and weapon system from the request but not standort, so a host that needs the
// origin must keep its request.
struct Flugbahndaten {
    FlugbahnberechnungFehlercode fehlercode = FlugbahnberechnungFehlercode::Ok;
    KoordinateMitHoehe zielkoordinate;
    L26_EffectingSystemType waffensystem = L26_EffectingSystemType::Unknown;
    // Whole numbers from here to fallwinkel. Copying a flugzeit of 23.7 from a fire command
    // effector into this field leaves 23.
    int flugzeit = 0;
    int gipfelhoehe = 0;
    int schussrichtung = 0;
    int fallwinkel = 0;
    QVector<Flugbahnpunkt> flugbahnpunkt;
    Streuungsdaten streuung;
    FlugbahndatenGeschosse geschoss;
};

// ---------------------------------------------------------------------------------------------------
// Telegram classes. Hosts construct them from the inline constructors below; toJson() returns the
// whole telegram: the envelope members at the top level and the payload under "data".

struct YRATELEGRAMS_EXPORT YRATelegram {
    explicit YRATelegram() { }
    virtual QJsonObject toJson() = 0;
    // Virtual, so that a telegram deleted through a YRATelegram pointer is destroyed completely,
    // with its texts and lists. The body is in telegrams.cpp.
    virtual ~YRATelegram();
    // A member template cannot be virtual. That is why polymorphic callers use toJson(), whose
    // override then names its own class as T.
    template <typename T>
    QJsonObject toJsonInternal();
};

// Declared here so that host code uses the library's body; a specialisation must be declared
// before the first use that would otherwise instantiate the template.
template <>
YRATELEGRAMS_EXPORT QJsonObject YRATelegram::toJsonInternal<YRATelegram>();

// The envelope. typeName and typeId are fixed by each telegram class; the library never sets uuid or
// version and never checks any of the texts.
struct YRATELEGRAMS_EXPORT EXTelegramBase : YRATelegram {
    // Parameters and members share their names. In the initialiser list the name outside the
    // parentheses is the member and the one inside is the parameter.
    EXTelegramBase(const QString &typeName, int typeId) : typeName(typeName), typeId(typeId) { }
    QJsonObject toJson() override;
    // A derived class that declares a template of this name hides this one, so an unqualified call
    // inside that class finds its own.
    template <typename T>
    QJsonObject toJsonInternal();

    // Set by the constructor but public and not const. Overwriting type name or id labels the
    // payload as another telegram, and nothing here notices.
    QString typeName;
    int typeId;
    QString uuid;
    QString version;
    QString sender;
    QString receiver;
    // Starts empty; a host that answers a telegram has to put the uuid of the other telegram here
    // itself.
    QString referenceUuid;
    QString timestamp;
};

template <>
YRATELEGRAMS_EXPORT QJsonObject EXTelegramBase::toJsonInternal<EXTelegramBase>();

// What every concrete telegram declares: its default constructor, which names the class as its type
// name and its place in the telegram list as its type id, toJson() and its own telegram writer.
#define KORVUJSON_TELEGRAM(Class, id)                                                                                  \
    Class() : EXTelegramBase(QStringLiteral(#Class), id) { }                                                           \
    QJsonObject toJson() override;                                                                                     \
    template <typename T>                                                                                              \
    QJsonObject toJsonInternal();

// Goes after the closed class, at namespace level, because an explicit specialisation cannot be
// declared before its class is complete. It carries the export mark itself since each
// specialisation is a symbol of its own.
#define KORVUJSON_TELEGRAM_WRITER(Class)                                                                               \
    template <>                                                                                                        \
    YRATELEGRAMS_EXPORT QJsonObject Class::toJsonInternal<Class>();

struct YRATELEGRAMS_EXPORT EXRegistration : EXTelegramBase {
    // Expands to a constructor with the type name "EXRegistration" and the id 1. The name is made
    // from the class name, so renaming a class changes what peers receive.
    KORVUJSON_TELEGRAM(EXRegistration, 1)
    int partyId = 0;
    bool korvuVerbund = false;
    QString szenar;
};
KORVUJSON_TELEGRAM_WRITER(EXRegistration)

// Writes its envelope and payload itself; it has no toJsonInternal.
struct YRATELEGRAMS_EXPORT ExAnmeldebestaetigung : EXTelegramBase {
    // Written out by hand, so the text must be kept equal to the class name manually. With no
    // template declared here, toJsonInternal resolves to that of the envelope, which writes no
    // payload; use toJson().
    ExAnmeldebestaetigung() : EXTelegramBase(QStringLiteral("ExAnmeldebestaetigung"), 2) { }
    QJsonObject toJson() override;
    AnBestaetigungsdaten anBestaetigungsdaten;
};

struct YRATELEGRAMS_EXPORT EXDeregistration : EXTelegramBase {
    // The id must stay unique: 1 to 26 are taken by the classes in this header, one each.
    KORVUJSON_TELEGRAM(EXDeregistration, 3)
    int partyId = 0;
};
KORVUJSON_TELEGRAM_WRITER(EXDeregistration)

// The two connection-test telegrams carry the envelope alone.
struct YRATELEGRAMS_EXPORT EXConnectionTestRequest : EXTelegramBase {
    // No writer line follows this class as it does for the reply: its template has a generic body
    // in telegrams.cpp and is instantiated there.
    KORVUJSON_TELEGRAM(EXConnectionTestRequest, 4)
};

struct YRATELEGRAMS_EXPORT EXConnectionTestReply : EXTelegramBase {
    KORVUJSON_TELEGRAM(EXConnectionTestReply, 5)
};
KORVUJSON_TELEGRAM_WRITER(EXConnectionTestReply)

struct YRATELEGRAMS_EXPORT EXStatus : EXTelegramBase {
    // The status is a field of the telegram itself, which is why statusFromJson takes an EXStatus
    // where other readers take a record.
    KORVUJSON_TELEGRAM(EXStatus, 6)
    Szenarstatus status = Szenarstatus::Inaktiv;
};
KORVUJSON_TELEGRAM_WRITER(EXStatus)

#define KORVUJSON_RECORD_TELEGRAM(Class, id, Record, field)                                                            \
    struct YRATELEGRAMS_EXPORT Class : EXTelegramBase {                                                                \
        KORVUJSON_TELEGRAM(Class, id)                                                                                  \
        Record field;                                                                                                  \
    };                                                                                                                 \
    KORVUJSON_TELEGRAM_WRITER(Class)

KORVUJSON_RECORD_TELEGRAM(ExUvraPlanning, 7, WirkfeldplanungData, wirkfeldplanungData)
KORVUJSON_RECORD_TELEGRAM(ExFeuerbereit, 8, Feuerkampfdaten, feuerkampfdaten)
KORVUJSON_RECORD_TELEGRAM(ExFeuern, 9, Feuerkampfdaten, feuerkampfdaten)
KORVUJSON_RECORD_TELEGRAM(ExAbgefeuert, 10, Feuerkampfdaten, feuerkampfdaten)
KORVUJSON_RECORD_TELEGRAM(ExVollzugsmeldung, 11, Feuerkampfdaten, feuerkampfdaten)
KORVUJSON_RECORD_TELEGRAM(exNichtFeuern, 12, Feuerkampfdaten, feuerkampfdaten)
KORVUJSON_RECORD_TELEGRAM(ExErkundungsergebnisse, 13, Erkundungsdaten, erkundungsdaten)
KORVUJSON_RECORD_TELEGRAM(ExFeuerkampf, 14, Zielmeldedaten, zielmeldedaten)
KORVUJSON_RECORD_TELEGRAM(ExFeuerhalt, 15, FeuerHaltDaten, feuerHaltDaten)
KORVUJSON_RECORD_TELEGRAM(ExFeuerstellungFS, 16, Feuerstellungsdaten, feuerstellungsdaten)
KORVUJSON_RECORD_TELEGRAM(ExFeuerstellungWS, 17, Waffensystemdaten, waffensystemdaten)
KORVUJSON_RECORD_TELEGRAM(ExFeuerstellungLP, 18, Ladeplatzdaten, ladeplatzdaten)
KORVUJSON_RECORD_TELEGRAM(ExStellungswechsel, 19, Stellungswechseldaten, stellungswechseldaten)
KORVUJSON_RECORD_TELEGRAM(ExHqKoordinierungsmassnahmen, 20, Koordinierungsdaten, koordinierungsdaten)
KORVUJSON_RECORD_TELEGRAM(ExHqFuehrungslinien, 21, Fuehrungsdaten, fuehrungsdaten)
KORVUJSON_RECORD_TELEGRAM(ExTqTechnischeQuittung, 22, TechnischeDaten, technischeDaten)
KORVUJSON_RECORD_TELEGRAM(ExAqFreitextmeldung, 23, FreitextDaten, freitextDaten)
KORVUJSON_RECORD_TELEGRAM(ExMqManuelleQuittung, 24, ManuelleQuittungDaten, mqManuelleQuittungDaten)
KORVUJSON_RECORD_TELEGRAM(ExFlugbahnberechnung, 25, FlugBerechnungsDaten, flugbahnberechnungDaten)
KORVUJSON_RECORD_TELEGRAM(ExFlugbahndaten, 26, Flugbahndaten, flugbahndaten)

#undef KORVUJSON_RECORD_TELEGRAM
#undef KORVUJSON_TELEGRAM_WRITER
#undef KORVUJSON_TELEGRAM

// ---------------------------------------------------------------------------------------------------
// Readers and writers. A reader fills the record in place (lists only grow) and reports through bOk
// whether every member it requires was present and every number it reads was a JSON number. Strict,
// unguarded and stepwise readers set bOk to true first; lenient readers only ever clear it, so set it
// to true before calling one. A nested record's or list item's failure always reaches the verdict of
// the reader that read it. A writer sets every member of its record on the object it is given and
// leaves the object's other members alone.

// Connection payloads: unguarded, bOk always ends true.
YRATELEGRAMS_EXPORT void anmeldedatenFromJson(const QJsonObject &data, Anmeldedaten &anmeldedaten, bool &bOk);
YRATELEGRAMS_EXPORT void abmeldedatenFromJson(const QJsonObject &data, Abmeldedaten &abmeldedaten, bool &bOk);

// Status and acknowledgements.
YRATELEGRAMS_EXPORT void statusFromJson(const QJsonObject &data, EXStatus &eXStatus, bool &bOk);
// The one strict reader of this group: a payload without "error" ends with bOk false and the
// record untouched.
YRATELEGRAMS_EXPORT void anBestaetigungsdatenFromJson(
    const QJsonObject &data, AnBestaetigungsdaten &anBestaetigungsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void anBestaetigungsdatenToJson(
    QJsonObject &data, const AnBestaetigungsdaten &anBestaetigungsdaten);
YRATELEGRAMS_EXPORT void technischeDatenFromJson(const QJsonObject &data, TechnischeDaten &technischeDaten, bool &bOk);
YRATELEGRAMS_EXPORT void technischeDatenToJson(QJsonObject &data, const TechnischeDaten &technischeDaten);
YRATELEGRAMS_EXPORT void FreitextDatenFromJson(const QJsonObject &data, FreitextDaten &freitextDaten, bool &bOk);
YRATELEGRAMS_EXPORT void freitextdatenToJson(QJsonObject &data, const FreitextDaten &freitextDaten);
YRATELEGRAMS_EXPORT void mqManuelleQuittungDatenFromJson(
    const QJsonObject &data, ManuelleQuittungDaten &manuelleQuittungDaten, bool &bOk);
YRATELEGRAMS_EXPORT void mqManuelleQuittungDatenToJson(
    QJsonObject &data, const ManuelleQuittungDaten &manuelleQuittungDaten);
YRATELEGRAMS_EXPORT QString szenarstatusToStr(Szenarstatus status);
// Needs no flag, but does not report unknown texts either: they give Inaktiv.
YRATELEGRAMS_EXPORT Szenarstatus strToSzenarstatus(QString status);

// Building blocks.
YRATELEGRAMS_EXPORT void koordinatefromJson(const QJsonObject &data, Koordinate &koordinate, bool &bOk);
YRATELEGRAMS_EXPORT void koordinateToJson(QJsonObject &data, const Koordinate &koordinate);
YRATELEGRAMS_EXPORT void koordinateMitHoeheFromJson(
    const QJsonObject &data, KoordinateMitHoehe &koordinateMitHoehe, bool &bOk);
YRATELEGRAMS_EXPORT void koordinateMitHoeheToJson(QJsonObject &data, const KoordinateMitHoehe &koordinateMitHoehe);
YRATELEGRAMS_EXPORT void zeitangabe_DTGFromJson(const QJsonObject &data, Zeitangabe_DTG &zeitangabe_DTG, bool &bOk);
YRATELEGRAMS_EXPORT void zeitangabe_DTGToJson(QJsonObject &data, const Zeitangabe_DTG &zeitangabe_DTG);
// Some readers, such as this one, spell "from" in lower case. The names are exported, so unifying
// them would break hosts.
YRATELEGRAMS_EXPORT void einheitfromJson(const QJsonObject &data, Einheit &einheit, bool &bOk);
YRATELEGRAMS_EXPORT void einheitToJson(QJsonObject &data, const Einheit &einheit);
YRATELEGRAMS_EXPORT void geschossfromJson(const QJsonObject &data, Geschoss &geschoss, bool &bOk);
YRATELEGRAMS_EXPORT void geschossToJson(QJsonObject &data, const Geschoss &geschoss);
YRATELEGRAMS_EXPORT void wirkungsbereichFromJson(const QJsonObject &data, Wirkungsbereich &wirkungsbereich, bool &bOk);
YRATELEGRAMS_EXPORT void wirkungsbereichToJson(QJsonObject &data, const Wirkungsbereich &wirkungsbereich);
YRATELEGRAMS_EXPORT void zieldatenfromJson(const QJsonObject &data, Zieldaten &zieldaten, bool &bOk);
YRATELEGRAMS_EXPORT void zieldatenToJson(QJsonObject &data, const Zieldaten &zieldaten);
YRATELEGRAMS_EXPORT void erkundungseinheitFromJson(
    const QJsonObject &data, Erkundungseinheit &erkundungseinheit, bool &bOk);
YRATELEGRAMS_EXPORT void erkundungseinheitToJson(QJsonObject &data, const Erkundungseinheit &erkundungseinheit);
YRATELEGRAMS_EXPORT void erkundungsstellungenFromJson(
    const QJsonObject &data, Erkundungsstellungen &erkundungsstellungen, bool &bOk);
YRATELEGRAMS_EXPORT void erkundungsstellungenToJson(
    QJsonObject &data, const Erkundungsstellungen &erkundungsstellungen);

// Tube effector, its munition, trajectory points and dispersion.
YRATELEGRAMS_EXPORT void wirkmittelFeuerkommandoFromJson(
    const QJsonObject &data, WirkmittelFeuerkommando &wirkmittelFeuerkommando, bool &bOk);
YRATELEGRAMS_EXPORT void wirkmittelFeuerkommandoToJson(
    QJsonObject &data, const WirkmittelFeuerkommando &wirkmittelFeuerkommando);
YRATELEGRAMS_EXPORT void flugbahnpunktFromJson(const QJsonObject &data, Flugbahnpunkt &flugbahnpunkt, bool &bOk);
YRATELEGRAMS_EXPORT void flugbahnpunktToJson(QJsonObject &data, const Flugbahnpunkt &flugbahnpunkt);
// Works on an array, not an object, and adds to the list it is given; pass an empty list to get
// just this trajectory. The records hold a QVector, which can be passed here only where Qt makes
// QVector and QList the same type.
YRATELEGRAMS_EXPORT void flugbahnpunkteFromJson(
    const QJsonArray &data, QList<Flugbahnpunkt> &flugbahnpunkte, bool &bOk);
YRATELEGRAMS_EXPORT void flugbahnpunkteToJson(QJsonArray &data, const QList<Flugbahnpunkt> &flugbahnpunkte);
YRATELEGRAMS_EXPORT void feuerkommandoGeschosseFromJson(
    const QJsonObject &data, FeuerkommandoGeschosse &feuerkommandoGeschosse, bool &bOk);
YRATELEGRAMS_EXPORT void feuerkommandoGeschosseToJson(
    QJsonObject &data, const FeuerkommandoGeschosse &feuerkommandoGeschosse);
YRATELEGRAMS_EXPORT void streuungsdatenFromJson(const QJsonObject &data, Streuungsdaten &streuungsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void streuungsdatenToJson(QJsonObject &data, const Streuungsdaten &streuungsdaten);

// Rocket effector and fire command. The impact-point readers and writers are internal.
YRATELEGRAMS_EXPORT void feuerkommandoFromJson(const QJsonObject &data, Feuerkommando &feuerkommando, bool &bOk);
YRATELEGRAMS_EXPORT void feuerkommandoToJson(QJsonObject &data, const Feuerkommando &feuerkommando);
// Takes the list form that Zielmeldedaten holds; the other mission records carry a single
// Feuerkommando and use feuerkommandoToJson.
YRATELEGRAMS_EXPORT void feuerkommandosToJson(QJsonArray &data, const QList<Feuerkommando> &feuerkommandos);
YRATELEGRAMS_EXPORT void wirkmittelFeuerkommandoRaketeFromJson(
    const QJsonObject &data, WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete, bool &bOk);
YRATELEGRAMS_EXPORT void wirkmittelFeuerkommandoRaketeToJson(
    QJsonObject &data, const WirkmittelFeuerkommandoRakete &wirkmittelFeuerkommandoRakete);
// Effect duration in milliseconds of the rocket effector object data, from its "wirkzeit" code.
YRATELEGRAMS_EXPORT int getFeuerkommandoRaketeEffectDurationMsec(const QJsonObject &data);

// Fire missions.
YRATELEGRAMS_EXPORT void wirkfelddatenFromJson(const QJsonObject &data, Wirkfelddaten &wirkfelddaten, bool &bOk);
// Fills the record that five telegrams share and therefore cannot tell which of them arrived; keep
// the type from the envelope next to the result.
YRATELEGRAMS_EXPORT void feuerkampfdatenFromJson(const QJsonObject &data, Feuerkampfdaten &feuerkampfdaten, bool &bOk);
// Has the same signature as feuerkampfdatenFromJson, so calling the wrong one compiles. There is
// one common writer for both.
YRATELEGRAMS_EXPORT void exNichtFeuernFromJson(const QJsonObject &data, Feuerkampfdaten &feuerkampfdaten, bool &bOk);
YRATELEGRAMS_EXPORT void feuerkampfdatenToJson(QJsonObject &data, const Feuerkampfdaten &feuerkampfdaten);
YRATELEGRAMS_EXPORT void erkundungsdatenFromJson(const QJsonObject &data, Erkundungsdaten &erkundungsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void erkundungsdatenToJson(QJsonObject &data, const Erkundungsdaten &erkundungsdaten);
YRATELEGRAMS_EXPORT void zielmeldedatenFromJson(const QJsonObject &data, Zielmeldedaten &zielmeldedaten, bool &bOk);
YRATELEGRAMS_EXPORT void zielmeldedatenToJson(QJsonObject &data, const Zielmeldedaten &zielmeldedaten);
YRATELEGRAMS_EXPORT void wirkfeldplanungDataFromJson(
    const QJsonObject &data, WirkfeldplanungData &wirkfeldplanungData, bool &bOk);
// Test zpNummer for -1 after reading; comparing with 0, the initial value, does not detect an
// absent number.
YRATELEGRAMS_EXPORT void feuerHaltDatenFromJson(const QJsonObject &data, FeuerHaltDaten &feuerHaltDaten, bool &bOk);
YRATELEGRAMS_EXPORT void feuerHaltDatenToJson(QJsonObject &data, const FeuerHaltDaten &feuerHaltDaten);

// Position reports.
YRATELEGRAMS_EXPORT void feuerstellungsdatenFromJson(
    const QJsonObject &data, Feuerstellungsdaten &feuerstellungsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void feuerstellungsdatenToJson(QJsonObject &data, const Feuerstellungsdaten &feuerstellungsdaten);
YRATELEGRAMS_EXPORT void waffensystemdatenFromJson(
    const QJsonObject &data, Waffensystemdaten &waffensystemdaten, bool &bOk);
YRATELEGRAMS_EXPORT void waffensystemdatenToJson(QJsonObject &data, const Waffensystemdaten &waffensystemdaten);
YRATELEGRAMS_EXPORT void ladeplatzdatenFromJson(const QJsonObject &data, Ladeplatzdaten &ladeplatzdaten, bool &bOk);
YRATELEGRAMS_EXPORT void ladeplatzdatenToJson(QJsonObject &data, const Ladeplatzdaten &ladeplatzdaten);
YRATELEGRAMS_EXPORT void stellungswechseldatenFromJson(
    const QJsonObject &data, Stellungswechseldaten &stellungswechseldaten, bool &bOk);
YRATELEGRAMS_EXPORT void stellungswechseldatenToJson(
    QJsonObject &data, const Stellungswechseldaten &stellungswechseldaten);
// Fills a record that hosts only receive, so there is no counterpart that writes it.
YRATELEGRAMS_EXPORT void munitionsdatenFromJson(const QJsonObject &data, Munitionsdaten &munitionsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void lpMunitionsdatenFromJson(
    const QJsonObject &data, LpMunitionsdaten &lpMunitionsdaten, bool &bOk);

// Coordination measures and command lines.
YRATELEGRAMS_EXPORT void koordinierungsdatenFromJson(
    const QJsonObject &data, Koordinierungsdaten &koordinierungsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void koordinierungsdatenToJson(QJsonObject &data, const Koordinierungsdaten &koordinierungsdaten);
YRATELEGRAMS_EXPORT void fuehrungsdatenFromJson(const QJsonObject &data, Fuehrungsdaten &fuehrungsdaten, bool &bOk);
YRATELEGRAMS_EXPORT void fuehrungsdatenToJson(QJsonObject &data, const Fuehrungsdaten &fuehrungsdaten);

// Trajectory calculation.
YRATELEGRAMS_EXPORT void flugbahnberechnungGeschosseFromJson(
    const QJsonObject &data, FlugbahnberechnungGeschosse &flugbahnberechnungGeschosse, bool &bOk);
// This name starts with a capital while its reader does not; both spellings are part of the
// exported interface.
YRATELEGRAMS_EXPORT void FlugbahnberechnungGeschosseToJson(
    QJsonObject &data, const FlugbahnberechnungGeschosse &flugbahnberechnungGeschosse);
YRATELEGRAMS_EXPORT void FlugbahndatenGeschosseFromJson(
    const QJsonObject &data, FlugbahndatenGeschosse &flugbahndatenGeschosse, bool &bOk);
YRATELEGRAMS_EXPORT void FlugbahndatenGeschosseToJson(
    QJsonObject &data, const FlugbahndatenGeschosse &flugbahndatenGeschosse);
// Reads the request of a trajectory calculation; flugbahndatenFromJson below reads the answer. The
// records are different types, so mixing up the two does not compile.
YRATELEGRAMS_EXPORT void exFlugbahnberechnungDatenFromJson(
    const QJsonObject &data, FlugBerechnungsDaten &flugBerechnungsDaten, bool &bOk);
YRATELEGRAMS_EXPORT void exFlugbahnberechnungDatenToJson(
    QJsonObject &data, const FlugBerechnungsDaten &flugBerechnungsDaten);
YRATELEGRAMS_EXPORT void flugbahndatenFromJson(const QJsonObject &data, Flugbahndaten &flugbahndaten, bool &bOk);
YRATELEGRAMS_EXPORT void flugbahndatenToJson(QJsonObject &data, const Flugbahndaten &flugbahndaten);

} // namespace KorvuJson

#endif
