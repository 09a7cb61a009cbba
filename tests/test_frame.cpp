// The telegram frame: envelope, connection telegrams and their readers, member names, enum text maps.

#include "support.h"

#include "ProjectDataManagement/pdm_translation.h"

#include <climits>
#include <memory>

using namespace KorvuJson;
using yratest::obj;

namespace {

// The order here plays no part: one test sorts a copy before comparing, the other asks for each
// name in turn. The optional "data" member is left out, so a telegram with a payload has one
// member more than this list, 9 instead of 8.
const QStringList envelopeMembers {QStringLiteral("type"), QStringLiteral("typeId"), QStringLiteral("uuid"),
    QStringLiteral("version"), QStringLiteral("sender"), QStringLiteral("receiver"), QStringLiteral("referenceUuid"),
    QStringLiteral("timestamp")};

// Sets the six text fields and leaves typeName and typeId as the constructor gave them, so that a
// test can still check both afterwards. The same texts stand as literals in the expectations of
// two tests below, so a value changed here has to change there too.
void fillEnvelope(EXTelegramBase &t)
{
    t.uuid = QStringLiteral("u-1");
    t.version = QStringLiteral("2.0");
    t.sender = QStringLiteral("YRA7@x");
    t.receiver = QStringLiteral("lz@x");
    t.referenceUuid = QStringLiteral("r-9");
    t.timestamp = QStringLiteral("2025-11-12T05:35:55");
}

} // namespace

TEST(Envelope, ConnectionTestTelegramsCarryTheEightEnvelopeMembersAlone)
{
    EXConnectionTestRequest request;
    EXConnectionTestReply reply;
    // The casts give the braced list a single element type; two different pointer types would not
    // form a list to loop over.
    for (EXTelegramBase *t : {static_cast<EXTelegramBase *>(&request), static_cast<EXTelegramBase *>(&reply)}) {
        const QJsonObject json = t->toJson();
        QStringList keys = json.keys();
        // Both sides are sorted so that only the set of names counts. Comparing whole lists
        // catches a missing member and an extra one alike, such as a stray "data".
        keys.sort();
        QStringList expected = envelopeMembers;
        expected.sort();
        EXPECT_EQ(keys, expected);
        // A QJsonValue made from a null QString is still of the string kind, so a JSON null or an
        // absent member would fail here.
        EXPECT_EQ(json.value(QStringLiteral("uuid")), QJsonValue(QString())); // empty text as ""
        // Qt reports whole numbers as Double too, so this tells the number 4 from the text "4".
        EXPECT_TRUE(json.value(QStringLiteral("typeId")).isDouble());
    }
    EXPECT_EQ(request.toJson().value(QStringLiteral("type")).toString(), QStringLiteral("EXConnectionTestRequest"));
    EXPECT_EQ(request.toJson().value(QStringLiteral("typeId")).toInt(), 4);
    EXPECT_EQ(reply.toJson().value(QStringLiteral("type")).toString(), QStringLiteral("EXConnectionTestReply"));
    EXPECT_EQ(reply.toJson().value(QStringLiteral("typeId")).toInt(), 5);
}

