// The sample generator: the envelope filler, what each filler replaces and what it appends, the
// planning reference, the payload of every sample against its fixture, and the round trip of every
// sample telegram through text, its reader and its writer.

#include "support.h"

#include "../examples/sample_telegrams.h"
#include "generatetelegrams.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

using namespace KorvuJson;

namespace {

Koordinate k(double latitude, double longitude)
{
    return Koordinate {latitude, longitude};
}

KoordinateMitHoehe kh(double latitude, double longitude, int hoehe)
{
    return KoordinateMitHoehe {k(latitude, longitude), hoehe};
}

// The points of the coordination measures and command lines.
const Koordinate P1 = k(53.37792, 8.76);
// The first two points come from the fillers with fixed values, P3 to P5 from those with
// parameters. The points in a list therefore tell which call wrote them and in what order.
const Koordinate P2 = k(53.37793, 8.761);
const Koordinate P3 = k(52.49303888888889, 11.53173888888889);
const Koordinate P4 = k(52.49305277777784, 11.53527777777777);
const Koordinate P5 = k(52.49056944444446, 11.53326388888889);

// Only the first four members of the record are given; the others, ladungsNummer among them, keep
// their defaults and take part in the comparison.
Geschoss ammunition(const char *geschosssorte, const char *ladung, const char *zuender, int anzahl)
{
    return Geschoss {QString::fromUtf8(geschosssorte), QString::fromUtf8(ladung), QString::fromUtf8(zuender), anzahl};
}

// Accepts 0 or one to six digits without a leading zero: "REF:0" and "REF:999999" match, "REF:007"
// and "REF:1000000" do not.
const QRegularExpression referencePattern(QStringLiteral("^REF:(0|[1-9][0-9]{0,5})$"));
// Checks the shape only; a month of 99 would match. Whether the value is a real time is tested
// separately by parsing it.
const QRegularExpression timestampPattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));

