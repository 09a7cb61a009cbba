// Many threads generating, writing and reading telegrams at once. Nothing of the library runs before
// they start, and they are released together twice, into the generator and then into the codec, so
// that every path (each generator function, each telegram writer and reader, the record and list
// writers and readers, the long lists the writing kit builds from a prototype) is first taken by
// several threads at the same moment: where a cache built on first use without a lock would show.
// Each thread works on values of its own, so that a buffer shared by mistake shows in the results
// too, not only under ThreadSanitizer (the test command runs this program under it). Then the threads
// convert one another's telegrams, two of them the same telegram at a time. Every result is checked
// against the first round's, and those against a single-threaded run made when the pool is done.

#include "../examples/sample_telegrams.h"
#include "support.h"

#include "writing_p.h" // directListLength: the lists below are at least that long

#include <QDateTime>
#include <QJsonDocument>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace KorvuJson;
using G = GenerateTelegrams;

namespace {

// What one case produced, in order: the JSON written and the result of every check made on it.
struct Transcript {
    QByteArray text;
    std::string failed; // the checks that did not hold

    void add(const QByteArray &json)
    {
        text += json;
        text += '\n';
    }
    void add(const QJsonObject &object) { add(QJsonDocument(object).toJson(QJsonDocument::Compact)); }
    void add(const QJsonArray &array) { add(QJsonDocument(array).toJson(QJsonDocument::Compact)); }
    void check(bool holds, const char *what, const char *check)
    {
        const std::string line = std::string(what) + ": " + check;
        add(QByteArray::fromStdString(line + (holds ? "" : " FAILED")));
        if (!holds)
            failed += line + "; ";
    }
};

// Where two transcripts first differ, with some text around the place.
std::string firstDifference(const QByteArray &got, const QByteArray &expected)
{
    qsizetype at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 80);
    return "at byte " + std::to_string(at) + ":\n  got      ..." + got.mid(from, 160).toStdString()
        + "\n  expected ..." + expected.mid(from, 160).toStdString();
}

// A record written, read back and written again, this time over an object that holds a member of the
// caller's own, which the writer must keep.
template <typename Record>
void recordRoundTrip(Transcript &out, const char *what, const Record &record,
    void (*write)(QJsonObject &, const Record &), void (*read)(const QJsonObject &, Record &, bool &))
{
    QJsonObject written;
    write(written, record);
    out.add(written);
    Record back;
    bool ok = true;
    read(written, back, ok);
    out.check(ok, what, "verdict");
    const QString kept = QStringLiteral("kept");
    QJsonObject over {{kept, true}};
    write(over, back);
    written.insert(kept, true);
    out.check(over == written, what, "written again");
}

// A list written, read back and written again after an item the array already held.
template <typename Record, typename ReadList>
void listRoundTrip(Transcript &out, const char *what, const QList<Record> &list,
    void (*write)(QJsonArray &, const QList<Record> &), ReadList read)
{
    QJsonArray written;
    write(written, list);
    out.add(written);
    QList<Record> back;
    bool ok = true;
    read(written, back, ok);
    out.check(ok && back.size() == list.size(), what, "read back");
    const QJsonValue kept = QStringLiteral("kept");
    QJsonArray after {kept};
    write(after, back);
    QJsonArray expected {kept};
    for (const QJsonValue item : std::as_const(written))
        expected.append(item);
    out.check(after == expected, what, "appended after what the array held");
}

// Fire commands have a list writer but no list reader: item by item.
void readFeuerkommandos(const QJsonArray &data, QList<Feuerkommando> &list, bool &bOk)
{
    for (const QJsonValue item : data) {
        Feuerkommando feuerkommando;
        feuerkommandoFromJson(item.toObject(), feuerkommando, bOk);
        list.append(feuerkommando);
    }
}

// Values of a thread's own: every seed and every place in a list give others, whole and fractional.
int longLength(int seed)
{
    return int(detail::directListLength) + seed % 5;
}

Koordinate point(int seed, int i)
{
    Koordinate k;
    k.latitude = 52.4 + seed / 100.0 + i / 10000.0;
    k.longitude = 11.5 - seed / 1000.0 + i / 1000.0;
    return k;
}

