// A text-field style chosen in a quote table's column, instrument or cell style gallery paints
// the element's cells in its colours and font size: hovered, chosen, after the window file, a
// restart and a theme load; left without choosing, the element is as before. The cells beside it
// keep the table's own colours, and an edit of the style shows on the element until discarded.

#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/base/ColorRef.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/modulelibs/table/TableTestFeed.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QImage>

#include <map>
#include <memory>
#include <ostream>

namespace
{
// Colours no table style holds, as COLORREFs (0x00BBGGRR).
constexpr int kStyleFont = 0x00102080;
constexpr int kStyleBack = 0x0040E0F0;
constexpr int kEditedBack = 0x00E01030;
constexpr int kStylePoints = 20;

enum class Phase
{
    Hovered,
    LeftWithoutChoosing,
    Chosen,
    WindowFile,
    Restart,
    ThemeLoad,
};

struct ElementCase
{
    const char* name;
    int kind;
    // The element's cell read, and the neighbouring cell that keeps the table's look, as a
    // visible row's index and a field.
    int neighbourRow;
    int neighbourField;
};

void PrintTo(const ElementCase& entry, std::ostream* out)
{
    *out << entry.name;
}

// The element is read at the first row's name; the neighbour beside the column or below the row.
const ElementCase kElements[] = {
    {"Column", QuoteTableModel::kColumn, 0, TableFields::kTicker},
    {"Instrument", QuoteTableModel::kInstrument, 1, TableFields::kName},
    {"Cell", QuoteTableModel::kCell, 1, TableFields::kName},
    {"SiblingCells", QuoteTableModel::kSiblingCells, 0, TableFields::kTicker},
};

// What a cell shows: its background (its most common colour), whether its text is in the colour,
// and the height of its text.
struct CellPicture
{
    QColor back;
    int textPixels = 0;
    int textHeight = 0;
};

CellPicture PictureOf(const QImage& image, const QRect& cell, const QColor& text)
{
    // The cell's right and bottom edges hold the grid lines.
    const QRect inside = cell.adjusted(1, 1, -2, -2);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    CellPicture picture;
    int most = 0;
    for (const auto& [colour, count] : counts)
    {
        if (count > most)
        {
            most = count;
            picture.back = QColor(colour);
        }
    }
    int top = -1;
    int bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            const QColor colour = image.pixelColor(x, y);
            picture.textPixels += colour == text ? 1 : 0;
            const int distance = std::abs(colour.red() - picture.back.red()) + std::abs(colour.green() - picture.back.green())
                                 + std::abs(colour.blue() - picture.back.blue());
            if (distance > 150)
            {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    picture.textHeight = top < 0 ? 0 : bottom - top + 1;
    return picture;
}

QColor ColourOf(int colourRef)
{
    return ColorRef(static_cast<quint32>(colourRef)).ToQColor(Qt::black);
}

class QuoteTableElementStylesTest : public TableFeedFixture, public ::testing::WithParamInterface<ElementCase>
{
protected:
    void SetUp() override
    {
        TableFeedFixture::SetUp();
        m_style = StyleTextField::CreateInstance();
        m_style->SetName(QStringLiteral("Pole testowe"));
        m_style->SetValue(StyleTextField::ParamFontColor, kStyleFont);
        m_style->SetValue(StyleTextField::ParamBkColor, kStyleBack);
        LogFont font = *m_style->GetGdiObject(StyleTextField::ParamFont).Font();
        font.lfHeight = -kStylePoints * 96 / 72;
        m_style->SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
        m_styleId = StylesContainer::Instance().AddStyle(m_style);
        ASSERT_GT(m_styleId, 0);
    }
    void TearDown() override
    {
        StylesContainer::Instance().RemoveStyle(m_styleId);
        TableFeedFixture::TearDown();
    }

    QuoteTableWindow* Open(TableModuleConsumer& consumer)
    {
        QuoteTableWindow* table = consumer.CurrentTable();
        if (table)
            table->resize(900, 400);
        return table;
    }

    // Selects the element of the case, as a click on the first row's name does for it.
    static void SelectElement(QuoteTableWindow& table)
    {
        QuoteTableModel& model = table.Model();
        const std::uint32_t first = model.VisibleRows().front()->id;
        switch (GetParam().kind)
        {
        case QuoteTableModel::kInstrument: model.Select(first, 0); break;
        case QuoteTableModel::kCell: model.Select(first, TableFields::kName); break;
        default: model.Select(0, TableFields::kName); break;
        }
    }

    static QRect CellRect(const QuoteTableWindow& table, int rowIndex, int field)
    {
        const auto columns = table.Model().VisibleColumns();
        const std::vector<int>& widths = table.ColumnWidths();
        int x = -table.ColumnsScroll();
        int width = 0;
        for (std::size_t i = 0; i < columns.size(); ++i)
        {
            if (columns[i]->fieldId == field)
            {
                width = widths[i];
                break;
            }
            x += widths[i];
        }
        const auto rows = table.Model().VisibleRows();
        int y = table.HeaderHeight();
        for (int i = 0; i < rowIndex; ++i)
            y += table.RowHeight(*rows[i]);
        return QRect(x, y, width, table.RowHeight(*rows[rowIndex]));
    }

    // The element's cell and its neighbour as painted, without the cursor over them.
    std::pair<CellPicture, CellPicture> Paint(QuoteTableWindow& table, const QColor& text) const
    {
        QuoteTableModel& model = table.Model();
        const std::uint32_t row = model.SelectedInstrument();
        const int field = model.SelectedField();
        model.Select(0, 0);
        const QImage image = table.grab().toImage();
        model.Select(row, field);
        return {PictureOf(image, CellRect(table, 0, TableFields::kName), text),
                PictureOf(image, CellRect(table, GetParam().neighbourRow, GetParam().neighbourField), text)};
    }

    // The neighbour has the look of its row in the table.
    static QColor RowBack(const QuoteTableWindow& table, int rowIndex)
    {
        const int context = rowIndex % 2 == 0 ? QuoteTableModel::kOddRows : QuoteTableModel::kEvenRows;
        return ColourOf(table.Model().GetTdsParams(context, QuoteTableModel::kBackColor));
    }

    void ExpectStyled(QuoteTableWindow& table, const char* phase, int back = kStyleBack) const
    {
        const auto [element, neighbour] = Paint(table, ColourOf(kStyleFont));
        EXPECT_EQ(element.back, ColourOf(back)) << phase;
        EXPECT_GT(element.textPixels, 0) << phase;
        EXPECT_GE(element.textHeight, neighbour.textHeight + 5) << phase;
        EXPECT_EQ(neighbour.back, RowBack(table, GetParam().neighbourRow)) << phase;
        EXPECT_EQ(neighbour.textPixels, 0) << phase;
        EXPECT_GT(table.RowHeight(*table.Model().VisibleRows().front()), table.BaseRowHeight()) << phase;
    }

    void ExpectPlain(QuoteTableWindow& table, const char* phase) const
    {
        const auto [element, neighbour] = Paint(table, ColourOf(kStyleFont));
        EXPECT_EQ(element.back, RowBack(table, 0)) << phase;
        EXPECT_EQ(element.textPixels, 0) << phase;
        EXPECT_LE(std::abs(element.textHeight - neighbour.textHeight), 3) << phase;
        EXPECT_EQ(table.RowHeight(*table.Model().VisibleRows().front()), table.BaseRowHeight()) << phase;
    }

    TempHome m_home;
    std::shared_ptr<StyleBase> m_style;
    int m_styleId = 0;
};

TEST_P(QuoteTableElementStylesTest, TheChosenStylePaintsTheElementsCellsAndNotItsNeighbours)
{
    const int kind = GetParam().kind;
    auto consumer = std::make_unique<TableModuleConsumer>();
    ASSERT_TRUE(consumer->ShowNewTable(nullptr));
    QuoteTableWindow* table = Open(*consumer);
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->Model().VisibleRows().size(), 2u);
    SelectElement(*table);
    ExpectPlain(*table, "before");

    ASSERT_TRUE(consumer->SetTableFieldStyle(kind, m_styleId));
    ExpectStyled(*table, "hovered");
    ASSERT_TRUE(consumer->CancelTableFieldStyle());
    ExpectPlain(*table, "left without choosing");
    EXPECT_EQ(consumer->GetTableFieldStyleId(kind), -1);

    ASSERT_TRUE(consumer->SetTableFieldStyle(kind, m_styleId));
    ASSERT_TRUE(consumer->ApplyTableFieldStyle());
    ExpectStyled(*table, "chosen");
    // The gallery shows the style's colour as the element's; the element's own colour wins.
    EXPECT_EQ(consumer->GetTdsParams(kind, QuoteTableModel::kBackColor), kStyleBack);
    ASSERT_TRUE(consumer->ChangeTdsParams(kind, QuoteTableModel::kBackColor, kEditedBack));
    ASSERT_TRUE(consumer->ApplyTdsParams());
    ExpectStyled(*table, "own colour", kEditedBack);
    ASSERT_TRUE(consumer->ResetTdsParams(kind));
    ExpectStyled(*table, "own colour restored");

    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("tabela.q4t"));
    ASSERT_TRUE(consumer->SaveWindowToFile(table, path, 1, false));
    delete table;
    ASSERT_TRUE(consumer->OpenWindowFromFile(nullptr, path, false));
    table = Open(*consumer);
    ASSERT_NE(table, nullptr);
    ExpectStyled(*table, "window file");