TEST(Envelope, WritesEveryFieldUnchecked)
{
    EXRegistration t;
    fillEnvelope(t);
    // The type id is an ordinary field that can be changed after construction. INT_MIN belongs to
    // no telegram, so finding it in the JSON shows that the writer neither clamps nor checks the
    // id.
    t.typeId = INT_MIN;
    const QJsonObject json = t.toJson();
    EXPECT_EQ(json.value(QStringLiteral("typeId")).toInteger(), INT_MIN);
    EXPECT_EQ(json.value(QStringLiteral("uuid")).toString(), QStringLiteral("u-1"));
    EXPECT_EQ(json.value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
    EXPECT_EQ(json.value(QStringLiteral("sender")).toString(), QStringLiteral("YRA7@x"));
    EXPECT_EQ(json.value(QStringLiteral("receiver")).toString(), QStringLiteral("lz@x"));
    EXPECT_EQ(json.value(QStringLiteral("referenceUuid")).toString(), QStringLiteral("r-9"));
    EXPECT_EQ(json.value(QStringLiteral("timestamp")).toString(), QStringLiteral("2025-11-12T05:35:55"));
    // Eight envelope members and "data".
    EXPECT_EQ(json.size(), 9);
}

TEST(Envelope, QualifiedBaseCallGivesTheEnvelopeAloneVirtualCallTheWholeTelegram)
{
    EXDeregistration t;
    t.partyId = 3;
    EXTelegramBase &base = t;
    // Naming the class in the call switches off virtual dispatch, so the envelope version runs
    // although the object is an EXDeregistration.
    EXPECT_FALSE(base.EXTelegramBase::toJson().contains(QStringLiteral("data")));
    EXPECT_EQ(base.EXTelegramBase::toJson().size(), 8);
    // The same reference without the class name reaches the override, which adds the payload with
    // the partyId set above.
    EXPECT_EQ(base.toJson().value(QStringLiteral("data")).toObject(), obj(R"({"partyId": 3})"));
    // The template argument is spelled out to ask for the root's own part; a single member in it
    // would make the comparison fail.
    EXPECT_EQ(t.YRATelegram::toJsonInternal<YRATelegram>(), QJsonObject()) << "the root writes nothing";
}

TEST(Envelope, RegistrationPayloadAndCopies)
{
    // One object serves the whole test: first with only partyId set, to see the defaults, then
    // completely filled, to see the copy.
    EXRegistration t;
    t.partyId = -5;
    const QJsonObject json = t.toJson();
    EXPECT_EQ(json.value(QStringLiteral("type")).toString(), QStringLiteral("EXRegistration"));
    EXPECT_EQ(json.value(QStringLiteral("typeId")).toInt(), 1);
    // Fields that were not set are written with their defaults, false and "", rather than left
    // out, so a receiver finds the same three members in either case.
    EXPECT_EQ(
        json.value(QStringLiteral("data")).toObject(), obj(R"({"partyId": -5, "korvuVerbund": false, "szenar": ""})"));

    // A copy carries every field, and converting it changes nothing of it: a second conversion gives
    // the same telegram.
    fillEnvelope(t);
    t.korvuVerbund = true;
    t.szenar = QStringLiteral("Übung Nord");
    // Copied only after the last field is set; a value assigned to t later would not reach the
    // copy, and the comparison would miss it.
    EXRegistration copy = t;
    // Comparing QJsonObjects ignores the order of members, so the layout of this text is free. The
    // umlaut reaches the two sides by different ways, as a UTF-16 literal in the field and as
    // UTF-8 in the JSON text, and both must give the same character.
    const QJsonObject expected = obj(R"({"type": "EXRegistration", "typeId": 1, "uuid": "u-1", "version": "2.0",
        "sender": "YRA7@x", "receiver": "lz@x", "referenceUuid": "r-9", "timestamp": "2025-11-12T05:35:55",
        "data": {"partyId": -5, "korvuVerbund": true, "szenar": "Übung Nord"}})");
    EXPECT_EQ(copy.toJson(), expected);
    EXPECT_EQ(copy.toJson(), expected);

    EXDeregistration d;
    EXPECT_EQ(d.toJson().value(QStringLiteral("typeId")).toInt(), 3);
    // A partyId that was not set is written as 0.
    EXPECT_EQ(d.toJson().value(QStringLiteral("data")).toObject(), obj(R"({"partyId": 0})"));
}

TEST(Envelope, DestroyedThroughTheRoot)
{
    // The sanitizer build shows a leak or a wrong destructor here.
    std::unique_ptr<YRATelegram> t = std::make_unique<EXRegistration>();
    // A string built at run time owns heap memory, unlike a QStringLiteral. If the derived
    // destructor were skipped, these 1000 characters would stay allocated and the leak would show.
    static_cast<EXRegistration &>(*t).szenar = QString(1000, QLatin1Char('x'));
    fillEnvelope(static_cast<EXTelegramBase &>(*t));
    EXPECT_TRUE(t->toJson().contains(QStringLiteral("data")));
    // Deletes through a YRATelegram pointer, which is defined behaviour only while the root's
    // destructor is virtual.
    t.reset();
}

