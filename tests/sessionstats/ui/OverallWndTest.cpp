// The overall-statistics bar: segment lengths, the items' places, and the drag of an argument.

#include "StatisticsUiFixture.h"

#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PluginBase.h"
#include "sessionstats/engine/SessionStatisticsArguments.h"
#include "sessionstats/ui/OverallWnd.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "tests/support/FakeAppMediator.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// The fixture uses a 600 by 80 bar attached to the fixture's module, and it records each object a
// drag would carry.
class OverallWndTest : public testing::Test, public StatisticsUiFixture
{
protected:
    void SetUp() override
    {
        bar.SetModule(module.get());
        bar.resize(600, 80);
        bar.SetArgumentDragStarter([this](QWidget&, const DDBaseDataObject& object) { dragged.push_back(object); });
    }

    // Paints into a throwaway image. Tests call it before reading segment rectangles or
    // hit-testing, and call it again after a layout change.
    void Paint()
    {
        QImage image(bar.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        bar.Painter().Draw(bar.GetOverallStyle(), painter, bar.rect(), bar.Items());
    }

    // Press and release carry LeftButton as the button that changed, moves carry none, and buttons
    // gives the buttons held.
    void Mouse(QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, point, bar.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    }

    OverallWnd bar;
    std::vector<DDBaseDataObject> dragged;
};
}

