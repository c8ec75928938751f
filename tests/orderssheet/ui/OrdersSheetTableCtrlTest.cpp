// An orders-sheet table's columns at their default widths show their whole captions and grow
// with the rows' font; a width the user set stays.

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleTextField.h"
#include "tests/support/ui/TestApplication.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace
{
class OrdersSheetTableCtrlTest : public ::testing::Test
{
protected:
    // The shown width of the column of the kind.
    int WidthOf(int kind) const
    {
        const OrdersSheetTableSettings& table = settings.GetTableSettings();
        const int mode = table.GetMode();
        for (int pos = 0; pos < OrdersSheetTableSettings::GetDisplayCount(mode); ++pos)
        {
            if (table.GetColumnForDisplayPos(mode, pos).kind == kind)
                return ctrl.GetColumnWidth(ctrl.GetColumnId(pos));
        }
        return -1;
    }

    void SetRowsFontPixels(int pixels)
    {
        for (int relation : {StyleOrdersSheet::RelationOddRow, StyleOrdersSheet::RelationEvenRow,
                             StyleOrdersSheet::RelationCurrValueRow})
        {
            const std::shared_ptr<StyleBase> row = settings.GetStyle()->GetRelatedStyle(relation);
            LogFont font = *row->GetGdiObject(StyleTextField::ParamFont).Font();
            font.lfHeight = -pixels;
            row->SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
        }
    }

    static constexpr int kOrderPrice = 1;  // "Cena zlecenia"
    // The application comes before the grid.
    const bool application = (TestApplication::Ensure(), true);
    OrdersSheetSettings settings;
    OrdersSheetTableCtrl ctrl;
};
}

TEST_F(OrdersSheetTableCtrlTest, DefaultWidthColumnsShowTheirWholeCaptionsAtEveryRowsFontSize)
{
    const QFontMetrics header(ctrl.Header()->font());
    const int mode = settings.GetTableSettings().GetMode();
    int lastPrice = 0;
    for (const int pixels : {11, 16, 22})
    {
        SCOPED_TRACE(pixels);
        SetRowsFontPixels(pixels);
        const int total = ctrl.SetColumns(settings);
        int sum = 0;
        for (int pos = 0; pos < OrdersSheetTableSettings::GetDisplayCount(mode); ++pos)
        {
            const int kind = settings.GetTableSettings().GetColumnForDisplayPos(mode, pos).kind;
            const QString caption = OrdersSheetTableSettings::GetColumnCaption(mode, kind);
            EXPECT_GT(WidthOf(kind), header.horizontalAdvance(caption)) << caption.toStdString();
            EXPECT_GE(WidthOf(kind), OrdersSheetTableSettings::GetDefaultWidth(mode, kind) * pixels / 11)
                << caption.toStdString();
            sum += WidthOf(kind);
        }
        // The window is laid out for the widths shown.
        EXPECT_EQ(total, sum);
        EXPECT_GT(WidthOf(kOrderPrice), lastPrice);
        lastPrice = WidthOf(kOrderPrice);
    }
    // The stored widths stay the defaults, so the window file keeps what it kept.
    EXPECT_EQ(settings.GetTableSettings().GetColumnForDisplayPos(mode, 1).width, OrdersSheetTableSettings::GetDefaultWidth(mode, 1));
}

TEST_F(OrdersSheetTableCtrlTest, AWidthTheUserSetStaysAsSet)
{
    OrdersSheetTableSettings& table = settings.GetTableSettings();
    const int mode = table.GetMode();
    table.GetColumnPropertiesForPos(mode, kOrderPrice).width = 40;
    SetRowsFontPixels(22);
    ctrl.SetColumns(settings);
    EXPECT_EQ(WidthOf(kOrderPrice), 40);
}

// A width a window file gives that cannot be meant is none: the column shows at its default
// width with its whole caption; a width that can be meant is the user's, and the other columns
// keep theirs.
TEST_F(OrdersSheetTableCtrlTest, AStoredWidthThatCannotBeMeantShowsTheColumnAtItsDefaultWidth)
{
    const int mode = settings.GetTableSettings().GetMode();
    ctrl.SetColumns(settings);
    const int defaultShown = WidthOf(kOrderPrice);
    const QString caption = OrdersSheetTableSettings::GetColumnCaption(mode, kOrderPrice);
    const struct
    {
        const char* stored;
        int width;
    } cases[] = {{"0", 0}, {"-500", 0}, {"100000", 0}, {"abc", 0}, {nullptr, 0}, {"140", 140}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        Settings node;
        OrdersSheetSettings().GetTableSettings().Serialize(node);
        if (c.stored)
            node["OrdersTabColWidth1"] = c.stored;
        else
            node.DetachNamedNode(QStringLiteral("OrdersTabColWidth1"));
        node["OrdersTabColWidth3"] = std::int32_t(90);
        settings.GetTableSettings().Unserialize(node);
        ctrl.SetColumns(settings);

        const OrdersSheetTableSettings& table = settings.GetTableSettings();
        EXPECT_EQ(table.GetColumnForDisplayPos(mode, 1).width,
                  c.width ? c.width : OrdersSheetTableSettings::GetDefaultWidth(mode, kOrderPrice));
        EXPECT_EQ(WidthOf(kOrderPrice), c.width ? c.width : defaultShown);
        EXPECT_GT(WidthOf(kOrderPrice), QFontMetrics(ctrl.Header()->font()).horizontalAdvance(caption));
        EXPECT_EQ(WidthOf(3), 90);
    }
}