// One payload feeds both readers: partyId is expected from each, the other two values from the
// registration reader alone.
struct ConnectionCase {
    // Becomes the suffix of the test name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char *name;
    const char *payload;
    int partyId;
    bool korvuVerbund;
    // Holds UTF-8 bytes and is converted with fromUtf8 before the comparison; "Süd" would not
    // survive a Latin-1 conversion.
    const char *szenar;
};

class ConnectionReaders : public ::testing::TestWithParam<ConnectionCase>
{
};

// Both readers are unguarded: whatever the payload holds and whatever bOk held before, bOk ends true
// and every field is overwritten with what Qt's own conversions give.
TEST_P(ConnectionReaders, ReadWithQtConversionsAndAlwaysSucceed)
{
    const ConnectionCase &c = GetParam();
    // No row expects 99 or "old", so a number or text that the reader left alone would show. The
    // flag starts as true, which differs from the expected value in every row but "complete".
    Anmeldedaten an {99, true, QStringLiteral("old")};
    bool ok = false;
    anmeldedatenFromJson(obj(c.payload), an, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(an.partyId, c.partyId);
    EXPECT_EQ(an.korvuVerbund, c.korvuVerbund);
    EXPECT_EQ(an.szenar, QString::fromUtf8(c.szenar));

    Abmeldedaten ab {99};
    // The first reader has left ok true; without this reset the second check would pass even if
    // abmeldedatenFromJson did not touch the flag.
    ok = false;
    abmeldedatenFromJson(obj(c.payload), ab, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ab.partyId, c.partyId);
}

// Qt's conversions give their default when the kind is wrong or a number does not fit. 2.5 is not
// whole, 1 is not a bool and 5 is not a text, so "wrongKinds" reads as 0, false and "". 2147483648
// is one above INT_MAX and gives 0, whereas -2147483648 still fits and is kept. In "wholeTelegram"
// the partyId lies one level down under "data", where the readers do not look, hence 0 and not 4.
INSTANTIATE_TEST_SUITE_P(Payloads, ConnectionReaders,
    ::testing::Values(ConnectionCase {"empty", "{}", 0, false, ""},
        ConnectionCase {"complete", R"({"partyId": 12, "korvuVerbund": true, "szenar": "Süd"})", 12, true, "Süd"},
        ConnectionCase {"wrongKinds", R"({"partyId": 2.5, "korvuVerbund": 1, "szenar": 5})", 0, false, ""},
        ConnectionCase {"nulls", R"({"partyId": null, "korvuVerbund": null, "szenar": null})", 0, false, ""},
        ConnectionCase {"digitsAsText", R"({"partyId": "12", "korvuVerbund": "true"})", 0, false, ""},
        ConnectionCase {"beyondInt", R"({"partyId": 2147483648})", 0, false, ""},
        ConnectionCase {"belowInt", R"({"partyId": -2147483649})", 0, false, ""},
        ConnectionCase {"intLimits", R"({"partyId": -2147483648})", INT_MIN, false, ""},
        ConnectionCase {"wholeTelegram", R"({"type": "EXRegistration", "data": {"partyId": 4}})", 0, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A plain TEST may share the name of the parameterised fixture, because those tests are registered
// under the prefix "Payloads/" and so form a suite of their own.
TEST(ConnectionReaders, RoundTripOfTheRegistration)
{
    EXRegistration t;
    t.partyId = 77;
    t.korvuVerbund = true;
    t.szenar = QStringLiteral("Manöver");
    Anmeldedaten read;
    bool ok = false;
    // The reader expects the object under "data"; handed the whole telegram it would return
    // defaults and still report true, as the "wholeTelegram" row shows.
    anmeldedatenFromJson(t.toJson().value(JsonKeys::DATA()).toObject(), read, ok);
    EXPECT_TRUE(ok);
    // The outer parentheses keep the preprocessor from splitting the braced value at its commas
    // into extra macro arguments.
    EXPECT_EQ(read, (Anmeldedaten {77, true, QStringLiteral("Manöver")}));
}

// ---------------------------------------------------------------------------------------------------
// Member names.

struct Key {
    // Kept as a pointer and not as the resulting text, because the test has to call each accessor
    // twice.
    QString (*function)();
    const char *name;
};

// Taking the address of the accessor turns a renamed or removed one into a build error. The name
// is undefined again after the table so that a later K followed by a parenthesis is not replaced.
#define K(f, n)                                                                                                        \
    Key                                                                                                                \
    {                                                                                                                  \
        &JsonKeys::f, n                                                                                                \
    }
// The texts can't be derived from the accessor names: TEXTVAL gives "text", ERRORTEXT gives
// "error", and ABFEUERUNGSART gives "abfeuerungsArt" while LAENGS_STREUUNG gives "laengsstreuung".
// They are what stands in the JSON, so one changed letter changes the telegram format. An accessor
// is checked only if it has a row here.
const Key allKeys[] = {
    K(DATA, "data"),
    K(UUID_, "uuid"),
    K(TYPE, "type"),
    K(TYPE_ID, "typeId"),
    K(TIMESTAMP, "timestamp"),
    K(VERSION, "version"),
    K(SENDER, "sender"),
    K(RECEIVER, "receiver"),
    K(REFERENCE_UUID, "referenceUuid"),
    K(PARTY_ID, "partyId"),
    K(KORVU_VERBUND, "korvuVerbund"),
    K(SZENAR, "szenar"),
    K(STATUS, "status"),
    K(JAHR, "jahr"),
    K(MONAT, "monat"),
    K(TAG, "tag"),
    K(STUNDEN, "stunden"),
    K(MINUTEN, "minuten"),
    K(SEKUNDEN, "sekunden"),
    K(ZDS, "zds"),
    K(ZDM, "zdm"),
    K(ZVZ, "zvz"),
    K(FEUERKAMPFREFERENZ, "feuerkampfReferenz"),
    K(ZIELDATEN, "zieldaten"),
    K(NUMMER, "nummer"),
    K(GEOMETRIE, "geometrie"),
    K(KOORDINATE, "koordinate"),
    K(KOORDINATEN, "koordinaten"),
    K(ZIELKOORDINATE, "zielkoordinate"),
    K(STANDORT, "standort"),
    K(LATITUDE, "latitude"),
    K(LONGITUDE, "longitude"),
    K(HOEHE, "hoehe"),
    K(MAXGIPFEL, "maxGipfel"),
    K(RELATIV_KOORDINATE, "relativKoordinate"),
    K(BREITE_RADIUS, "breiteRadius"),
    K(RADIUS, "radius"),
    K(TIEFE, "tiefe"),
    K(ZIELACHSE, "zielachse"),
    K(ZOG, "zog"),
    K(ELEMENTE, "elemente"),
    K(TYP, "typ"),
    K(SUB_TYP, "subTyp"),
    K(ABFEUERUNGSART, "abfeuerungsArt"),
    K(ART, "art"),
    K(FORDERUNG, "forderung"),
    K(DAUER, "dauer"),
    K(FEUERKOMMANDO, "feuerkommando"),
    K(VEREIN, "verein"),
    K(WIRKMITTEL, "wirkmittel"),
    K(WIRKMITTELRAKETE, "wirkmittelRakete"),
    K(KENNER, "kenner"),
    K(AUFTREFFPUNKT, "auftreffpunkt"),
    K(TREFFPUNKTE, "treffpunkte"),
    K(FLUGZEIT, "flugzeit"),
    K(GIPFELHOEHE, "gipfelhoehe"),
    K(SCHUSSRICHTUNG, "schussrichtung"),
    K(GESCHOSS, "geschoss"),
    K(GESCHOSSE, "geschosse"),
    K(GESCHOSSSORTE, "geschosssorte"),
    K(LADUNG, "ladung"),
    K(LADUNGSNUMMER, "ladungsNummer"),
    K(ZUENDER, "zuender"),
    K(ZUENDERFUNKTION, "zuenderFunktion"),
    K(ZUENDER_ZEIT, "zuenderZeit"),
    K(ANZAHL, "anzahl"),
    K(INTERVALL, "intervall"),
    K(FLUGBAHNPUNKT, "flugbahnpunkt"),
    K(SPRENGHOEHE, "sprenghoehe"),
    K(ZEIT, "zeit"),
    K(X_RELATIV, "xRelativ"),
    K(Y_RELATIV, "yRelativ"),
    K(Z_RELATIV, "zRelativ"),
    K(STREUUNG, "streuung"),
    K(LAENGS_STREUUNG, "laengsstreuung"),
    K(SEITEN_STREUUNG, "seitenstreuung"),
    K(LAENGS_STREUUNG_H, "laengsstreuungH"),
    K(SEITEN_STREUUNG_H, "seitenstreuungH"),
    K(EINHEIT, "einheit"),
    K(FEUEREINHEIT, "feuereinheit"),
    K(MITTELPUNKT, "mittelpunkt"),
    K(GRUNDRICHTUNG, "grundrichtung"),
    K(WINKELGRUPPE, "winkelgruppe"),
    K(LINKS, "links"),
    K(RECHTS, "rechts"),
    K(WIRKUNGSBEREICH, "wirkungsbereich"),
    K(NAME, "name"),
    K(TRUPPENTEIL, "truppenteil"),
    K(MELDUNGSNUMMER, "meldungsnummer"),
    K(AB, "ab"),
    K(BIS, "bis"),
    K(LINKERNACHBAR, "linkerNachbar"),
    K(RECHTERNACHBAR, "rechterNachbar"),
    K(BESCHREIBUNG, "beschreibung"),
    K(KATEGORIE, "kategorie"),
    K(ZPNUMMER, "zpNummer"),
    K(OI, "oi"),
    K(R, "r"),
    K(WAFFENPLAETZE, "waffenplaetze"),
    K(WAFFENSYSTEM, "waffensystem"),
    K(STELLUNGEN, "stellungen"),
    K(TEXTVAL, "text"),
    K(FEHLERCODE, "fehlercode"),
    K(FALLWINKEL, "fallwinkel"),
    K(ERRORTEXT, "error"),
    K(ANFLUG, "anflug"),
    K(GPS, "gps"),
    K(WIRKZEIT, "wirkzeit"),
    K(ENTLADENSCHUSS, "entladenSchuss"),
};
#undef K

TEST(JsonKeys, EveryNameExactAndStatic)
{
    for (const Key &key : allKeys) {
        // Two separate results are kept so that their character addresses can be compared below;
        // equal contents alone would also hold for two separate allocations.
        const QString first = key.function();
        const QString second = key.function();
        EXPECT_EQ(first, QLatin1String(key.name));
        EXPECT_EQ(first, second);
        // Static text: no allocation, no reference count, and every call shares the same characters.
        EXPECT_FALSE(first.data_ptr().isMutable()) << key.name;
        EXPECT_EQ(first.constData(), second.constData()) << key.name;
        // Reads the terminator one position behind the text, index 4 for "data". It goes through
        // the raw pointer because QString's own index operator covers only the characters
        // themselves.
        EXPECT_EQ(first.constData()[first.size()], QChar(0)) << key.name;
    }
}

// ---------------------------------------------------------------------------------------------------
// Enumerations and enum text maps.

TEST(EnumMaps, RowsOfEachMap)
{
    // Runs parallel to the list of expected counts below, entry by entry, so a map added here
    // needs its count at the same position there. The index in a failure message is the position:
    // "map 4" is ForderungMap with 22 rows.
    const int sizes[] = {int(waffensystemtypMap.size()), int(waffensystemkennerMap.size()),
        int(zielgeometrieMap.size()), int(AbfeuerungsartMap.size()), int(ForderungMap.size()), int(ortsIdMap.size()),
        int(feuerHaltKategorieMap.size()), int(art_L24Map.size()), int(art_L25Map.size()), int(StatusL28Map.size()),
        int(StatusL32Map.size()), int(szenarstatusMap.size()), int(winkelgruppeMap.size()), int(FehlercodeMap.size()),
        int(AnmeldebestaetigungFehlercodeMap.size()), int(GpsFrequencyMap.size()), int(TrajectoryRocketMap.size())};
    const int expected[] = {3, 106, 4, 5, 22, 11, 5, 42, 7, 2, 2, 4, 2, 5, 4, 2, 2};
    for (size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(sizes[i], expected[i]) << "map " << i;
}

TEST(EnumMaps, EnumeratorValues)
{
    // Checks the numbers at chosen points of each enumeration. An enumerator inserted or removed
    // in front of one of them shifts it, so C at 11 right behind B8 at 10 would show a change
    // between the two.
    EXPECT_EQ(int(L27_EffectorId::B8), 10);
    EXPECT_EQ(int(L27_EffectorId::C), 11);
    EXPECT_EQ(int(L27_EffectorId::L), 28);
    EXPECT_EQ(int(L27_EffectorId::L27_E), 29);
    EXPECT_EQ(int(L27_EffectorId::Z), 43);
    EXPECT_EQ(int(L27_EffectorId::NO_211), 44);
    EXPECT_EQ(int(L27_EffectorId::NO_221), 52);
    EXPECT_EQ(int(L27_EffectorId::NO_311), 60);
    EXPECT_EQ(int(L27_EffectorId::NO_528), 107);
    EXPECT_EQ(int(L4_TargetGeometry::F9), 19);
    EXPECT_EQ(int(L7_Request::ZSL), 23);
    EXPECT_EQ(int(L19_Oi::L), 11);
    EXPECT_EQ(int(L26_EffectingSystemType::RR), 7);
    // These enumerators are used without a scope and compared with unsigned literals, in line with
    // the unsigned underlying type required below.
    EXPECT_EQ(ARA, 41u);
    EXPECT_EQ(DAT, 1u);
    // Checked by the compiler: a different underlying type stops the build instead of failing a
    // test.
    static_assert(std::is_same_v<std::underlying_type_t<Art_L24>, unsigned int>);
    static_assert(std::is_same_v<std::underlying_type_t<Status_L32>, unsigned int>);
}

TEST(EnumMaps, LookupIsExact)
{
    using E = L27_EffectorId;
    // Each lookup passes a fallback that differs from the right answer, so a miss can't pass for a
    // hit. The numbered effectors are found by their bare digits, "211", and not by the enumerator
    // name "NO_211".
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("211"), E::Unknown), E::NO_211);
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("218"), E::Unknown), E::NO_218);
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("528"), E::Unknown), E::NO_528);
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("C"), E::Unknown), E::C);
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("M"), E::Unknown), E::M);
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("NO_211"), E::Unknown), E::Unknown);
    // Well-formed digits that are in no row still give the fallback; the text is looked up, not
    // converted to a number.
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("229"), E::Unknown), E::Unknown);
    EXPECT_EQ(waffensystemkennerMap.value(QStringLiteral("b1"), E::Unknown), E::Unknown);
    // The reverse lookup also takes a fallback. An enumerator without a row gives the null
    // QString, which compares equal to an empty one.
    EXPECT_EQ(waffensystemkennerMap.key(E::Unknown, QString()), QString());
    EXPECT_EQ(waffensystemkennerMap.key(E::L27_E, QString()), QString());
    EXPECT_EQ(waffensystemkennerMap.key(E::NO_317, QString()), QStringLiteral("317"));

    // The text "P" means Point, although the enumeration also has an enumerator called P. That one
    // has no text, as the loop below shows, so the names of enumerators are no guide to the texts.
    EXPECT_EQ(zielgeometrieMap.value(QStringLiteral("P"), L4_TargetGeometry::Unknown), L4_TargetGeometry::Point);
    EXPECT_EQ(zielgeometrieMap.value(QStringLiteral("F"), L4_TargetGeometry::Unknown), L4_TargetGeometry::Area);
    for (auto v : {L4_TargetGeometry::P, L4_TargetGeometry::A, L4_TargetGeometry::F5, L4_TargetGeometry::Unknown})
        EXPECT_EQ(zielgeometrieMap.key(v, QString()), QString());

    using A = L45_AnmeldebestaetigungFehlercode;
    // Upper and lower case count: "doppelt" is found, while "Doppelt" and "DOPPELT" fall back. For
    // "ok" the fallback is Belegt, since Ok would hide a miss.
    EXPECT_EQ(AnmeldebestaetigungFehlercodeMap.value(QStringLiteral("doppelt"), A::Ok), A::Doppelt);
    EXPECT_EQ(AnmeldebestaetigungFehlercodeMap.value(QStringLiteral("Doppelt"), A::Ok), A::Ok);
    EXPECT_EQ(AnmeldebestaetigungFehlercodeMap.value(QStringLiteral("DOPPELT"), A::Ok), A::Ok);
    EXPECT_EQ(AnmeldebestaetigungFehlercodeMap.value(QStringLiteral("ok"), A::Belegt), A::Ok);
    using F = FlugbahnberechnungFehlercode;
    EXPECT_EQ(FehlercodeMap.value(QStringLiteral("ok"), F::Ungueltig), F::Ok);
    EXPECT_EQ(FehlercodeMap.value(QStringLiteral("Ok"), F::Ungueltig), F::Ungueltig);
    EXPECT_EQ(FehlercodeMap.key(F::Ok, QString()), QStringLiteral("ok"));

    using S = L28_Status;
    // Only the exact blank and case match; both near variants return the fallback, which here is
    // the opposite status.
    EXPECT_EQ(StatusL28Map.value(QStringLiteral("Nicht einsatzbereit"), S::Einsatzbereit), S::NichtEinsatzbereit);
    EXPECT_EQ(StatusL28Map.value(QStringLiteral("Nicht Einsatzbereit"), S::Einsatzbereit), S::Einsatzbereit);
    EXPECT_EQ(StatusL28Map.value(QStringLiteral("Nichteinsatzbereit"), S::Einsatzbereit), S::Einsatzbereit);
    // A leading blank is not trimmed, so " A" is a different key from "A".
    EXPECT_EQ(AbfeuerungsartMap.value(QStringLiteral(" A"), Abfeuerungsart::K), Abfeuerungsart::K);
    EXPECT_EQ(ortsIdMap.value(QString(), L19_Oi::F1), L19_Oi::F1) << "the empty text is in no table";
    // QString treats null and empty as equal in comparisons, so this lookup gives the same
    // fallback as the one with QString() above.
    EXPECT_EQ(ortsIdMap.value(QStringLiteral(""), L19_Oi::F1), L19_Oi::F1);

    EXPECT_EQ(GpsFrequencyMap.value(QStringLiteral("L2"), L46_GpsFrequency::L1), L46_GpsFrequency::L2);
    EXPECT_EQ(GpsFrequencyMap.key(L46_GpsFrequency::L2, QString()), QStringLiteral("L2"));
    EXPECT_EQ(waffensystemtypMap.key(L26_EffectingSystemType::Mars, QString()), QStringLiteral("Mars"));
    EXPECT_EQ(waffensystemtypMap.key(L26_EffectingSystemType::RR, QString()), QString());
    EXPECT_EQ(art_L24Map.key(ARA, QString()), QStringLiteral("ARA"));
    // ARA has the value 41, so 42 is the first number behind it; converting it is allowed because
    // the enumeration has a fixed underlying type.
    EXPECT_EQ(art_L24Map.key(static_cast<Art_L24>(42), QString()), QString());
    EXPECT_EQ(ForderungMap.key(L7_Request::L7_R, QString()), QString());
    EXPECT_EQ(ForderungMap.value(QStringLiteral("MIR"), L7_Request::Unknown), L7_Request::MIR);
}

