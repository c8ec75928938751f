#include "ribbon/controls/ButtonColor.h"
#include "tests/support/ui/TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The swatch shows the held colour reference; no colour (-1) and the special values that are no
// colour leave it empty.
TEST(ButtonColorTest, TheSwatchShowsTheHeldColourOrNothing)
{
    TestApplication::Ensure();
    ButtonColor button;
    EXPECT_EQ(button.GetColor(), ButtonColor::kNoColor);
    EXPECT_FALSE(button.SwatchColor());
    const struct
    {
        int set;
        int held;
        std::optional<QColor> swatch;
    } cases[] = {
        {0x000000FF, 0x000000FF, QColor(255, 0, 0)},
        {0x00FF8000, 0x00FF8000, QColor(0, 0x80, 0xFF)},
        {0, 0, QColor(0, 0, 0)},
        {-1, ButtonColor::kNoColor, std::nullopt},
        {-7, ButtonColor::kNoColor, std::nullopt},
        {0x7FFFFFFF, 0x7FFFFFFF, std::nullopt},
    };
    for (const auto& c : cases)
    {
        button.SetColor(c.set);
        EXPECT_EQ(button.GetColor(), c.held) << c.set;
        EXPECT_EQ(button.SwatchColor(), c.swatch) << c.set;
    }
}

// Without text the swatch fills the button inside its margins; with text a square swatch
// stands at the left and the text after it, both inside the button.
TEST(ButtonColorTest, TheSwatchFillsTheButtonOrLeadsItsText)
{
    TestApplication::Ensure();
    ButtonColor plain;
    plain.resize(40, 20);
    const int m = ButtonColor::kMargin;
    EXPECT_EQ(plain.SwatchRect(), QRect(m, m, 40 - 2 * m, 20 - 2 * m));
    EXPECT_TRUE(plain.TextRect().isEmpty());

    ButtonColor captioned(QStringLiteral("Kolor wypełnienia"));
    captioned.resize(captioned.sizeHint());
    const QRect swatch = captioned.SwatchRect();
    EXPECT_EQ(swatch.width(), swatch.height());
    EXPECT_EQ(swatch.left(), m);
    EXPECT_GT(captioned.TextRect().left(), swatch.right());
    EXPECT_TRUE(captioned.rect().contains(captioned.TextRect()));
    EXPECT_GE(captioned.TextRect().width(), captioned.fontMetrics().horizontalAdvance(captioned.text()));

    QSignalSpy clicks(&captioned, &QAbstractButton::clicked);
    captioned.click();
    EXPECT_EQ(clicks.size(), 1);
}
