/*
 * Paints and measures the rows of one side of an orders-sheet table, and handles its cursor,
 * hover, keys, clicks and drags. A paint pass starts at the first DrawCell: BeginPass resets the
 * painting resolver and snapshots the sheet style and visible columns, which PaintRow and
 * PaintCell use for each cell. OnAfterPaint ends the pass, draws the bottom strip and the cursor
 * frame, and clears the recorded cursor rectangle. On side 0, DrawCell paints table row 0 as
 * filler space and a band, so later table rows are one ahead of data rows. Row heights come from a
 * separate resolver and are cached per font, per row parity and for the current value row until
 * InvalidateRowHeight.
 */
#include "orderssheet/ui/TableHandlerCommon.h"

#include "orderssheet/engine/ItemBasicData.h"
#include "orderssheet/engine/MatrixDataBufor.h"
#include "orderssheet/engine/OSAlertReporter.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/IOrdersSheetTableContainer.h"
#include "platform/base/ColorRef.h"
#include "platform/base/ColourContrast.h"
#include "platform/base/FittedText.h"
#include "platform/base/GridLine.h"
#include "platform/base/Number2String.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGlobalSettings.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/ITableView.h"
#include "platform/toolkit/TableCellText.h"
#include "styles/engine/StyleTextField.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <optional>

namespace
{
// Fallback colours used when a style value gives no colour.
const QColor kNoTextStyleBackground(0xC8, 0xC8, 0xC8);
const QColor kNoStyleColour(0x64, 0x64, 0x64);
const QColor kNoStyleMarkColour(0xFF, 0x00, 0x00);

constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;

QColor Colour(const StyleBase& style, int parameter, const QColor& fallback)
{
    // Style values hold colour references, converted here to QColor with the fallback.
    return ColorRef(quint32(style.GetValue(parameter))).ToQColor(fallback);
}

// Background and text parameters of a change state (3 unchanged, 1 rose, 2 fell, 0 new).
int BackgroundParameter(int state)
{
    // Any other state gives -1, and CellBackground then leaves the cell unpainted.
    switch (state)
    {
    case MatrixDataBufor::eUnchanged: return StyleTextField::ParamBkColor;
    case MatrixDataBufor::eRose: return StyleTextField::ParamBkColorRise;
    case MatrixDataBufor::eFell: return StyleTextField::ParamBkColorFall;
    case MatrixDataBufor::eNew: return StyleTextField::ParamBkColorNewOrder;
    default: return -1;
    }
}

int TextParameter(int state)
{
    // Unchanged and unknown states both use the plain font colour.
    switch (state)
    {
    case MatrixDataBufor::eRose: return StyleTextField::ParamFontColorRise;
    case MatrixDataBufor::eFell: return StyleTextField::ParamFontColorFall;
    case MatrixDataBufor::eNew: return StyleTextField::ParamFontColorNewOrder;
    default: return StyleTextField::ParamFontColor;
    }
}

// The background of a cell: in the highlight mode a lit row's every cell has the highlight
// colour; otherwise the text style's background of the cell's state. Empty: left unpainted.
std::optional<QColor> CellBackground(const StyleOrdersSheet& sheet, const StyleBase& textStyle, int state, bool highlighted)
{
    if (highlighted)
        return Colour(sheet, StyleOrdersSheet::ParamHighLightColor, kNoTextStyleBackground);
    const int background = BackgroundParameter(state);
    if (background < 0)
        return std::nullopt;
    return Colour(textStyle, background, kNoTextStyleBackground);
}

// The text of a cell lit by the sheet's highlight colour reads on it: its style's colour where it
// does, else that colour darkened or lightened just enough. The background stays as chosen.
QColor CellTextColour(const StyleBase& textStyle, int state, const std::optional<QColor>& background, bool lit)
{
    // Without a lit row or a painted background, the style's colour is used as it is.
    const QColor text = Colour(textStyle, TextParameter(state), Qt::black);
    if (!lit || !background)
        return text;
    return ColourContrast::ReadableText(text, *background);
}

bool IsVolumeKind(int mode, int kind)
{
    // Which kinds count as volume columns depends on the mode. CellText fits only these to the
    // column width.
    if (mode == OSSheetMode::kOrders)
        return kind == 3 || kind == 7;
    return kind == 1 || kind == 3 || kind == 5;
}

int GlobalHighlightTime()
{
    // Without a mediator or global settings, the default highlight time is used.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const IGlobalSettings* settings = mediator ? mediator->GetGlobalSettingsObject() : nullptr;
    return settings ? settings->GetCellValueChangeHighlightTime() : TableHandlerCommon::kDefaultHighlightMs;
}
}

