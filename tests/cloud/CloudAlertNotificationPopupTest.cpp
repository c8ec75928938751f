/*
 * Tests the cloud alert notification popup and the layout of its texts. Requests can come from any
 * thread, and only the latest one is shown. Popups slide in beside an anchor that depends on where
 * the taskbar stands, stay off a status bar under that anchor, and close on a click, when their
 * timer runs out or through CloseAll, while the mouse over a popup keeps it open. For the texts,
 * the popup data wraps, shrinks and elides with a pluggable measure. Timers are fired by hand
 * through FireTimer, so nothing waits on real time, and Flush runs the deferred deletes so a
 * QPointer to a closed popup turns null.
 */
#include "cloud/ui/CloudAlertNotificationPopup.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>

namespace
{
// Ten pixels a character, lines ten pixels high, at the standard size; a smaller pixel size
// narrows the characters in proportion (the title font's own size is 21).
QSize Measure(const QString& text, CloudAlertPopupData::Font, int pixelSize = 0)
{
    // A pixel size of 0 means the title size; multiplying before dividing keeps precision, so
    // "abc" at size 10 measures 10 * 3 * 10 / 21 = 14 pixels wide.
    const int size = pixelSize > 0 ? pixelSize : CloudAlertPopupData::kTitlePixelSize;
    return QSize(10 * static_cast<int>(text.size()) * size / CloudAlertPopupData::kTitlePixelSize, 10);
}

// The share of the arrow's pixels that are mostly of the colour's channel.
double ArrowShare(const QImage& image, bool green)
{
    // QRect's right and bottom are inclusive, so the loops below run to them and cover exactly
    // width times height pixels.
    const QRect box = CloudAlertNotificationPopup::SideArrowRect();
    int hits = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            const int main = green ? pixel.green() : pixel.red();
            const int other = green ? pixel.red() : pixel.green();
            // A pixel counts when its own channel is strong and the other channel weak, so a grey
            // or a mixed pixel counts for neither colour.
            if (main > 150 && other < 100)
                ++hits;
        }
    return static_cast<double>(hits) / (box.width() * box.height());
}

QStringList Lines(const CloudAlertPopupData::TextData& text)
{
    QStringList lines;
    for (const auto& line : text.lines)
        lines << line->text;
    return lines;
}

void Flush()
{
    // Popups that closed themselves wait for a deferred delete; delivering it destroys them before
    // the tests check their QPointers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the slide to its end.
void Slide(CloudAlertNotificationPopup& popup)
{
    // FireTimer returns true while the slide timer is still running; the empty loop stops at the
    // final step.
    while (popup.FireTimer(CloudAlertNotificationPopup::kSlideTimer))
    {
    }
}
}

class CloudAlertNotificationPopupTest : public ::testing::Test
{
protected:
    // A Qt application must exist before any widget is made.
    CloudAlertNotificationPopupTest() { TestApplication::Ensure(); }
    ~CloudAlertNotificationPopupTest() override
    {
        // Closing and destroying every popup keeps OpenCount at zero at the start of the next
        // test.
        CloudAlertNotificationPopup::CloseAll();
        Flush();
    }

    // The popup is made on the heap and not kept: closing destroys it. Its anchor is the
    // bottom-right corner of a 1600 by 1000 work area with no status bar, and it is returned after
    // its slide has finished.
    CloudAlertNotificationPopup* Open(int displayTimeMs, int isBuy = 1)
    {
        auto* popup = new CloudAlertNotificationPopup(
            std::make_shared<CloudAlertPopupData>(true, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("KGHM"),
                                                  isBuy),
            displayTimeMs);
        popup->Start(CloudAlertNotificationPopup::FinalRect(QPoint(1600, 1000), isBuy, QRect(0, 0, 1600, 1000),
                                                            std::nullopt));
        Slide(*popup);
        return popup;
    }
};

TEST_F(CloudAlertNotificationPopupTest, OnlyTheLatestRequestIsShown)
{
    // A request made on another thread must wait to be shown by the main thread.
    std::thread other([] {
        CloudAlertNotificationPopup::ShowNotification(QStringLiteral("pierwszy"), QStringLiteral("KGHM"),
                                                      QStringLiteral("1"), 1, true);
    });
    other.join();
    CloudAlertNotificationPopup::ShowNotification(QStringLiteral("drugi"), QStringLiteral("PKOBP"), QStringLiteral("2"), 0,
                                                  false);
    // Without a main frame the request waits for the main thread's next turn.
    CloudAlertNotificationPopup* popup = CloudAlertNotificationPopup::ShowLatestNotification();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Data().name->text, QStringLiteral("drugi"));
    EXPECT_EQ(popup->Data().instrument.text, QStringLiteral("PKOBP"));
    // A second call finds nothing waiting: the first request was replaced by the second, not kept
    // in a queue.
    EXPECT_EQ(CloudAlertNotificationPopup::ShowLatestNotification(), nullptr);
    EXPECT_EQ(CloudAlertNotificationPopup::OpenCount(), 1U);
}