    // A restart: the styles saved and read back, the window file opened by a new library.
    delete table;
    consumer.reset();
    const QString styles = QDir(m_home.Path()).filePath(QStringLiteral("Styles"));
    ASSERT_TRUE(StylesContainer::Instance().SaveStyles(styles, true));
    StylesContainer::Release();
    ASSERT_TRUE(StylesContainer::Instance().LoadStyles(styles, false));
    ASSERT_NE(StylesContainer::Instance().FindStyle(m_styleId, StyleTextField::Type), nullptr);
    consumer = std::make_unique<TableModuleConsumer>();
    ASSERT_TRUE(consumer->OpenWindowFromFile(nullptr, path, false));
    table = Open(*consumer);
    ASSERT_NE(table, nullptr);
    SelectElement(*table);
    EXPECT_EQ(consumer->GetTableFieldStyleId(kind), m_styleId);
    ExpectStyled(*table, "restart");

    // A theme gives the table another style; the element keeps the style the user chose.
    const std::shared_ptr<StyleBase> theme = StyleKinds::Create(StyleTable::Type);
    table->SetFollowsTheme(true);
    table->FollowTheme(theme);
    ASSERT_EQ(table->GetStyle(), theme);
    ExpectStyled(*table, "theme load");
    delete table;
}