// m_resolver serves painting and m_measure serves row heights. Both read the container's settings.
TableHandlerCommon::TableHandlerCommon(IOrdersSheetTableContainer& container, int priceLevelId)
    : m_container(container)
    , m_priceLevelId(priceLevelId)
    , m_resolver(container.GetSettings())
    , m_defaultFont(QApplication::font())
    , m_measure(container.GetSettings())
{
}

TableHandlerCommon::~TableHandlerCommon() = default;

const OrdersSheetSettings& TableHandlerCommon::Settings() const
{
    return m_container.GetSettings();
}

int TableHandlerCommon::Mode() const
{
    return Settings().GetTableSettings().GetMode();
}

int TableHandlerCommon::Side() const
{
    // Without a data set the side is taken as 0.
    return m_dataSet ? m_dataSet->GetSide() : 0;
}

StyleOrdersSheet& TableHandlerCommon::SheetStyle() const
{
    return *Settings().GetStyle();
}

OSTableColumns TableHandlerCommon::Columns() const
{
    OSTableColumns columns;
    columns.mode = Mode();
    columns.visibleKinds.reset();
    // Only visible columns whose kind lies in 0..kMaxKinds-1 set a bit. Others are ignored.
    for (const auto& column : Settings().GetTableSettings().Columns(columns.mode))
        if (column.visible && column.kind >= 0 && column.kind < OSTableColumns::kMaxKinds)
            columns.visibleKinds.set(std::size_t(column.kind));
    return columns;
}

int TableHandlerCommon::KindAt(int columnId) const
{
    const auto& table = Settings().GetTableSettings();
    // A column id outside the mode's display count has no kind: -1.
    if (columnId < 0 || columnId >= OrdersSheetTableSettings::GetDisplayCount(Mode()))
        return -1;
    return table.GetColumnForDisplayPos(Mode(), columnId).kind;
}

QColor TableHandlerCommon::ThemeColour()
{
    return QApplication::palette().color(QPalette::Button);
}

void TableHandlerCommon::BeginPass()
{
    // Later calls within the same pass do nothing, so every cell of one paint shares one snapshot.
    if (m_inPass)
        return;
    m_inPass = true;
    m_resolver.Reset(m_container.GetStyleEditSource());
    // Held by shared pointer, so one paint keeps using the same style object even if the settings
    // replace theirs.
    m_passStyle = Settings().GetStyle();
    m_passColumns = Columns();
}

const QFont& TableHandlerCommon::CellFont(const StyleBase& style)
{
    // Most cells of a pass share one font: it is made once, not for every cell.
    const GdiObject object = style.GetGdiObject(StyleTextField::ParamFont);
    const LogFont* font = object.Font();
    if (!font)
        return m_defaultFont;
    // The Qt font is rebuilt only when the style's font differs from the last one. A pass over 300
    // cells of one style builds it once.
    if (!m_fontCached || !(*font == m_cachedLogFont))
    {
        m_cachedLogFont = *font;
        m_cachedFont = font->ToQFont();
        m_fontCached = true;
    }
    return m_cachedFont;
}

void TableHandlerCommon::EndPass()
{
    m_inPass = false;
    // Drops the snapshot. The next DrawCell starts a new pass.
    m_passStyle.reset();
}

void TableHandlerCommon::OnAfterPaint(QPainter& painter, const QRect& area)
{
    EndPass();
    // On side 0, with the bottom band shown, a 2-pixel strip in the panel colour is drawn along
    // the area's bottom.
    if (Side() == 0 && m_container.IsBottomBandShown() && MapRowToData(0) != -1)
        painter.fillRect(QRect(area.left(), area.bottom() - 1, area.width(), 2),
                         Colour(SheetStyle(), StyleOrdersSheet::ParamChartSummPanelBkgColor, kNoStyleColour));
    // Drawn last, over the cells, from the rectangle PaintRow recorded in this pass. Clearing it
    // afterwards keeps a later paint from reusing it.
    if (m_active && !m_cursorRect.isEmpty() && Settings().cursorVisible)
    {
        QPen pen(Colour(SheetStyle(), StyleOrdersSheet::ParamCursorColor, kNoStyleMarkColour), 2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_cursorRect.adjusted(1, 1, -1, -1));
    }
    m_cursorRect = QRect();
}

