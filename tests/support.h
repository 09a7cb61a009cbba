/*
 * Turns JSON text into Qt values and gives the library's records the operators that gtest's
 * comparisons need. Text goes through obj or arr, and fixture loads it from disk first. Bad input
 * is recorded as a non-fatal failure, so the helpers still return an empty value and the test runs
 * on. Equality rests on one macro that presents a record as a tuple of references, which the
 * operator templates at the end compare.
 */
#ifndef YRA_TESTS_SUPPORT_H
#define YRA_TESTS_SUPPORT_H

// Shared by the tests: JSON from text and from the golden payloads, field-wise equality and printing of
// records.

#include "telegrams.h"

#include <QFile>
#include <QJsonDocument>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <type_traits>

// gtest prints QStrings and JSON values readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
// gtest finds PrintTo through the namespace of the argument's type, so these overloads must stand
// where Qt declares its classes. The surrounding macros open that namespace if Qt was built with
// one and are empty otherwise.
inline void PrintTo(const QJsonObject &o, std::ostream *os)
{
    *os << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}
// Without this overload gtest would treat the array as a container and print it element by
// element.
inline void PrintTo(const QJsonArray &a, std::ostream *os)
{
    *os << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}
QT_END_NAMESPACE

namespace yratest {

// A JSON object from text; fails the test on a parse error. Tests write payloads as they travel.
inline QJsonObject obj(const char *json)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    // EXPECT is needed here, since the ASSERT macros return without a value and do not compile in
    // a function that returns an object.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    // Valid JSON need not be an object: "[1]" passes the check above, fails this one and comes
    // back as an empty object.
    EXPECT_TRUE(doc.isObject()) << json;
    return doc.object();
}

inline QJsonArray arr(const char *json)
{
    // No error record is needed: a parse failure leaves a null document, which is not an array, so
    // the one check below catches both cases.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json));
    EXPECT_TRUE(doc.isArray()) << json;
    return doc.array();
}