// Every text differs from what addHeaderData writes, so a field that was kept can be told from one
// that was overwritten.
void fillEnvelope(EXTelegramBase &t)
{
    t.uuid = QStringLiteral("uuid-1");
    t.version = QStringLiteral("1.2");
    t.sender = QStringLiteral("old sender");
    t.receiver = QStringLiteral("old receiver");
    t.referenceUuid = QStringLiteral("old reference");
    t.timestamp = QStringLiteral("old time");
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The envelope.

TEST(AddHeaderData, SenderIsPrefixStationNumberAndTheDomainOfTheReceiver)
{
    // The number is written in plain decimal with its sign and no padding, which the negative rows
    // and INT_MIN check.
    const struct {
        int yraId;
        const char *station;
    } cases[] = {{7, "YRA7@"}, {0, "YRA0@"}, {-12, "YRA-12@"}, {123456, "YRA123456@"}, {INT_MIN, "YRA-2147483648@"}};
    for (const auto &c : cases) {
        EXStatus t;
        GenerateTelegrams::addHeaderData(t, c.yraId, QStringLiteral("r"));
        // Both addresses lie in the one exercise mail domain; the receiver is the exercise control.
        const int at = t.receiver.lastIndexOf(QLatin1Char('@'));
        // Stops the test if there is no @ or nothing before it. With a position of -1 the next
        // line would take the whole receiver for the domain.
        ASSERT_GT(at, 0) << t.receiver.toStdString();
        // The domain is read from the receiver instead of being repeated in the test, so the check
        // is that both addresses share it, whatever it is.
        const QString domain = t.receiver.mid(at + 1);
        EXPECT_FALSE(domain.isEmpty());
        EXPECT_EQ(t.sender, QString::fromUtf8(c.station) + domain) << c.yraId;
    }
}

TEST(AddHeaderData, OverwritesTheFourHeaderFieldsAndNothingElse)
{
    ExFeuerkampf t;
    fillEnvelope(t);
    // Fills the payload before the header is written; with an empty payload the later comparison
    // could not show that addHeaderData had cleared something.
    GenerateTelegrams::generateFeuerkampf(t);
    const Zielmeldedaten before = t.zielmeldedaten;

    // The reference is stored as given; this text shows that no UUID format is demanded.
    GenerateTelegrams::addHeaderData(t, 3, QStringLiteral("not a uuid at all"));
    EXPECT_EQ(t.typeName, QStringLiteral("ExFeuerkampf"));
    EXPECT_EQ(t.typeId, 14);
    EXPECT_EQ(t.uuid, QStringLiteral("uuid-1"));
    EXPECT_EQ(t.version, QStringLiteral("1.2"));
    EXPECT_TRUE(t.sender.startsWith(QStringLiteral("YRA3@")));
    EXPECT_NE(t.receiver, QStringLiteral("old receiver"));
    EXPECT_EQ(t.referenceUuid, QStringLiteral("not a uuid at all"));
    EXPECT_TRUE(timestampPattern.match(t.timestamp).hasMatch()) << t.timestamp.toStdString();
    EXPECT_EQ(t.zielmeldedaten, before);

    // Empty uuid and version stay empty; an empty reference gives an empty envelope reference.
    EXConnectionTestReply reply;
    // Kept from the first telegram to compare with a telegram of another class.
    const QString receiver = t.receiver;
    GenerateTelegrams::addHeaderData(reply, 3, QString());
    EXPECT_TRUE(reply.uuid.isEmpty());
    EXPECT_TRUE(reply.version.isEmpty());
    EXPECT_TRUE(reply.referenceUuid.isEmpty());
    EXPECT_EQ(reply.receiver, receiver) << "the same receiver on every call";
    EXPECT_EQ(reply.typeName, QStringLiteral("EXConnectionTestReply"));
}

// The local time to the second, whatever the zone: no fraction, no Z, no offset.
TEST(AddHeaderData, TimestampIsTheLocalTimeWithoutFractionOrOffset)
{
    const QByteArray savedZone = qgetenv("TZ");
    // qgetenv returns an empty array both for an unset variable and for one set to nothing, so
    // this flag is needed to restore the right state at the end.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // Covers no offset, offsets of whole hours, and offsets with a half hour on either side of
    // UTC, so a timestamp written in UTC would be off by hours in the latter two zones.
    for (const char *zone : {"UTC", "Europe/Berlin", "Asia/Kolkata", "America/St_Johns"}) {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone may leave the earlier
        // zone in use.
        tzset();
        ExMqManuelleQuittung t;
        // The two readings enclose the call, so the test needs no fixed clock and no tolerance.
        const QDateTime before = QDateTime::currentDateTime();
        GenerateTelegrams::addHeaderData(t, 1, QStringLiteral("r"));
        const QDateTime after = QDateTime::currentDateTime();

        EXPECT_TRUE(timestampPattern.match(t.timestamp).hasMatch()) << zone << ": " << t.timestamp.toStdString();
        // ISO text without Z or offset is read by Qt as local time, so parsing it under the same
        // TZ gives back the moment that was stamped.
        const QDateTime stamped = QDateTime::fromString(t.timestamp, Qt::ISODate);
        ASSERT_TRUE(stamped.isValid()) << zone;
        EXPECT_EQ(stamped.timeSpec(), Qt::LocalTime);
        // Compared in whole seconds because the timestamp has no fraction: a call at 10:00:00.700
        // is stamped 10:00:00, which would lie before the first reading in milliseconds.
        EXPECT_LE(before.toSecsSinceEpoch(), stamped.toSecsSinceEpoch()) << zone;
        EXPECT_LE(stamped.toSecsSinceEpoch(), after.toSecsSinceEpoch()) << zone;
    }
    if (hadZone)
        qputenv("TZ", savedZone);
    else
        qunsetenv("TZ");
    // Needed after restoring the variable too, or later tests in this process could run with the
    // last zone of the loop.
    tzset();
}

// ---------------------------------------------------------------------------------------------------
// Connection samples: plain assignments over whatever the telegram held.

TEST(ConnectionSamples, AssignTheirFieldsWhateverTheTelegramHeld)
{
    EXRegistration registration;
    // Set to the opposite of what the first call passes, so false afterwards must come from the
    // filler.
    registration.korvuVerbund = true;
    registration.szenar = QStringLiteral("Nord");
    GenerateTelegrams::generateConnectMessage(registration, 4, false);
    EXPECT_EQ(registration.partyId, 4);
    EXPECT_FALSE(registration.korvuVerbund);
    EXPECT_EQ(registration.szenar, QStringLiteral("UI Test"));
    // The second call on the same telegram turns the flag back and passes a negative id, which is
    // stored as it is.
    GenerateTelegrams::generateConnectMessage(registration, -1, true);
    EXPECT_EQ(registration.partyId, -1);
    EXPECT_TRUE(registration.korvuVerbund);
    EXPECT_EQ(registration.szenar, QStringLiteral("UI Test"));

    EXDeregistration deregistration;
    for (int partyId : {0, -3, 17}) {
        GenerateTelegrams::generateDisconnectMessage(deregistration, partyId);
        EXPECT_EQ(deregistration.partyId, partyId);
    }
    GenerateTelegrams::generateAbmeldung(deregistration);
    // This filler takes no id and writes a fixed 2 over the 17 left by the loop.
    EXPECT_EQ(deregistration.partyId, 2);

    EXStatus status;
    for (Szenarstatus s : {Szenarstatus::Aktiv, Szenarstatus::Inaktiv, Szenarstatus::Gestoppt, Szenarstatus::Geplant}) {
        GenerateTelegrams::generateStatusMessage(status, s);
        EXPECT_EQ(status.status, s);
    }

    ExAnmeldebestaetigung confirmation;
    // Starts from an error so that Ok must have been assigned; on a fresh telegram a default could
    // pass for it.
    confirmation.anBestaetigungsdaten.error = L45_AnmeldebestaetigungFehlercode::Belegt;
    GenerateTelegrams::generateConnectResponseMessage(confirmation);
    EXPECT_EQ(confirmation.anBestaetigungsdaten.error, L45_AnmeldebestaetigungFehlercode::Ok);
}

// ---------------------------------------------------------------------------------------------------
// Building blocks.

TEST(Blocks, DateTimeGroupsOverwriteAllNineFieldsAndDifferOnlyInTheDay)
{
    // Each of the nine values differs from the one expected in its place, so a single field left
    // out shows up.
    Zeitangabe_DTG held {1, 2, 3, 4, 5, 6, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    Zeitangabe_DTG first = held;
    Zeitangabe_DTG second = held;
    GenerateTelegrams::generateZeit1(first);
    GenerateTelegrams::generateZeit2(second);
    const Zeitangabe_DTG expected {
        5, 35, 55, 12, 11, 2025, QStringLiteral("ZVz"), QStringLiteral("ZDS"), QStringLiteral("ZDM")};
    EXPECT_EQ(first, expected);
    Zeitangabe_DTG expectedSecond = expected;
    // The fourth value, 12 above, is the day; the rest must be equal in both groups.
    expectedSecond.tag = 13;
    EXPECT_EQ(second, expectedSecond);
}

TEST(Blocks, TargetIsReplacedWhole)
{
    Zieldaten held;
    // Values that the sample does not use, put in so that a field left over from them breaks the
    // comparison of the whole record.
    held.geometrie = L4_TargetGeometry::Area;
    held.typ = QStringLiteral("FAHRZ");
    held.relativKoordinate = kh(1, 2, 3);
    GenerateTelegrams::generateZieldaten(held);
    const Zieldaten expected {7, L4_TargetGeometry::Point, kh(53.0672, 8.86687, 0), kh(53.8, 8.8, 5), 25, 26, 17, 7, 1,
        QStringLiteral("PERS"), QStringLiteral("APERS")};
    EXPECT_EQ(held, expected);
}

TEST(Blocks, RocketEffectorIsAppendedBehindTheElementsThere)
{
    QList<WirkmittelFeuerkommandoRakete> sample;
    // Filling an empty list gives the reference element, against which the element appended to a
    // longer list is compared.
    GenerateTelegrams::generateWirkmittelFeuerkommando_Gmlrs(sample);
    ASSERT_EQ(sample.size(), 1);

    QList<WirkmittelFeuerkommandoRakete> list(2);
    // The two elements are marked in different fields, so they can be told apart and a swap would
    // be noticed.
    list[0].kenner = L27_EffectorId::C;
    list[1].wirkzeit = 4;
    // An independent copy: QList shares its data only until one side is changed, so the append
    // below does not reach it.
    const QList<WirkmittelFeuerkommandoRakete> held = list;
    GenerateTelegrams::generateWirkmittelFeuerkommando_Gmlrs(list);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.mid(0, 2), held);
    EXPECT_EQ(list[2], sample[0]);

    // Called again on its own result: the two equal elements show that what is appended does not
    // depend on what the list holds.
    GenerateTelegrams::generateWirkmittelFeuerkommando_Gmlrs(sample);
    ASSERT_EQ(sample.size(), 2);
    EXPECT_EQ(sample[0], sample[1]);
}

// ---------------------------------------------------------------------------------------------------
// Fire planning: each call replaces the whole data record.

namespace {

using PlanningFiller = void (*)(ExUvraPlanning &);

// Name and function side by side, so the tests below can run over all three fillers and still say
// in a failure which one it was.
const struct {
    const char *name;
    PlanningFiller fill;
} planningFillers[] = {
    {"generateEXFQBABBFK", GenerateTelegrams::generateEXFQBABBFK},
    {"generateEXFQBABBFK_Gmlrs", GenerateTelegrams::generateEXFQBABBFK_Gmlrs},
    {"generateEXFQBABBFK_Dm72", GenerateTelegrams::generateEXFQBABBFK_Dm72},
};

// Puts values into every level of the record and gives the lists lengths that no sample has, for
// instance three tube effectors, one of them with ten points. A filler that appended or skipped a
// field would leave a trace of them.
void holdOtherPlanning(ExUvraPlanning &t)
{
    WirkfeldplanungData &d = t.wirkfeldplanungData;
    d.feuerkampfReferenz = QStringLiteral("other");
    d.zieldaten.typ = QStringLiteral("FAHRZ");
    d.zieldaten.breiteRadius = 900;
    d.forderung = L7_Request::ZER;
    d.dauer = 12;
    d.feuerkommando.verein = QStringLiteral("XY");
    d.feuerkommando.wirkmittel.resize(3);
    d.feuerkommando.wirkmittel[0].flugbahnpunkt.resize(10);
    d.feuerkommando.wirkmittelRakete.resize(2);
}

} // namespace

TEST(Planning, EveryCallReplacesTheRecordApartFromTheReference)
{
    for (const auto &f : planningFillers) {
        ExUvraPlanning fresh;
        f.fill(fresh);
        ExUvraPlanning held;
        holdOtherPlanning(held);
        f.fill(held);
        // The second call works on the first one's output. A filler that appended would now hold
        // two rocket effectors instead of one.
        f.fill(held);
        EXPECT_TRUE(referencePattern.match(held.wirkfeldplanungData.feuerkampfReferenz).hasMatch()) << f.name;
        // The reference is drawn anew on every call, so after its pattern is checked it is made
        // equal; otherwise the comparison of the records would fail on nearly every run.
        held.wirkfeldplanungData.feuerkampfReferenz = fresh.wirkfeldplanungData.feuerkampfReferenz;
        EXPECT_EQ(held.wirkfeldplanungData, fresh.wirkfeldplanungData) << f.name;
    }
}

TEST(Planning, TubeSampleHoldsOneTubeAndOneRocketEffector)
{
    ExUvraPlanning t;
    GenerateTelegrams::generateEXFQBABBFK(t);
    const WirkfeldplanungData &d = t.wirkfeldplanungData;
    // The expected target comes from the block filler itself, so this test fixes only how the
    // sample is put together; the numbers of the target are checked in the Blocks tests.
    Zieldaten target;
    GenerateTelegrams::generateZieldaten(target);
    EXPECT_EQ(d.zieldaten, target);
    ASSERT_EQ(d.feuerkommando.wirkmittel.size(), 1);
    EXPECT_EQ(d.feuerkommando.wirkmittel[0].flugbahnpunkt.size(), 3);
    QList<WirkmittelFeuerkommandoRakete> rocket;
    GenerateTelegrams::generateWirkmittelFeuerkommando_Gmlrs(rocket);
    EXPECT_EQ(d.feuerkommando.wirkmittelRakete, rocket);
}

TEST(Planning, RocketSamplesHoldOnlyTheTargetNumberAndNoRequest)
{
    for (PlanningFiller fill :
        {GenerateTelegrams::generateEXFQBABBFK_Gmlrs, GenerateTelegrams::generateEXFQBABBFK_Dm72}) {
        ExUvraPlanning t;
        // With the request set to ZER and the duration to 12 beforehand, Unknown and 0 below prove
        // that the filler reset them.
        holdOtherPlanning(t);
        fill(t);
        const WirkfeldplanungData &d = t.wirkfeldplanungData;
        Zieldaten target;
        // All other members stay at their defaults, so the comparison also demands that the rest
        // of the target is empty.
        target.nummer = 143;
        EXPECT_EQ(d.zieldaten, target);
        EXPECT_EQ(d.forderung, L7_Request::Unknown);
        EXPECT_EQ(d.dauer, 0);
        EXPECT_EQ(d.feuerkommando.typ, L26_EffectingSystemType::Mars);
        EXPECT_TRUE(d.feuerkommando.wirkmittel.isEmpty());
        // Stops the test here if the list is empty, since the next lines access its first element.
        ASSERT_EQ(d.feuerkommando.wirkmittelRakete.size(), 1);
        EXPECT_EQ(d.feuerkommando.wirkmittelRakete[0].flugzeit, 66.03185272216797);
        EXPECT_EQ(d.feuerkommando.wirkmittelRakete[0].gipfelhoehe, 0);
    }
}

// Each planning call draws its reference afresh from 0 to 999,999. Over 40,000 calls of each filler
// the smallest draw lies below 1,000 and the largest above 998,999 unless the range is narrower: a
// right draw misses either band with odds of e^-40. A wider range shows at once as a number of a
// million or more. Its digits stand without leading zeros or blanks.
TEST(Planning, ReferenceIsADrawFromZeroToBelowAMillion)
{
    // Unlike referencePattern it sets no limit on the digits, so a draw that is too large gets as
    // far as the upper bound check, which names the range as the cause.
    const QRegularExpression anyNumber(QStringLiteral("^REF:(0|[1-9][0-9]*)$"));
    for (const auto &f : planningFillers) {
        // Start values outside the range on either side, so the first draw replaces both.
        qint64 lowest = LLONG_MAX;
        qint64 highest = -1;
        ExUvraPlanning t;
        for (int i = 0; i < 40000; ++i) {
            f.fill(t);
            const QString &reference = t.wirkfeldplanungData.feuerkampfReferenz;
            const QRegularExpressionMatch match = anyNumber.match(reference);
            // Must stop the test: without a match captured(1) is empty and converts to 0, which
            // would pass for a draw at the bottom of the range.
            ASSERT_TRUE(match.hasMatch()) << f.name << ": " << reference.toStdString();
            const qint64 drawn = match.captured(1).toLongLong();
            lowest = std::min(lowest, drawn);
            highest = std::max(highest, drawn);
        }
        // The band from 0 to 999 holds one in a thousand of the numbers, so 40,000 draws hit it
        // about 40 times. Missing it altogether has odds of 0.999 to the power of 40,000, about
        // e^-40.
        EXPECT_LT(lowest, 1000) << f.name;
        EXPECT_GT(highest, 998999) << f.name;
        EXPECT_LT(highest, 1000000) << f.name;
    }
}

// ---------------------------------------------------------------------------------------------------
// Fire missions.

namespace {

// A progress sample filled over a record that held other values.
template <typename Telegram>
Feuerkampfdaten progressSample(void (*fill)(Telegram &))
{
    Telegram t;
    // None of the three values occurs in a sample, so each one has to be overwritten for the
    // comparison to hold.
    t.feuerkampfdaten = Feuerkampfdaten {QStringLiteral("x"), QStringLiteral("y"), L27_EffectorId::Z};
    fill(t);
    return t.feuerkampfdaten;
}

} // namespace

TEST(FireMissions, ProgressSamplesOverwriteReferenceUnitAndEffector)
{
    // The fillers run while this table is built. progressSample deduces the telegram class from
    // the function it is given, so the rows need not name it.
    const struct {
        const char *name;
        Feuerkampfdaten data;
        const char *verein;
        L27_EffectorId kenner;
    } cases[] = {
        {"Feuerbereit", progressSample(GenerateTelegrams::generateFeuerbereit), "AB7X", L27_EffectorId::B1},
        {"Feuern", progressSample(GenerateTelegrams::generateFeuern), "AB7X", L27_EffectorId::B1},
        {"Feuern_Gmlrs", progressSample(GenerateTelegrams::generateFeuern_Gmlrs), "AB13X", L27_EffectorId::NO_211},
        {"Feuern_Dm72", progressSample(GenerateTelegrams::generateFeuern_Dm72), "AB72X", L27_EffectorId::NO_212},
        {"NichtFeuern", progressSample(GenerateTelegrams::generateNichtFeuern), "AB7X", L27_EffectorId::B1},
        {"Abgefeuert", progressSample(GenerateTelegrams::generateAbgefeuert), "AB7X", L27_EffectorId::B1},
        {"Vollzugsmeldung", progressSample(GenerateTelegrams::generateVollzugsmeldung), "AB7X", L27_EffectorId::B1},
    };
    for (const auto &c : cases) {
        // The reference text is the same in all seven samples; only the unit and the effector
        // vary.
        const Feuerkampfdaten expected {QStringLiteral("feuerkampfReferenz 1"), QString::fromUtf8(c.verein), c.kenner};
        EXPECT_EQ(c.data, expected) << c.name;
    }
}

TEST(FireMissions, ReconnaissanceReplacesItsWeaponPlaces)
{
    ExErkundungsergebnisse t;
    // Five entries before and two calls after: replacing leaves the two expected places, whereas
    // appending would give 5 + 2 + 2 = 9.
    t.erkundungsdaten.stellungen.waffenplaetze.resize(5);
    GenerateTelegrams::generateErkundungsergebnisse(t);
    GenerateTelegrams::generateErkundungsergebnisse(t);
    EXPECT_EQ(t.erkundungsdaten.stellungen.waffenplaetze,
        (QList<KoordinateMitHoehe> {kh(53.37791, 8.759, 56), kh(53.37792, 8.76, 57)}));
}

TEST(FireMissions, FireMissionIsReplacedWholeByOneFireCommand)
{
    ExFeuerkampf t;
    t.zielmeldedaten.feuerkommandos.resize(3);
    t.zielmeldedaten.feuerkommandos[0].typ = L26_EffectingSystemType::Mars;
    GenerateTelegrams::generateFeuerkampf(t);
    // Guards the access to the first command; the three held before must be gone, not joined by a
    // fourth.
    ASSERT_EQ(t.zielmeldedaten.feuerkommandos.size(), 1);
    const Feuerkommando &command = t.zielmeldedaten.feuerkommandos[0];
    // The record held Mars here, so Unknown shows that the whole command was replaced and that the
    // sample sets no type.
    EXPECT_EQ(command.typ, L26_EffectingSystemType::Unknown);
    EXPECT_TRUE(command.wirkmittelRakete.isEmpty());
    ASSERT_EQ(command.wirkmittel.size(), 1);
    EXPECT_EQ(command.wirkmittel[0].flugbahnpunkt.size(), 2);
    EXPECT_EQ(command.wirkmittel[0].streuung, Streuungsdaten());
    EXPECT_EQ(command.wirkmittel[0].geschoss.ladungsNummer, 0);
}

TEST(FireMissions, CeaseFireAssignsEveryField)
{
    ExFeuerhalt t;
    // Three fields get values that the sample does not use. The expected record then lists all
    // eight by position, so a new member in the middle of the struct would shift the values here.
    t.feuerHaltDaten.zpNummer = -1;
    t.feuerHaltDaten.entladenSchuss = false;
    t.feuerHaltDaten.kategorie = L22_FireHaltCategory::F;
    GenerateTelegrams::generateFeuerhalt(t);
    const FeuerHaltDaten expected {QStringLiteral("123456"), L27_EffectorId::A, L22_FireHaltCategory::R,
        QStringLiteral("feuerHaltDaten"), 5, k(53.11172, 8.86687), 50, true};
    EXPECT_EQ(t.feuerHaltDaten, expected);
}

// ---------------------------------------------------------------------------------------------------
// Position reports: single-valued fields assigned, lists appended.

TEST(PositionReports, FiringPositionAppendsAndLeavesTheSectorAlone)
{
    ExFeuerstellungFS t;
    GenerateTelegrams::generateStellungsmeldungFS(t);
    // A copy and not a reference, because the telegram is filled twice more below.
    const Feuerstellungsdaten once = t.feuerstellungsdaten;
    EXPECT_EQ(once.koordinaten, (QList<KoordinateMitHoehe> {kh(53.37792, 8.76, 22), kh(53.37793, 8.761, 23)}));
    EXPECT_EQ(once.geschosse,
        (QList<Geschoss> {ammunition("Mine DM72", "M DM72", "11", 6), ammunition("Leucht DM116", "B L8A1", "3", 7)}));
    EXPECT_EQ(once.wirkungsbereich, Wirkungsbereich());

    GenerateTelegrams::generateStellungsmeldungFS(t);
    // The expected second state is built from the first: both lists doubled, every single-valued
    // field the same.
    Feuerstellungsdaten twice = once;
    twice.koordinaten += once.koordinaten;
    twice.geschosse += once.geschosse;
    EXPECT_EQ(t.feuerstellungsdaten, twice);

    // The check further up could not tell an untouched sector from one that was reset to defaults;
    // with 9, 8, 7 in it the difference shows.
    t.feuerstellungsdaten.wirkungsbereich = Wirkungsbereich {9, 8, 7};
    GenerateTelegrams::generateStellungsmeldungFS(t);
    EXPECT_EQ(t.feuerstellungsdaten.wirkungsbereich, (Wirkungsbereich {9, 8, 7}));
}

TEST(PositionReports, WeaponSystemAndLoadingPointAppendTheirAmmunition)
{
    const Geschoss ws1 = ammunition("Mine DM72", "M DM72", "Doppel DM183", 6);
    const Geschoss ws2 = ammunition("Leucht DM116", "B L8A1", "Aufschlag BB DM371", 7);
    const Geschoss gmlrs = ammunition("GMLRS Unitary M31", "Default", "Default", 6);
    const Geschoss dm72 = ammunition("Mine DM72", "Default", "Default", 6);
    // Differs from ws2 only in the underscores of the fuse text. The comparison is exact, so the
    // two are not interchangeable.
    const Geschoss lp2 = ammunition("Leucht DM116", "B L8A1", "Aufschlag_BB_DM371", 7);

    using WsFiller = void (*)(ExFeuerstellungWS &);
    // For the two rocket reports first and second are equal: the same ammunition is entered twice
    // in a single call.
    const struct {
        WsFiller fill;
        Geschoss first, second;
    } weaponSystems[] = {
        {GenerateTelegrams::generateStellungsmeldungWS, ws1, ws2},
        {GenerateTelegrams::generateStellungsmeldungWS_Gmlrs, gmlrs, gmlrs},
        {GenerateTelegrams::generateStellungsmeldungWS_Dm72, dm72, dm72},
    };
    for (const auto &w : weaponSystems) {
        ExFeuerstellungWS t;
        w.fill(t);
        w.fill(t);
        // Two calls of two entries each give four, in the order of the calls.
        EXPECT_EQ(t.waffensystemdaten.geschosse, (QList<Geschoss> {w.first, w.second, w.first, w.second}));
    }

    ExFeuerstellungLP lp;
    GenerateTelegrams::generateStellungsmeldungLP(lp);
    GenerateTelegrams::generateStellungsmeldungLP(lp);
    EXPECT_EQ(lp.ladeplatzdaten.geschosse, (QList<Geschoss> {ws1, lp2, ws1, lp2}));
    EXPECT_EQ(lp.ladeplatzdaten.einheit,
        (Einheit {QStringLiteral("verein StellungsmeldungLP"), 5, ProjectDataManagement::L19_Oi::F3}));
    EXPECT_EQ(lp.ladeplatzdaten.koordinate, kh(53.37791, 8.759, 20));

    // The tube report and then the GMLRS report on one telegram: the GMLRS unit with all four entries.
    ExFeuerstellungWS mixed;
    // The order matters: single-valued fields keep what the later call wrote, while the list
    // collects 2 + 2 entries from both.
    GenerateTelegrams::generateStellungsmeldungWS(mixed);
    GenerateTelegrams::generateStellungsmeldungWS_Gmlrs(mixed);
    EXPECT_EQ(mixed.waffensystemdaten.geschosse, (QList<Geschoss> {ws1, ws2, gmlrs, gmlrs}));
    EXPECT_EQ(mixed.waffensystemdaten.typ, L26_EffectingSystemType::Mars);
    EXPECT_EQ(mixed.waffensystemdaten.einheit.verein, QStringLiteral("AB13X"));
    EXPECT_EQ(mixed.waffensystemdaten.kenner, L27_EffectorId::NO_211);
}

// ---------------------------------------------------------------------------------------------------
// Coordination measures and command lines.

TEST(Coordination, MeasuresNeverClearTheirPoints)
{
    ExHqKoordinierungsmassnahmen t;
    GenerateTelegrams::generateKoordinierungsmassnahmen(t);
    EXPECT_EQ(t.koordinierungsdaten.koordinaten, (QList<Koordinate> {P1, P2}));
    EXPECT_EQ(t.koordinierungsdaten.mittelpunkt, k(53.37794, 8.762));
    // The fixed form does not assign the report number, so the default 0 is still there.
    EXPECT_EQ(t.koordinierungsdaten.meldungsnummer, 0);

    // A negative number is passed on unchecked, and it serves as a mark for the step after this
    // one.
    GenerateTelegrams::generateKoordinierungsmassnahmen_EX_L25(t, L25_KindGuidingLine::FFA, -1);
    EXPECT_EQ(t.koordinierungsdaten.koordinaten, (QList<Koordinate> {P1, P2, P3, P4, P5}));
    EXPECT_EQ(t.koordinierungsdaten.mittelpunkt, k(52.49222037, 11.53342685));
    EXPECT_EQ(t.koordinierungsdaten.art, L25_KindGuidingLine::FFA);
    EXPECT_EQ(t.koordinierungsdaten.meldungsnummer, -1);

    // The fixed form leaves the earlier report number.
    GenerateTelegrams::generateKoordinierungsmassnahmen(t);
    EXPECT_EQ(t.koordinierungsdaten.meldungsnummer, -1);
    EXPECT_EQ(t.koordinierungsdaten.art, L25_KindGuidingLine::NFA);

    // A fresh telegram shows that the form with parameters appends on its own account too, and not
    // only behind points of the other form.
    ExHqKoordinierungsmassnahmen twice;
    GenerateTelegrams::generateKoordinierungsmassnahmen_EX_L25(twice, L25_KindGuidingLine::NFL, 4);
    GenerateTelegrams::generateKoordinierungsmassnahmen_EX_L25(twice, L25_KindGuidingLine::NFL, 4);
    EXPECT_EQ(twice.koordinierungsdaten.koordinaten, (QList<Koordinate> {P3, P4, P5, P3, P4, P5}));
}

TEST(Coordination, ParameterisedCommandLineStartsFromNoPoints)
{
    ExHqFuehrungslinien t;
    GenerateTelegrams::generateFuehrungslinien(t);
    EXPECT_EQ(t.fuehrungsdaten.koordinaten, (QList<Koordinate> {P1, P2}));
    // The ü is written as its two UTF-8 bytes. A hex escape runs on as long as hex digits follow;
    // the h ends it here, but a letter from a to f would be taken into it.
    EXPECT_EQ(t.fuehrungsdaten.name, QString::fromUtf8("Name EX-HQ(G) F\xc3\xbchrungslinien und Grenzen"));
    EXPECT_EQ(t.fuehrungsdaten.meldungsnummer, 0);

    // The first round must remove P1 and P2 from the call before, the next two the points of the
    // round before them. Appending would end with 2 + 3 * 3 = 11 points.
    for (int call = 0; call < 3; ++call) {
        GenerateTelegrams::generateFuehrungslinien_EX_L24(t, ARA, 41);
        EXPECT_EQ(t.fuehrungsdaten.koordinaten, (QList<Koordinate> {P3, P4, P5}));
    }
    EXPECT_EQ(t.fuehrungsdaten.art, ARA);
    EXPECT_EQ(t.fuehrungsdaten.meldungsnummer, 41);
    EXPECT_EQ(t.fuehrungsdaten.name, QStringLiteral("Fuehrungslinie"));

    GenerateTelegrams::generateFuehrungslinien(t);
    // The fixed form does not clear the list, so the result depends on the order of calls: the
    // earlier three points stay in front of its own two.
    EXPECT_EQ(t.fuehrungsdaten.koordinaten, (QList<Koordinate> {P3, P4, P5, P1, P2}));
    EXPECT_EQ(t.fuehrungsdaten.meldungsnummer, 41);
    EXPECT_EQ(t.fuehrungsdaten.art, AO);
}

// ---------------------------------------------------------------------------------------------------
// Acknowledgements and trajectory.

TEST(Acknowledgements, TechnicalAcknowledgementStoresInv)
{
    ExTqTechnischeQuittung t;
    // Starts from a different status, so INV can only come from the filler.
    t.technischeDaten.status = DAT;
    GenerateTelegrams::generateTechnischeQuittung(t);
    EXPECT_EQ(t.technischeDaten.status, INV);
}

TEST(Trajectory, SixtyPointsUpToTheApexAndBackAppendedOnEveryCall)
{
    ExFlugbahndaten t;
    GenerateTelegrams::generateFlugbahndaten(t);
    // Refers to the list inside the telegram, so it shows the longer list after the second call;
    // the copy named first, further down, is what keeps the sixty points.
    const QList<Flugbahnpunkt> &points = t.flugbahndaten.flugbahnpunkt;
    ASSERT_EQ(points.size(), 60);
    for (int i = 1; i <= 60; ++i) {
        // Counts up to 30 and back to the ground: point 30 gives 30, point 31 gives 29 and point
        // 60 gives 0.
        const int up = i <= 30 ? i : 60 - i; // steps above the ground
        // The time runs on while the other values mirror at the apex. Point 45 has up = 15 and so
        // is expected as 45, 1500, 3000 and 150. All values are whole numbers, which doubles hold
        // exactly, so comparing for equality is sound.
        const Flugbahnpunkt expected {double(i), 100.0 * up, 200.0 * up, 10.0 * up};
        EXPECT_EQ(points[i - 1], expected) << "point " << i;
    }
    EXPECT_EQ(points[29], (Flugbahnpunkt {30.0, 3000.0, 6000.0, 300.0}));
    EXPECT_EQ(points[59], (Flugbahnpunkt {60.0, 0.0, 0.0, 0.0}));

    const QList<Flugbahnpunkt> first = points;
    GenerateTelegrams::generateFlugbahndaten(t);
    ASSERT_EQ(t.flugbahndaten.flugbahnpunkt.size(), 120);
    EXPECT_EQ(t.flugbahndaten.flugbahnpunkt.mid(60), first);
    // The time starts again at 1, so an appended trajectory repeats the first and does not
    // continue it.
    EXPECT_EQ(t.flugbahndaten.flugbahnpunkt[60], (Flugbahnpunkt {1.0, 100.0, 200.0, 10.0}));
}

// ---------------------------------------------------------------------------------------------------
// Every sample telegram, as the example host sends it: one entry per generate function that fills a
// telegram, the parameterised ones with the example's arguments.

namespace {

// Cuts the arguments off, so samples that call one filler with different arguments would share a
// fixture. Without a parenthesis indexOf gives -1, and left returns the entire text for a negative
// length.
QString fixtureName(const example::Sample &sample)
{
    const QString filler = QString::fromUtf8(sample.filler);
    return filler.left(filler.indexOf(QLatin1Char('('))); // the whole name when it takes no arguments
}

// QJsonObject keeps its members sorted by name, so equal objects give the same text whatever the
// order in which they were filled.
QByteArray compactText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// The payload of each sample, as compact text, against its fixture. The planning reference is drawn
// afresh on every call, so it is checked by its pattern and stands as "REF:<draw>" in the fixtures.
// The envelope does not touch the payload; it is checked by pattern in the round trip below.
TEST(GoldenPayloads, EverySampleWritesTheTextOfItsFixture)
{
    QSet<QString> compared;
    for (const example::Sample &sample : example::samples()) {
        const QJsonObject telegram = sample.send();
        // A sample without a receive function stands for a telegram without a payload; there is
        // nothing to compare, only that "data" is absent.
        if (!sample.receive) {
            EXPECT_FALSE(telegram.contains(JsonKeys::DATA())) << sample.filler;
            continue;
        }
        QJsonObject payload = telegram.value(JsonKeys::DATA()).toObject();
        if (telegram.value(JsonKeys::TYPE()).toString() == QStringLiteral("ExUvraPlanning")) {
            const QString reference = payload.value(JsonKeys::FEUERKAMPFREFERENZ()).toString();
            EXPECT_TRUE(referencePattern.match(reference).hasMatch()) << reference.toStdString();
            // insert replaces the value under the existing key, so the fixture can hold a fixed
            // text in the place of the draw.
            payload.insert(JsonKeys::FEUERKAMPFREFERENZ(), QStringLiteral("REF:<draw>"));
        }
        const QString name = fixtureName(sample);
        // Compared as text and not as objects, so the way a number is written counts as well.
        EXPECT_EQ(compactText(payload).toStdString(), yratest::fixtureText(name).toStdString()) << name.toStdString();
        compared.insert(name + QStringLiteral(".json"));
    }
    const QStringList files
        = QDir(QStringLiteral(YRA_FIXTURES_DIR "/payloads")).entryList({QStringLiteral("*.json")}, QDir::Files);
    // Works in both directions together with the loop: a sample lacks its fixture above, and a
    // file that no sample uses makes the two sets differ here.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), compared) << "every fixture belongs to one sample";
    // A set counts a name once, so a sample that reused another's fixture would not raise this
    // number.
    EXPECT_EQ(compared.size(), 33);
}

// Writer, compact text, parse, reader, writer again: the same payload and a true verdict for every
// sample. No sample value is lost on the way: the samples hold whole intervals only and every
// enumerator they use has a text, the two things a round trip does not give back.
TEST(RoundTrip, EverySampleTelegramComesBackAsItWasSent)
{
    const QStringList envelope {JsonKeys::TYPE(), JsonKeys::TYPE_ID(), JsonKeys::UUID_(), JsonKeys::VERSION(),
        JsonKeys::SENDER(), JsonKeys::RECEIVER(), JsonKeys::REFERENCE_UUID(), JsonKeys::TIMESTAMP()};
    QSet<QString> kinds;
    for (const example::Sample &sample : example::samples()) {
        // Adds the filler's name to each failure in this round of the loop, since the checks
        // themselves do not name the sample.
        SCOPED_TRACE(sample.filler);
        const QJsonObject sent = sample.send();
        QJsonParseError error {};
        const QJsonObject received = QJsonDocument::fromJson(compactText(sent), &error).object();
        // On a parse error the document is null and its object empty; stopping here gives the
        // cause instead of a row of missing members.
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        EXPECT_EQ(received, sent);

        for (const QString &member : envelope)
            EXPECT_TRUE(received.contains(member)) << member.toStdString();
        // The eight envelope members, and one more for "data" when the sample has a reader.
        EXPECT_EQ(received.size(), envelope.size() + (sample.receive ? 1 : 0));
        EXPECT_TRUE(received.value(JsonKeys::SENDER()).toString().startsWith(QStringLiteral("YRA7@")));
        EXPECT_TRUE(timestampPattern.match(received.value(JsonKeys::TIMESTAMP()).toString()).hasMatch());
        kinds.insert(received.value(JsonKeys::TYPE()).toString());

        if (!sample.receive)
            continue;
        // Starts as true, so a reader that reports a failure by clearing it is noticed.
        bool bOk = true;
        QJsonObject rewritten;
        // Takes the payload alone, as the readers do, and writes what it read back into the object
        // passed by pointer.
        sample.receive(received.value(JsonKeys::DATA()).toObject(), bOk, &rewritten);
        EXPECT_TRUE(bOk);
        // Compared with what was sent, so a value lost by the writer, the text form or the reader
        // shows in this one check.
        EXPECT_EQ(rewritten, sent.value(JsonKeys::DATA()).toObject());
    }
    // Counts types and not samples: the planning telegram, for one, has three fillers but adds a
    // single entry.
    EXPECT_EQ(kinds.size(), 26) << "every telegram kind has a sample";
}