void TableHandlerCommon::DrawCell(QPainter& painter, int row, const QRect& rect)
{
    // Nothing is painted without a table, a data set or any item.
    if (!m_table || !m_dataSet || m_table->GetItemCount() == 0)
        return;
    BeginPass();
    int dataRow = row;
    if (Side() == 0)
    {
        if (row == 0)
        {
            // The free space above the rows in the sheet's panel colour, as below the demand's
            // rows, then the band.
            const int band = std::min(rect.height(), m_table->GetDefaultRowHeight());
            painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), rect.height() - band),
                             Colour(SheetStyle(), StyleOrdersSheet::ParamChartSummPanelBkgColor, kNoStyleColour));
            painter.fillRect(QRect(rect.left(), rect.bottom() - band + 1, rect.width(), band), ThemeColour());
            return;
        }
        dataRow = row - 1;
    }
    // Table rows past the data are left unpainted.
    if (dataRow >= m_dataSet->GetRowCount(Mode()))
        return;
    ExpireHighlight(dataRow);
    PaintRow(painter, row, dataRow, rect, false);
}

void TableHandlerCommon::ExpireHighlight(int dataRow)
{
    // Only rows with changes are checked. A row last updated more than the highlight time before
    // the last redraw is reset; otherwise another redraw is asked for. With an update at 10000,
    // 1500 ms and a redraw at 11600: 11500 < 11600, so it resets. With the redraw at 11400 it
    // waits.
    if (!m_dataSet->HasRowAnyChangesValues(dataRow, Mode()))
        return;
    // A negative value makes it read the global time once, which is then kept.
    if (m_highlightMs < 0)
        m_highlightMs = GlobalHighlightTime();
    if (m_dataSet->GetRowTimeLastUpdate(dataRow, Mode()) + std::uint64_t(m_highlightMs) < m_lastRedrawTick)
        m_dataSet->ResetRowChanges(dataRow, Mode());
    else
        m_redrawRequired = true;
}

bool TableHandlerCommon::IsStateColoured(int kind) const
{
    // Which kinds take change colours depends on the mode. Cells of other kinds are painted as
    // unchanged.
    if (Mode() == OSSheetMode::kOrders)
        return kind >= 1 && kind <= 4;
    return kind == 1 || kind == 3 || kind == 4;
}

bool TableHandlerCommon::RowHasChange(int dataRow, const OSTableColumns& columns) const
{
    // A row is lit when any visible, state-coloured cell of it is in a state other than unchanged.
    for (int kind = 0; kind < OSTableColumns::kMaxKinds; ++kind)
        if (IsStateColoured(kind) && columns.IsVisible(kind)
            && m_dataSet->GetCellState(dataRow, kind, columns.mode) != MatrixDataBufor::eUnchanged)
            return true;
    return false;
}

void TableHandlerCommon::PaintRow(QPainter& painter, int tableRow, int dataRow, const QRect& rect, bool currentValueTable)
{
    const OSTableColumns& columns = m_passColumns;
    const StyleOrdersSheet& style = *m_passStyle;
    const QString rowKey = currentValueTable ? QString() : m_dataSet->GetRowKey(dataRow, columns.mode);
    // The current value table never lights rows, and the sheet lights rows only while its
    // highlight parameter is 1.
    const bool highlighted = !currentValueTable && style.GetValue(StyleOrdersSheet::ParamHighLight) == 1
                             && RowHasChange(dataRow, columns);
    const int count = m_table->GetColumnCount();
    int lastVisible = -1;
    // The last column with a positive width is found first so that it can be stretched to the side
    // stripe.
    for (int pos = 0; pos < count; ++pos)
        if (m_table->GetColumnWidth(m_table->GetColumnId(pos)) > 0)
            lastVisible = pos;
    int left = rect.left();
    for (int pos = 0; pos <= lastVisible; ++pos)
    {
        const int columnId = m_table->GetColumnId(pos);
        const int width = m_table->GetColumnWidth(columnId);
        if (width <= 0)
            continue;
        // Columns starting past the row's right edge are not painted.
        if (left > rect.right())
            break;
        QRect cell(left, rect.top(), width, rect.height());
        if (pos == lastVisible)
        {
            // The last column reaches to the side stripe, so only the stripe shows its colour.
            cell.setRight(std::clamp(rect.right() - kLastColumnGap, left, rect.right()));
            // The stripe fills from just after the last column to the row's right edge in
            // RowSideColour.
            painter.fillRect(QRect(cell.right() + 1, rect.top(), rect.right() - cell.right(), rect.height()),
                             RowSideColour(tableRow, dataRow));
        }
        left += width;
        // On side 0 a data-table row is one ahead of the cursor's data row, so that offset is
        // removed first. The current value table has none.
        if (columnId == m_cursorColumn && tableRow - (Side() == 0 && !currentValueTable ? 1 : 0) == m_cursorRow)
            m_cursorRect = cell;
        const int kind = KindAt(columnId);
        const StyleBase& textStyle = currentValueTable ? m_resolver.SetUpCurrentValueCell(columnId, false)
                                                       : m_resolver.SetUp(dataRow, columnId, columnId, rowKey, false);
        PaintCell(painter, cell, dataRow, kind, textStyle, highlighted, currentValueTable);
    }
}

