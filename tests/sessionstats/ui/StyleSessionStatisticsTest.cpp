// The session-statistics style: its parameters, its stored form, and its preview.

#include "platform/settings/Settings.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "sessionstats/ui/TopPanePreviewPainter.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleTextField.h"
#include "tests/support/GuiTestApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// Each test needs the GUI application and the registered style kind, because the styles hold fonts
// and pens and the preview paints with them.
class StyleSessionStatisticsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApplication::Ensure();
        StyleSessionStatistics::RegisterKind();
    }
};

LogFont FontOf(int height)
{
    return StyleDefaults::Font(height);
}
}

// The table checks each parameter id: its default value, the value written, and the value read
// back afterwards.
TEST_F(StyleSessionStatisticsTest, ValuesFollowTheParameterTable)
{
    StyleSessionStatistics style;
    struct Case
    {
        int id;
        qint32 initial;
        qint32 written;
        qint32 read;
    };
    // Ids 0, 6, 9, 19 and -1 read back 0 after a write of 7, since they keep no integer value (6
    // holds a pen and 9 a font, as the checks below show). Id 15 drops the 99 that was written.
    const Case cases[] = {
        {4, 1, 6, 6},          {5, 0xCDFAFF, 0x123456, 0x123456}, {7, 0, 1, 1},  {8, 1, 0, 0},
        {10, 0x000000, 0xFF, 0xFF}, {11, 0x00C800, 1, 1}, {12, 0xC80000, 2, 2}, {13, 0x0000C8, 3, 3},
        {14, 0xFFFFFF, 4, 4},  {15, 0, 99, 0}, {16, 0, 2, 2}, {17, 0x5822FF, 0xABCDEF, 0xABCDEF},
        {18, 1, 3, 3},         {0, 0, 7, 0},   {6, 0, 7, 0},  {9, 0, 7, 0},   {19, 0, 7, 0}, {-1, 0, 7, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(style.GetValue(c.id), c.initial);
        style.SetValue(c.id, c.written);
        EXPECT_EQ(style.GetValue(c.id), c.read);
    }
    // The pen parameters are the pen's parts.
    const LogPen pen = style.GetGridLinePen();
    EXPECT_EQ(pen.lopnStyle, 2u);
    EXPECT_EQ(pen.lopnColor.Value(), 0xABCDEFu);
    EXPECT_EQ(style.GetGridLineWidth(), 3);
    // Integer parameters hold no drawing object, so GetGdiObject gives an empty one for them.
    for (int id : {0, 5, 7, 8, 10, 15})
        EXPECT_TRUE(style.GetGdiObject(id).IsEmpty()) << id;
    EXPECT_TRUE(style.GetGdiObject(6).IsPen());
    EXPECT_TRUE(style.GetGdiObject(9).IsFont());
}

// The bar height comes from the overall font: a height of -12 gives 18 and -13 gives 19.
TEST_F(StyleSessionStatisticsTest, TheBarHeightFollowsTheBarFont)
{
    StyleSessionStatistics style;
    style.SetGdiObject(StyleSessionStatistics::ParamOverallFont, FontOf(-12));
    EXPECT_EQ(style.OverallStyle().GetBarHeight(), 18);
    style.SetGdiObject(StyleSessionStatistics::ParamOverallFont, FontOf(-13));
    EXPECT_EQ(style.OverallStyle().GetBarHeight(), 19);
    // A pen is no font.
    style.SetGdiObject(StyleSessionStatistics::ParamOverallFont, style.GetGridLinePen());
    EXPECT_EQ(style.OverallStyle().GetBarHeight(), 19);
}

// Ids 0 to 3 give the four text-field styles the statistics style owns. Id 4 gives null, and a new
// text-field style is not counted as related.
TEST_F(StyleSessionStatisticsTest, RelatedStylesAreTheFourTextStyles)
{
    StyleSessionStatistics style;
    for (int id = 0; id < 4; ++id)
    {
        ASSERT_NE(style.GetRelatedStyle(id), nullptr);
        EXPECT_EQ(style.GetRelatedStyle(id)->GetType(), StyleTextField::Type);
        EXPECT_TRUE(style.HasRelatedStyle(style.GetRelatedStyle(id)));
    }
    EXPECT_EQ(style.GetRelatedStyle(4), nullptr);
    EXPECT_FALSE(style.HasRelatedStyle(StyleTextField::CreateInstance()));
}

// The check runs once for an own style and once for an ordinary id of 7. Every integer parameter
// is moved by 3, and the font, a related style and two change marks are set as well.
TEST_F(StyleSessionStatisticsTest, TheStoredFormKeepsEveryParameterAndMarksOnlyOwnStyles)
{
    for (int id : {StyleBase::kOwnStyleId, 7})
    {
        SCOPED_TRACE(id);
        StyleSessionStatistics style;
        style.SetId(id);
        for (int parameter : {4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
            style.SetValue(parameter, style.GetValue(parameter) + 3);
        style.SetGdiObject(StyleSessionStatistics::ParamOverallFont, FontOf(-17));
        style.GetRelatedStyle(2)->SetValue(StyleTextField::ParamBkColor, 0x010203);
        style.SetChangedParameter(StyleSessionStatistics::ParamHighlightColor);
        style.SetChangedParameter(StyleSessionStatistics::ParamOverallBkColor);

        Settings node;
        style.Serialize(node);
        // The change mark for the highlight colour is written to the node only for the own style.
        EXPECT_EQ(node.Exists(QStringLiteral("Parameter_EHighlightColor")), id == StyleBase::kOwnStyleId);
        // The font is stored as a string with two characters for each byte of the LogFont.
        EXPECT_EQ(node["OverallWindow"]["Font"].ToString().size(), 2 * LogFont::kByteSize);

        StyleSessionStatistics read;
        read.Unserialize(node);
        for (int parameter : {4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
            EXPECT_EQ(read.GetValue(parameter), style.GetValue(parameter)) << parameter;
        EXPECT_EQ(read.GetGdiObject(9), style.GetGdiObject(9));
        // The font of height -17 read back gives a bar height of 25.
        EXPECT_EQ(read.OverallStyle().GetBarHeight(), 25);
        EXPECT_EQ(read.GetRelatedStyle(2)->GetValue(StyleTextField::ParamBkColor), 0x010203);
        // Both marks read back as set for both ids, even when the node has no
        // Parameter_EHighlightColor entry.
        EXPECT_TRUE(read.IsChangedParameter(StyleSessionStatistics::ParamHighlightColor));
        EXPECT_TRUE(read.IsChangedParameter(StyleSessionStatistics::ParamOverallBkColor));
    }
}

// A change mark placed in the node is read back on a style whose id is 12, so reading marks does
// not depend on the id.
TEST_F(StyleSessionStatisticsTest, TheMarksAreReadWhateverTheId)
{
    Settings node;
    StyleSessionStatistics().Serialize(node);
    node["Parameter_EGridLineWidth"] = true;
    StyleSessionStatistics read;
    read.SetId(12);
    read.Unserialize(node);
    EXPECT_TRUE(read.IsChangedParameter(StyleSessionStatistics::ParamGridLineWidth));
}

// Copying takes the integer values, the font and the related styles' settings, but the copy keeps
// an empty name.
TEST_F(StyleSessionStatisticsTest, CopyingASelectedStyleTakesItsLookButNotItsName)
{
    auto source = StyleSessionStatistics::CreateInstance();
    source->SetName(QStringLiteral("Źródło"));
    for (int parameter : {4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
        source->SetValue(parameter, parameter * 7);
    source->SetGdiObject(StyleSessionStatistics::ParamOverallFont, FontOf(-20));
    source->GetRelatedStyle(1)->SetValue(StyleTextField::ParamFontColor, 0x0A0B0C);

    StyleSessionStatistics copy;
    copy.CopySettingsFromSelectedStyle(source);
    for (int parameter : {4, 5, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
        EXPECT_EQ(copy.GetValue(parameter), parameter * 7) << parameter;
    EXPECT_EQ(copy.GetGdiObject(9), source->GetGdiObject(9));
    EXPECT_EQ(copy.GetRelatedStyle(1)->GetValue(StyleTextField::ParamFontColor), 0x0A0B0C);
    EXPECT_TRUE(copy.GetName().isEmpty());
}

// The preview normally keeps a 3:2 width-to-height ratio.
TEST_F(StyleSessionStatisticsTest, ATallTopPaneWidensThePreviewInsteadOfSqueezingIt)
{
    StyleSessionStatistics style;
    const QSize normal = style.PreviewSourceSize();
    EXPECT_EQ(normal.width() * 2 / 3, normal.height());

    // A large bar font makes the bottom pane taller than two thirds of the width.
    style.SetGdiObject(StyleSessionStatistics::ParamOverallFont, FontOf(-200));
    const TopPanePreviewPainter::Metrics metrics = TopPanePreviewPainter::MeasureTopPane(style);
    const QSize tall = style.PreviewSourceSize();
    EXPECT_EQ(tall.height(), metrics.pane.height() + 2 * (5 + 300) + 20);
    EXPECT_EQ(tall.width(), tall.height() * 3 / 2);
}

// The grid line colour 0x0000FF is painted as pure red (255, 0, 0), so the painted lines are found
// by counting red pixels.
TEST_F(StyleSessionStatisticsTest, PreviewLinesFollowTheFlagsAndColumnsTheWidestFont)
{
    StyleSessionStatistics style;
    style.SetValue(StyleSessionStatistics::ParamGridLineColor, 0x0000FF);
    const auto pensPixels = [&style] {
        QImage image(style.PreviewSourceSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TopPanePreviewPainter::PaintTopPane(style, painter);
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(255, 0, 0);
        return count;
    };
    EXPECT_GT(pensPixels(), 0);
    style.SetValue(StyleSessionStatistics::ParamVertGridVisible, 0);
    style.SetValue(StyleSessionStatistics::ParamHorzGridVisible, 0);
    // With both grid-visibility flags at 0, no grid line is painted.
    EXPECT_EQ(pensPixels(), 0);

    const int narrow = TopPanePreviewPainter::MeasureTopPane(style).columnWidth;
    style.GetRelatedStyle(2)->SetGdiObject(StyleTextField::ParamFont, FontOf(-30));
    // Column width is measured from the fonts of the related text styles, so a -30 font in style 2
    // widens the columns.
    EXPECT_GT(TopPanePreviewPainter::MeasureTopPane(style).columnWidth, narrow);
}
