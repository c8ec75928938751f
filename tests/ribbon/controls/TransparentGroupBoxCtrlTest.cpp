#include "ribbon/controls/TransparentGroupBoxCtrl.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

// Themed, the box paints its own frame, broken by its title, in its own text colour and leaves
// its background to its parent; unthemed it is a plain group box.
TEST(TransparentGroupBoxCtrlTest, InitThemeGivesTheBoxItsOwnFrameTitleAndColour)
{
    TestApplication::Ensure();
    TransparentGroupBoxCtrl box(QStringLiteral("Podaż realna"));
    box.resize(160, 80);
    EXPECT_FALSE(box.IsThemed());
    box.InitTheme();
    EXPECT_TRUE(box.IsThemed());
    EXPECT_FALSE(box.autoFillBackground());

    const QRect title = box.TitleRect();
    const QRect frame = box.FrameRect();
    EXPECT_EQ(frame.top(), box.fontMetrics().height() / 2);
    EXPECT_GT(title.left(), frame.left());
    EXPECT_LT(title.right(), frame.right());
    EXPECT_GE(title.width(), box.fontMetrics().horizontalAdvance(box.title()));
    EXPECT_TRUE(title.contains(QPoint(title.center().x(), frame.top())));

    // The contents begin under the title, also after the style or the font changed.
    EXPECT_GT(box.contentsRect().top(), title.bottom());
    for (QEvent::Type change : {QEvent::StyleChange, QEvent::FontChange})
    {
        QEvent event(change);
        QCoreApplication::sendEvent(&box, &event);
        EXPECT_GT(box.contentsRect().top(), title.bottom()) << change;
    }

    box.SetTextColor(QColor(200, 10, 10));
    EXPECT_EQ(box.TextColor(), QColor(200, 10, 10));
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(200, 10, 10));

    box.setTitle(QString());
    EXPECT_TRUE(box.TitleRect().isEmpty());
}