TEST(EnumMaps, RocketTextFunctions)
{
    using ProjectDataManagement::toString;
    EXPECT_EQ(toString(L46_GpsFrequency::L1), QStringLiteral("L1"));
    EXPECT_EQ(toString(L46_GpsFrequency::L2), QStringLiteral("L2"));
    // The cast makes a value that no enumerator has. The function must return a text for it too,
    // since a telegram field could hold any number of the underlying type.
    EXPECT_EQ(toString(static_cast<L46_GpsFrequency>(2)), QStringLiteral("Unknown"));
    EXPECT_EQ(toString(L48_TrajectoryRocket::Nominal), QStringLiteral("Nominal"));
    EXPECT_EQ(toString(L48_TrajectoryRocket::Vertical), QStringLiteral("Vertical"));
    EXPECT_EQ(toString(static_cast<L48_TrajectoryRocket>(-1)), QStringLiteral("Unknown"));
    // "Unknown" is written but never read back as anything but the value-0 enumerator.
    EXPECT_EQ(GpsFrequencyMap.value(QStringLiteral("Unknown"), L46_GpsFrequency::L1), L46_GpsFrequency::L1);
    EXPECT_EQ(TrajectoryRocketMap.value(QStringLiteral("Unknown"), L48_TrajectoryRocket::Nominal),
        L48_TrajectoryRocket::Nominal);
}

