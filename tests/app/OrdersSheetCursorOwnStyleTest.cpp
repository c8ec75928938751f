// The column and the order row under the cursor hold an own style only while they keep a value
// of their own. Given back ("Domyślny", a style gallery left without a choice, "Przywróć …"),
// they paint exactly as in a sheet never changed on the same book, their current-value cell
// included, and so through a window file and a theme load.

#include "app/ApplicationStylesQ4Classic.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/OrdersSheetWindowFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace
{
using namespace OrdersSheetCommandIds;
using Table = OrdersSheetTableSettings;

constexpr int kAutomaticItem = -2;
constexpr int kVolumeColumn = 2;  // "Wolumen" in the orders mode
constexpr int kCursorRow = 2;
constexpr int kRowHeight = 20;
constexpr int kAnswerYes = 6;

struct Theme
{
    const char* name;
    const char* nextName;
};

std::ostream& operator<<(std::ostream& out, const Theme& theme)
{
    return out << theme.name;
}

// The first pixel where two paints differ; empty when they are the same.
std::string Difference(const QImage& ours, const QImage& theirs)
{
    if (ours.size() != theirs.size())
        return "sizes differ";
    for (int y = 0; y < ours.height(); ++y)
    {
        for (int x = 0; x < ours.width(); ++x)
        {
            if (ours.pixel(x, y) != theirs.pixel(x, y))
                return QStringLiteral("(%1,%2): %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(ours.pixel(x, y)).name(), QColor(theirs.pixel(x, y)).name())
                    .toStdString();
        }
    }
    return {};
}

// One column's cell of a table row, painted by the table's handler as the table paints it.
QImage PaintCell(TableHandlerCommon& handler, const TableCtrl& table, int row, int column)
{
    int left = 0;
    for (int pos = 0; pos < table.GetColumnCount() && table.GetColumnId(pos) != column; ++pos)
        left += std::max(0, table.GetColumnWidth(table.GetColumnId(pos)));
    // Wider than the columns, so that the cell is not the last one, which reaches to the stripe.
    QImage image(table.GetTotalColumnsWidth() + 100, kRowHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    handler.DrawCell(painter, row, image.rect());
    painter.end();
    return image.copy(left, 0, table.GetColumnWidth(column), kRowHeight);
}

class OrdersSheetCursorOwnStyleTest : public OrdersSheetWindowTest, public ::testing::WithParamInterface<Theme>
{
protected:
    struct Cells
    {
        QImage currentValue;  // the cursor column's cell in the current-value row
        QImage data;          // the cursor cell
    };

    // The themes loaded changed the container's styles.
    ~OrdersSheetCursorOwnStyleTest() override { StylesContainer::Release(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OrdersSheetWindowTest::SetUp());
        LoadTheme(GetParam().name);
        window = OpenOn(asset);
        ASSERT_NE(window, nullptr);
        pristine.emplace(window->GetSettings());
        ASSERT_NO_FATAL_FAILURE(OpenReference());
        ASSERT_NO_FATAL_FAILURE(Focus());
    }

    // A sheet never changed, on the same book.
    void OpenReference()
    {
        auto* sheet = new OrderSheetMainDlg(*sheets, *pristine, false, panel);
        sheets->AddOwnWindow(sheet);
        ASSERT_TRUE(sheet->RunOnAsset(asset));
        sheet->Show();
        reference = sheet;
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*sheet) && HasCursorRow(*sheet); }, 10000));
    }

    static bool HasCursorRow(const OrderSheetMainDlg& sheet)
    {
        return sheet.Panes().SecondPane().Table().GetItemCount() > kCursorRow;
    }

    static void LoadTheme(const char* name)
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(name));
    }

    // The window is the active and the current sheet, its cursor on the demand's "Wolumen" cell.
    void Focus()
    {
        window->ForceActivate();
        sheets->SetCurrentWindow(window);
        ASSERT_TRUE(window->Panes().SecondPane().SetCursorCell(kVolumeColumn, kCursorRow));
    }

    CmdTarget& Commands() { return *sheets->GetSheetCmdTarget(); }

    // Held, the book does not change: the cursor row stays the same order.
    SafeCriticalSection& BookLock() const
    {
        return window->Panes().SecondPane().GetDataSet()->GetInstance()->GetLock();
    }

    // The user hovers the gallery's item and clicks it.
    void Choose(std::uint32_t id, std::int32_t itemId)
    {
        for (int code : {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewApply})
            ASSERT_TRUE(Notify(id, code, itemId)) << id;
    }

    bool Notify(std::uint32_t id, int code, std::int32_t itemId)
    {
        GalleryControl gallery(id);
        gallery.AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("pozycja"));
        gallery.SetSelectedItem(0);
        NotifyInfo info(id, code, &gallery);
        return Commands().SendNotify(info);
    }

    static Cells Paint(const OrderSheetMainDlg& sheet)
    {
        const OSComplexPaneContainer& complex = sheet.Panes().ComplexPane();
        const OrderSheetTableContainer& demand = sheet.Panes().SecondPane();
        return {PaintCell(complex.RowHandler(), complex.RowTable(), 0, kVolumeColumn),
                PaintCell(demand.GetHandler(), demand.Table(), kCursorRow, kVolumeColumn)};
    }

    // Both sheets painted from one state of the book: the refresh waits for the lock, and the
    // second round sees the change marks that the first one's expiry left.
    void ExpectPaintedAsNeverChanged(const std::string& step)
    {
        SCOPED_TRACE(step);
        ASSERT_FALSE(reference.isNull());
        SafeAutoLock book(BookLock(), "test", "test");
        Cells ours;
        Cells theirs;
        for (int round = 0; round < 2; ++round)
        {
            ours = Paint(*window);
            theirs = Paint(*reference);
        }
        EXPECT_EQ(Difference(ours.currentValue, theirs.currentValue), "") << "the current-value cell";
        EXPECT_EQ(Difference(ours.data, theirs.data), "") << "the cursor cell";
    }

    // No column and no order row of the window holds a style, nor does its state.
    void ExpectNoOwnColumnOrRowStyle(const std::string& step)
    {
        SCOPED_TRACE(step);
        const Table& table = window->GetSettings().GetTableSettings();
        for (int mode : {Table::kOrdersMode, Table::kOffersMode})
        {
            for (const Table::ColumnProperties& column : table.Columns(mode))
            {
                EXPECT_TRUE(column.style == nullptr) << column.kind;
                EXPECT_FALSE(column.ownStyle) << column.kind;
            }
        }
        for (int action : {0, 1})
            EXPECT_TRUE(table.GetRowsStyleSet().GetEntries(action).empty()) << action;
        ::Settings state;
        window->SerializeState(state, false);
        for (int i = 0; i < Table::kOrdersColumnCount; ++i)
            EXPECT_FALSE(state["General"].Exists(QStringLiteral("OrdersTabColStylOwn%1").arg(i))) << i;
        EXPECT_FALSE(state["General"]["RowsStyles"].Iterator(1).Iterate()) << "an order row's style";
    }

    // Saved and opened again, which closes every sheet; its cursor put back, and a sheet never
    // changed opened beside it again.
    void Reopen()
    {
        const QString path = home.Path() + QStringLiteral("/arkusz.q4sOS");
        ASSERT_TRUE(sheets->SaveWindowToFile(window, path, 0, false));
        QPointer<OrderSheetMainDlg> saved(window);
        ASSERT_TRUE(sheets->OpenWindowFromFile(panel, path, false));
        ASSERT_TRUE(saved.isNull());
        window = sheets->GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window) && HasCursorRow(*window); }, 10000));
        ASSERT_NO_FATAL_FAILURE(OpenReference());
        ASSERT_NO_FATAL_FAILURE(Focus());
    }

    // The window file, then the other theme: still as a sheet never changed.
    void ExpectSoThroughAFileAndATheme()
    {
        ASSERT_NO_FATAL_FAILURE(Reopen());
        ExpectPaintedAsNeverChanged("reopened");
        ExpectNoOwnColumnOrRowStyle("reopened");
        LoadTheme(GetParam().nextName);
        ExpectPaintedAsNeverChanged(std::string("in ") + GetParam().nextName);
    }

    std::optional<OrdersSheetSettings> pristine;
    QPointer<OrderSheetMainDlg> reference;
};