KoordinateMitHoehe place(int seed, int i)
{
    KoordinateMitHoehe k;
    k.koordinate = point(seed, i);
    k.hoehe = 20 + 10 * seed + i;
    return k;
}

Flugbahnpunkt trajectoryPoint(int seed, int i)
{
    Flugbahnpunkt p;
    p.zeit = i + 1;
    p.xRelativ = 100.0 * i + seed / 4.0;
    p.yRelativ = 37.5 * i - seed;
    p.zRelativ = 10.0 * i + seed / 10.0;
    return p;
}

Treffpunkt impact(int seed, int i)
{
    Treffpunkt t;
    t.koordinate = place(seed, i);
    t.anzahl = 1 + (seed + i) % 3;
    return t;
}

// Appends values of the seed until the list is long.
template <typename Record>
void lengthen(QList<Record> &list, int seed, Record (*value)(int, int))
{
    const int length = longLength(seed);
    while (list.size() < length)
        list.append(value(seed, int(list.size())));
}

// A path through the library. make fills a telegram for a seed through the generator; convert
// (below) writes it, reads its payload back with receive, writes that again, and runs extra, the
// further writers and readers of its records. Neither changes the telegram once made.
struct Case {
    std::string name;
    std::function<std::unique_ptr<EXTelegramBase>(int seed, Transcript &out)> make;
    example::Receive receive;
    std::function<void(EXTelegramBase &, Transcript &)> extra;
};

// The generator's two values that differ from call to call, the clock and the planning reference:
// their form is checked, then they are replaced by values of the seed, so that all else compares.
void settle(EXTelegramBase &telegram, int seed, Transcript &out)
{
    out.check(QDateTime::fromString(telegram.timestamp, Qt::ISODate).isValid(), "envelope", "a date and time");
    telegram.timestamp = QStringLiteral("2025-11-12T05:35:%1").arg(seed % 60, 2, 10, QLatin1Char('0'));
    telegram.uuid = QStringLiteral("uuid of thread %1").arg(seed);
    if (auto *planning = dynamic_cast<ExUvraPlanning *>(&telegram)) {
        QString &reference = planning->wirkfeldplanungData.feuerkampfReferenz;
        bool number = false;
        const int drawn = reference.mid(4).toInt(&number);
        out.check(reference.startsWith(QStringLiteral("REF:")) && number && drawn >= 0 && drawn < 1000000,
            "planning", "a reference drawn");
        reference = QStringLiteral("REF:%1").arg(seed);
    }
}

Transcript convert(const Case &c, EXTelegramBase &telegram)
{
    Transcript out;
    const QByteArray text = QJsonDocument(telegram.toJson()).toJson(QJsonDocument::Compact);
    out.add(text);
    if (c.receive) {
        const QJsonObject payload = QJsonDocument::fromJson(text).object().value(JsonKeys::DATA()).toObject();
        bool ok = true;
        QJsonObject again;
        c.receive(payload, ok, &again);
        out.check(ok, "payload", "verdict");
        out.check(again == payload, "payload", "written again from the record read");
    }
    if (c.extra)
        c.extra(telegram, out);
    return out;
}

