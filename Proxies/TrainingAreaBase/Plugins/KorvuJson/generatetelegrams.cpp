// Sample values for every telegram kind. The generator only builds, assigns and appends records; it
// never calls the codec and keeps nothing between calls.

#include "generatetelegrams.h"

#include "generator_settings_p.h"

#include <QDateTime>
#include <QRandomGenerator>

using namespace KorvuJson;

namespace {

// Latitude comes first. Both arguments are doubles, so a swapped pair compiles without a warning
// and merely moves the point.
Koordinate koordinate(double latitude, double longitude)
{
    Koordinate k;
    k.latitude = latitude;
    k.longitude = longitude;
    return k;
}

KoordinateMitHoehe mitHoehe(double latitude, double longitude, int hoehe)
{
    KoordinateMitHoehe k;
    k.koordinate = koordinate(latitude, longitude);
    k.hoehe = hoehe;
    return k;
}

// The two trailing ints are height, then count: treffpunkt(53.0201, 8.99008, 99, 2) is height 99
// with a count of 2. Swapping them compiles.
Treffpunkt treffpunkt(double latitude, double longitude, int hoehe, int anzahl)
{
    Treffpunkt t;
    t.koordinate = mitHoehe(latitude, longitude, hoehe);
    t.anzahl = anzahl;
    return t;
}

// The time comes first, then the three relative offsets in the order x, y, z. With four doubles in
// a row the compiler cannot catch a mix-up.
Flugbahnpunkt flugbahnpunkt(double zeit, double xRelativ, double yRelativ, double zRelativ)
{
    Flugbahnpunkt p;
    p.zeit = zeit;
    p.xRelativ = xRelativ;
    p.yRelativ = yRelativ;
    p.zRelativ = zRelativ;
    return p;
}

Einheit einheit(const QString &verein, int r, L19_Oi oi)
{
    Einheit e;
    e.verein = verein;
    e.r = r;
    e.oi = oi;
    return e;
}

// Three strings follow each other in the order geschosssorte, ladung, zuender, so a wrong order
// goes unnoticed until the sample is looked at.
Geschoss geschoss(const QString &geschosssorte, const QString &ladung, const QString &zuender, int anzahl)
{
    Geschoss g;
    g.geschosssorte = geschosssorte;
    g.ladung = ladung;
    g.zuender = zuender;
    g.anzahl = anzahl;
    return g;
}

// The ammunition entries of the position reports.
Geschoss mineDm72(const QString &ladung, const QString &zuender)
{
    // The count is fixed at 6. generateEXFQBABBFK_Dm72() spells the same munition name out for
    // itself, so renaming it here does not reach the planning sample.
    return geschoss(QStringLiteral("Mine DM72"), ladung, zuender, 6);
}

Geschoss leuchtDm116(const QString &zuender)
{
    return geschoss(QStringLiteral("Leucht DM116"), QStringLiteral("B L8A1"), zuender, 7);
}

// The points of the coordination measures and command lines.
Koordinate p1()
{
    // p1 and p2 serve the fixed samples, p3 to p5 the parameterised ones. The two groups lie
    // almost three degrees of longitude apart, so mixing them in one list would stretch the figure
    // far across the map.
    return koordinate(53.37792, 8.76);
}
Koordinate p2()
{
    return koordinate(53.37793, 8.761);
}
Koordinate p3()
{
    return koordinate(52.49303888888889, 11.53173888888889);
}
Koordinate p4()
{
    return koordinate(52.49305277777784, 11.53527777777777);
}
Koordinate p5()
{
    return koordinate(52.49056944444446, 11.53326388888889);
}

// Fills all nine fields that zeitangabe_DTGFromJson() reads; only the day varies. The month is
// fixed at 11, so tag has to stay within 1 to 30 to give a real date.
void dateTimeGroup(Zeitangabe_DTG &zeit, int tag)
{
    zeit.stunden = 5;
    zeit.minuten = 35;
    zeit.sekunden = 55;
    zeit.tag = tag;
    zeit.monat = 11;
    zeit.jahr = 2025;
    zeit.ZVz = QStringLiteral("ZVz");
    zeit.ZDS = QStringLiteral("ZDS");
    zeit.ZDM = QStringLiteral("ZDM");
}

// One draw per planning call; the only random value of the generator.
QString planningReference()
{
    // bounded() excludes its upper limit, so the number runs from 0 to 999999. It is not padded: a
    // draw of 42 gives "REF:42". Two calls can draw the same number, so the reference is not
    // guaranteed to be unique.
    return QStringLiteral("REF:%1").arg(QRandomGenerator::global()->bounded(1000000));
}

// The two rocket planning samples: a target that holds only its number, no request, no tube effector.
void rocketPlanning(ExUvraPlanning &req, Abfeuerungsart abfeuerungsArt, const QString &verein,
    const WirkmittelFeuerkommandoRakete &rakete)
{
    // The record is built locally and assigned as a whole at the end, so whatever req held before
    // is replaced. Calling this twice on one telegram does not pile up effectors, but it does draw
    // a new reference.
    WirkfeldplanungData data;
    data.feuerkampfReferenz = planningReference();
    data.zieldaten.nummer = 143;
    data.abfeuerungsArt = abfeuerungsArt;
    data.dauer = 0;
    Feuerkommando feuerkommando;
    feuerkommando.verein = verein;
    feuerkommando.typ = L26_EffectingSystemType::Mars;
    feuerkommando.wirkmittelRakete.append(rakete);
    data.feuerkommando = feuerkommando;
    req.wirkfeldplanungData = data;
}

// All seven progress samples name the same fire mission.
void progress(Feuerkampfdaten &data, const QString &verein, L27_EffectorId kenner)
{
    // A fixed text that never equals a drawn "REF:" reference. A receiver that matches progress
    // telegrams to a planning sample by reference will find no partner unless the caller
    // overwrites one of the two.
    data.feuerkampfReferenz = QStringLiteral("feuerkampfReferenz 1");
    data.verein = verein;
    data.kenner = kenner;
}

// Takes exactly two munition entries; a system with one kind passes the same entry twice. Both are
// appended, while the other fields are overwritten, so a second call on the same record leaves
// four entries.
void weaponSystem(Waffensystemdaten &data, L26_EffectingSystemType typ, L27_EffectorId kenner, L28_Status status,
    const Einheit &einheit, const Geschoss &first, const Geschoss &second, const KoordinateMitHoehe &position)
{
    data.typ = typ;
    data.kenner = kenner;
    data.status = status;
    data.einheit = einheit;
    data.geschosse.append(first);
    data.geschosse.append(second);
    data.koordinate = position;
    // The three values differ from each other, so a mix-up of members between writing and reading
    // changes the result and can be seen.
    data.wirkungsbereich.grundrichtung = 1;
    data.wirkungsbereich.links = 2;
    data.wirkungsbereich.rechts = 3;
}

// The fields both coordination samples share; the points are appended to what the record holds.
void coordination(Koordinierungsdaten &data, const QList<Koordinate> &points, const Koordinate &mittelpunkt)
{
    data.name = QStringLiteral("Name ExHqKoordinierungsmassnahme");
    data.truppenteil = QStringLiteral("Truppenteil ExHqKoordinierungsmassnahme");
    // Start and end come from the public time functions, one day apart. Changing either function
    // shifts the coordination measures and the command lines together.
    GenerateTelegrams::generateZeit1(data.ab);
    GenerateTelegrams::generateZeit2(data.bis);
    // append() with a list adds its elements one by one behind the existing ones: filling a record
    // twice with p1 and p2 gives p1, p2, p1, p2.
    data.koordinaten.append(points);
    data.mittelpunkt = mittelpunkt;
    data.radius = 66;
    data.maxGipfel = 123;
}

// Leaves art and the report number to the caller, and appends the points without clearing the list
// first. A caller that reuses a record has to empty koordinaten itself before the call.
void commandLine(Fuehrungsdaten &data, const QString &name, const QList<Koordinate> &points)
{
    data.name = name;
    GenerateTelegrams::generateZeit1(data.ab);
    GenerateTelegrams::generateZeit2(data.bis);
    data.koordinaten.append(points);
    data.linkerNachbar = QStringLiteral("linker Nachbar");
    data.rechterNachbar = QStringLiteral("rechter Nachbar");
}

// The three sample units: tube, GMLRS rockets, DM72 mines.
QString tubeUnit()
{
    // The unit names are shared so that the planning, firing and weapon-system samples of one kind
    // belong together. The effector goes with the unit: B1 with the tube unit, NO_211 with the
    // GMLRS unit, NO_212 with the DM72 unit. Change such a pair in all of these samples or the
    // telegrams stop matching.
    return QStringLiteral("AB7X");
}
QString gmlrsUnit()
{
    return QStringLiteral("AB13X");
}
QString dm72Unit()
{
    return QStringLiteral("AB72X");
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Envelope and connection telegrams.

void GenerateTelegrams::addHeaderData(EXTelegramBase &tele, const int yraId, const QString referenceUuid)
{
    // The configure refuses a "%" in the prefix and the domain, which arg() would substitute too.
    tele.sender = QStringLiteral(YRA_STATION_PREFIX "%1@" YRA_EXERCISE_MAIL_DOMAIN).arg(yraId, 0, 10, QLatin1Char(' '));
    // A plain constant with no arg() call, so unlike the sender it may contain a "%" without being
    // altered.
    tele.receiver = QStringLiteral(YRA_EXERCISE_CONTROL_ADDRESS);
    // A local time in Qt's ISO format carries neither a fraction of a second nor an offset.
    tele.timestamp = QDateTime::currentDateTime().toString(Qt::ISODate);
    // Taken over as passed. No identifier is generated here, so the caller must supply the one it
    // wants to refer to.
    tele.referenceUuid = referenceUuid;
}

void GenerateTelegrams::generateConnectResponseMessage(ExAnmeldebestaetigung &exAnmeldebestaetigung)
{
    exAnmeldebestaetigung.anBestaetigungsdaten.error = L45_AnmeldebestaetigungFehlercode::Ok;
}

void GenerateTelegrams::generateConnectMessage(EXRegistration &exRegistration, int partyId, bool isVerbund)
{
    exRegistration.partyId = partyId;
    exRegistration.korvuVerbund = isVerbund;
    exRegistration.szenar = QStringLiteral("UI Test");
}

void GenerateTelegrams::generateDisconnectMessage(EXDeregistration &eXDeregistration, int partyId)
{
    eXDeregistration.partyId = partyId;
}

void GenerateTelegrams::generateStatusMessage(EXStatus &exStatus, Szenarstatus status)
{
    exStatus.status = status;
}

// The connection-test telegrams carry the envelope alone, which addHeaderData fills.
void GenerateTelegrams::generateConnectionTestMessage() { }

// Fills the same telegram type as generateDisconnectMessage(), but always for party 2. Use the
// other function when the party matters.
void GenerateTelegrams::generateAbmeldung(EXDeregistration &req)
{
    req.partyId = 2;
}

// Day 12, against day 13 in generateZeit2(), with the same time of day: a record using both as
// "ab" and "bis" spans exactly 24 hours.
void GenerateTelegrams::generateZeit1(Zeitangabe_DTG &zeit)
{
    dateTimeGroup(zeit, 12);
}

void GenerateTelegrams::generateZeit2(Zeitangabe_DTG &zeit)
{
    dateTimeGroup(zeit, 13);
}

// ---------------------------------------------------------------------------------------------------
// Fire planning.

void GenerateTelegrams::generateZieldaten(Zieldaten &wzd)
{
    // Sets every member that zieldatenfromJson() reads. That includes zog, which is not in the
    // reader's list of required members but still fails the read when it is absent.
    wzd.nummer = 7;
    wzd.geometrie = L4_TargetGeometry::Point;
    // The tube effector in generateEXFQBABBFK() repeats this position as its impact point. Move
    // both together if the shot is to stay on the target.
    wzd.koordinate = mitHoehe(53.0672, 8.86687, 0);
    wzd.relativKoordinate = mitHoehe(53.8, 8.8, 5);
    wzd.breiteRadius = 25;
    wzd.tiefe = 26;
    wzd.zielachse = 17;
    wzd.zog = 7;
    wzd.elemente = 1;
    wzd.typ = QStringLiteral("PERS");
    wzd.subTyp = QStringLiteral("APERS");
}

// Appends one effector and leaves existing ones in place, so the caller decides whether the list
// starts empty. The geschoss member is not touched and keeps its defaults.
void GenerateTelegrams::generateWirkmittelFeuerkommando_Gmlrs(QList<WirkmittelFeuerkommandoRakete> &wfrs)
{
    WirkmittelFeuerkommandoRakete rakete;
    rakete.kenner = L27_EffectorId::B1;
    rakete.treffpunkte.append(treffpunkt(5.5, 6.6, 7, 1));
    rakete.flugzeit = 456.3;
    rakete.gipfelhoehe = 300;
    rakete.schussrichtung = 30.0;
    rakete.fallwinkel = 5;
    rakete.anflug = L48_TrajectoryRocket::Nominal;
    rakete.gps = L46_GpsFrequency::L1;
    // Outside the codes 1 to 6, so getFeuerkommandoRaketeEffectDurationMsec() falls back to the
    // first entry for this sample: 3 hours, or 10,800,000 ms.
    rakete.wirkzeit = 55;
    wfrs.append(rakete);
}

// The one planning sample that carries both kinds of effector in a single fire command: a tube in
// wirkmittel and a rocket in wirkmittelRakete. It therefore exercises both optional lists of
// feuerkommandoFromJson().
void GenerateTelegrams::generateEXFQBABBFK(ExUvraPlanning &req)
{
    WirkfeldplanungData data;
    data.feuerkampfReferenz = planningReference();
    generateZieldaten(data.zieldaten);
    data.abfeuerungsArt = Abfeuerungsart::A;
    data.forderung = L7_Request::VER;
    data.dauer = 0;

    FeuerkommandoGeschosse munition;
    munition.geschosssorte = QStringLiteral("Spreng DM121");
    munition.ladung = QStringLiteral("M DM72");
    munition.zuender = QStringLiteral("Aufschlag BB DM371");
    munition.zuenderFunktion = QStringLiteral("AZoV");
    munition.zuenderZeit = 0.0;
    munition.anzahl = 7;
    munition.intervall = 1.0;

    WirkmittelFeuerkommando rohr;
    rohr.kenner = L27_EffectorId::B1;
    rohr.auftreffpunkt = mitHoehe(53.0672, 8.86687, 0);
    rohr.flugzeit = 30.0;
    rohr.gipfelhoehe = 377;
    rohr.schussrichtung = 177.0;
    rohr.geschoss = munition;
    // The points are appended in ascending order of time: 17, 19, 33. They are free sample values,
    // not computed from the flight time or the apex height set above.
    rohr.flugbahnpunkt.append(flugbahnpunkt(17.0, 200.0, 77.0, 300.0));
    rohr.flugbahnpunkt.append(flugbahnpunkt(19.0, 900.0, 177.0, 700.0));
    rohr.flugbahnpunkt.append(flugbahnpunkt(33.0, 977.0, 277.0, 777.0));
    rohr.streuung.laengsstreuung = 7.7;
    rohr.streuung.seitenstreuung = 0.7;
    rohr.streuung.laengsstreuungH = 0.3;
    rohr.streuung.seitenstreuungH = 0.7;

    Feuerkommando feuerkommando;
    feuerkommando.verein = tubeUnit();
    feuerkommando.typ = L26_EffectingSystemType::RRohr;
    feuerkommando.wirkmittel.append(rohr);
    data.feuerkommando = feuerkommando;
    // This must follow the assignment above. The rocket goes into the copy held by data, not into
    // the local feuerkommando; with the two lines swapped, the assignment would overwrite the list
    // and the rocket would be lost.
    generateWirkmittelFeuerkommando_Gmlrs(data.feuerkommando.wirkmittelRakete);

    // Replaces the whole payload, so earlier contents of req do not survive and repeated calls do
    // not accumulate effectors.
    req.wirkfeldplanungData = data;
}

void GenerateTelegrams::generateEXFQBABBFK_Gmlrs(ExUvraPlanning &req)
{
    WirkmittelFeuerkommandoRakete rakete;
    rakete.kenner = L27_EffectorId::NO_211;
    // Five impact points whose counts add up to the munition count set below: 1 + 1 + 1 + 1 + 2 =
    // 6. Adding a point or changing a count calls for the same change to geschoss.anzahl.
    rakete.treffpunkte.append(treffpunkt(53.0214, 8.9886, 99, 1));
    rakete.treffpunkte.append(treffpunkt(53.0207, 8.98852, 99, 1));
    rakete.treffpunkte.append(treffpunkt(53.0189, 8.98855, 99, 1));
    rakete.treffpunkte.append(treffpunkt(53.0196, 8.98712, 99, 1));
    rakete.treffpunkte.append(treffpunkt(53.0201, 8.99008, 99, 2));
    rakete.flugzeit = 66.03185272216797;
    rakete.gipfelhoehe = 0;
    // Direction and flight time are read as real numbers, so their fractions are not rounded away,
    // whereas fallwinkel and gipfelhoehe pass through rounded() and hold whole numbers.
    rakete.schussrichtung = 3134.477668706035;
    rakete.fallwinkel = 0;
    rakete.anflug = L48_TrajectoryRocket::Nominal;
    rakete.geschoss.geschosssorte = QStringLiteral("Unitary M31");
    rakete.geschoss.zuenderFunktion = QStringLiteral("AZoV");
    rakete.geschoss.zuenderZeit = 29.0;
    rakete.geschoss.anzahl = 6;
    rakete.geschoss.intervall = 5.0;
    rakete.gps = L46_GpsFrequency::L1;
    // Code 0 lies below the valid range, so the effect duration is again the default of 3 hours.
    rakete.wirkzeit = 0;
    rocketPlanning(req, Abfeuerungsart::F, gmlrsUnit(), rakete);
}

void GenerateTelegrams::generateEXFQBABBFK_Dm72(ExUvraPlanning &req)
{
    // The fields anflug and gps are not set in this sample and keep the defaults of the record,
    // unlike in the two GMLRS samples.
    WirkmittelFeuerkommandoRakete rakete;
    rakete.kenner = L27_EffectorId::NO_212;
    // A single point takes the full load: its count of 6 equals geschoss.anzahl below.
    rakete.treffpunkte.append(treffpunkt(53.0279, 8.73684, 99, 6));
    rakete.flugzeit = 66.03185272216797;
    rakete.gipfelhoehe = 0;
    rakete.schussrichtung = 0.0;
    rakete.fallwinkel = 605;
    rakete.geschoss.geschosssorte = QStringLiteral("Mine DM72");
    rakete.geschoss.zuenderZeit = 49.0;
    rakete.geschoss.anzahl = 6;
    rakete.geschoss.intervall = 5.0;
    // A valid code this time: 3 selects index 2 of the duration table, which is 12 hours, or
    // 43,200,000 ms.
    rakete.wirkzeit = 3;
    rocketPlanning(req, Abfeuerungsart::B, dm72Unit(), rakete);
}

// ---------------------------------------------------------------------------------------------------
// Fire missions.

void GenerateTelegrams::generateFeuerbereit(ExFeuerbereit &req)
{
    progress(req.feuerkampfdaten, tubeUnit(), L27_EffectorId::B1);
}

void GenerateTelegrams::generateFeuern(ExFeuern &req)
{
    progress(req.feuerkampfdaten, tubeUnit(), L27_EffectorId::B1);
}

// Differs from generateFeuern() in unit and effector alone; both match those of
// generateEXFQBABBFK_Gmlrs().
void GenerateTelegrams::generateFeuern_Gmlrs(ExFeuern &req)
{
    progress(req.feuerkampfdaten, gmlrsUnit(), L27_EffectorId::NO_211);
}

void GenerateTelegrams::generateFeuern_Dm72(ExFeuern &req)
{
    progress(req.feuerkampfdaten, dm72Unit(), L27_EffectorId::NO_212);
}

void GenerateTelegrams::generateNichtFeuern(exNichtFeuern &req)
{
    // Carries the same payload as the tube sample of ExFeuern; what tells the two apart is the
    // telegram type, not a field in the data.
    progress(req.feuerkampfdaten, tubeUnit(), L27_EffectorId::B1);
}

void GenerateTelegrams::generateAbgefeuert(ExAbgefeuert &req)
{
    progress(req.feuerkampfdaten, tubeUnit(), L27_EffectorId::B1);
}

void GenerateTelegrams::generateVollzugsmeldung(ExVollzugsmeldung &req)
{
    progress(req.feuerkampfdaten, tubeUnit(), L27_EffectorId::B1);
}

void GenerateTelegrams::generateErkundungsergebnisse(ExErkundungsergebnisse &req)
{
    Erkundungseinheit unit;
    unit.verein = QStringLiteral("verein Erkundungsdaten");
    // This number is written under the key "einheit", not under "r" as in the other unit records.
    unit.r = 5;
    const KoordinateMitHoehe ladeplatz = mitHoehe(53.3779, 8.758, 55);
    Erkundungsstellungen stellungen;
    stellungen.waffenplaetze.append(mitHoehe(53.37791, 8.759, 56));
    stellungen.waffenplaetze.append(mitHoehe(53.37792, 8.76, 57));
    stellungen.wirkungsbereich.grundrichtung = 33;
    stellungen.wirkungsbereich.links = 44;
    stellungen.wirkungsbereich.rechts = 55;

    // The parts are assigned, not appended, so filling the same telegram again still leaves two
    // weapon places.
    req.erkundungsdaten.einheit = unit;
    req.erkundungsdaten.ladeplatz = ladeplatz;
    req.erkundungsdaten.stellungen = stellungen;
}

void GenerateTelegrams::generateFeuerkampf(ExFeuerkampf &req)
{
    const KoordinateMitHoehe auftreffpunkt = mitHoehe(53.37791, 8.759, 56);

    FeuerkommandoGeschosse munition;
    munition.geschosssorte = QStringLiteral("Spreng DM121");
    munition.ladung = QStringLiteral("M DM72");
    // Here the fuse and its function are numbers in text form, "4" and "2", while the planning
    // sample uses names. Both fields are text, so a consumer has to cope with either form.
    munition.zuender = QString::number(4);
    munition.zuenderFunktion = QString::number(2);
    munition.zuenderZeit = 0.0;
    munition.anzahl = 1;
    munition.intervall = 1.0;

    QList<Flugbahnpunkt> punkte;
    punkte.append(flugbahnpunkt(17.0, 200.0, 77.0, 300.0));
    punkte.append(flugbahnpunkt(19.0, 900.0, 177.0, 700.0));

    WirkmittelFeuerkommando rohr;
    rohr.kenner = L27_EffectorId::C2;
    rohr.auftreffpunkt = auftreffpunkt;
    rohr.flugzeit = 77.0;
    rohr.gipfelhoehe = 78;
    rohr.schussrichtung = 79.0;
    rohr.geschoss = munition;
    rohr.flugbahnpunkt = punkte;

    Feuerkommando feuerkommando;
    // The type of the system is not set, so typ keeps its default, unlike in the planning samples,
    // which name it.
    feuerkommando.verein = QStringLiteral("verein Feuerkommando");
    feuerkommando.wirkmittel.append(rohr);

    Zielmeldedaten data;
    generateZieldaten(data.zieldaten);
    data.abfeuerungsArt = Abfeuerungsart::F;
    data.forderung = L7_Request::BEL;
    data.dauer = 88;
    // The target report holds a list of fire commands, even for one, where the planning record
    // holds a single object. On the wire both use the key "feuerkommando", so the two payloads
    // cannot be exchanged.
    data.feuerkommandos.append(feuerkommando);

    req.zielmeldedaten = data;
}

void GenerateTelegrams::generateFeuerhalt(ExFeuerhalt &req)
{
    // A reference, so the assignments below write straight into the telegram. All eight members
    // are set and none is a list, which makes repeated calls harmless.
    FeuerHaltDaten &data = req.feuerHaltDaten;
    data.verein = QStringLiteral("123456");
    data.kenner = L27_EffectorId::A;
    data.kategorie = L22_FireHaltCategory::R;
    data.feuerkampfReferenz = QStringLiteral("feuerHaltDaten");
    // Any number but -1 will do to show a given value: -1 is what feuerHaltDatenFromJson() stores
    // when "zpNummer" is absent.
    data.zpNummer = 5;
    data.koordinate = koordinate(53.11172, 8.86687);
    data.radius = 50;
    data.entladenSchuss = true;
}

// ---------------------------------------------------------------------------------------------------
// Position reports. They append their lists, so a report filled twice carries its entries twice.

void GenerateTelegrams::generateStellungsmeldungFS(ExFeuerstellungFS &req)
{
    Feuerstellungsdaten &data = req.feuerstellungsdaten;
    data.typ = L26_EffectingSystemType::RRohr;
    data.status = L28_Status::Einsatzbereit;
    data.feuereinheit = einheit(QStringLiteral("verein ExFeuerstellungFS"), 5, L19_Oi::F3);
    data.mittelpunkt = mitHoehe(53.37791, 8.759, 20);
    data.koordinaten.append(mitHoehe(53.37792, 8.76, 22));
    data.koordinaten.append(mitHoehe(53.37793, 8.761, 23));
    // Fuses appear as numbers in text form in this report, "11" and "3", while the weapon-system
    // and loading-place reports give names.
    data.geschosse.append(mineDm72(QStringLiteral("M DM72"), QString::number(11)));
    data.geschosse.append(leuchtDm116(QString::number(3)));
}

void GenerateTelegrams::generateStellungsmeldungWS(ExFeuerstellungWS &req)
{
    weaponSystem(req.waffensystemdaten, L26_EffectingSystemType::RRohr, L27_EffectorId::B1, L28_Status::Einsatzbereit,
        einheit(tubeUnit(), 6, L19_Oi::F6), mineDm72(QStringLiteral("M DM72"), QStringLiteral("Doppel DM183")),
        leuchtDm116(QStringLiteral("Aufschlag BB DM371")), mitHoehe(53.088354, 8.853092, 20));
}

void GenerateTelegrams::generateStellungsmeldungWS_Gmlrs(ExFeuerstellungWS &req)
{
    // One entry is handed over twice because weaponSystem() takes two. The report then lists two
    // equal entries of 6, so a consumer that adds them up arrives at 12.
    const Geschoss gmlrs
        = geschoss(QStringLiteral("GMLRS Unitary M31"), QStringLiteral("Default"), QStringLiteral("Default"), 6);
    // Reports the system as not ready for action, in contrast to the tube sample, though both
    // stand at the same position. A map showing both draws them on top of each other.
    weaponSystem(req.waffensystemdaten, L26_EffectingSystemType::Mars, L27_EffectorId::NO_211,
        L28_Status::NichtEinsatzbereit, einheit(gmlrsUnit(), 6, L19_Oi::F6), gmlrs, gmlrs,
        mitHoehe(53.088354, 8.853092, 20));
}

void GenerateTelegrams::generateStellungsmeldungWS_Dm72(ExFeuerstellungWS &req)
{
    const Geschoss dm72 = mineDm72(QStringLiteral("Default"), QStringLiteral("Default"));
    weaponSystem(req.waffensystemdaten, L26_EffectingSystemType::Mars, L27_EffectorId::NO_212,
        L28_Status::NichtEinsatzbereit, einheit(dm72Unit(), 1, L19_Oi::F1), dm72, dm72, mitHoehe(53.0737, 8.89542, 20));
}

void GenerateTelegrams::generateStellungsmeldungLP(ExFeuerstellungLP &req)
{
    Ladeplatzdaten &data = req.ladeplatzdaten;
    data.einheit.r = 5;
    data.einheit.verein = QStringLiteral("verein StellungsmeldungLP");
    data.einheit.oi = L19_Oi::F3;
    data.koordinate.koordinate.latitude = 53.37791;
    data.koordinate.koordinate.longitude = 8.759;
    data.koordinate.hoehe = 20;
    data.geschosse.append(mineDm72(QStringLiteral("M DM72"), QStringLiteral("Doppel DM183")));
    // Underscores here, blanks in the weapon-system report: peers send both spellings.
    data.geschosse.append(leuchtDm116(QStringLiteral("Aufschlag_BB_DM371")));
}

void GenerateTelegrams::generateStellungswechsel(ExStellungswechsel &req)
{
    // Three plain fields and no list, so filling this telegram again changes nothing.
    req.stellungswechseldaten.oi = L19_Oi::F3;
    req.stellungswechseldaten.r = 5;
    req.stellungswechseldaten.verein = QStringLiteral("verein ExStellungswechsel");
}

// ---------------------------------------------------------------------------------------------------
// Coordination measures and command lines. The fixed forms leave the report number alone; only the
// parameterised command line starts from an empty list of points.

void GenerateTelegrams::generateKoordinierungsmassnahmen(ExHqKoordinierungsmassnahmen &req)
{
    req.koordinierungsdaten.art = L25_KindGuidingLine::NFA;
    coordination(req.koordinierungsdaten, {p1(), p2()}, koordinate(53.37794, 8.762));
}

// Sets kind and number but does not clear the points. A loop over several kinds needs a fresh
// telegram each time; reusing one gives six points on the second call and nine on the third.
void GenerateTelegrams::generateKoordinierungsmassnahmen_EX_L25(
    ExHqKoordinierungsmassnahmen &req, L25_KindGuidingLine kind, int i)
{
    req.koordinierungsdaten.art = kind;
    req.koordinierungsdaten.meldungsnummer = i;
    coordination(req.koordinierungsdaten, {p3(), p4(), p5()}, koordinate(52.49222037, 11.53342685));
}

void GenerateTelegrams::generateFuehrungslinien(ExHqFuehrungslinien &req)
{
    req.fuehrungsdaten.art = AO;
    // The name contains umlauts, so this source has to stay in the encoding the compiler expects,
    // or the text changes. The parameterised form below keeps to plain ASCII.
    commandLine(req.fuehrungsdaten, QStringLiteral("Name EX-HQ(G) Führungslinien und Grenzen"), {p1(), p2()});
}

void GenerateTelegrams::generateFuehrungslinien_EX_L24(ExHqFuehrungslinien &req, Art_L24 art24, int meldungsnummer)
{
    // Has to come before commandLine(), which appends. With it, a telegram reused for one kind
    // after another holds p3, p4 and p5 each time instead of a growing list.
    req.fuehrungsdaten.koordinaten.clear();
    req.fuehrungsdaten.art = art24;
    req.fuehrungsdaten.meldungsnummer = meldungsnummer;
    commandLine(req.fuehrungsdaten, QStringLiteral("Fuehrungslinie"), {p3(), p4(), p5()});
}

// ---------------------------------------------------------------------------------------------------
// Acknowledgements, free text and trajectory calculation.

void GenerateTelegrams::generateTechnischeQuittung(ExTqTechnischeQuittung &req)
{
    req.technischeDaten.status = INV;
    req.technischeDaten.beschreibung = QStringLiteral("Beschreibung technischer Status");
}

void GenerateTelegrams::generateFreitextmeldung(ExAqFreitextmeldung &req)
{
    req.freitextDaten.text = QStringLiteral("Freier Text");
}

void GenerateTelegrams::generateManuelleQuittung(ExMqManuelleQuittung &req)
{
    req.mqManuelleQuittungDaten.feuerkampfreferenz = QStringLiteral("Manuelle Quittung");
}

void GenerateTelegrams::generateFlugbahnberechnung(ExFlugbahnberechnung &req)
{
    // Filled in place through a reference; with no list among the fields set here, a repeated call
    // gives the same request.
    FlugBerechnungsDaten &data = req.flugbahnberechnungDaten;
    data.standort = mitHoehe(53.37787, 8.7573, 55);
    data.zielkoordinate = mitHoehe(53.37788, 8.7574, 56);
    data.waffensystem = L26_EffectingSystemType::RRohr;
    data.geschoss.geschosssorte = QStringLiteral("SMArt DM702");
    data.geschoss.ladung = QStringLiteral("M DM72");
    data.geschoss.zuender = QStringLiteral("Zeit DM52");
    data.geschoss.zuenderFunktion = QStringLiteral("ZZ");
    data.sprenghoehe = 0;
    data.winkelgruppe = Winkelgruppe::Untere;
}

void GenerateTelegrams::generateFlugbahndaten(ExFlugbahndaten &req)
{
    Flugbahndaten &data = req.flugbahndaten;
    data.fehlercode = FlugbahnberechnungFehlercode::Ok;
    data.zielkoordinate = mitHoehe(52.482048, 11.583, 56);
    data.waffensystem = L26_EffectingSystemType::RRohr;
    data.flugzeit = 300;
    data.gipfelhoehe = 200;
    data.schussrichtung = 45;
    data.fallwinkel = 55;

    // Thirty points up to the apex, thirty back down to the ground; every value is a whole number, so
    // the running sums are exact.
    Flugbahnpunkt punkt;
    // The point is advanced before it is appended, so the first entry is at time 1, not 0.
    // Starting from zero, the thirtieth is at time 30 with offsets 3000, 6000 and 300. The sums
    // build on the defaults of Flugbahnpunkt, which is not reset here.
    for (int step = 0; step < 30; ++step) {
        punkt.zeit += 1.0;
        punkt.xRelativ += 100.0;
        punkt.yRelativ += 200.0;
        punkt.zRelativ += 10.0;
        data.flugbahnpunkt.append(punkt);
    }
    // Continues from the apex without repeating it: the next entry is at time 31 with offsets
    // 2900, 5800 and 290. Time keeps rising while all three offsets fall, so entry 60 is back at
    // the starting point. The entries are appended, so a second call on the same telegram gives
    // 120.
    for (int step = 0; step < 30; ++step) {
        punkt.zeit += 1.0;
        punkt.xRelativ -= 100.0;
        punkt.yRelativ -= 200.0;
        punkt.zRelativ -= 10.0;
        data.flugbahnpunkt.append(punkt);
    }

    // Four different values, so a mix-up between the plain and the H members, or between length
    // and side, shows up in a comparison.
    data.streuung.laengsstreuung = 2.2;
    data.streuung.seitenstreuung = 3.3;
    data.streuung.laengsstreuungH = 4.4;
    data.streuung.seitenstreuungH = 5.5;
    data.geschoss.geschosssorte = QStringLiteral("Spreng DM121");
    data.geschoss.ladung = QStringLiteral("M DM72");
    data.geschoss.ladungsNummer = 5;
    data.geschoss.zuender = QStringLiteral("Aufschlag DM241");
    data.geschoss.zuenderFunktion = QStringLiteral("AZoV");
    data.geschoss.zuenderZeit = 1000.0;
}
