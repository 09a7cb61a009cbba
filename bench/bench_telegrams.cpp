// Speed of the codec next to the JSON work Qt itself does for the same telegram.
//
// For every telegram kind with its sample values, side by side in one run: the library's toJson(),
// Qt's QJsonDocument::toJson(Compact) of that object, Qt's QJsonDocument::fromJson of that text, and
// the library's reader of the payload. At the end it prints, per kind and for all of them, the ratio
// (library write + library read) / (Qt serialise + Qt parse). Also: the member-name functions and the
// enum lookups, with the heap allocations per call counted.
//
// Times scatter on a shared machine; instructions do not. With --instructions the program runs every
// step of every kind a fixed number of times under callgrind instead, one dump of counts per step:
// bench/count_instructions.sh runs it that way and prints the same ratios in instructions.

#include "sample_telegrams.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

// YRA_CALLGRIND is 1 when the last configure found valgrind/callgrind.h (bench/CMakeLists.txt).
#if YRA_CALLGRIND
#include <valgrind/callgrind.h>
#endif

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

// Every heap allocation of the process is counted, so a benchmark can report allocations per call.
namespace {
std::atomic<long> allocations {0};
}

// Every form of new and delete goes through malloc and free, so that what one form allocates any form
// may release (Qt uses the nothrow form). None of them may be inlined: g++ checks that what operator
// new returned is released by operator delete, and a delete inlined where the pointer came from a new
// would show it std::free releasing that, which -Wmismatched-new-delete rejects.
namespace {
[[gnu::noinline]] void *allocate(std::size_t size) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
} // namespace
[[gnu::noinline]] void *operator new(std::size_t size)
{
    if (void *p = allocate(size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void *operator new[](std::size_t size)
{
    return operator new(size);
}
[[gnu::noinline]] void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size);
}
[[gnu::noinline]] void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocate(size);
}
[[gnu::noinline]] void operator delete(void *p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void *p) noexcept
{
    operator delete(p);
}
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}
[[gnu::noinline]] void operator delete[](void *p, std::size_t) noexcept
{
    operator delete(p);
}
[[gnu::noinline]] void operator delete(void *p, const std::nothrow_t &) noexcept
{
    operator delete(p);
}
[[gnu::noinline]] void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    operator delete(p);
}

using namespace KorvuJson;