// A telegram of one class, filled by fill(telegram, seed) after the envelope.
template <typename Telegram, typename Fill, typename Extra>
Case telegramCase(std::string name, Fill fill, example::Receive receive, Extra extra)
{
    return {std::move(name),
        [fill](int seed, Transcript &out) {
            auto telegram = std::make_unique<Telegram>();
            G::addHeaderData(*telegram, seed, QStringLiteral("reference of thread %1").arg(seed));
            fill(*telegram, seed);
            settle(*telegram, seed, out);
            return std::unique_ptr<EXTelegramBase>(std::move(telegram));
        },
        std::move(receive), [extra](EXTelegramBase &telegram, Transcript &out) {
            extra(static_cast<Telegram &>(telegram), out);
        }};
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    // First the long lists, with the record, list and building-block writers and readers of their
    // records: the threads that walk forwards start with them.
    all.push_back(telegramCase<ExHqKoordinierungsmassnahmen>(
        "coordination measure with many points",
        [](ExHqKoordinierungsmassnahmen &t, int seed) {
            G::generateKoordinierungsmassnahmen_EX_L25(t, L25_KindGuidingLine::RFL, seed);
            lengthen(t.koordinierungsdaten.koordinaten, seed, point);
            t.koordinierungsdaten.mittelpunkt = point(seed, -1);
        },
        example::receiving(koordinierungsdatenFromJson, koordinierungsdatenToJson),
        [](ExHqKoordinierungsmassnahmen &t, Transcript &out) {
            const Koordinierungsdaten &d = t.koordinierungsdaten;
            recordRoundTrip(out, "koordinierungsdaten", d, koordinierungsdatenToJson, koordinierungsdatenFromJson);
            recordRoundTrip(out, "koordinate", d.mittelpunkt, koordinateToJson, koordinatefromJson);
            recordRoundTrip(out, "zeitangabe_DTG", d.ab, zeitangabe_DTGToJson, zeitangabe_DTGFromJson);
        }));
    all.push_back(telegramCase<ExHqFuehrungslinien>(
        "command line with many points",
        [](ExHqFuehrungslinien &t, int seed) {
            G::generateFuehrungslinien_EX_L24(t, ROUTE, seed);
            lengthen(t.fuehrungsdaten.koordinaten, seed, point);
        },
        example::receiving(fuehrungsdatenFromJson, fuehrungsdatenToJson),
        [](ExHqFuehrungslinien &t, Transcript &out) {
            recordRoundTrip(out, "fuehrungsdaten", t.fuehrungsdaten, fuehrungsdatenToJson, fuehrungsdatenFromJson);
        }));
    all.push_back(telegramCase<ExFeuerstellungFS>(
        "firing-position report with many points",
        [](ExFeuerstellungFS &t, int seed) {
            G::generateStellungsmeldungFS(t);
            Feuerstellungsdaten &d = t.feuerstellungsdaten;
            lengthen(d.koordinaten, seed, place);
            d.mittelpunkt = place(seed, -1);
            d.feuereinheit.r = seed;
            d.wirkungsbereich = {seed, seed + 1, seed + 2};
        },
        example::receiving(feuerstellungsdatenFromJson, feuerstellungsdatenToJson),
        [](ExFeuerstellungFS &t, Transcript &out) {
            const Feuerstellungsdaten &d = t.feuerstellungsdaten;
            recordRoundTrip(out, "feuerstellungsdaten", d, feuerstellungsdatenToJson, feuerstellungsdatenFromJson);
            recordRoundTrip(out, "koordinateMitHoehe", d.mittelpunkt, koordinateMitHoeheToJson,
                koordinateMitHoeheFromJson);
            recordRoundTrip(out, "einheit", d.feuereinheit, einheitToJson, einheitfromJson);
            recordRoundTrip(out, "geschoss", d.geschosse.first(), geschossToJson, geschossfromJson);
            recordRoundTrip(out, "wirkungsbereich", d.wirkungsbereich, wirkungsbereichToJson, wirkungsbereichFromJson);
            // The two ammunition records are only ever read: a unit's "verein", and a unit.
            QJsonObject unit;
            einheitToJson(unit, d.feuereinheit);
            Munitionsdaten munition;
            LpMunitionsdaten lpMunition;
            bool ok = true;
            munitionsdatenFromJson(unit, munition, ok);
            lpMunitionsdatenFromJson(QJsonObject {{JsonKeys::EINHEIT(), unit}}, lpMunition, ok);
            out.check(ok && munition.verein == d.feuereinheit.verein && lpMunition.einheit.r == d.feuereinheit.r,
                "munitionsdaten", "read");
        }));
    all.push_back(telegramCase<ExErkundungsergebnisse>(
        "reconnaissance result with many weapon places",
        [](ExErkundungsergebnisse &t, int seed) {
            G::generateErkundungsergebnisse(t);
            lengthen(t.erkundungsdaten.stellungen.waffenplaetze, seed, place);
            t.erkundungsdaten.einheit.r = seed;
        },
        example::receiving(erkundungsdatenFromJson, erkundungsdatenToJson),
        [](ExErkundungsergebnisse &t, Transcript &out) {
            const Erkundungsdaten &d = t.erkundungsdaten;
            recordRoundTrip(out, "erkundungseinheit", d.einheit, erkundungseinheitToJson, erkundungseinheitFromJson);
            recordRoundTrip(
                out, "erkundungsstellungen", d.stellungen, erkundungsstellungenToJson, erkundungsstellungenFromJson);
        }));
    all.push_back(telegramCase<ExFeuerkampf>(
        "fire mission with long trajectories and many impact points",
        [](ExFeuerkampf &t, int seed) {
            G::generateFeuerkampf(t);
            Feuerkommando &tube = t.zielmeldedaten.feuerkommandos.first();
            WirkmittelFeuerkommando &rohr = tube.wirkmittel.first();
            lengthen(rohr.flugbahnpunkt, seed, trajectoryPoint);
            rohr.streuung = {seed / 8.0, 0.5, 0.25, seed + 0.75};
            WirkmittelFeuerkommando second = rohr;
            second.kenner = L27_EffectorId::C3;
            second.flugbahnpunkt.clear();
            lengthen(second.flugbahnpunkt, seed + 3, trajectoryPoint);
            tube.wirkmittel.append(second);
            // A second fire command, of rockets, behind the first: its lists sit in the second item.
            Feuerkommando rockets = tube;
            rockets.verein = QStringLiteral("verein %1").arg(seed);
            rockets.typ = L26_EffectingSystemType::Mars;
            G::generateWirkmittelFeuerkommando_Gmlrs(rockets.wirkmittelRakete);
            lengthen(rockets.wirkmittelRakete.first().treffpunkte, seed, impact);
            t.zielmeldedaten.feuerkommandos.append(rockets);
        },
        example::receiving(zielmeldedatenFromJson, zielmeldedatenToJson),
        [](ExFeuerkampf &t, Transcript &out) {
            const Zielmeldedaten &d = t.zielmeldedaten;
            recordRoundTrip(out, "zieldaten", d.zieldaten, zieldatenToJson, zieldatenfromJson);
            listRoundTrip(out, "feuerkommandos", d.feuerkommandos, feuerkommandosToJson, readFeuerkommandos);
            for (const Feuerkommando &feuerkommando : d.feuerkommandos) {
                recordRoundTrip(out, "feuerkommando", feuerkommando, feuerkommandoToJson, feuerkommandoFromJson);
                for (const WirkmittelFeuerkommando &rohr : feuerkommando.wirkmittel) {
                    recordRoundTrip(out, "wirkmittelFeuerkommando", rohr, wirkmittelFeuerkommandoToJson,
                        wirkmittelFeuerkommandoFromJson);
                    listRoundTrip(
                        out, "flugbahnpunkte", rohr.flugbahnpunkt, flugbahnpunkteToJson, flugbahnpunkteFromJson);
                }
                for (const WirkmittelFeuerkommandoRakete &rakete : feuerkommando.wirkmittelRakete) {
                    recordRoundTrip(out, "wirkmittelFeuerkommandoRakete", rakete, wirkmittelFeuerkommandoRaketeToJson,
                        wirkmittelFeuerkommandoRaketeFromJson);
                    QJsonObject written;
                    wirkmittelFeuerkommandoRaketeToJson(written, rakete);
                    out.add(QByteArray::number(getFeuerkommandoRaketeEffectDurationMsec(written)));
                }
            }
            const WirkmittelFeuerkommando &rohr = d.feuerkommandos.first().wirkmittel.first();
            recordRoundTrip(out, "flugbahnpunkt", rohr.flugbahnpunkt.last(), flugbahnpunktToJson, flugbahnpunktFromJson);
            recordRoundTrip(out, "feuerkommandoGeschosse", rohr.geschoss, feuerkommandoGeschosseToJson,
                feuerkommandoGeschosseFromJson);
            recordRoundTrip(out, "streuungsdaten", rohr.streuung, streuungsdatenToJson, streuungsdatenFromJson);
        }));
    all.push_back(telegramCase<ExUvraPlanning>(
        "fire planning with a long trajectory and many impact points",
        [](ExUvraPlanning &t, int seed) {
            G::generateEXFQBABBFK(t);
            Feuerkommando &feuerkommando = t.wirkfeldplanungData.feuerkommando;
            lengthen(feuerkommando.wirkmittel.first().flugbahnpunkt, seed, trajectoryPoint);
            lengthen(feuerkommando.wirkmittelRakete.first().treffpunkte, seed, impact);
        },
        example::receivingInto<ExUvraPlanning>(example::readPlanning),
        [](ExUvraPlanning &t, Transcript &out) {
            // The fire-mission reader takes the same payload; written back through a planning telegram.
            const QJsonObject payload = t.toJson().value(JsonKeys::DATA()).toObject();
            Wirkfelddaten read;
            bool ok = true;
            wirkfelddatenFromJson(payload, read, ok);
            ExUvraPlanning again;
            again.wirkfeldplanungData
                = {read.feuerkampfReferenz, read.zieldaten, read.abfeuerungsArt, read.forderung, read.dauer,
                    read.feuerkommando};
            out.check(ok && again.toJson().value(JsonKeys::DATA()).toObject() == payload, "wirkfelddaten", "read");
        }));
    all.push_back(telegramCase<ExFlugbahndaten>(
        "trajectory result",
        [](ExFlugbahndaten &t, int seed) {
            G::generateFlugbahndaten(t); // sixty points of its own
            for (Flugbahnpunkt &p : t.flugbahndaten.flugbahnpunkt)
                p.xRelativ += seed / 4.0;
            t.flugbahndaten.streuung.seitenstreuung += seed;
        },
        example::receiving(flugbahndatenFromJson, flugbahndatenToJson),
        [](ExFlugbahndaten &t, Transcript &out) {
            const Flugbahndaten &d = t.flugbahndaten;
            listRoundTrip(out, "flugbahnpunkte", d.flugbahnpunkt, flugbahnpunkteToJson, flugbahnpunkteFromJson);
            recordRoundTrip(out, "FlugbahndatenGeschosse", d.geschoss, FlugbahndatenGeschosseToJson,
                FlugbahndatenGeschosseFromJson);
            const FlugbahnberechnungGeschosse request {
                d.geschoss.geschosssorte, d.geschoss.ladung, d.geschoss.zuender, d.geschoss.zuenderFunktion};
            recordRoundTrip(out, "FlugbahnberechnungGeschosse", request, FlugbahnberechnungGeschosseToJson,
                flugbahnberechnungGeschosseFromJson);
        }));
    all.push_back(telegramCase<EXStatus>(
        "scenario status and its texts",
        [](EXStatus &t, int seed) { G::generateStatusMessage(t, Szenarstatus(seed % 4)); },
        example::receivingInto<EXStatus>(statusFromJson),
        [](EXStatus &t, Transcript &out) {
            const QString text = szenarstatusToStr(t.status);
            out.add(text.toUtf8());
            out.check(strToSzenarstatus(text) == t.status, "szenarstatus", "text read back");
        }));
    // Then every kind of the sample table as it is, with the envelope of the seed; the threads that
    // walk backwards start at its end.
    for (const example::Sample &sample : example::samples()) {
        all.push_back({sample.filler,
            [make = sample.make](int seed, Transcript &out) {
                std::unique_ptr<EXTelegramBase> telegram = make();
                settle(*telegram, seed, out);
                return telegram;
            },
            sample.receive, nullptr});
    }
    return all;
}