TEST_F(CloudAlertNotificationPopupTest, SlidesUpBesideTheAnchorBuyLeftOfSell)
{
    CloudAlertNotificationPopup* buy = Open(0, 1);
    CloudAlertNotificationPopup* sell = Open(0, 0);
    EXPECT_EQ(sell->StepsLeft(), 0);
    // Ten steps up from the anchor, the last ending with the whole popup above it (192 pixels
    // do not divide into ten).
    EXPECT_EQ(sell->pos(), QPoint(1600 - 131 - 20, 1000 - 192));
    // The buy popup stands one width plus a gap of 16 further left: 1600 - 131 - 20 - 147 = 1302.
    EXPECT_EQ(buy->pos(), QPoint(1600 - 131 - 20 - 131 - 16, 1000 - 192));
    // The window is its drawing area: nothing below it is left unpainted.
    EXPECT_EQ(sell->size(), QSize(131, 182));
}

TEST_F(CloudAlertNotificationPopupTest, DisplayTimeZeroWaitsForAClick)
{
    QPointer<CloudAlertNotificationPopup> popup = Open(0);
    EXPECT_FALSE(popup->HasTimer(CloudAlertNotificationPopup::kDisplayTimer));
    // The click lands inside the 131 by 182 popup.
    QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(60, 60));
    Flush();
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(CloudAlertNotificationPopup::OpenCount(), 0U);
}