TEST_P(OrdersSheetCursorOwnStyleTest, DefaultLeavesTheCursorColumnAndRowAsNeverChanged)
{
    ExpectPaintedAsNeverChanged("at the start");
    for (const RowColorCommand& command : kCursorColorCommands)
    {
        SafeAutoLock book(BookLock(), "test", "test");
        const std::string step = "colour " + std::to_string(command.id);
        const qint32 own = (window->GetStyleValue(command.kind, command.parameterId) ^ 0x404040) & 0xFFFFFF;
        ASSERT_NO_FATAL_FAILURE(Choose(command.id, own));
        EXPECT_EQ(window->GetStyleValue(command.kind, command.parameterId), own) << step;
        ASSERT_NO_FATAL_FAILURE(Choose(command.id, kAutomaticItem));
        ExpectPaintedAsNeverChanged(step);
        ExpectNoOwnColumnOrRowStyle(step);
    }
    ExpectSoThroughAFileAndATheme();
}

// Only the parameter given back follows the style; the others stay the column's and the row's.
TEST_P(OrdersSheetCursorOwnStyleTest, DefaultKeepsTheOtherOwnValues)
{
    struct Pair
    {
        int kind;
        std::uint32_t kept;
        int keptParameter;
        std::uint32_t givenBack;
        int givenBackParameter;
    };
    const Pair pairs[] = {{OrderSheetMainDlg::kCursorColumnKind, 909, StyleTextField::ParamFontColor, 914,
                           StyleTextField::ParamBkColor},
                          {OrderSheetMainDlg::kCursorRowKind, 924, StyleTextField::ParamBkColor, 920,
                           StyleTextField::ParamFontColor}};
    for (const Pair& pair : pairs)
    {
        SafeAutoLock book(BookLock(), "test", "test");
        const qint32 before = window->GetStyleValue(pair.kind, pair.givenBackParameter);
        const qint32 kept = (window->GetStyleValue(pair.kind, pair.keptParameter) ^ 0x404040) & 0xFFFFFF;
        ASSERT_NO_FATAL_FAILURE(Choose(pair.kept, kept));
        ASSERT_NO_FATAL_FAILURE(Choose(pair.givenBack, (before ^ 0x202020) & 0xFFFFFF));
        ASSERT_NO_FATAL_FAILURE(Choose(pair.givenBack, kAutomaticItem));
        EXPECT_EQ(window->GetStyleValue(pair.kind, pair.givenBackParameter), before) << pair.givenBack;
        EXPECT_FALSE(window->IsOwnStyleValue(pair.kind, pair.givenBackParameter)) << pair.givenBack;
        EXPECT_EQ(window->GetStyleValue(pair.kind, pair.keptParameter), kept) << pair.kept;
        EXPECT_TRUE(window->IsOwnStyleValue(pair.kind, pair.keptParameter)) << pair.kept;
    }
    // The column's own value is in its window file; the order row's follows its order, which
    // the book may have moved meanwhile.
    const qint32 font = window->GetStyleValue(OrderSheetMainDlg::kCursorColumnKind, StyleTextField::ParamFontColor);
    ASSERT_NO_FATAL_FAILURE(Reopen());
    EXPECT_EQ(window->GetStyleValue(OrderSheetMainDlg::kCursorColumnKind, StyleTextField::ParamFontColor), font);
    EXPECT_TRUE(window->IsOwnStyleValue(OrderSheetMainDlg::kCursorColumnKind, StyleTextField::ParamFontColor));
    EXPECT_FALSE(window->IsOwnStyleValue(OrderSheetMainDlg::kCursorColumnKind, StyleTextField::ParamBkColor));
}

