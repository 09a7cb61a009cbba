// Texts long enough to make a writer's JSON text reach 2^31 bytes, which Qt's parser does not take:
// the writers then insert member by member. Whatever road a writer takes, its object must equal the
// one it writes for a short text with the long text put in afterwards by insert, and a record writer
// must keep what the object held. Each case takes a few GB and seconds, so they run in the plain build
// only, and alone. Built with the text-road check (YRA_CHECK_TEXT_ROAD), which aborts where the parser
// refuses a text below that length, they also show that a text of exactly INT_MAX bytes parses and that
// a longer one never reaches the parser.

#include "support.h"

#include <QJsonArray>

#include <algorithm>
#include <climits>

using namespace KorvuJson;

namespace {

// Control characters take six bytes each as JSON ("\u0001"), letters one.
QString longText(qsizetype controls, qsizetype letters)
{
    QString text(controls + letters, QChar(u'a'));
    std::fill_n(text.data(), controls, QChar(u'\x01'));
    return text;
}

// The object with the text at the end of path put in by insert.
QJsonObject withText(QJsonObject object, QStringList path, const QString &text)
{
    const QString key = path.takeFirst();
    object.insert(key, path.isEmpty() ? QJsonValue(text) : QJsonValue(withText(object.value(key).toObject(), path, text)));
    return object;
}

// Compared without printing: gtest would print both objects, gigabytes each.
#define EXPECT_SAME(a, b) EXPECT_TRUE((a) == (b))

class HugeTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifdef YRA_SANITIZED
        GTEST_SKIP() << "gigabytes of text: plain build only";
#endif
    }
};

// The issue's own size: 357,913,942 control characters are 2^31 + 4 bytes of text alone.
constexpr qsizetype beyondLimit = 357913942;

} // namespace

// A free text whose telegram is exactly as long as the parser takes (INT_MAX bytes), and one whose
// text alone is longer.
TEST_F(HugeTexts, FreeTextTelegramAtAndBeyondTheParserLimit)
{
    ExAqFreitextmeldung telegram;
    const QJsonObject shortForm = telegram.toJson();
    const qsizetype around = QJsonDocument(shortForm).toJson(QJsonDocument::Compact).size();
    const qsizetype room = qsizetype(INT_MAX) - around;
    for (const auto &[controls, letters] : {std::pair {room / 6, room % 6}, std::pair {beyondLimit, qsizetype(0)}}) {
        telegram.freitextDaten.text = longText(controls, letters);
        const QJsonObject written = telegram.toJson();
        EXPECT_EQ(written.value(JsonKeys::DATA()).toObject().value(JsonKeys::TEXTVAL()).toString().size(),
            controls + letters);
        EXPECT_SAME(written, withText(shortForm, {JsonKeys::DATA(), JsonKeys::TEXTVAL()}, telegram.freitextDaten.text));
    }

    // The record writer keeps the members the object already held.
    QJsonObject data {{QStringLiteral("other"), 1}};
    freitextdatenToJson(data, telegram.freitextDaten);
    EXPECT_SAME(data, withText({{QStringLiteral("other"), 1}}, {JsonKeys::TEXTVAL()}, telegram.freitextDaten.text));
}

// A trajectory result also has values that are set into the parsed object apart from the text: a list
// of eight points and a whole number beyond 2^53. They must land where they belong on either road.
TEST_F(HugeTexts, TrajectoryResultWithValuesSetApart)
{
    ExFlugbahndaten telegram;
    for (int i = 0; i < 8; ++i)
        telegram.flugbahndaten.flugbahnpunkt.append(Flugbahnpunkt {0.5 * i, 1.0 * i, 2.0 * i, 3.0 * i});
    telegram.flugbahndaten.geschoss.zuenderZeit = 1e18;
    telegram.flugbahndaten.fallwinkel = 7;
    const QJsonObject shortForm = telegram.toJson();
    telegram.flugbahndaten.geschoss.geschosssorte = longText(beyondLimit, 0);
    EXPECT_SAME(telegram.toJson(),
        withText(shortForm, {JsonKeys::DATA(), JsonKeys::GESCHOSS(), JsonKeys::GESCHOSSSORTE()},
            telegram.flugbahndaten.geschoss.geschosssorte));
}

// A list writer appends after what the array held.
TEST_F(HugeTexts, ListWriterAppendsEveryItem)
{
    QList<Feuerkommando> commands(2);
    commands[1].verein = QStringLiteral("second");
    QJsonArray shortForm {QStringLiteral("first")};
    feuerkommandosToJson(shortForm, commands);

    commands[0].verein = longText(beyondLimit, 0);
    QJsonArray data {QStringLiteral("first")};
    feuerkommandosToJson(data, commands);
    ASSERT_EQ(data.size(), 3);
    EXPECT_EQ(data.at(0), shortForm.at(0));
    EXPECT_SAME(data.at(1).toObject(), withText(shortForm.at(1).toObject(), {JsonKeys::VEREIN()}, commands[0].verein));
    EXPECT_EQ(data.at(2), shortForm.at(2));
}