void TableHandlerCommon::PaintCell(QPainter& painter, const QRect& cell, int dataRow, int kind, const StyleBase& textStyle,
                                   bool highlighted, bool currentValueTable)
{
    const OSTableColumns& columns = m_passColumns;
    const StyleOrdersSheet& style = *m_passStyle;
    const double value = m_dataSet->GetCellValue(dataRow, kind, columns);
    // A missing value counts only in the current value table: the cell is then painted as
    // unchanged and gets no vertical grid line.
    const bool noValue = currentValueTable && value == MatrixDataBufor::kNoValue;
    int state = m_dataSet->GetCellState(dataRow, kind, columns.mode);
    if (!IsStateColoured(kind) || noValue)
        state = MatrixDataBufor::eUnchanged;

    const std::optional<QColor> background = CellBackground(style, textStyle, state, highlighted);
    if (background)
        painter.fillRect(cell, *background);
    // Grid lines go over the background, and the room they take is removed from the text area.
    const QMargins gridRoom = PaintCellGrid(painter, cell, noValue, currentValueTable);

    const QFont& font = CellFont(textStyle);
    painter.setFont(font);
    painter.setPen(CellTextColour(textStyle, state, background, highlighted));
    const QRect textArea = TableCellText::TextArea(painter, cell.marginsRemoved(gridRoom).adjusted(0, 0, -kTextMargin, 0));
    // Volume texts may be fitted to the cell's width and font.
    const QString text = CellText(dataRow, kind, cell.width(), font, columns);
    if (!text.isEmpty() && !textArea.isEmpty())
    {
        // Placed by hand at the baseline: laying a text out in a rectangle costs several times
        // more, and a sheet paints hundreds of cells a frame.
        const QFontMetrics metrics = painter.fontMetrics();
        int advance = 0;
        const QString shown = FittedText::Fit(metrics, text, textArea.width(), &advance);
        // Centres the glyphs between ascent and descent. With top 10, height 20, ascent 12 and
        // descent 4, the baseline is 10 + (20+12-4)/2 = 24.
        const int baseline = textArea.top() + (textArea.height() + metrics.ascent() - metrics.descent()) / 2;
        // Right-aligned: the fitted text's advance is measured back from the area's right edge.
        painter.drawText(QPoint(textArea.right() + 1 - advance, baseline), shown);
    }
    // A PEG mark is drawn left in the kind-1 cell of rows the data set flags.
    if (kind == 1 && !currentValueTable && m_dataSet->GetIfRowIsPEGOrder(dataRow, columns.mode))
        TableCellText::Draw(painter, cell, QStringLiteral("PEG"), Qt::AlignLeft, 2);
}

