#include "platform/base/ColourContrast.h"

#include <gtest/gtest.h>

TEST(ColourContrastTest, RatiosRunFromOneToTwentyOneWhicheverColourComesFirst)
{
    struct Case
    {
        QColor a;
        QColor b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}, // the lightest grey readable on white
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, // and one step too light
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(ColourContrast::Ratio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
        EXPECT_DOUBLE_EQ(ColourContrast::Ratio(c.a, c.b), ColourContrast::Ratio(c.b, c.a));
    }
}

TEST(ColourContrastTest, ReadableTextKeepsAReadableColourAndMovesAnUnreadableOneJustEnough)
{
    struct Case
    {
        QColor text;
        QColor background;
        bool kept;
    } cases[] = {
        {Qt::black, Qt::white, true},
        {QColor(0x00, 0x66, 0x00), QColor(0x54, 0x54, 0x34), false}, // a light style's rise on a dark highlight
        {QColor(0x07, 0x07, 0x03), QColor(0x3E, 0x3E, 0x1A), false},
        {QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0xC8), false}, // light on light: darkened
        {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), false}, // the background's own colour
        {Qt::white, QColor(0xFF, 0x00, 0x00), false},                 // white on red reads at 4.0:1 only
    };
    for (const Case& c : cases)
    {
        const QColor shown = ColourContrast::ReadableText(c.text, c.background);
        EXPECT_GE(ColourContrast::Ratio(shown, c.background), ColourContrast::kReadable) << c.text.name().toStdString();
        EXPECT_EQ(shown == c.text, c.kept) << c.text.name().toStdString();
    }
    // A green text stays green: it moves towards white or black, not to another hue.
    const QColor green = ColourContrast::ReadableText(QColor(0x00, 0x66, 0x00), QColor(0x54, 0x54, 0x34));
    EXPECT_GT(green.green(), green.red());
    EXPECT_GT(green.green(), green.blue());
}