// The other ways back: a style gallery left without a choice, and the restores.
TEST_P(OrdersSheetCursorOwnStyleTest, GalleriesLeftAndRestoresLeaveTheCursorColumnAndRowAsNeverChanged)
{
    const int named = AddTextStyle(0x0A0B0C);
    ScopedFakeDialogs dialogs;
    const auto restore = [&](std::uint32_t id) {
        return [&, id] {
            dialogs.MessageBox().QueueAnswer(kAnswerYes);
            ASSERT_TRUE(Commands().ExecuteCommand(id)) << id;
        };
    };
    const auto leaveGallery = [&](std::uint32_t id) {
        return [&, id] {
            ASSERT_TRUE(Notify(id, NotifyCodes::GalleryPreviewChange, named));
            ASSERT_TRUE(Notify(id, NotifyCodes::GalleryPreviewCancel, named));
        };
    };
    struct Case
    {
        const char* name;
        std::uint32_t colour;  // 0: none given before
        std::function<void()> giveBack;
    };
    const Case cases[] = {
        {"column style gallery left", 0, leaveGallery(ID_COLUMN_STYLE)},
        {"row style gallery left", 0, leaveGallery(ID_ROW_STYLE)},
        {"Przywróć kolumny", 914, restore(ID_RESTORE_COLUMNS)},
        {"Przywróć wiersze zleceń", 924, restore(ID_RESTORE_ORDER_ROWS)},
        {"Przywróć style kolumn i wierszy, a column", 910, restore(ID_RESTORE_STYLES)},
        {"Przywróć style kolumn i wierszy, a row", 921, restore(ID_RESTORE_STYLES)},
        {"Przywróć wszystko", 914, restore(ID_RESTORE_ALL)},
    };
    for (const Case& c : cases)
    {
        SafeAutoLock book(BookLock(), "test", "test");
        if (c.colour != 0)
        {
            ASSERT_NO_FATAL_FAILURE(Choose(c.colour, 0x123456)) << c.name;
        }
        ASSERT_NO_FATAL_FAILURE(c.giveBack()) << c.name;
        ExpectPaintedAsNeverChanged(c.name);
        ExpectNoOwnColumnOrRowStyle(c.name);
    }
    ExpectSoThroughAFileAndATheme();
}