QMargins TableHandlerCommon::PaintCellGrid(QPainter& painter, const QRect& cell, bool noValue, bool currentValueTable) const
{
    const StyleOrdersSheet& style = *m_passStyle;
    const std::optional<QPen> gridPen = style.EffectivePen().ToQPen();
    // With no pen, or a NoPen style, no grid is drawn and the whole cell stays free for text.
    if (!gridPen || gridPen->style() == Qt::NoPen)
        return {};
    // Each line lies inside its cell, along its bottom or right edge, so the next row's cells
    // leave it whole; the text keeps clear of it.
    const int thickness = GridLine::Thickness(*gridPen);
    QMargins room;
    if (style.GetValue(StyleOrdersSheet::ParamHGridVisible) == 1 && !currentValueTable)
    {
        GridLine::Draw(painter, *gridPen, GridLine::Bottom(cell, thickness));
        // A line of thickness t takes t-1 pixels from the text area, so a 1-pixel line takes none.
        room.setBottom(thickness - 1);
    }
    if (style.GetValue(StyleOrdersSheet::ParamVGridVisible) == 1 && !noValue)
    {
        GridLine::Draw(painter, *gridPen, GridLine::Right(cell, thickness));
        room.setRight(thickness - 1);
        // In the current value table, a cell with a right line also gets one just outside its left
        // edge.
        if (currentValueTable)
            GridLine::Draw(painter, *gridPen, QRect(cell.left() - thickness, cell.top(), thickness, cell.height()));
    }
    return room;
}

QString TableHandlerCommon::CellText(int dataRow, int kind, int width, const QFont& font) const
{
    // Without columns given, the visible columns are worked out from the settings on each call.
    return CellText(dataRow, kind, width, font, Columns());
}

QString TableHandlerCommon::CellText(int dataRow, int kind, int width, const QFont& font, const OSTableColumns& columns) const
{
    if (!m_dataSet)
        return {};
    // In the orders mode, kinds 5 and 6 are read as special values from the data set instead of
    // formatted, and a row of -1 gives nothing.
    if (columns.mode == OSSheetMode::kOrders && (kind == 5 || kind == 6))
        return dataRow != -1 ? m_dataSet->GetCellSpecialValue(dataRow, kind, columns.mode) : QString();
    const double value = m_dataSet->GetCellValue(dataRow, kind, columns);
    if (value == MatrixDataBufor::kNoValue)
        return {};
    // The two special prices show fixed captions instead of a number.
    if (value == ItemBasicData::kSpecialPriceB)
        return QStringLiteral("PKC");
    if (value == ItemBasicData::kSpecialPriceA)
        return QStringLiteral("PCR");
    const auto& precision = Settings().GetTableSettings().GetColumnPrecision(columns.mode, kind);
    const QString format = QStringLiteral("%s");
    QString text;
    // A volume cell of a data row shows its full text only under the pointer, or for every row
    // while m_hoverRow is kHoverAllRows. Otherwise, or when the full text comes out empty, it is
    // formatted to fit the width less the text margin.
    const bool fitted = IsVolumeKind(columns.mode, kind) && dataRow != -1;
    const bool pointed = m_hoverRow == kHoverAllRows || (m_hoverRow >= 0 && m_hoverRow == dataRow);
    if (!fitted || pointed)
        text = Number2String(format, value, precision.Min(), precision.Value()).Text();
    if (fitted && text.isEmpty())
        text = Number2String(format, font, width - kTextMargin, value, precision.Min(), precision.Value()).Text();
    // For rows of kind 2, while the data set's current value record is marked alternative, the
    // text is bracketed: "12.5" becomes "[12.5]".
    if (m_dataSet->GetRowKind(dataRow) == 2)
    {
        const auto record = m_dataSet->GetCurrentValueRecord();
        if (record && record->alternative)
            text = QStringLiteral("[%1]").arg(text);
    }
    return text;
}

QString TableHandlerCommon::GetCellText(int row, int columnId) const
{
    // On side 0 the table row is shifted by one to its data row. The very wide width gives fitted
    // formatting ample room.
    const int dataRow = Side() == 0 && MapRowToData(row) != -1 ? row - 1 : MapRowToData(row);
    return CellText(dataRow, KindAt(columnId), 10000, QApplication::font());
}