TEST_F(CloudAlertNotificationPopupTest, TheMouseOverThePopupKeepsItOpen)
{
    QPointer<CloudAlertNotificationPopup> popup = Open(3000);
    bool underMouse = true;
    // The hover check is replaced, so the test decides whether the mouse is over the popup.
    popup->SetUnderMouseCheck([&underMouse] { return underMouse; });
    // While the mouse is over the popup, the display timer fires but the popup stays open.
    ASSERT_TRUE(popup->FireTimer(CloudAlertNotificationPopup::kDisplayTimer));
    Flush();
    ASSERT_FALSE(popup.isNull());
    underMouse = false;
    ASSERT_TRUE(popup->FireTimer(CloudAlertNotificationPopup::kDisplayTimer));
    Flush();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(CloudAlertNotificationPopupTest, CloseAllClosesEveryPopup)
{
    QPointer<CloudAlertNotificationPopup> first = Open(0);
    QPointer<CloudAlertNotificationPopup> second = Open(0, 0);
    CloudAlertNotificationPopup::CloseAll();
    Flush();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(CloudAlertNotificationPopup::OpenCount(), 0U);
}

TEST(CloudAlertNotificationPopupAnchor, FollowsTheTaskbarsEdge)
{
    const QRect screen(0, 0, 1600, 1000);
    struct Case
    {
        QRect work;
        QPoint anchor;
    };
    // A left taskbar puts the anchor one popup width in from the work area's left edge (40 + 131);
    // a top taskbar puts it 192 below the work area's top; otherwise the anchor is the work area's
    // bottom-right corner.
    const Case cases[] = {
        {QRect(0, 0, 1600, 960), QPoint(1600, 960)},        // bottom
        {QRect(40, 0, 1560, 1000), QPoint(40 + 131, 1000)}, // left
        {QRect(0, 40, 1600, 960), QPoint(1600, 40 + 192)},  // top
        {QRect(0, 0, 1560, 1000), QPoint(1560, 1000)},      // right
        {screen, QPoint(1600, 1000)},                       // none
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloudAlertNotificationPopup::AnchorPoint(CloudAlertNotificationPopup::TaskbarRect(screen, c.work), c.work),
                  c.anchor)
            << c.work.x() << "," << c.work.y();
}

// Three popups of each side, wherever the taskbar stands and with or without the main window's
// status bar along the work area's bottom: every step of every slide stays inside the work area
// and off the bar, a new popup covers the previous one of its side, and the sides stand apart,
// buy left of sell.
TEST_F(CloudAlertNotificationPopupTest, PopupsStayInsideTheWorkAreaAndOffTheStatusBar)
{
    const QRect screen(0, 0, 1600, 1000);
    struct Case
    {
        const char* taskbar;
        QRect work;
        bool statusBar;
    };
    const Case cases[] = {
        {"none", screen, false},
        {"none", screen, true},
        {"bottom", QRect(0, 0, 1600, 960), false},
        {"bottom", QRect(0, 0, 1600, 960), true},
        {"left", QRect(40, 0, 1560, 1000), false},
        {"left", QRect(40, 0, 1560, 1000), true},
        {"top", QRect(0, 40, 1600, 960), false},
        {"top", QRect(0, 40, 1600, 960), true},
        {"right", QRect(0, 0, 1560, 1000), false},
        {"right", QRect(0, 0, 1560, 1000), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.taskbar) + (c.statusBar ? " with the status bar" : ""));
        // A 22-pixel bar running from work.bottom() - 21 to the work area's bottom edge, across
        // its whole width.
        const std::optional<QRect> bar =
            c.statusBar ? std::optional<QRect>(QRect(c.work.left(), c.work.bottom() - 21, c.work.width(), 22)) : std::nullopt;
        const QPoint anchor =
            CloudAlertNotificationPopup::AnchorPoint(CloudAlertNotificationPopup::TaskbarRect(screen, c.work), c.work);
        std::map<int, QRect> places;
        // Alternating sides: each side gets three popups, and later ones must land on the first
        // one's place.
        for (const int isBuy : {1, 0, 1, 0, 1, 0})
        {
            auto* popup = new CloudAlertNotificationPopup(
                std::make_shared<CloudAlertPopupData>(false, QStringLiteral("A"), QStringLiteral("1"),
                                                      QStringLiteral("KGHM"), isBuy),
                0);
            popup->Start(CloudAlertNotificationPopup::FinalRect(anchor, isBuy, c.work, bar));
            // Checked before each slide step and after the last one, so the first position and the
            // final one are both tested.
            do
            {
                EXPECT_TRUE(c.work.contains(popup->geometry())) << popup->StepsLeft();
                if (bar)
                    EXPECT_FALSE(popup->geometry().intersects(*bar)) << popup->StepsLeft();
            } while (popup->FireTimer(CloudAlertNotificationPopup::kSlideTimer));
            EXPECT_EQ(popup->geometry(), popup->GetFinalRect());
            EXPECT_EQ(popup->size(), QSize(CloudAlertNotificationPopup::kWidth, CloudAlertNotificationPopup::kDrawingHeight));
            // emplace never overwrites, so place holds the first popup of this side and the later
            // ones must match it.
            const auto [place, first] = places.emplace(isBuy, popup->geometry());
            EXPECT_EQ(popup->geometry(), place->second);
        }
        EXPECT_FALSE(places[1].intersects(places[0]));
        EXPECT_LT(places[1].right(), places[0].left());
        // The corner the taskbar gives: the bottom, except under a taskbar at the top.
        const bool top = std::string(c.taskbar) == "top";
        // The sell popups stand in the top half only when the taskbar is at the top.
        EXPECT_EQ(places[0].top() < c.work.center().y(), top);
        // The buy popups stand in the left half only when the taskbar is at the left, where the
        // anchor is close to the left edge.
        EXPECT_EQ(places[1].left() < c.work.center().x(), std::string(c.taskbar) == "left");
        CloudAlertNotificationPopup::CloseAll();
        Flush();
    }
}

// The place at the bottom right, as the popups always stood: above a status bar under the
// anchor, and where they were when the bar is elsewhere.
TEST(CloudAlertNotificationPopupPlace, StandsAboveTheStatusBarUnderTheAnchorOnly)
{
    const QRect work(0, 0, 1600, 1000);
    const QPoint anchor(1600, 1000);
    struct Case
    {
        std::optional<QRect> bar;
        QPoint sellTopLeft;
    };
    const Case cases[] = {
        {std::nullopt, QPoint(1600 - 20 - 131, 1000 - 192)},
        {QRect(0, 978, 1600, 22), QPoint(1600 - 20 - 131, 978 - 192)},
        // A main window higher up or to the left of the popups.
        {QRect(0, 500, 1600, 22), QPoint(1600 - 20 - 131, 1000 - 192)},
        {QRect(0, 978, 800, 22), QPoint(1600 - 20 - 131, 1000 - 192)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CloudAlertNotificationPopup::FinalRect(anchor, 0, work, c.bar).topLeft(), c.sellTopLeft);
        // Buy stands 131 + 16 = 147 pixels left of sell, with or without the bar.
        EXPECT_EQ(CloudAlertNotificationPopup::FinalRect(anchor, 1, work, c.bar).topLeft(),
                  c.sellTopLeft - QPoint(131 + 16, 0));
    }
}

