#include "ribbon/popups/Separator.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

// The line runs across the control at its middle, or at the line position (kept inside the
// control); a heading text comes first and the line starts after it.
TEST(SeparatorTest, TheLineRunsAtItsPositionAfterTheText)
{
    TestApplication::Ensure();
    Separator line;
    EXPECT_EQ(line.objectName(), QStringLiteral("Kelvora_SeparatorWnd"));
    line.resize(100, 11);
    const struct
    {
        int pos;
        int y;
    } cases[] = {{Separator::kMiddle, 5}, {0, 0}, {3, 3}, {10, 10}, {40, 10}, {-5, 5}};
    for (const auto& c : cases)
    {
        line.SetLinePos(c.pos);
        EXPECT_EQ(line.LineY(), c.y) << c.pos;
    }
    EXPECT_EQ(line.LineStart(), 0);
    EXPECT_EQ(line.LineEnd(), 99);

    Separator section(QStringLiteral("Czcionka"));
    section.resize(200, section.sizeHint().height());
    EXPECT_EQ(section.LineStart(), section.fontMetrics().horizontalAdvance(QStringLiteral("Czcionka")) + Separator::kTextGap);
    EXPECT_EQ(section.LineEnd(), 199);
    EXPECT_GE(section.height(), section.fontMetrics().height());
}