TEST_F(OverallWndTest, SegmentsShareTheBarAndTruncationGoesToTheFallingOne)
{
    struct Case
    {
        double rising, unchanged, total;
        int width;
        int wantRising, wantUnchanged, wantFalling;
    };
    // Rising and unchanged get their share of the width, and falling gets the rest. 3 and 6 of 10
    // at width 100 give 30, 60, 10. 1 and 1 of 3 give 33 and 33, so falling takes 34. A total of
    // zero or a width of zero gives zeros.
    const Case cases[] = {
        {3, 6, 10, 100, 30, 60, 10}, {1, 1, 3, 100, 33, 33, 34}, {0, 0, 0, 100, 0, 0, 0},
        {5, 0, 5, 7, 7, 0, 0},       {1, 1, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const OverallWindowPainter::Segments s = OverallWindowPainter::SegmentLengths(c.rising, c.unchanged, c.total, c.width);
        EXPECT_EQ(s.rising, c.wantRising);
        EXPECT_EQ(s.unchanged, c.wantUnchanged);
        EXPECT_EQ(s.falling, c.wantFalling);
    }
    OverallWindowPainter painter;
    // A 2-pixel bar leaves the items no width, while a 600 by 80 bar puts item 1 at x 200 with
    // width 200, top 24 and height 56.
    EXPECT_EQ(painter.ItemRect(QRect(0, 0, 2, 80), 2).width(), 0);
    EXPECT_EQ(painter.ItemRect(QRect(0, 0, 600, 80), 1), QRect(200, 24, 200, 56));
}

TEST_F(OverallWndTest, ASegmentDragsItsArgumentOnlyPastTheThresholdAndOncePerPress)
{
    bar.Items()[1]->SetValues(2, 5, 3, 10);
    Paint();
    const QRect falling = bar.Items()[1]->SegmentRect(OverallWindowItemBase::eFalling);
    ASSERT_FALSE(falling.isEmpty());
    const QPoint start = falling.center();
    // The threshold is half of startDragDistance in integer division. A move of exactly the
    // threshold does not drag, one pixel more does, and later moves in the same press do not drag
    // again.
    const int threshold = (2 * QApplication::startDragDistance()) / 4;

    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(QEvent::MouseMove, start + QPoint(threshold, 0), Qt::LeftButton);
    EXPECT_TRUE(dragged.empty());
    Mouse(QEvent::MouseMove, start + QPoint(threshold + 1, 0), Qt::LeftButton);
    Mouse(QEvent::MouseMove, start + QPoint(threshold + 9, 0), Qt::LeftButton);
    ASSERT_EQ(dragged.size(), 1u);
    // Item 1's falling segment carries argument 12 of SessionStatistics.
    const AlertExprArgDesc& argument = dragged[0].GetAlertArgDescription();
    EXPECT_EQ(argument.GetSourceModuleName(), QStringLiteral("SessionStatistics"));
    EXPECT_EQ(argument.GetBaseArgumentSourceID(), 12u);
    EXPECT_EQ(argument.GetArgumentName(), QStringLiteral("Obroty instrumentów malejących"));
    EXPECT_EQ(argument.GetArgumentDescription(), QStringLiteral("statystyka sesji"));

    // A release followed by a new press allows a second drag.
    Mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(QEvent::MouseMove, start + QPoint(threshold + 9, 0), Qt::LeftButton);
    EXPECT_EQ(dragged.size(), 2u);
}

TEST_F(OverallWndTest, TheMainWindowComesToTheTopBeforeADrag)
{
    FakeAppMediator application;
    // The fake mediator counts raises of the main frame; it is cleared at the end so later tests
    // do not reach it.
    PluginBase::Init(&application);
    bar.Items()[0]->SetValues(2, 5, 3, 10);
    Paint();
    const QPoint start = bar.Items()[0]->SegmentRect(OverallWindowItemBase::eRising).center();
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(QEvent::MouseMove, start + QPoint(20, 0), Qt::LeftButton);
    EXPECT_EQ(dragged.size(), 1u);
    EXPECT_EQ(application.mainFrameRaises, 1);
    PluginBase::NullifyAppMediator();
}

TEST_F(OverallWndTest, WithoutFiguresNoSegmentIsThereToDrag)
{
    // With empty figures, every segment rectangle is empty and no point yields an argument.
    bar.UpdateItems(OverallStatisticsWrapper());
    Paint();
    for (OverallWindowItemBase* item : bar.Items())
        for (int segment = 0; segment < 3; ++segment)
            EXPECT_TRUE(item->SegmentRect(segment).isEmpty());
    DDBaseDataObject object;
    EXPECT_FALSE(bar.ArgumentAt(QPoint(300, 40), object));
}

TEST_F(OverallWndTest, AHiddenItemLeavesItsRoomToTheOthersAndOffersNoArgument)
{
    bar.Items()[0]->SetValues(2, 5, 3, 10);
    bar.Items()[1]->SetValues(2, 5, 3, 10);
    bar.Items()[2]->SetValues(2, 5, 3, 10);
    Paint();
    const QPoint changes = bar.Items()[0]->SegmentRect(OverallWindowItemBase::eRising).center();

    bar.SetItemVisible(0, false);
    // Index 3 is outside the three items; the list shrinks only by the hidden item 0.
    bar.SetItemVisible(3, false);
    EXPECT_FALSE(bar.IsItemVisible(0));
    EXPECT_TRUE(bar.IsItemVisible(1));
    ASSERT_EQ(bar.Items().size(), 2u);
    DDBaseDataObject object;
    // Before repainting, the point where item 0 used to be yields no argument.
    EXPECT_FALSE(bar.ArgumentAt(changes, object));
    Paint();
    // "Obroty" now starts at the left edge and takes half of the bar.
    const QRect turnover = bar.Items()[0]->SegmentRect(OverallWindowItemBase::eRising);
    // After the repaint, the remaining first item starts left of x 200 and its rising segment
    // carries argument 11.
    EXPECT_LT(turnover.left(), 200);
    ASSERT_TRUE(bar.ArgumentAt(turnover.center(), object));
    EXPECT_EQ(object.GetAlertArgDescription().GetBaseArgumentSourceID(), 11u);
    // With two visible items, item 1 starts at x 300 of 600.
    EXPECT_EQ(OverallWindowPainter().ItemRect(QRect(0, 0, 600, 80), 1, 2).left(), 300);

    bar.SetItemVisible(0, true);
    EXPECT_EQ(bar.Items().size(), 3u);
}

TEST_F(OverallWndTest, EverySegmentHandsTheArgumentWhoseValueItShows)
{
    // Each figure differs from every other, so that a part handing another figure shows.
    using GeneralData = SessionStatistics::GeneralData;
    SessionStatistics statistics;
    statistics.SetGeneralInfo(std::make_shared<GeneralData>(GeneralData{41, 5100.25, 0, 1725}),
                              std::make_shared<GeneralData>(GeneralData{33, 3900.5, 0, 1220}),
                              std::make_shared<GeneralData>(GeneralData{26, 2800.75, 0, 1601}));
    OverallStatisticsWrapper overall;
    overall.Update(NDateTime(QDateTime(QDate(2026, 12, 11), QTime(10, 0))), statistics);
    bar.UpdateItems(overall);
    Paint();

    SessionStatisticsArguments arguments;
    const char* const titles[] = {"Zmiany", "Obroty", "Transakcje"};
    for (std::size_t item = 0; item < bar.Items().size(); ++item)
    {
        const OverallWindowItemBase& shown = *bar.Items()[item];
        ASSERT_EQ(shown.Title(), QString::fromUtf8(titles[item]));
        // The values array is indexed by the segment constant, so it is ordered rising, falling,
        // unchanged to match those constants.
        const double values[] = {shown.Rising(), shown.Falling(), shown.Unchanged()};
        for (int segment : {OverallWindowItemBase::eRising, OverallWindowItemBase::eFalling, OverallWindowItemBase::eUnchanged})
        {
            SCOPED_TRACE(QStringLiteral("%1, segment %2").arg(shown.Title()).arg(segment).toStdString());
            DDBaseDataObject dragged;
            // The argument taken from the segment's center and published alone must equal the
            // figure the item shows for that segment.
            ASSERT_TRUE(bar.ArgumentAt(shown.SegmentRect(segment).center(), dragged));
            const AlertExprArgDesc argument = dragged.GetAlertArgDescription();
            ASSERT_TRUE(arguments.AddArgumentUsage(argument));
            const std::shared_ptr<const AlertExprArgList> published = arguments.MakeValues(overall);
            ASSERT_TRUE(published);
            ASSERT_EQ(published->ArgumentsCount(), 1u);
            EXPECT_EQ(published->ArgValue(0).Value(), values[segment]);
            // Removing the argument each time keeps exactly one argument published per check.
            arguments.RemoveArgumentUsage(argument);
        }
    }
}

// A figure shows whole, or shortened by the figures' rule, or cut with "…" when even that does
// not fit; a cell too narrow for "…" shows nothing, and so no marker either, never a bare part
// of a number that would read as another.
TEST_F(OverallWndTest, AFigureTooWideForItsCellEndsInAnEllipsis)
{
    const QFont font = bar.GetOverallStyle()->GetFont().ToQFont();
    const QFontMetrics metrics(font);
    const QString ellipsis(QChar(0x2026));
    struct Case
    {
        const char* name;
        double value;
        int width;
        QString expected;
    } cases[] = {
        {"whole", 555, metrics.horizontalAdvance(QStringLiteral("555")), QStringLiteral("555")},
        {"shortened", 2500000, metrics.horizontalAdvance(QStringLiteral("2.5M")), QStringLiteral("2.5M")},
        {"cut", 555, metrics.horizontalAdvance(QStringLiteral("5") + ellipsis), QStringLiteral("5") + ellipsis},
        {"no room for the ellipsis", 555, metrics.horizontalAdvance(ellipsis) - 1, QString()},
        {"no room at all", 555, 0, QString()},
    };
    // The text returned must never be wider than the cell given.
    for (const Case& item : cases)
    {
        const QString shown = OverallWindowPainter::ValueText(font, item.width, item.value);
        EXPECT_EQ(shown, item.expected) << item.name;
        EXPECT_LE(metrics.horizontalAdvance(shown), item.width) << item.name;
    }
}

// A value row too narrow for a marker and "…" in each cell says with one "…" that its figures
// are cut; with room, each cell shows its own figure; with not even room for "…", nothing.
TEST_F(OverallWndTest, AValueRowTooNarrowForItsCellsShowsOneEllipsis)
{
    const QFont font = bar.GetOverallStyle()->GetFont().ToQFont();
    const QFontMetrics metrics(font);
    const QString ellipsis(QChar(0x2026));
    const OverallWindowPainter& painter = bar.Painter();
    struct Case
    {
        const char* name;
        int rowWidth;
        QStringList expected;
    } cases[] = {
        {"each figure whole", 300, {QStringLiteral("8"), QStringLiteral("34"), QStringLiteral("3")}},
        {"the smallest window's row", 30, {ellipsis}},
        {"room for the ellipsis only", metrics.horizontalAdvance(ellipsis), {ellipsis}},
        {"no room for the ellipsis", metrics.horizontalAdvance(ellipsis) - 1, {}},
    };
    // A 300-pixel row shows each figure. A 30-pixel row shows one ellipsis, as does a row exactly
    // as wide as that ellipsis, and one pixel less shows nothing.
    for (const Case& item : cases)
        EXPECT_EQ(painter.ValueRowTexts(font, item.rowWidth, {8, 34, 3}), item.expected) << item.name;
}

// The bar of the statistics window at its smallest width draws something in every item's value
// row: before, each cell left its figure out and the row stood empty under the bars.
TEST_F(OverallWndTest, TheSmallestWindowsBarStillShowsItsFiguresAreThere)
{
    for (OverallWindowItemBase* item : bar.Items())
        item->SetValues(44988, 18033, 118492, 181513);
    // The bar uses the smallest client width and the painter's item height.
    bar.resize(ModuleWndBase::kSmallestClient.width(), bar.Painter().itemHeight);
    QImage image(bar.size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        bar.Painter().Draw(bar.GetOverallStyle(), painter, bar.rect(), bar.Items());
    }
    // The pixel at (0,0) is taken as the background colour.
    const QRgb background = image.pixel(0, 0);
    const OverallWindowPainter& painter = bar.Painter();
    for (int index = 0; index < 3; ++index)
    {
        const QRect item = painter.ItemRect(bar.rect(), index);
        // The value row is the bottom valueRowHeight pixels of each item. Any pixel there that
        // differs from the background counts as drawn.
        const QRect row(item.left(), item.bottom() + 1 - painter.valueRowHeight, item.width(), painter.valueRowHeight);
        bool drawn = false;
        for (int y = row.top(); y <= row.bottom() && !drawn; ++y)
            for (int x = row.left(); x <= row.right() && !drawn; ++x)
                drawn = image.pixel(x, y) != background;
        EXPECT_TRUE(drawn) << "item " << index;
    }
}