QColor TableHandlerCommon::RowSideColour(int tableRow, int dataRow) const
{
    // On side 0 the last table row's stripe takes the theme colour, like the band.
    if (Side() == 0 && m_table && tableRow == m_table->GetItemCount() - 1 && MapRowToData(0) != -1)
        return ThemeColour();
    // Outside a pass there is no snapshot, so the settings' current style and columns are used.
    const std::shared_ptr<StyleOrdersSheet> sheetStyle = m_inPass ? m_passStyle : Settings().GetStyle();
    const StyleOrdersSheet& style = *sheetStyle;
    const QColor base = Colour(style, StyleOrdersSheet::ParamChartSummIndexBkgColor, kNoStyleColour);
    const int priceKind = Mode() == OSSheetMode::kOrders ? 1 : 2;
    const double price = m_dataSet->GetCellValue(dataRow, priceKind, m_inPass ? m_passColumns : Columns());
    const double limit = m_dataSet->GetSummaryValues(m_priceLevelId).limit;
    const bool market = ItemBasicData::IsSpecialPrice(price);
    // With no limit set and no market price, the stripe keeps the base colour.
    if (limit == 0.0 && !market)
        return base;
    // On side 0, a market price or a price at or below the limit gets the sell colour: with limit
    // 100, 99.5 is coloured and 100.5 keeps the base. Other sides colour prices at or above it
    // with the buy colour.
    if (Side() == 0)
        return market || price <= limit ? Colour(style, StyleOrdersSheet::ParamChartSummIndexSellColor, kNoStyleMarkColour)
                                         : base;
    return market || price >= limit ? Colour(style, StyleOrdersSheet::ParamChartSummIndexBuyColor, kNoStyleMarkColour) : base;
}

int TableHandlerCommon::OnKeyDownEx(int key, Qt::KeyboardModifiers)
{
    // OnKeyDown answers 0 for a key it leaves alone, and on side 0 table row 0 is the free space
    // above the farthest asks: shown, it would scroll the supply away from the price line.
    const bool arrow = key == kVkLeft || key == kVkUp || key == kVkRight || key == kVkDown;
    // -1 reports a key not taken. Only arrows, with a visible cursor set on a cell, go on to
    // OnKeyDown.
    if (!arrow || !Settings().cursorVisible || !m_table || !m_dataSet || m_cursorRow < 0 || m_cursorColumn < 0)
        return -1;
    return OnKeyDown(key);
}

int TableHandlerCommon::OnKeyDown(int key)
{
    if (!Settings().cursorVisible || !m_table || !m_dataSet)
        return 0;
    const int rows = m_dataSet->GetRowCount(Mode());
    switch (key)
    {
    case kVkLeft:
        // Column moves stay within 0..column count-1 and row moves within 0..rows-1. A move at an
        // edge leaves the cursor where it is but still redraws.
        if (m_cursorColumn > 0)
            --m_cursorColumn;
        break;
    case kVkRight:
        if (m_cursorColumn < m_table->GetColumnCount() - 1)
            ++m_cursorColumn;
        break;
    case kVkUp:
        if (m_cursorRow > 0)
            SetCursorCell(m_cursorColumn, m_cursorRow - 1);
        break;
    case kVkDown:
        if (m_cursorRow < rows - 1)
            SetCursorCell(m_cursorColumn, m_cursorRow + 1);
        break;
    default:
        return 0;
    }
    RequestRedraw();
    // Returns the table row: on side 0 one more than the data row, so data row 4 gives 5.
    return m_cursorRow + (Side() == 0 ? 1 : 0);
}

void TableHandlerCommon::OnRowClick(int row, const QPoint& point, Qt::KeyboardModifiers)
{
    m_active = true;
    if (row == -1)
    {
        // A click outside the rows clears the cursor but still marks the table active, without
        // telling the container.
        SetCursorCell(-1, -1);
        return;
    }
    // The container learns first which table was activated.
    m_container.OnTableActivated(*this);
    if (!m_table)
        return;
    // The table's own column count bounds the walk: the orders table has 9 columns, not 10.
    const int count = m_table->GetColumnCount();
    int column = -1;
    int sum = 0;
    // The clicked column is the first whose running width passes x. With widths 60 and 80 and x of
    // 100, it is the second (60 ≤ 100 < 140).
    for (int pos = 0; pos < count; ++pos)
    {
        const int id = m_table->GetColumnId(pos);
        sum += m_table->GetColumnWidth(id);
        if (sum > point.x())
        {
            column = id;
            break;
        }
    }
    // On side 0, while row 0 maps to data, a click on table row 0 gives data row -1 and clears the
    // cursor.
    const int dataRow = Side() == 0 && MapRowToData(0) != -1 ? row - 1 : MapRowToData(row);
    if (column < 0 || dataRow < 0)
        SetCursorCell(-1, -1);
    else
        SetCursorCell(column, dataRow);
}