// Holds every thread until all have arrived, then lets them all go at once.
class StartLine
{
public:
    explicit StartLine(int threads) : m_waiting(threads) { }
    void arriveAndWait()
    {
        m_waiting.fetch_sub(1, std::memory_order_acq_rel);
        while (m_waiting.load(std::memory_order_acquire) > 0)
            std::this_thread::yield();
    }

private:
    std::atomic<int> m_waiting;
};

// What a thread made and got in its first round, and the results that differed afterwards.
struct Log {
    std::vector<std::unique_ptr<EXTelegramBase>> telegrams;
    std::vector<Transcript> made;
    std::vector<Transcript> converted;
    int mismatches = 0;
    std::string firstMismatch;

    void differs(const std::string &what)
    {
        if (mismatches++ == 0)
            firstMismatch = what;
    }
};

} // namespace

TEST(Concurrency, ThreadsStartingTogetherGiveTheSingleThreadedResults)
{
    const std::vector<Case> all = cases(); // only made, nothing called yet
    const size_t n = all.size();
    const int threads = int(std::max(8u, std::thread::hardware_concurrency()));
    const int rounds = 20;
    std::vector<Log> logs(threads);
    for (Log &log : logs) {
        log.telegrams.resize(n);
        log.made.resize(n);
        log.converted.resize(n);
    }

    StartLine generating(threads);
    StartLine converting(threads);
    StartLine firstRoundDone(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            Log &log = logs[t];
            // Pairs of threads walk the cases the same way, every other pair backwards, so that each
            // path is first taken by several threads at once and different paths run side by side.
            const auto at = [&](size_t k) { return (t / 2) % 2 ? n - 1 - k : k; };
            // The generator's first calls, all threads at once; then the codec's.
            generating.arriveAndWait();
            for (size_t k = 0; k < n; ++k)
                log.telegrams[at(k)] = all[at(k)].make(t, log.made[at(k)]);
            converting.arriveAndWait();
            for (size_t k = 0; k < n; ++k)
                log.converted[at(k)] = convert(all[at(k)], *log.telegrams[at(k)]);
            firstRoundDone.arriveAndWait();
            for (int round = 1; round < rounds; ++round) {
                // The telegrams of another thread, converted by this pair at once while the other
                // pairs convert others: converting only reads a telegram.
                const int seed = (t / 2 + round) % threads;
                for (size_t k = 0; k < n; ++k) {
                    const size_t c = at(k);
                    const QByteArray got = convert(all[c], *logs[seed].telegrams[c]).text;
                    if (got != logs[seed].converted[c].text)
                        log.differs(all[c].name + " of thread " + std::to_string(seed) + ", "
                            + firstDifference(got, logs[seed].converted[c].text));
                    // And now and then a telegram of its own, made afresh.
                    if (round % 3 == 0) {
                        Transcript made;
                        const std::unique_ptr<EXTelegramBase> telegram = all[c].make(t, made);
                        const QByteArray again = made.text + convert(all[c], *telegram).text;
                        const QByteArray first = log.made[c].text + log.converted[c].text;
                        if (again != first)
                            log.differs(all[c].name + " made afresh, " + firstDifference(again, first));
                    }
                }
            }
        });
    }
    for (std::thread &thread : pool)
        thread.join();

    int mismatches = 0;
    std::string firsts;
    for (int t = 0; t < threads; ++t) {
        mismatches += logs[t].mismatches;
        if (logs[t].mismatches)
            firsts += "thread " + std::to_string(t) + " first on " + logs[t].firstMismatch + "\n";
    }
    EXPECT_EQ(mismatches, 0) << "results that differ from the first round's\n" << firsts;

    // The same on one thread, now that the pool is done.
    int failing = 0;
    int differing = 0;
    for (int seed = 0; seed < threads; ++seed) {
        for (size_t c = 0; c < n; ++c) {
            Transcript made;
            const std::unique_ptr<EXTelegramBase> telegram = all[c].make(seed, made);
            const Transcript converted = convert(all[c], *telegram);
            if (!(made.failed + converted.failed).empty() && failing++ == 0)
                ADD_FAILURE() << all[c].name << " of thread " << seed << ": " << made.failed << converted.failed;
            const QByteArray single = made.text + converted.text;
            const QByteArray pooled = logs[seed].made[c].text + logs[seed].converted[c].text;
            if (pooled != single && differing++ == 0)
                ADD_FAILURE() << all[c].name << " of thread " << seed << " differs from the single-threaded run "
                              << firstDifference(pooled, single);
        }
    }
    EXPECT_EQ(failing, 0) << "results whose checks failed";
    EXPECT_EQ(differing, 0) << "results of the threads that differ from the single-threaded run";
}
