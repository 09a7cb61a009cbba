// Required members: every reader that tests members for presence, each of its required members taken
// away in turn from a complete payload. The reader must fail and leave its record exactly as it was.
// The untouched record is what shows a reader that stopped requiring a number: without the member it
// still fails, but only after it has read everything else.

#include "codec_support.h"

#include <tuple>
#include <type_traits>
#include <vector>

using namespace KorvuJson;
using namespace yratest;

namespace {

// Every field of a record set to a value that no reader ever stores from these payloads: a text and
// numbers none of them holds, an enumeration value outside every enumeration, one such element in
// every list. Any field a reader touches then shows.
void mark(QString &text);
void mark(int &number);
void mark(double &number);
template <typename Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
void mark(Enum &value);
template <typename Item>
void mark(QList<Item> &list);
template <typename Record, typename = decltype(fields(std::declval<Record &>()))>
void mark(Record &record);

void mark(QString &text)
{
    text = QStringLiteral("seed");
}

void mark(int &number)
{
    number = -987654;
}

void mark(double &number)
{
    number = -987654.5;
}

template <typename Enum, std::enable_if_t<std::is_enum_v<Enum>, int>>
void mark(Enum &value)
{
    value = static_cast<Enum>(999);
}

template <typename Item>
void mark(QList<Item> &list)
{
    Item item;
    mark(item);
    list.append(item);
}

template <typename Record, typename>
void mark(Record &record)
{
    std::apply([](auto &...field) { (mark(field), ...); }, fields(record));
}

struct Outcome {
    bool ok;
    bool untouched;
};

using Read = std::function<Outcome(const QJsonObject &, bool incoming)>;

template <typename Record>
Read intoMarked(RecordReader<Record> reader)
{
    return [reader](const QJsonObject &data, bool incoming) {
        Record seed;
        mark(seed);
        Record record = seed;
        const bool ok = verdict(reader, data, record, incoming);
        return Outcome {ok, record == seed};
    };
}

struct Required {
    const char *reader;
    Read read;
    QJsonObject complete;
    std::vector<const char *> members;
    bool strict = true; // false: tests its members into the incoming flag without setting it true first
};

#define READER(name) #name, intoMarked(name)

// The readers and their required members, in the order they are tested; the complete payloads are
// the golden payloads of the samples and objects inside them.
std::vector<Required> requiredMembers()
{
    const QJsonObject planning = fixture("generateEXFQBABBFK");
    const QJsonObject firingPosition = fixture("generateStellungsmeldungFS");
    const QJsonObject reconnaissance = fixture("generateErkundungsergebnisse");
    const QJsonObject request = fixture("generateFlugbahnberechnung");
    const QJsonObject effector = at(planning, "feuerkommando/wirkmittel/0");
    return {
        {READER(anBestaetigungsdatenFromJson), fixture("generateConnectResponseMessage"), {"error"}},
        {READER(koordinatefromJson), at(planning, "zieldaten/koordinate/koordinate"), {"latitude", "longitude"}},
        {READER(koordinateMitHoeheFromJson), at(planning, "zieldaten/koordinate"), {"koordinate", "hoehe"}},
        {READER(einheitfromJson), at(firingPosition, "feuereinheit"), {"verein", "r", "oi"}},
        {READER(geschossfromJson), at(firingPosition, "geschosse/0"), {"geschosssorte", "ladung", "zuender", "anzahl"}},
        {READER(zieldatenfromJson), at(planning, "zieldaten"),
            {"nummer", "geometrie", "koordinate", "relativKoordinate", "breiteRadius", "tiefe", "zielachse", "elemente",
                "typ", "subTyp"}},
        {READER(erkundungseinheitFromJson), at(reconnaissance, "feuerkommando"), {"verein", "einheit"}},
        {READER(erkundungsstellungenFromJson), at(reconnaissance, "stellungen"), {"waffenplaetze", "wirkungsbereich"}},
        {READER(flugbahnpunktFromJson), at(effector, "flugbahnpunkt/0"), {"zeit", "xRelativ", "yRelativ", "zRelativ"}},
        {READER(streuungsdatenFromJson), at(effector, "streuung"),
            {"laengsstreuung", "seitenstreuung", "laengsstreuungH", "seitenstreuungH"}},
        {READER(feuerkommandoGeschosseFromJson), at(effector, "geschoss"),
            {"geschosssorte", "zuender", "zuenderFunktion", "zuenderZeit", "anzahl", "intervall"}},
        {READER(wirkmittelFeuerkommandoFromJson), effector,
            {"kenner", "auftreffpunkt", "flugzeit", "gipfelhoehe", "schussrichtung", "geschoss", "flugbahnpunkt",
                "streuung"}},
        {READER(feuerkampfdatenFromJson), fixture("generateFeuerbereit"), {"feuerkampfReferenz", "verein", "kenner"}},
        {READER(erkundungsdatenFromJson), reconnaissance, {"feuerkommando", "koordinate", "stellungen"}},
        {READER(wirkfeldplanungDataFromJson), planning,
            {"zieldaten", "abfeuerungsArt", "forderung", "dauer", "feuerkommando"}},
        {READER(exFlugbahnberechnungDatenFromJson), request,
            {"standort", "zielkoordinate", "waffensystem", "geschoss", "sprenghoehe", "winkelgruppe"}},
        {READER(flugbahnberechnungGeschosseFromJson), at(request, "geschoss"),
            {"geschosssorte", "zuender", "zuenderFunktion"}, false},
    };
}

#undef READER

} // namespace

TEST(RequiredMembers, EachAbsentInTurnFailsAndLeavesTheRecordUntouched)
{
    for (const Required &r : requiredMembers()) {
        SCOPED_TRACE(r.reader);
        // The complete payload reads, from a false flag for a strict reader, and changes the record.
        const Outcome complete = r.read(r.complete, !r.strict);
        EXPECT_TRUE(complete.ok) << compact(r.complete);
        EXPECT_FALSE(complete.untouched);

        for (const char *member : r.members) {
            ASSERT_TRUE(r.complete.contains(QLatin1String(member))) << member;
            const Outcome absent = r.read(without(r.complete, member), true);
            EXPECT_FALSE(absent.ok) << member;
            EXPECT_TRUE(absent.untouched) << member;
        }
    }
}
