#include "platform/base/FittedText.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace
{
const QChar kEllipsis(0x2026);

void EnsureGui()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_platform_base";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// Shown whole, or its beginning with "…", or nothing: never a part that reads as something else.
::testing::AssertionResult IsWholeOrVisiblyCut(const QString& shown, const QString& text)
{
    if (shown.isEmpty() || shown == text)
        return ::testing::AssertionSuccess();
    if (shown.endsWith(kEllipsis) && shown.size() <= text.size() && text.startsWith(shown.chopped(1)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << shown.toStdString() << "\" shown for \"" << text.toStdString() << "\"";
}
}

TEST(FittedTextTest, ANumberNarrowerThanItsCellIsShownWholeOrVisiblyCutAtEveryWidth)
{
    EnsureGui();
    struct Case
    {
        const char* text;
        int pointSize;
    };
    // The quote table's turnover and change, an order-sheet value, the offers' header.
    const Case cases[] = {{"332593", 12}, {"22165", 12}, {"-0.53", 8}, {"1 234 567,89", 10}, {"+12.75%", 9},
                          {"Sprzedaż", 9}, {"Wolumen", 9}, {"\u25B2 101.25", 12}};
    for (const Case& c : cases)
    {
        QFont font;
        font.setPointSize(c.pointSize);
        const QFontMetrics metrics(font);
        const QString text = QString::fromUtf8(c.text);
        const int whole = metrics.horizontalAdvance(text);
        for (int width = -1; width <= whole + 2; ++width)
        {
            int shownWidth = -1;
            const QString shown = FittedText::Fit(metrics, text, width, &shownWidth);
            SCOPED_TRACE(testing::Message() << c.text << " at " << width << " px");
            EXPECT_TRUE(IsWholeOrVisiblyCut(shown, text));
            EXPECT_LE(metrics.horizontalAdvance(shown), std::max(0, width));
            EXPECT_EQ(shownWidth, metrics.horizontalAdvance(shown));
            if (width >= whole)
                EXPECT_EQ(shown, text);
            else
                EXPECT_NE(shown, text);
        }
    }
}

TEST(FittedTextTest, TheTextAreaOnViewIsThePartOfTheCellInsideTheView)
{
    const QRect view(0, 0, 300, 200);
    struct Case
    {
        QRect area;
        QRect onView;
    };
    const Case cases[] = {
        {QRect(10, 20, 50, 18), QRect(10, 20, 50, 18)},   // whole on view
        {QRect(280, 20, 50, 18), QRect(280, 20, 20, 18)}, // cut by the right edge
        {QRect(-30, 20, 50, 18), QRect(0, 20, 20, 18)},   // scrolled out on the left
        {QRect(310, 20, 50, 18), QRect()},                // wholly out of view
        {QRect(10, 190, 50, 18), QRect(10, 190, 50, 18)}, // a row cut by the bottom keeps its height
        {QRect(280, -8, 50, 18), QRect(280, -8, 20, 18)}, // and one cut by the top, across too
        {QRect(10, 200, 50, 18), QRect()},                // below the view
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedText::OnView(c.area, view), c.onView);
}