// A style chosen from "Styl kolumny" stays the column's through "Domyślny" and "Przywróć
// kolumny": the parameter given back is the named style's again.
TEST_P(OrdersSheetCursorOwnStyleTest, AChosenColumnStyleStaysThroughTheWaysBack)
{
    const int named = AddTextStyle(0x0A0B0C);
    ASSERT_NO_FATAL_FAILURE(Choose(ID_COLUMN_STYLE, named));
    ASSERT_EQ(window->GetCursorColumnStyleId(), named);
    for (const std::function<void()>& giveBack :
         {std::function<void()>([&] { ASSERT_NO_FATAL_FAILURE(Choose(909, kAutomaticItem)); }),
          std::function<void()>([&] { ASSERT_TRUE(Commands().ExecuteCommand(ID_RESTORE_COLUMNS)); })})
    {
        ASSERT_NO_FATAL_FAILURE(Choose(909, 0x123456));
        ASSERT_NO_FATAL_FAILURE(giveBack());
        EXPECT_EQ(window->GetCursorColumnStyleId(), named);
        EXPECT_EQ(window->GetStyleValue(OrderSheetMainDlg::kCursorColumnKind, StyleTextField::ParamFontColor), 0x0A0B0C);
        const Table::ColumnProperties& column =
            window->GetSettings().GetTableSettings().GetColumnForDisplayPos(Table::kOrdersMode, kVolumeColumn);
        EXPECT_TRUE(column.ownStyle);
        ASSERT_NE(column.style, nullptr);
        EXPECT_FALSE(column.style->HasChangedParameters());
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, OrdersSheetCursorOwnStyleTest,
                         ::testing::Values(Theme{"Czarny", "Jasny"}, Theme{"Jasny", "Czarny"}),
                         [](const ::testing::TestParamInfo<Theme>& info) { return std::string(info.param.name); });
}
