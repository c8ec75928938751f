/*
 * Checks WorkAreaFit::Fit, which moves a client rectangle so that the rectangle plus its frame
 * margins lies inside the work area. It moves the rectangle as little as needed and shrinks it to
 * the area when it is too large.
 */
#include "platform/modules/WorkAreaFit.h"

#include <gtest/gtest.h>

namespace
{
struct FitCase
{
    const char* name;
    QRect client;
    QRect expected;
};

void PrintTo(const FitCase& fitCase, std::ostream* out)
{
    *out << fitCase.name;
}

class WorkAreaFitTest : public ::testing::TestWithParam<FitCase>
{
};

// A frame of a 26-pixel caption and 4-pixel borders in an area of 1000 x 600.
const QMargins kFrame(4, 30, 4, 4);
const QRect kArea(0, 0, 1000, 600);

// Right edge traced: the client's right is 800+400-1=1199 and the frame's right is 1203. The area
// ends at 999, so the client's right must be 995, which puts x at 596.
const FitCase kCases[] = {
    {"fits: keeps its place", QRect(100, 200, 400, 300), QRect(100, 200, 400, 300)},
    {"the frame's bottom one pixel out: up by one", QRect(100, 297, 400, 300), QRect(100, 296, 400, 300)},
    {"grown far below: up just enough", QRect(100, 500, 400, 300), QRect(100, 296, 400, 300)},
    {"the caption above the area: down under it", QRect(100, 10, 400, 300), QRect(100, 30, 400, 300)},
    {"over the right edge: left just enough", QRect(800, 100, 400, 300), QRect(596, 100, 400, 300)},
    {"taller than the area: fills its height from the top", QRect(100, 300, 400, 900), QRect(100, 30, 400, 566)},
    {"wider than the area: fills its width from the left", QRect(100, 100, 1200, 300), QRect(4, 100, 992, 300)},
};

TEST_P(WorkAreaFitTest, TheWholeFrameLiesInTheAreaAndTheWindowMovesNoFurtherThanItMust)
{
    const FitCase& fitCase = GetParam();
    const QRect fitted = WorkAreaFit::Fit(fitCase.client, kFrame, kArea);
    EXPECT_EQ(fitted, fitCase.expected);
    // Whatever the case, the framed rectangle must end up wholly inside the area.
    EXPECT_TRUE(kArea.contains(fitted.marginsAdded(kFrame)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkAreaFitTest, ::testing::ValuesIn(kCases));

TEST(WorkAreaFitNoAreaTest, AWindowWithoutAnAreaKeepsItsRectangle)
{
    // An empty area leaves the rectangle unchanged, even one lying far outside any screen.
    EXPECT_EQ(WorkAreaFit::Fit(QRect(5, 900, 400, 300), kFrame, QRect()), QRect(5, 900, 400, 300));
}
}