// The text-field style's edit mode changes the stored style itself: each edit shows on the
// element at once, and "Odrzuć" puts the style's state of before back.
TEST_P(QuoteTableElementStylesTest, AnEditOfTheChosenStyleShowsOnTheElementUntilDiscarded)
{
    const int kind = GetParam().kind;
    TableModuleConsumer consumer;
    ASSERT_TRUE(consumer.ShowNewTable(nullptr));
    QuoteTableWindow* table = Open(consumer);
    ASSERT_NE(table, nullptr);
    SelectElement(*table);
    ASSERT_TRUE(consumer.SetTableFieldStyle(kind, m_styleId));
    ASSERT_TRUE(consumer.ApplyTableFieldStyle());
    ExpectStyled(*table, "chosen");

    StylesContainer::UndoPoint undo;
    StylesContainer::Instance().CreateUndoPoint(m_style, undo);
    m_style->SetValue(StyleTextField::ParamBkColor, kEditedBack);
    table->RedrawAfterLayoutMayChanged();
    ExpectStyled(*table, "edited", kEditedBack);

    StylesContainer::Instance().RestoreFromUndoPoint(undo, m_style);
    table->RedrawAfterLayoutMayChanged();
    ExpectStyled(*table, "discarded");
    delete table;
}

INSTANTIATE_TEST_SUITE_P(EveryElement, QuoteTableElementStylesTest, ::testing::ValuesIn(kElements),
                         [](const ::testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.name); });
}