namespace {

enum Step { LibraryWrite, QtSerialise, QtParse, LibraryRead, StepCount };
const char *const stepNames[] = {"library_write", "qt_serialise", "qt_parse", "library_read"};

struct Fixture {
    std::string name; // type and sample
    const example::Sample *sample;
    std::unique_ptr<EXTelegramBase> telegram;
    QJsonObject object;
    QByteArray text;
    QJsonObject payload;
};

std::vector<Fixture> &fixtures()
{
    static std::vector<Fixture> all = [] {
        std::vector<Fixture> list;
        static const std::vector<example::Sample> samples = example::samples();
        for (const example::Sample &sample : samples) {
            Fixture f {{}, &sample, sample.make(), {}, {}, {}};
            f.name = f.telegram->typeName.toStdString() + "(" + sample.filler + ")";
            f.object = f.telegram->toJson();
            f.text = QJsonDocument(f.object).toJson(QJsonDocument::Compact);
            f.payload = f.object.value(JsonKeys::DATA()).toObject();
            list.push_back(std::move(f));
        }
        return list;
    }();
    return all;
}

void once(Fixture &f, Step step)
{
    switch (step) {
    case LibraryWrite:
        benchmark::DoNotOptimize(f.telegram->toJson());
        break;
    case QtSerialise:
        benchmark::DoNotOptimize(QJsonDocument(f.object).toJson(QJsonDocument::Compact));
        break;
    case QtParse:
        benchmark::DoNotOptimize(QJsonDocument::fromJson(f.text));
        break;
    case LibraryRead: {
        bool ok = true;
        if (f.sample->receive)
            f.sample->receive(f.payload, ok, nullptr);
        benchmark::DoNotOptimize(ok);
        break;
    }
    default:
        break;
    }
}

void runStep(benchmark::State &state, Fixture &f, Step step)
{
    for (auto _ : state)
        once(f, step);
    state.counters["bytes"] = double(f.text.size());
}

// Each step of each kind run the given number of times between two callgrind requests, after one run
// to warm up; the dump is named "<kind>/<step>". Without callgrind the requests do nothing.
int countInstructions(int times)
{
#if YRA_CALLGRIND
    for (Fixture &f : fixtures())
        for (int s = 0; s < StepCount; ++s) {
            once(f, Step(s));
            CALLGRIND_ZERO_STATS;
            for (int i = 0; i < times; ++i)
                once(f, Step(s));
            const std::string name = f.name + "/" + stepNames[s];
            CALLGRIND_DUMP_STATS_AT(name.c_str());
        }
    return 0;
#else
    (void)times;
    std::fprintf(stderr,
        "built without valgrind/callgrind.h: no instruction counts (install valgrind, then "
        "configure and build again)\n");
    return 1;
#endif
}

template <typename Call>
void countAllocations(benchmark::State &state, Call call)
{
    const long before = allocations.load();
    long calls = 0;
    for (auto _ : state) {
        call();
        ++calls;
    }
    state.counters["allocs_per_call"] = calls ? double(allocations.load() - before) / double(calls) : 0.0;
}

void memberName(benchmark::State &state)
{
    countAllocations(state, [] { benchmark::DoNotOptimize(JsonKeys::FEUERKAMPFREFERENZ()); });
}

void enumByText(benchmark::State &state)
{
    const QString text = QStringLiteral("317");
    countAllocations(
        state, [&] { benchmark::DoNotOptimize(waffensystemkennerMap.value(text, L27_EffectorId::Unknown)); });
}

void enumByValue(benchmark::State &state)
{
    countAllocations(
        state, [] { benchmark::DoNotOptimize(waffensystemkennerMap.key(L27_EffectorId::NO_528, QString())); });
}

// Cost as the payload grows, per element: a flat list of trajectory points and fire missions whose
// fire commands each hold a tube effector with eight points (a list built apart inside a list), both
// written and read, and one point read into a list that already holds the others.
QList<Flugbahnpunkt> points(qsizetype n)
{
    QList<Flugbahnpunkt> list;
    for (qsizetype i = 0; i < n; ++i)
        list.append(Flugbahnpunkt {double(i), 1.5 * double(i), -2.0, 0.25});
    return list;
}

ExFeuerkampf mission(qsizetype n)
{
    WirkmittelFeuerkommando effector;
    effector.flugbahnpunkt = points(8);
    Feuerkommando command;
    command.wirkmittel.append(effector);
    ExFeuerkampf telegram;
    for (qsizetype i = 0; i < n; ++i)
        telegram.zielmeldedaten.feuerkommandos.append(command);
    return telegram;
}

template <typename Run>
void perElement(benchmark::State &state, Run run)
{
    for (auto _ : state)
        run();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void writeFlat(benchmark::State &state)
{
    ExFlugbahndaten telegram;
    telegram.flugbahndaten.flugbahnpunkt = points(state.range(0));
    perElement(state, [&] { benchmark::DoNotOptimize(telegram.toJson()); });
}

void writeNested(benchmark::State &state)
{
    ExFeuerkampf telegram = mission(state.range(0));
    perElement(state, [&] { benchmark::DoNotOptimize(telegram.toJson()); });
}

// The payload of the telegram read into a fresh record.
template <typename Telegram, typename Record>
void readPayload(benchmark::State &state, Telegram telegram, void (*reader)(const QJsonObject &, Record &, bool &))
{
    const QJsonObject payload = telegram.toJson().value(JsonKeys::DATA()).toObject();
    perElement(state, [&] {
        Record read;
        bool ok = true;
        reader(payload, read, ok);
        benchmark::DoNotOptimize(ok);
    });
}

void readFlat(benchmark::State &state)
{
    ExFlugbahndaten telegram;
    telegram.flugbahndaten.flugbahnpunkt = points(state.range(0));
    readPayload(state, telegram, flugbahndatenFromJson);
}

void readNested(benchmark::State &state)
{
    readPayload(state, mission(state.range(0)), zielmeldedatenFromJson);
}

void readOneMore(benchmark::State &state)
{
    QList<Flugbahnpunkt> list = points(state.range(0));
    QJsonArray one;
    flugbahnpunkteToJson(one, points(1));
    for (auto _ : state) {
        bool ok = true;
        flugbahnpunkteFromJson(one, list, ok);
    }
    benchmark::DoNotOptimize(list.size());
}

// Collects the time of every step and prints the ratios when the run ends.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // With repetitions, the median of each step counts: single runs on a shared machine scatter.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name;
            const auto slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            const std::string kind = name.substr(0, slash);
            const std::string step = name.substr(slash + 1);
            for (int s = 0; s < StepCount; ++s)
                if (step == stepNames[s] && (run.run_type == Run::RT_Aggregate || !m_times[kind][s]))
                    m_times[kind][s] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-38s %10s %10s %8s\n", "kind", "library ns", "Qt ns", "ratio");
        double library = 0, qt = 0, worst = 0;
        for (const auto &[kind, t] : m_times) {
            const double lib = t[LibraryWrite] + t[LibraryRead];
            const double q = t[QtSerialise] + t[QtParse];
            library += lib;
            qt += q;
            worst = std::max(worst, lib / q);
            std::printf("%-38s %10.0f %10.0f %8.2f\n", kind.c_str(), lib, q, lib / q);
        }
        std::printf("%-38s %10.0f %10.0f %8.2f\n", "all kinds", library, qt, library / qt);
        std::printf("%-38s %30.2f\n", "worst kind", worst);
    }

private:
    std::map<std::string, std::array<double, StepCount>> m_times {};
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--instructions")
        return countInstructions(std::atoi(argv[2]));
    for (Fixture &f : fixtures())
        for (int s = 0; s < StepCount; ++s)
            benchmark::RegisterBenchmark((f.name + "/" + stepNames[s]).c_str(),
                [&f, s](benchmark::State &state) { runStep(state, f, Step(s)); });
    benchmark::RegisterBenchmark("JsonKeys::FEUERKAMPFREFERENZ", memberName);
    benchmark::RegisterBenchmark("waffensystemkennerMap.value(text)", enumByText);
    benchmark::RegisterBenchmark("waffensystemkennerMap.key(value)", enumByValue);
    using Growth = std::pair<const char *, void (*)(benchmark::State &)>;
    for (const auto &[name, run] : {Growth {"growth/write_flat", writeFlat}, Growth {"growth/write_nested", writeNested},
             Growth {"growth/read_flat", readFlat}, Growth {"growth/read_nested", readNested},
             Growth {"growth/read_one_more", readOneMore}})
        benchmark::RegisterBenchmark(name, run)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
