// The fitted tab bar: at every width, a tab is drawn only in the part of the bar on view (left of
// the scroll buttons, right of the bar's left edge) and its caption is whole or ends in "…".

#include "platform/toolkit/FittedTabBar.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QStyleOptionTab>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class ShownTabBar : public FittedTabBar
{
public:
    using FittedTabBar::initStyleOption;
};

// The bar's right end on view: left of the leftmost scroll button that shows.
int ViewRight(const QTabBar& bar)
{
    int right = bar.width() - 1;
    for (const QToolButton* button : bar.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisible())
            right = std::min(right, button->x() - 1);
    return right;
}
}

TEST(FittedTabBarTest, ATabCutByTheEdgeOrTheScrollButtonsShowsItsCaptionFittedInThePartOnView)
{
    TestApplication::Ensure();
    const QString ellipsis(QChar(0x2026));
    ShownTabBar bar;
    for (const char* caption : {"Podsumowanie", "Wzrosty", "Spadki", "Obroty", "Transakcje"})
        bar.addTab(QString::fromUtf8(caption));
    bar.show();
    bool scrolled = false;
    for (const int current : {0, 4})
    {
        bar.setCurrentIndex(current);
        for (int width = 120; width <= 420; width += 3)
        {
            bar.resize(width, bar.sizeHint().height());
            QCoreApplication::processEvents();
            const int right = ViewRight(bar);
            scrolled = scrolled || right < width - 1;
            for (int index = 0; index < bar.count(); ++index)
            {
                SCOPED_TRACE(testing::Message() << "width " << width << ", current " << current << ", tab " << index);
                QStyleOptionTab option;
                bar.initStyleOption(&option, index);
                if (option.rect.right() < 0 || option.rect.left() > right)
                    continue;
                EXPECT_GE(option.rect.left(), 0);
                EXPECT_LE(option.rect.right(), right);
                const QRect text = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
                // A sliver too narrow for "…" shows no caption.
                if (option.text.isEmpty())
                    continue;
                EXPECT_LE(bar.fontMetrics().horizontalAdvance(option.text), text.width()) << option.text.toStdString();
                EXPECT_TRUE(option.text == bar.tabText(index) || option.text.endsWith(ellipsis))
                    << option.text.toStdString();
            }
        }
    }
    // The widths tried reach the ones where the bar scrolls.
    EXPECT_TRUE(scrolled);
}
