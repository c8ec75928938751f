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