TEST(CloudAlertPopupData, WrapsShortensLongWordsAndDropsWhatDoesNotFit)
{
    CloudAlertPopupData::TextData text;
    // 100 pixels wide: a line takes ten characters; two lines fit in the height.
    text.rect = QRect(0, 0, 100, 30);
    text.text = QStringLiteral("ab cd ef gh");
    CloudAlertPopupData::Wrap(text, CloudAlertPopupData::Font::Name, Measure);
    // "ab cd ef " is nine characters, with its trailing space; adding "gh" would make twelve, so
    // "gh" starts the second line.
    EXPECT_EQ(Lines(text), (QStringList{QStringLiteral("ab cd ef "), QStringLiteral("gh")}));

    // A 21-character word cannot fit ten characters, so it is cut to fit the width and ends with
    // "...".
    text.text = QStringLiteral("Bardzodlugiewyrazenie");
    CloudAlertPopupData::Wrap(text, CloudAlertPopupData::Font::Name, Measure);
    ASSERT_FALSE(text.lines.empty());
    EXPECT_TRUE(Lines(text).first().endsWith(QStringLiteral("...")));
    EXPECT_LE(Measure(Lines(text).first(), CloudAlertPopupData::Font::Name).width(), 100);

    text.text = QStringLiteral("jeden dwa trzy cztery piec szesc siedem");
    CloudAlertPopupData::Wrap(text, CloudAlertPopupData::Font::Name, Measure);
    // Once two lines are full, the rest is dropped and the last kept line ends with "...".
    EXPECT_EQ(Lines(text), (QStringList{QStringLiteral("jeden dwa "), QStringLiteral("trzy...")}));
}

TEST_F(CloudAlertNotificationPopupTest, TheArrowShowsTheSideUpInGreenForBuyDownInRedForSell)
{
    // Each side is checked with the cloud flag on and off, so the arrow is drawn in both kinds of
    // popup.
    for (const bool cloud : {true, false})
    {
        for (const int isBuy : {1, 0})
        {
            // Not started or shown: grab still renders the widget, so the arrow can be read from
            // its pixels.
            CloudAlertNotificationPopup popup(std::make_shared<CloudAlertPopupData>(cloud, QStringLiteral("A"),
                                                                                    QStringLiteral("48.10"),
                                                                                    QStringLiteral("KLV Kurs"), isBuy),
                                              0);
            const QImage image = popup.grab().toImage();
            const bool buy = isBuy == 1;
            EXPECT_GT(ArrowShare(image, buy), 0.2) << "cloud " << cloud << " buy " << isBuy;
            EXPECT_EQ(ArrowShare(image, !buy), 0.0) << "cloud " << cloud << " buy " << isBuy;
            // The arrow's point: the top middle holds the colour for buy, the bottom middle for sell.
            const QRect box = CloudAlertNotificationPopup::SideArrowRect();
            const QColor tip = image.pixelColor(box.center().x(), buy ? box.top() + 3 : box.bottom() - 3);
            // A corner at the arrow's wide end lies outside the triangle, so it must not take the
            // side's colour.
            const QColor base = image.pixelColor(box.left() + 1, buy ? box.bottom() - 1 : box.top() + 1);
            EXPECT_EQ(tip.rgb(), CloudAlertNotificationPopup::SideColour(isBuy).rgb());
            EXPECT_NE(base.rgb(), CloudAlertNotificationPopup::SideColour(isBuy).rgb());
        }
    }
}