// ---------------------------------------------------------------------------------------------------
// Every telegram class names itself: its class name as type name, its place in the telegram list as
// type id, both written into the envelope.

namespace {

struct TypeCase {
    // A plain function pointer, so that a row costs nothing until the loop calls it and each case
    // gets a telegram of its own.
    std::unique_ptr<EXTelegramBase> (*make)();
    const char *type;
    int typeId;
};

template <typename Telegram>
std::unique_ptr<EXTelegramBase> make()
{
    // The pointer to the concrete telegram converts to one to the base. That gives every
    // instantiation the same signature, and so all of them fit the one pointer type in TypeCase.
    return std::make_unique<Telegram>();
}

} // namespace

TEST(Envelope, TypeNamesAndIdsOfAllTwentySixClasses)
{
    // The prefix differs between classes, "EX", "Ex" and once "ex", and must be matched letter by
    // letter because the text goes into the telegram.
    const TypeCase cases[] = {
        {make<EXRegistration>, "EXRegistration", 1},
        {make<ExAnmeldebestaetigung>, "ExAnmeldebestaetigung", 2},
        {make<EXDeregistration>, "EXDeregistration", 3},
        {make<EXConnectionTestRequest>, "EXConnectionTestRequest", 4},
        {make<EXConnectionTestReply>, "EXConnectionTestReply", 5},
        {make<EXStatus>, "EXStatus", 6},
        {make<ExUvraPlanning>, "ExUvraPlanning", 7},
        {make<ExFeuerbereit>, "ExFeuerbereit", 8},
        {make<ExFeuern>, "ExFeuern", 9},
        {make<ExAbgefeuert>, "ExAbgefeuert", 10},
        {make<ExVollzugsmeldung>, "ExVollzugsmeldung", 11},
        {make<exNichtFeuern>, "exNichtFeuern", 12},
        {make<ExErkundungsergebnisse>, "ExErkundungsergebnisse", 13},
        {make<ExFeuerkampf>, "ExFeuerkampf", 14},
        {make<ExFeuerhalt>, "ExFeuerhalt", 15},
        {make<ExFeuerstellungFS>, "ExFeuerstellungFS", 16},
        {make<ExFeuerstellungWS>, "ExFeuerstellungWS", 17},
        {make<ExFeuerstellungLP>, "ExFeuerstellungLP", 18},
        {make<ExStellungswechsel>, "ExStellungswechsel", 19},
        {make<ExHqKoordinierungsmassnahmen>, "ExHqKoordinierungsmassnahmen", 20},
        {make<ExHqFuehrungslinien>, "ExHqFuehrungslinien", 21},
        {make<ExTqTechnischeQuittung>, "ExTqTechnischeQuittung", 22},
        {make<ExAqFreitextmeldung>, "ExAqFreitextmeldung", 23},
        {make<ExMqManuelleQuittung>, "ExMqManuelleQuittung", 24},
        {make<ExFlugbahnberechnung>, "ExFlugbahnberechnung", 25},
        {make<ExFlugbahndaten>, "ExFlugbahndaten", 26},
    };
    for (const TypeCase &c : cases) {
        const std::unique_ptr<EXTelegramBase> t = c.make();
        // Looks at the fields first and at the JSON further down, so a failure tells a wrong
        // constructor value from a wrong writer.
        EXPECT_EQ(t->typeName, QLatin1String(c.type));
        EXPECT_EQ(t->typeId, c.typeId) << c.type;
        // A fresh telegram of any class converts: all eight envelope members, empty texts as "".
        const QJsonObject json = static_cast<YRATelegram &>(*t).toJson();
        EXPECT_EQ(json.value(JsonKeys::TYPE()).toString(), QLatin1String(c.type));
        EXPECT_EQ(json.value(JsonKeys::TYPE_ID()).toInt(), c.typeId);
        EXPECT_TRUE(json.value(JsonKeys::TYPE_ID()).isDouble()) << c.type;
        for (const QString &member : envelopeMembers)
            EXPECT_TRUE(json.contains(member)) << c.type << " " << member.toStdString();
        // The condition groups as (4 or 5) ? 8 : 9. Only the two connection test telegrams, ids 4
        // and 5, have no "data" member.
        EXPECT_EQ(json.size(), c.typeId == 4 || c.typeId == 5 ? 8 : 9) << c.type;
    }
}
