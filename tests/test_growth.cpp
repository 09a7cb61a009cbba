// Cost as it grows. A copy of a whole list or array per element is quadratic, however fast the small
// case is: the time per element must not grow with the number of elements, flat or nested, in writing
// and in reading.

#include "kit_support.h"
#include "support.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

using namespace KorvuJson;
using namespace KorvuJson::detail;

namespace {

using yratest::Holder;
using yratest::Point;
using yratest::POINTS;

const QString INNER = QStringLiteral("inner");
const QString ITEMS = QStringLiteral("items");

// Nanoseconds that one run takes.
template <typename Run>
qint64 timed(Run &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed();
}

// How many times more an element costs among many than among few. Each side is the fastest of five
// runs, the two taken in turns so that a load on the machine weighs on both alike; of up to three
// such attempts, the smallest ratio counts. A busy machine has pushed a single attempt past the limit,
// while a copy of the whole list per element gives about many / few (a hundred here) on every attempt,
// each run of the many then taking minutes: so once two runs of each give ten times the limit, no
// load explains it, and the rest are not run.
constexpr double limit = 3.0;
template <typename Few, typename Many>
double growth(qsizetype few, Few &&runFew, qsizetype many, Many &&runMany)
{
    double smallest = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < 3 && !(smallest < limit); ++attempt) {
        qint64 bestFew = std::numeric_limits<qint64>::max();
        qint64 bestMany = bestFew;
        double ratio = 0.0;
        for (int run = 0; run < 5; ++run) {
            bestFew = std::min(bestFew, timed(runFew));
            bestMany = std::min(bestMany, timed(runMany));
            ratio = (double(bestMany) / double(many)) / (double(bestFew) / double(few));
            if (run >= 1 && ratio > 10 * limit)
                return ratio;
        }
        smallest = std::min(smallest, ratio);
    }
    return smallest;
}

} // namespace

// Each item holds a list long enough to be built apart, so each sets one list into the parsed text
// deep inside the array that holds the items.
TEST(Growth, SettingListsIntoLongArraysCostsTheSameForEveryItem)
{
    auto holders = [](qsizetype n) {
        return QList<Holder>(n, Holder {QList<Point>(directListLength, Point {53.5, 8.25})});
    };
    const QList<Holder> few = holders(1000);
    const QList<Holder> many = holders(100000);

    auto top = [](const QList<Holder> &items) {
        QJsonArray array;
        appendAll(array, items);
        return array;
    };
    auto nested = [](const QList<Holder> &items) {
        return writtenObject([&](Writer &out) { out.object(INNER, [&](Writer &in) { in.list(ITEMS, items); }); });
    };
    const QJsonArray atTop = top(many);
    ASSERT_EQ(atTop.size(), many.size());
    EXPECT_EQ(atTop.last()[POINTS].toArray().size(), directListLength);
    const QJsonObject inside = nested(many);
    EXPECT_EQ(inside[INNER][ITEMS].toArray().last()[POINTS].toArray().size(), directListLength);

    EXPECT_LT(growth(few.size(), [&] { top(few); }, many.size(), [&] { top(many); }), limit)
        << "per item at 100,000 against 1,000, top array";
    EXPECT_LT(growth(few.size(), [&] { nested(few); }, many.size(), [&] { nested(many); }), limit)
        << "per item at 100,000 against 1,000, nested array";
}

// Reading appends to the caller's list. Room must grow by doubling, so that a list filled by many reads
// is copied only as often as it doubles, not on every read.
TEST(Growth, ReadingIntoAFilledListCostsWhatIsRead)
{
    const QJsonArray one = yratest::arr(R"([{"zeit": 1, "xRelativ": 2, "yRelativ": 3, "zRelativ": 4}])");
    QJsonObject measure = yratest::obj(R"({"koordinaten": [{"koordinate": {"latitude": 1, "longitude": 2},
        "hoehe": 3}]})");

    QList<Flugbahnpunkt> points(100000);
    Feuerstellungsdaten position;
    position.koordinaten = QList<KoordinateMitHoehe>(100000);
    int copies = 0;
    qsizetype pointRoom = points.capacity();
    qsizetype positionRoom = position.koordinaten.capacity();
    for (int i = 0; i < 1000; ++i) {
        bool ok = true;
        flugbahnpunkteFromJson(one, points, ok);
        feuerstellungsdatenFromJson(measure, position, ok);
        copies += (points.capacity() != pointRoom) + (position.koordinaten.capacity() != positionRoom);
        pointRoom = points.capacity();
        positionRoom = position.koordinaten.capacity();
    }
    EXPECT_EQ(points.size(), 101000);
    EXPECT_EQ(position.koordinaten.size(), 101000);
    EXPECT_LE(copies, 2) << "each list once, when it first outgrows its room";

    // The same thousand reads, into a list of a thousand points and into one of a million (made before
    // the clock starts, and growing from run to run).
    auto readsInto = [&one](qsizetype size) {
        return [&one, list = QList<Flugbahnpunkt>(size)]() mutable {
            bool ok = true;
            for (int i = 0; i < 1000; ++i)
                flugbahnpunkteFromJson(one, list, ok);
        };
    };
    EXPECT_LT(growth(1000, readsInto(1000), 1000, readsInto(1000000)), limit)
        << "per read into 1,000,000 points against 1,000";
}