TEST(CloudAlertPopupData, TheInstrumentAndValueShrinkToShowEveryWord)
{
    // 101 pixels wide, 28 high: at the standard size ten characters a line and two lines.
    struct Case
    {
        QString text;
        bool shrinks;
    };
    const Case cases[] = {
        {QStringLiteral("KLV Kurs"), false},
        {QStringLiteral("Kelvora Holding"), false},
        {QStringLiteral("Kelvotronika"), true},
        {QStringLiteral("KLV Liczba transakcji"), true},
    };
    for (const Case& c : cases)
    {
        CloudAlertPopupData data(true, QStringLiteral("Alert (1)"), QStringLiteral("48.34"), c.text, 0);
        data.Layout(131, 182, Measure);
        EXPECT_EQ(Lines(data.instrument).join(QString()), c.text) << c.text.toStdString();
        EXPECT_EQ(data.instrument.pixelSize < CloudAlertPopupData::kTitlePixelSize, c.shrinks) << c.text.toStdString();
        for (const QString& line : Lines(data.instrument))
            EXPECT_LE(Measure(line, CloudAlertPopupData::Font::Title, data.instrument.pixelSize).width(),
                      data.instrument.rect.width());
        EXPECT_EQ(Lines(data.value).join(QString()), QStringLiteral("48.34"));
    }
}

TEST(CloudAlertPopupData, LayoutPlacesTheThreeTexts)
{
    CloudAlertPopupData data(true, QStringLiteral("nazwa"), QStringLiteral("12.5"), QStringLiteral("KGHM"), 1);
    data.Layout(131, 182, Measure);
    // 101 by 28 pixels, the area the shrinking test reckons with.
    EXPECT_EQ(data.instrument.rect, QRect(QPoint(15, 63), QPoint(115, 90)));
    EXPECT_EQ(data.value.rect.top(), 92);
    EXPECT_EQ(data.name->rect.top(), 132);
    // The name's rectangle ends on the last pixel row of the 182-pixel popup.
    EXPECT_EQ(data.name->rect.bottom(), 181);
}

TEST(CloudAlertPopupData, ALongStatisticAndItsNameAreShownWholeOrElidedWithTheirFullText)
{
    struct Case
    {
        QString instrument;
        QString name;
        bool whole;
    };
    const Case cases[] = {
        {QStringLiteral("Liczba transakcji instrumentów rosnących"), QStringLiteral("Transakcje rosnących spółek"), true},
        {QStringLiteral("KLV Kurs"), QStringLiteral("Alert (1)"), true},
        {QStringLiteral("Liczba transakcji instrumentów rosnących na rynku głównym i równoległym wszystkich segmentów"),
         QStringLiteral("Transakcje"), false},
    };
    for (const Case& c : cases)
    {
        CloudAlertPopupData data(false, c.name, QStringLiteral("15748"), c.instrument, 1);
        // Layout returns whether every text was shown whole.
        EXPECT_EQ(data.Layout(131, 182, Measure), c.whole) << c.instrument.toStdString();
        if (c.whole)
        {
            EXPECT_EQ(Lines(data.instrument).join(QString()), c.instrument) << c.instrument.toStdString();
            EXPECT_EQ(Lines(*data.name).join(QString()), c.name) << c.name.toStdString();
        }
        else
        {
            EXPECT_TRUE(Lines(data.instrument).last().endsWith(QStringLiteral("...")));
        }
        // Every line is drawn inside its text's rectangle.
        for (const CloudAlertPopupData::TextData* text : {&data.instrument, &data.value, data.name.get()})
        {
            int drawn = 0;
            for (const auto& line : text->lines)
                drawn += static_cast<int>(CloudAlertPopupData::kLineSpacing * line->height);
            EXPECT_LE(drawn, text->rect.height()) << text->text.toStdString();
        }
        // The instrument stays below the side arrow and above the value.
        EXPECT_GT(data.instrument.rect.top(), CloudAlertNotificationPopup::SideArrowRect().bottom());
        EXPECT_LT(data.instrument.rect.bottom(), data.value.rect.top());
        EXPECT_EQ(Lines(data.value).join(QString()), QStringLiteral("15748"));
    }
}

TEST_F(CloudAlertNotificationPopupTest, APopupThatElidesATextOffersTheFullTextsAsItsTooltip)
{
    const QString longText = QStringLiteral("Liczba transakcji instrumentów rosnących na rynku głównym i równoległym "
                                            "wszystkich segmentów notowań ciągłych");
    CloudAlertNotificationPopup elided(
        std::make_shared<CloudAlertPopupData>(false, QStringLiteral("A"), QStringLiteral("15748"), longText, 1), 0);
    // The elided instrument's full text is offered in the tooltip.
    EXPECT_TRUE(elided.toolTip().contains(longText));
    CloudAlertNotificationPopup whole(
        std::make_shared<CloudAlertPopupData>(false, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("KGHM"), 1), 0);
    // When every text fits, the tooltip stays empty.
    EXPECT_TRUE(whole.toolTip().isEmpty());
}
