// Many threads writing and reading telegrams at once: the enum text maps and the member names are the
// only things they share, and every result must equal the one a single thread gets. The test command
// also runs this program under ThreadSanitizer.

#include "../examples/sample_telegrams.h"
#include "support.h"

#include <QJsonDocument>

#include <atomic>
#include <thread>
#include <vector>

using namespace KorvuJson;

namespace {

struct Expected {
    QByteArray text;       // the whole telegram as compact JSON
    bool verdict = false;  // of the payload's reader
    QJsonObject rewritten; // the payload written again from the record read
};

Expected convert(const example::Sample &sample, EXTelegramBase &telegram)
{
    Expected result;
    result.text = QJsonDocument(telegram.toJson()).toJson(QJsonDocument::Compact);
    const QJsonObject payload = QJsonDocument::fromJson(result.text).object().value(JsonKeys::DATA()).toObject();
    result.verdict = true;
    if (sample.receive)
        sample.receive(payload, result.verdict, &result.rewritten);
    return result;
}

} // namespace

TEST(Concurrency, ManyThreadsGiveTheSingleThreadedResults)
{
    const std::vector<example::Sample> kinds = example::samples();
    // Each thread converts telegrams of its own, made from the same samples (the samples hold a random
    // reference and the clock, so they are made once and copied).
    std::vector<std::unique_ptr<EXTelegramBase>> samples;
    std::vector<Expected> expected;
    for (const auto &kind : kinds) {
        samples.push_back(kind.make());
        expected.push_back(convert(kind, *samples.back()));
        ASSERT_TRUE(expected.back().verdict) << kind.filler;
    }

    const unsigned threads = std::max(8u, std::thread::hardware_concurrency());
    const int rounds = 100; // 100 rounds of every kind: thousands of telegrams per thread
    std::atomic<int> mismatches {0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round) {
                for (size_t k = 0; k < kinds.size(); ++k) {
                    // Odd threads walk the kinds backwards, so different kinds run side by side.
                    const size_t i = (t % 2) ? kinds.size() - 1 - k : k;
                    // The shared samples are only read: converting a telegram does not change it.
                    const Expected got = convert(kinds[i], *samples[i]);
                    if (got.text != expected[i].text || got.verdict != expected[i].verdict
                        || got.rewritten != expected[i].rewritten)
                        ++mismatches;
                    // And a telegram of the thread's own, filled by the generator meanwhile.
                    if (round % 10 == 0 && !convert(kinds[i], *kinds[i].make()).verdict)
                        ++mismatches;
                }
            }
        });
    }
    for (auto &thread : pool)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}