inline std::string compact(const QJsonObject &o)
{
    // QJsonObject keeps its keys sorted, so equal objects give the same text whatever the order of
    // insertion.
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// The golden payload of a sample, as compact text: tests/fixtures/payloads/<name>.json.
inline QByteArray fixtureText(const QString &name)
{
    // YRA_FIXTURES_DIR must be defined as a string literal, because it is joined to the next
    // literal at compile time.
    QFile file(QStringLiteral(YRA_FIXTURES_DIR "/payloads/") + name + QStringLiteral(".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // Trimming drops a newline at the end of the file, which compact JSON text does not have.
    // After a failed open this is empty, and obj then reports a parse error as well.
    return file.readAll().trimmed();
}

inline QJsonObject fixture(const char *name)
{
    return obj(fixtureText(QString::fromLatin1(name)).constData());
}

} // namespace yratest

// Every record field by field: equality for round trips (the library itself defines no comparison),
// and access to each field for tests that fill them all.
namespace KorvuJson {

// The argument list is written in terms of r, the parameter name of both overloads. The const one
// yields references for comparing, the other references through which a test can assign. The tuple
// points into the record and must not outlive it. A field left out of the list is ignored by the
// comparison: records that differ only there count as equal.
#define YRA_FIELDS(Record, ...)                                                                                        \
    inline auto fields(const Record &r)                                                                                \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    inline auto fields(Record &r)                                                                                      \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

// Comparing tuples calls operator== on each element, so a record held by another, directly or in a
// list, needs a line of its own here. Zieldaten, for example, relies on the line of
// KoordinateMitHoehe.
YRA_FIELDS(Anmeldedaten, r.partyId, r.korvuVerbund, r.szenar)
YRA_FIELDS(Abmeldedaten, r.partyId)
YRA_FIELDS(AnBestaetigungsdaten, r.error)
YRA_FIELDS(TechnischeDaten, r.status, r.beschreibung)
YRA_FIELDS(FreitextDaten, r.text)
YRA_FIELDS(ManuelleQuittungDaten, r.feuerkampfreferenz)
YRA_FIELDS(Koordinate, r.latitude, r.longitude)
YRA_FIELDS(KoordinateMitHoehe, r.koordinate.latitude, r.koordinate.longitude, r.hoehe)
YRA_FIELDS(Zeitangabe_DTG, r.stunden, r.minuten, r.sekunden, r.tag, r.monat, r.jahr, r.ZVz, r.ZDS, r.ZDM)
YRA_FIELDS(Einheit, r.verein, r.r, r.oi)
YRA_FIELDS(Geschoss, r.geschosssorte, r.ladung, r.zuender, r.anzahl)
YRA_FIELDS(Wirkungsbereich, r.grundrichtung, r.links, r.rechts)
YRA_FIELDS(Zieldaten, r.nummer, r.geometrie, r.koordinate, r.relativKoordinate, r.breiteRadius, r.tiefe, r.zielachse,
    r.zog, r.elemente, r.typ, r.subTyp)
YRA_FIELDS(Erkundungseinheit, r.verein, r.r)
YRA_FIELDS(Erkundungsstellungen, r.waffenplaetze, r.wirkungsbereich)
YRA_FIELDS(FeuerkommandoGeschosse, r.geschosssorte, r.ladung, r.zuender, r.zuenderFunktion, r.zuenderZeit, r.anzahl,
    r.ladungsNummer, r.intervall)
YRA_FIELDS(Flugbahnpunkt, r.zeit, r.xRelativ, r.yRelativ, r.zRelativ)
YRA_FIELDS(Streuungsdaten, r.laengsstreuung, r.seitenstreuung, r.laengsstreuungH, r.seitenstreuungH)
YRA_FIELDS(WirkmittelFeuerkommando, r.kenner, r.auftreffpunkt, r.flugzeit, r.gipfelhoehe, r.schussrichtung, r.geschoss,
    r.flugbahnpunkt, r.streuung)
YRA_FIELDS(Treffpunkt, r.koordinate, r.anzahl)
YRA_FIELDS(WirkmittelFeuerkommandoRakete, r.kenner, r.treffpunkte, r.flugzeit, r.gipfelhoehe, r.schussrichtung,
    r.fallwinkel, r.anflug, r.geschoss, r.gps, r.wirkzeit)
YRA_FIELDS(Feuerkommando, r.verein, r.typ, r.wirkmittel, r.wirkmittelRakete)
YRA_FIELDS(Wirkfelddaten, r.feuerkampfReferenz, r.zieldaten, r.abfeuerungsArt, r.forderung, r.dauer, r.feuerkommando)
YRA_FIELDS(Feuerkampfdaten, r.feuerkampfReferenz, r.verein, r.kenner)
YRA_FIELDS(Erkundungsdaten, r.einheit, r.ladeplatz, r.stellungen)
YRA_FIELDS(Zielmeldedaten, r.zieldaten, r.abfeuerungsArt, r.forderung, r.dauer, r.feuerkommandos)
YRA_FIELDS(
    WirkfeldplanungData, r.feuerkampfReferenz, r.zieldaten, r.abfeuerungsArt, r.forderung, r.dauer, r.feuerkommando)
YRA_FIELDS(FeuerHaltDaten, r.verein, r.kenner, r.kategorie, r.feuerkampfReferenz, r.zpNummer, r.koordinate, r.radius,
    r.entladenSchuss)
YRA_FIELDS(
    Feuerstellungsdaten, r.typ, r.status, r.feuereinheit, r.mittelpunkt, r.koordinaten, r.geschosse, r.wirkungsbereich)
YRA_FIELDS(Waffensystemdaten, r.typ, r.kenner, r.status, r.einheit, r.geschosse, r.koordinate, r.wirkungsbereich)
YRA_FIELDS(Ladeplatzdaten, r.einheit, r.koordinate, r.geschosse)
YRA_FIELDS(Stellungswechseldaten, r.verein, r.r, r.oi)
YRA_FIELDS(Munitionsdaten, r.verein)
YRA_FIELDS(LpMunitionsdaten, r.einheit)
YRA_FIELDS(Koordinierungsdaten, r.art, r.name, r.meldungsnummer, r.truppenteil, r.ab, r.bis, r.koordinaten,
    r.mittelpunkt, r.radius, r.maxGipfel)
YRA_FIELDS(
    Fuehrungsdaten, r.art, r.name, r.meldungsnummer, r.ab, r.bis, r.koordinaten, r.linkerNachbar, r.rechterNachbar)
YRA_FIELDS(FlugbahnberechnungGeschosse, r.geschosssorte, r.ladung, r.zuender, r.zuenderFunktion)
YRA_FIELDS(
    FlugbahndatenGeschosse, r.geschosssorte, r.ladung, r.ladungsNummer, r.zuender, r.zuenderFunktion, r.zuenderZeit)
YRA_FIELDS(
    FlugBerechnungsDaten, r.standort, r.zielkoordinate, r.waffensystem, r.geschoss, r.sprenghoehe, r.winkelgruppe)
YRA_FIELDS(Flugbahndaten, r.fehlercode, r.zielkoordinate, r.waffensystem, r.flugzeit, r.gipfelhoehe, r.schussrichtung,
    r.fallwinkel, r.flugbahnpunkt, r.streuung, r.geschoss)

#undef YRA_FIELDS

template <typename Record, typename = decltype(fields(std::declval<const Record &>()))>
bool operator==(const Record &a, const Record &b)
{
    // Real numbers are compared exactly, with no tolerance, so a round trip must restore every bit
    // of the value.
    return fields(a) == fields(b);
}

// The unnamed template parameter drops the operator for types that fields does not accept, so
// other types keep their own comparison.
template <typename Record, typename = decltype(fields(std::declval<const Record &>()))>
bool operator!=(const Record &a, const Record &b)
{
    return !(a == b);
}

} // namespace KorvuJson

#endif