void TableHandlerCommon::OnBeginDrag()
{
    // A drag needs a cursor inside the data rows.
    if (!m_dataSet || m_cursorColumn < 0 || m_cursorRow < 0 || m_cursorRow >= m_dataSet->GetRowCount(Mode()))
        return;
    const int kind = KindAt(m_cursorColumn);
    const OSAlertReporter reporter(m_dataSet);
    DDBaseDataObject object;
    // The object is described for the sheet's mode from the cursor column's kind. The drag starts
    // only if that succeeded.
    const bool described = OSSheetMode::IsOrders(Mode()) ? reporter.SetupOrdersModeArg(object, kind)
                                                         : reporter.SetupOffersModeArg(object, kind);
    if (described)
        m_container.StartDrag(object);
}

void TableHandlerCommon::SetCursorCell(int column, int row)
{
    if (row == -1)
    {
        // A row of -1 clears both coordinates and the key, whatever column is given.
        m_cursorColumn = m_cursorRow = -1;
        m_cursorRowKey.clear();
        return;
    }
    // The key lets RefindCursorRow find the same row after the data moves.
    m_cursorRowKey = m_dataSet ? m_dataSet->GetRowKey(row, Mode()) : QString();
    m_cursorColumn = column;
    m_cursorRow = row;
}

void TableHandlerCommon::RefindCursorRow()
{
    if (m_cursorRow < 0 || m_cursorRowKey.isEmpty() || !m_dataSet)
        return;
    const int index = m_dataSet->GetRowIdxForRowKey(m_cursorRowKey, Mode());
    // A key no longer present leaves the cursor where it was.
    if (index == -1)
        return;
    // Side 1 counts from the other end: with 10 rows, key index 2 gives cursor row 7.
    m_cursorRow = Side() == 1 ? m_dataSet->GetRowCount(Mode()) - 1 - index : index;
}

void TableHandlerCommon::AdjustScroll()
{
    // Only side 0 is scrolled, and only with more than one item.
    if (!m_dataSet || Side() != 0 || !m_table || m_table->GetItemCount() <= 1)
        return;
    const int total = m_table->GetAllItemsHeight();
    const int visible = m_table->GetVisibleHeight();
    // When all rows fit, the table shows from its top; otherwise the first visible row is set to
    // the last item.
    if (total <= 0 || total <= visible)
        m_table->SetFirstVisibleRow(0);
    else
        m_table->SetFirstVisibleRow(m_table->GetItemCount() - 1);
    m_table->Redraw();
}

void TableHandlerCommon::OnMouseLeaveRows()
{
    if (m_hoverRow == -1)
        return;
    const int old = m_hoverRow;
    m_hoverRow = -1;
    m_container.OnHoverEnd();
    if (old != kHoverAllRows && m_table)
        m_table->Redraw();
}

void TableHandlerCommon::OnMouseOverRow(int row, const QPoint& point)
{
    const int dataRow = Side() == 0 && MapRowToData(0) != -1 ? row - 1 : MapRowToData(row);
    // Moving within the same data row neither notifies nor redraws.
    if (dataRow == m_hoverRow)
        return;
    m_hoverRow = dataRow;
    m_container.OnHover(dataRow, point);
    if (m_table)
        m_table->Redraw();
}

void TableHandlerCommon::OnRedrawn()
{
    m_redrawRequired = false;
    // This tick is what ExpireHighlight compares update times against.
    m_lastRedrawTick = m_tickSource();
}

void TableHandlerCommon::SetActive(bool active)
{
    // Redraw asked for because the cursor frame is drawn only while active.
    m_redrawRequired = true;
    m_active = active;
}

int TableHandlerCommon::GetRowHeight(int row)
{
    if (MapRowToData(row) == -1)
    {
        // On side 0, a non-data row 0 has no height while the current value row is hidden. Other
        // non-data rows take the current value row's height.
        if (row == 0 && Side() == 0 && !Settings().rowCurrValueVisible)
            return 0;
        return CurrentValueRowHeight();
    }
    if (Side() == 0)
    {
        if (row == 0)
            return m_table ? m_table->GetDefaultRowHeight() + FillerHeight() : kMinRowHeight;
        return DataRowHeight(row - 1);
    }
    return DataRowHeight(row);
}

