#ifndef YRA_TESTS_KIT_SUPPORT_H
#define YRA_TESTS_KIT_SUPPORT_H

// Records of the tests' own for the writing kit, written through it like the library's own records:
// one of a text, a whole number and a double, one made of doubles alone (so that a long list of it is
// built apart from the text), and one that holds such a list.

#include "writing_p.h"

namespace yratest {

using KorvuJson::detail::Writer;

inline const QString T = QStringLiteral("t");
inline const QString W = QStringLiteral("w");
inline const QString R = QStringLiteral("r");
inline const QString X = QStringLiteral("x");
inline const QString Y = QStringLiteral("y");
inline const QString POINTS = QStringLiteral("points");

struct Sample {
    QString t;
    int w = 0;
    double r = 0.0;
};
// Found by the writing kit through the record's namespace.
inline void write(Writer &out, const Sample &sample)
{
    out.text(T, sample.t);
    out.number(W, sample.w);
    out.number(R, sample.r);
}
inline QJsonObject inserted(const Sample &sample)
{
    QJsonObject o;
    o.insert(T, sample.t);
    o.insert(W, sample.w);
    o.insert(R, sample.r);
    return o;
}

struct Point {
    double x = 0.0;
    double y = 0.0;
};
inline QString xKey()
{
    return X;
}
inline QString yKey()
{
    return Y;
}

struct Holder {
    QList<Point> points;
};

} // namespace yratest

template <>
struct KorvuJson::detail::Doubles<yratest::Point> {
    static constexpr bool plain = true;
    static constexpr DoubleMember<yratest::Point> members[2]
        = {{yratest::xKey, &yratest::Point::x}, {yratest::yKey, &yratest::Point::y}};
};

namespace yratest {

inline void write(Writer &out, const Point &point)
{
    out.numbers(point);
}
inline void write(Writer &out, const Holder &holder)
{
    out.list(POINTS, holder.points);
}

} // namespace yratest

#endif
