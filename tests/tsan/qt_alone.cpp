// Qt alone, no code of this library, under ThreadSanitizer: the reports that tests/tsan.supp
// suppresses, each one the concurrency test meets through GenerateTelegrams::addHeaderData,
// QDateTime::currentDateTime().toString(Qt::ISODate), in threads released together.
//
//   tsan_qt_alone --list   every entry of tests/tsan.supp, one a line: the demonstration that shows
//                          it on this Qt, the entry, and the function that the summaries of its
//                          reports name; or "-" and the entry, where no report of this Qt needs it
//   tsan_qt_alone <name>   runs one
//
// The test command takes no entry that this list does not name, leaves out those marked "-", and
// runs each demonstration without the suppressions, where a report must name that function, and
// with them, where none may: so each entry in use is needed, and it is no wider than a function of
// glibc or Qt.

#include <QDateTime>
#include <QReadWriteLock>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

const int threads = int(std::max(8u, std::thread::hardware_concurrency()));

// Runs work(t) in each of the threads, released together once all are started; while they wait,
// before(), and once they are released, after() (both in the calling thread).
void together(const std::function<void(int)> &work, const std::function<void()> &before = {},
    const std::function<void()> &after = {})
{
    std::atomic<int> waiting {threads};
    std::atomic<bool> go {false};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            waiting.fetch_sub(1, std::memory_order_acq_rel);
            while (!go.load(std::memory_order_acquire))
                std::this_thread::yield();
            work(t);
        });
    while (waiting.load(std::memory_order_acquire) > 0)
        std::this_thread::yield();
    if (before)
        before();
    go.store(true, std::memory_order_release);
    if (after)
        after();
    for (std::thread &thread : pool)
        thread.join();
}

// Qt has glibc convert the time to local time after tzset, and glibc's tzset_internal then frees the
// TZ text it keeps and keeps a fresh copy (strdup), under a lock of glibc's own, which ThreadSanitizer
// cannot see, since glibc is not built with it: it reports one thread's free against another's
// strdup. glibc keeps its copy while TZ stays the same text, so TZ is cleared, as most systems leave
// it (the concurrency test meets the report only then).
int readClock()
{
    qunsetenv("TZ");
    std::vector<qsizetype> lengths(threads);
    for (int round = 0; round < 20; ++round)
        together([&](int t) {
            for (int call = 0; call < 20; ++call)
                lengths[t] = QDateTime::currentDateTime().toString(Qt::ISODate).size();
        });
    // yyyy-MM-ddTHH:mm:ss
    return std::all_of(lengths.begin(), lengths.end(), [](qsizetype n) { return n == 19; }) ? 0 : 1;
}

// Qt 6.4's QDateTime::toString reads its calendar registry under a QReadWriteLock, and the first
// call fills the registry under the write lock, so threads arriving together wait for it as readers.
// Waiting readers share a private object of the lock, taken from a lock-free list of Qt's own, built
// on Qt's atomics, which ThreadSanitizer cannot see: so a thread locking the mutex of an object that
// another thread allocated shows as a race against that allocation, a reader in tryLockForRead and
// the writer in unlock. The registry is filled once per process, so here a lock of our own is held
// for writing while the threads arrive as readers. (The readers also wait on a condition of that
// object, in a function of Qt that has no name; the concurrency test has not met that.)
int waitBehindWriter()
{
    QReadWriteLock registry;
    int writes = 0;
    for (int round = 0; round < 5; ++round)
        together(
            [&](int) {
                registry.lockForRead();
                registry.unlock();
            },
            [&] { registry.lockForWrite(); },
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++writes;
                registry.unlock();
            });
    return writes == 5 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        std::puts("clock race:tzset_internal tzset_internal");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        std::puts("lock race:QReadWriteLock::tryLockForRead QReadWriteLock::tryLockForRead(int)");
        std::puts("lock race:QReadWriteLock::unlock QReadWriteLock::unlock()");
#else
        // From Qt 6.8 on (Debian 13 and unstable) the concurrency test has not met this report; where
        // this program makes it there, it is in a function of Qt that has no name to suppress.
        std::puts("- race:QReadWriteLock::tryLockForRead");
        std::puts("- race:QReadWriteLock::unlock");
#endif
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "clock") == 0)
        return readClock();
    if (argc == 2 && std::strcmp(argv[1], "lock") == 0)
        return waitBehindWriter();
    std::fprintf(stderr, "usage: %s --list | clock | lock\n", argv[0]);
    return 2;
}
