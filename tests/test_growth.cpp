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

// The fastest of three runs, in nanoseconds per element.
template <typename Run>
double perElement(qsizetype elements, Run run)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / double(elements);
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

    const double topFew = perElement(few.size(), [&] { top(few); });
    const double topMany = perElement(many.size(), [&] { top(many); });
    const double nestedFew = perElement(few.size(), [&] { nested(few); });
    const double nestedMany = perElement(many.size(), [&] { nested(many); });
    EXPECT_LT(topMany, 3 * topFew) << "ns per item: " << topFew << " for 1,000, " << topMany << " for 100,000";
    EXPECT_LT(nestedMany, 3 * nestedFew) << "ns per item: " << nestedFew << " for 1,000, " << nestedMany
                                         << " for 100,000";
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

    auto readsInto = [&one](qsizetype size) {
        QList<Flugbahnpunkt> list(size);
        return perElement(1000, [&] {
            bool ok = true;
            for (int i = 0; i < 1000; ++i)
                flugbahnpunkteFromJson(one, list, ok);
        });
    };
    const double small = readsInto(1000);
    const double large = readsInto(1000000);
    EXPECT_LT(large, 3 * small) << "ns per read: " << small << " into 1,000 points, " << large << " into 1,000,000";
}