void TableHandlerCommon::InvalidateRowHeight()
{
    // Clears every cached height, so the next measurement resets m_measure and measures again.
    m_measureReady = false;
    m_plainHeights[0] = m_plainHeights[1] = 0;
    m_currentValueHeight = 0;
    m_fontHeights.clear();
}

bool TableHandlerCommon::RowHeightsFollowOrders() const
{
    const auto& table = Settings().GetTableSettings();
    // Heights follow individual rows only when the rows style set has entries for the mode's
    // action.
    return !table.GetRowsStyleSet().GetEntries(OrdersSheetSettings::RowStyleAction(table.GetMode())).empty();
}

int TableHandlerCommon::FillerHeight()
{
    // The best asks stand at the bottom of the supply's table, next to the price line under it:
    // rows too few to fill the table leave their free space above them, not below.
    const int rows = m_dataSet ? m_dataSet->GetRowCount(Mode()) : 0;
    // With 400 visible, a default of 20 and rows of 24 and 24, the filler is 400-20-48 = 332. The
    // loop stops once nothing is left.
    int free = m_table->GetVisibleHeight() - m_table->GetDefaultRowHeight();
    for (int dataRow = 0; dataRow < rows && free > 0; ++dataRow)
        free -= DataRowHeight(dataRow);
    return std::max(0, free);
}

int TableHandlerCommon::DataRowHeight(int dataRow)
{
    // The measuring resolver is reset lazily, once after each InvalidateRowHeight.
    if (!m_measureReady)
    {
        m_measure.Reset(m_container.GetStyleEditSource());
        m_measureReady = true;
    }
    QString rowKey;
    if (m_dataSet && RowHeightsFollowOrders())
    {
        const auto& table = Settings().GetTableSettings();
        const auto& entries = table.GetRowsStyleSet().GetEntries(OrdersSheetSettings::RowStyleAction(table.GetMode()));
        rowKey = m_dataSet->GetRowKey(dataRow, table.GetMode());
        // Rows whose key has no style entry are measured as plain rows.
        if (!entries.contains(rowKey))
            rowKey.clear();
    }
    const auto measure = [&] {
        return CellsHeight([&](int columnId) -> const StyleBase& {
            return m_measure.SetUp(dataRow, columnId, columnId, rowKey, true);
        });
    };
    if (!rowKey.isEmpty())
        return measure();
    // Rows without a style of their own differ at most by their parity.
    int& plain = m_plainHeights[dataRow & 1];
    // 0 marks a height not yet measured. Rows 0, 2 and 4 share one measurement, rows 1, 3 and 5
    // the other.
    if (plain == 0)
        plain = measure();
    return plain;
}

int TableHandlerCommon::CurrentValueRowHeight()
{
    // Measured once and kept until InvalidateRowHeight.
    if (m_currentValueHeight == 0)
    {
        if (!m_measureReady)
        {
            m_measure.Reset(m_container.GetStyleEditSource());
            m_measureReady = true;
        }
        m_currentValueHeight = CellsHeight(
            [&](int columnId) -> const StyleBase& { return m_measure.SetUpCurrentValueCell(columnId, true); });
    }
    return m_currentValueHeight;
}

int TableHandlerCommon::CellsHeight(const std::function<const StyleBase&(int columnId)>& cellStyle)
{
    int height = kMinRowHeight;
    if (!m_table)
        return height;
    // Only positions both in the table and within the mode's display count are measured.
    const int count = std::min(m_table->GetColumnCount(), OrdersSheetTableSettings::GetDisplayCount(Mode()));
    for (int pos = 0; pos < count; ++pos)
    {
        const int columnId = m_table->GetColumnId(pos);
        if (columnId >= 0 && m_table->GetColumnWidth(columnId) > 0)
            height = std::max(height, FontHeight(cellStyle(columnId)) + 2);
    }
    return height;
}

int TableHandlerCommon::FontHeight(const StyleBase& style)
{
    const GdiObject object = style.GetGdiObject(StyleTextField::ParamFont);
    const LogFont* font = object.Font();
    if (!font)
        return QFontMetrics(m_defaultFont).height();
    // A linear search over fonts already measured. A new font is measured once and appended.
    for (const auto& [measured, height] : m_fontHeights)
        if (measured == *font)
            return height;
    const int height = QFontMetrics(font->ToQFont()).height();
    m_fontHeights.emplace_back(*font, height);
    return height;
}
