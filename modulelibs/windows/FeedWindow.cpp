/*
 * Base for table windows fed by a data link. A timer pumps the feed, subclasses turn what arrives
 * into rows through Header, Row, RowGroup and RowTrend, and this class measures, paints and
 * scrolls those rows. Each row group has its own text-field style for font and colours, which
 * decides row heights, the minimum column width and the cell colours, while columns share the
 * width equally. Scrolling counts rows, not pixels, and RowsFitting, RowAt and paintEvent all walk
 * rows with the same per-group heights, so they agree on what is shown. Saving stores the asset,
 * flags and style, and passes the window's own part to SaveOwnState and LoadOwnState.
 */
#include "modulelibs/windows/FeedWindow.h"

#include "modulelibs/windows/AssetRef.h"
#include "platform/base/ColorRef.h"
#include "platform/base/FittedText.h"
#include "platform/base/GridLine.h"
#include "platform/base/ReadableTint.h"
#include "platform/modules/ConsumerBase.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/IAppMediator.h"
#include "platform/settings/Settings.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleTextField.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// A null field gives the fallback; otherwise the parameter is read as a colour value, and the
// fallback is also handed to ToQColor.
QColor Colour(const StyleBase* field, int param, const QColor& fallback)
{
    return field ? ColorRef(static_cast<quint32>(field->GetValue(param))).ToQColor(fallback) : fallback;
}

// The widget's font is used when there is no field or the style's font object holds no font.
QFont Font(const StyleBase* field, const QFont& fallback)
{
    if (!field)
        return fallback;
    const GdiObject object = field->GetGdiObject(StyleTextField::ParamFont);
    return object.Font() ? object.Font()->ToQFont() : fallback;
}

// The selected row is tinted, not repainted: its texts stay on a background of the style's
// brightness, which keeps them readable in a dark style too; the tint is as strong as the text
// on it allows, so a rise or fall colour on a light style stays readable as well.
constexpr double kSelectedTint = 0.25;

QColor SelectedFill(const QColor& background, const QColor& text, const QColor& highlight)
{
    // Each colour becomes an integer colour value; one that ColorRef cannot represent becomes a
    // default ColorRef.
    const auto value = [](const QColor& colour) { return qint32(ColorRef::FromQColor(colour).value_or(ColorRef()).Value()); };
    const qint32 tint = ReadableTint::Background(value(background), value(highlight), kSelectedTint, {value(text)});
    return ColorRef(quint32(tint)).ToQColor(background);
}

// Room between a column's edge and its text.
constexpr int kTextInset = 4;

void DrawFitted(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text)
{
    // When the fitted text comes back empty, nothing is drawn.
    const QString shown = FittedText::Fit(painter.fontMetrics(), text, rect.width());
    if (!shown.isEmpty())
        painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}
}

FeedWindow::FeedWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, int textFieldGroups,
                       QWidget* parent)
    : ModuleWndBase(parent)
    , m_consumer(consumer)
    , m_style(style, textFieldGroups)
    , m_scroll(new QScrollBar(Qt::Vertical, this))
    , m_dragStarter(DDBaseDataObjectMime::RunDrag)
{
    // A closed window is gone: its module forgets it and a saved desktop no longer holds it.
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills every pixel outside the scroll bar, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    resize(420, 300);
    // Scrolling only repaints; qOverload picks the no-argument update slot.
    connect(m_scroll, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_timer, &QTimer::timeout, this, &FeedWindow::Pump);
    // The feed is pumped every kRepaintMs, so incoming data is absorbed in batches on the widget's
    // own thread.
    m_timer.start(kRepaintMs);
}

FeedWindow::~FeedWindow() = default;

IGenericModule* FeedWindow::GetModule() const
{
    return &m_consumer;
}

CmdTarget* FeedWindow::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // Without an application mediator there is no command target.
    return mediator ? mediator->GetConsumerById(&m_consumer) : nullptr;
}

void FeedWindow::ShowCaption(const QString& caption)
{
    setWindowTitle(caption);
    SetRibbonCaptionString(caption);
}

bool FeedWindow::SetAsset(const Asset& asset)
{
    // Rows of a different instrument are dropped before subscribing; setting the same asset again
    // keeps them.
    if (!(asset == m_asset))
        ForgetInstrumentData();
    m_asset = asset;
    const bool subscribed = Subscribe(asset);
    ShowCaption(Caption());
    // A new window opens wide enough for its texts; one already shown keeps the size it has.
    if (!isVisible())
        resize(std::max(width(), ContentWidth()), height());
    update();
    return subscribed;
}

int FeedWindow::ContentWidth() const
{
    // The columns share the width equally, so the widest text decides every column's width.
    // Each text is measured in the font it is painted in.
    const QStringList header = Header();
    int widest = 0;
    for (const QString& text : header)
        widest = std::max(widest, QFontMetrics(HeaderFont()).horizontalAdvance(text));
    // Each group's font metrics are built on first use and reused for every later row of that
    // group.
    std::vector<std::optional<QFontMetrics>> groups;
    const auto metrics = [&](int group) -> const QFontMetrics& {
        if (group >= static_cast<int>(groups.size()))
            groups.resize(group + 1);
        if (!groups[group])
            groups[group].emplace(RowFont(group));
        return *groups[group];
    };
    const bool byColumns = ColoursColumns();
    for (int row = 0; row < RowCount(); ++row)
    {
        const QStringList cells = Row(row);
        for (int column = 0; column < cells.size(); ++column)
            widest = std::max(widest, metrics(byColumns ? column % 2 : RowGroup(row)).horizontalAdvance(cells[column]));
    }
    const int columns = std::max<int>(1, static_cast<int>(header.size()));
    // With four header texts and the widest text 60 px, the width is 4 × (60 + kCellPadding) plus
    // the scroll bar's hinted width, which is counted even when the bar is hidden.
    return columns * (widest + kCellPadding) + m_scroll->sizeHint().width();
}

bool FeedWindow::FollowInstrument(const Asset& asset)
{
    // Already on the asset, this reports true without resubscribing; otherwise it switches through
    // SetAsset.
    return asset == GetAsset() || SetAsset(asset);
}

void FeedWindow::HideScroll(bool hidden)
{
    m_scrollHidden = hidden;
    UpdateScrollRange();
}

QString FeedWindow::Caption() const
{
    const QString kind = KindName();
    // An empty KindName leaves the bare short name.
    return kind.isEmpty() ? m_asset.GetShortName() : QStringLiteral("%1 %2").arg(kind, m_asset.GetShortName());
}

bool FeedWindow::TakeFeed()
{
    FeedLink::Batch batch = m_link.Take();
    // An empty batch (no state, no book, no transactions) reports false, so Pump skips the
    // relayout and repaint.
    if (!batch.state && !batch.book && batch.transactions.empty())
        return false;
    Absorb(std::move(batch));
    return true;
}

void FeedWindow::Pump()
{
    // Runs before the feed check, so a font change in the style raises the minimum width even when
    // no data arrives.
    KeepColumnsReadable();
    if (!TakeFeed())
        return;
    UpdateScrollRange();
    update();
}

void FeedWindow::SaveState(Settings& node) const
{
    AssetRef::Save(GetAsset(), node["Asset"]);
    node["ColumnsLocked"] = m_columnsLocked;
    node["ScrollHidden"] = m_scrollHidden;
    m_style.Save(node["Style"]);
    SaveOwnState(node["Window"]);
}

bool FeedWindow::LoadState(const Settings& node, const std::function<std::shared_ptr<StyleBase>(int)>& resolveStyle)
{
    const std::optional<Asset> asset = AssetRef::Resolve(node["Asset"]);
    // Without a resolvable asset nothing is loaded, and the caller learns of the failure.
    if (!asset)
        return false;
    m_columnsLocked = node["ColumnsLocked"].ToBool();
    const Settings& style = node["Style"];
    // The style id is resolved by the caller; without a resolver the style loads with a null
    // style.
    m_style.Load(style, resolveStyle ? resolveStyle(style["StyleId"].ToInt()) : nullptr);
    // Own state loads before SetAsset, so the Subscribe that SetAsset runs sees it, for example
    // the monitor's chosen instruments.
    LoadOwnState(node["Window"]);
    HideScroll(node["ScrollHidden"].ToBool());
    SetAsset(*asset);
    return true;
}

int FeedWindow::RowHeight() const
{
    // The odd rows' font decides the rows' height, as the most rows show it, and the header's
    // font fits in it; a thick grid line gets room of its own.
    return std::max(QFontMetrics(HeaderFont()).height(), QFontMetrics(RowFont(0)).height()) + 4 + GridRoom(false);
}

std::vector<int> FeedWindow::GroupRowHeights() const
{
    // A group whose texts would not show whole in the odd rows' height gets rows as high as its
    // font, with the odd rows' margin; the others keep the odd rows' height.
    const int least = RowHeight();
    const int grid = GridRoom(false);
    std::vector<int> heights;
    for (int group = 0; group < RowGroupCount(); ++group)
    {
        const int text = QFontMetrics(RowFont(group)).height();
        // With the least height 21 and a grid room of 1, a 20 px font keeps 21 because 20 + 1 ≤
        // 21, while a 24 px font gets 24 + 4 + 1 = 29.
        heights.push_back(text + grid <= least ? least : text + 4 + grid);
    }
    return heights;
}

int FeedWindow::RowHeight(int index, const std::vector<int>& groupHeights) const
{
    const auto of = [&](int group) {
        // A group outside the computed list gets the base row height.
        return group >= 0 && group < static_cast<int>(groupHeights.size()) ? groupHeights[group] : RowHeight();
    };
    // In the columns mode a row shows both groups, so it takes the taller of the two.
    return ColoursColumns() ? std::max(of(0), of(1)) : of(RowGroup(index));
}

int FeedWindow::RowsFitting(int from, int step) const
{
    const std::vector<int> groupHeights = GroupRowHeights();
    // The header row's height is taken off first.
    int room = height() - RowHeight();
    int rows = 0;
    // A step of -1 counts upward from the given row; counting stops at the first row that would
    // not fit whole.
    for (int index = from; index >= 0 && index < RowCount(); index += step)
    {
        room -= RowHeight(index, groupHeights);
        if (room < 0)
            break;
        ++rows;
    }
    return rows;
}

int FeedWindow::VisibleRowCount() const
{
    return RowsFitting(FirstVisibleRow(), 1);
}

int FeedWindow::RowAt(int y) const
{
    const std::vector<int> groupHeights = GroupRowHeights();
    int bottom = RowHeight();
    // Points in the header give -1.
    if (y < bottom)
        return -1;
    // Uses the same heights and start row as paintEvent; a point below the last row gives -1.
    for (int index = FirstVisibleRow(); index < RowCount() && bottom < height(); ++index)
    {
        bottom += RowHeight(index, groupHeights);
        if (y < bottom)
            return index;
    }
    return -1;
}

int FeedWindow::FirstVisibleRow() const
{
    // A hidden scroll bar means the list shows from the top, whatever value the bar still holds.
    return m_scroll->isVisible() ? m_scroll->value() : 0;
}

void FeedWindow::UpdateScrollRange()
{
    // Scrolled to the end, the last rows show whole.
    const int hiddenRows = std::max(0, RowCount() - RowsFitting(RowCount() - 1, -1));
    m_scroll->setRange(0, hiddenRows);
    // The page step stays at least 1 even when no row fits.
    m_scroll->setPageStep(std::max(1, VisibleRowCount()));
    // The bar hides when the user hid it or when there is nothing to scroll.
    m_scroll->setVisible(!m_scrollHidden && hiddenRows > 0);
}

void FeedWindow::resizeEvent(QResizeEvent*)
{
    const int width = m_scroll->sizeHint().width();
    // The bar is pinned to the right edge at its hinted width and the full height, over the header
    // too.
    m_scroll->setGeometry(this->width() - width, 0, width, height());
    UpdateScrollRange();
}

void FeedWindow::ShowEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    // Only a style the holder accepts for preview is remembered; otherwise nothing changes.
    if (!m_style.ShowEditedStyle(style))
        return;
    m_editedStyle = style;
    update();
}

void FeedWindow::RedrawAfterLayoutMayChanged()
{
    // The edited style, if one is being edited, is shown again before the repaint.
    if (m_editedStyle)
        m_style.ShowEditedStyle(m_editedStyle);
    update();
}

void FeedWindow::DiscardEditedStyle()
{
    m_editedStyle.reset();
    m_style.CancelPreviewStyle();
    update();
}

void FeedWindow::LeaveEditStyleMode()
{
    // Outside the style edit mode there is nothing to keep.
    if (!m_editedStyle)
        return;
    m_style.ShowEditedStyle(m_editedStyle);
    m_style.KeepEditedStyle();
    m_editedStyle.reset();
    update();
}

void FeedWindow::OnStyleSaved(const std::shared_ptr<StyleBase>& style)
{
    // Repaints only when the holder reports that it follows the saved style.
    if (m_style.FollowSavedStyle(style))
        update();
}

void FeedWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int rowHeight = RowHeight();
    // The scroll bar is a child over the widget's right edge, so the painted area stops short of
    // it while it is visible.
    const int scrollWidth = m_scroll->isVisible() ? m_scroll->width() : 0;
    const QRect area(0, 0, width() - scrollWidth, height());
    const StyleBase* odd = m_style.TextField(0);
    // The odd rows' background also fills the space below the last row.
    painter.fillRect(area, Colour(odd, StyleTextField::ParamBkColor, palette().base().color()));

    const QStringList header = Header();
    const int columns = std::max<int>(1, static_cast<int>(header.size()));
    const int columnWidth = ColumnWidth();
    painter.setFont(HeaderFont());
    painter.setPen(palette().windowText().color());
    // The header's background comes from the palette, not from the style.
    painter.fillRect(QRect(0, 0, area.width(), rowHeight), palette().button());
    // Right-aligned as the numbers under them, ending in an ellipsis when the column is narrower.
    for (int column = 0; column < header.size(); ++column)
        DrawFitted(painter, TextRect(column, QRect(0, 0, area.width(), rowHeight), columnWidth), Qt::AlignRight,
                   header[column]);

    // The look of each row group, taken from the style once a repaint.
    struct Look
    {
        const StyleBase* field = nullptr;
        QFont font;
        bool known = false;
    };
    std::vector<Look> looks;
    // Resizing adds entries with known false, so each group's field and font are read once per
    // repaint.
    const auto look = [&](int group) -> const Look& {
        if (group >= static_cast<int>(looks.size()))
            looks.resize(group + 1);
        Look& entry = looks[group];
        if (!entry.known)
            entry = {m_style.TextField(group), Font(m_style.TextField(group), font()), true};
        return entry;
    };
    const std::vector<int> groupHeights = GroupRowHeights();
    const int selected = SelectedRow();
    const bool byColumns = ColoursColumns();
    int top = rowHeight;
    // Stops at the bottom of the area; top advances by each row's own height.
    for (int index = FirstVisibleRow(); index < RowCount() && top < area.height(); ++index)
    {
        const QRect rowRect(0, top, area.width(), RowHeight(index, groupHeights));
        // bottom() + 1 equals top + height, so the rows touch without overlap.
        top = rowRect.bottom() + 1;
        // The trend is 0 unless changes are coloured, which picks the plain background and text
        // parameters.
        const int trend = PaintedTrend(index);
        const int background = trend > 0   ? StyleTextField::ParamBkColorRise
                               : trend < 0 ? StyleTextField::ParamBkColorFall
                                           : StyleTextField::ParamBkColor;
        const int text = trend > 0   ? StyleTextField::ParamFontColorRise
                         : trend < 0 ? StyleTextField::ParamFontColorFall
                                     : StyleTextField::ParamFontColor;
        const QStringList cells = Row(index);
        // In columns mode each cell has its column's look; otherwise the row has one look.
        const int cellCount = byColumns ? columns : 1;
        for (int cell = 0; cell < cellCount; ++cell)
        {
            const StyleBase* field = look(byColumns ? cell % 2 : RowGroup(index)).field;
            const QRect cellRect = byColumns ? QRect(cell * columnWidth, rowRect.top(), columnWidth, rowRect.height()) : rowRect;
            const QColor fill = Colour(field, background, palette().base().color());
            // The selected row is tinted from the cell's own fill and text colour, so each column
            // keeps its look in the columns mode.
            painter.fillRect(cellRect, index == selected ? SelectedFill(fill, Colour(field, text, palette().text().color()),
                                                                        palette().highlight().color())
                                                         : fill);
        }
        // The grid goes over the backgrounds and under the texts.
        PaintGrid(painter, rowRect, columnWidth, columns);
        // Cells beyond the header's column count are not drawn.
        for (int column = 0; column < cells.size() && column < columns; ++column)
        {
            const Look& cellLook = look(byColumns ? column % 2 : RowGroup(index));
            painter.setFont(cellLook.font);
            painter.setPen(Colour(cellLook.field, text, palette().text().color()));
            DrawFitted(painter, TextRect(column, rowRect, columnWidth), CellAlignment(column), cells[column]);
        }
    }
}

int FeedWindow::ColumnWidth() const
{
    const int scrollWidth = m_scroll->isVisible() ? m_scroll->width() : 0;
    // Integer division: 423 px with no scroll bar and four columns gives 105 px each, leaving 3 px
    // at the right with only the background.
    return (width() - scrollWidth) / std::max<int>(1, static_cast<int>(Header().size()));
}

void FeedWindow::KeepColumnsReadable()
{
    // Each column keeps room for a wide letter and "…" in the widest of the header's and the
    // rows' fonts; narrower, a cell would show nothing at all. The fonts follow the style, so
    // this runs with every pump.
    const int columns = std::max<int>(1, static_cast<int>(Header().size()));
    const QString least = QStringLiteral("W\u2026");
    int text = QFontMetrics(HeaderFont()).horizontalAdvance(least);
    for (int group = 0; group < RowGroupCount(); ++group)
        text = std::max(text, QFontMetrics(RowFont(group)).horizontalAdvance(least));
    // A 14 px wide "W…" gives a column of 14 + 2 × kTextInset.
    const int column = text + 2 * kTextInset;
    // The scroll bar's width is reserved even while the bar is hidden.
    setMinimumWidth(columns * column + m_scroll->sizeHint().width());
}

QRect FeedWindow::TextRect(int column, const QRect& row, int columnWidth) const
{
    // The text is inset on both sides and leaves room for the vertical grid line on the right and
    // the horizontal one at the bottom.
    return QRect(column * columnWidth + kTextInset, row.top(), columnWidth - 2 * kTextInset - GridRoom(true),
                 row.height() - GridRoom(false));
}

QFont FeedWindow::HeaderFont() const
{
    const GdiObject plain = StyleTextField::DefaultFont();
    // The header uses a bold form of the default text-field font, not the window style's font.
    QFont bold = plain.Font() ? plain.Font()->ToQFont() : font();
    bold.setBold(true);
    return bold;
}

QFont FeedWindow::RowFont(int group) const
{
    return Font(m_style.TextField(group), font());
}

int FeedWindow::PaintedTrend(int index) const
{
    return ColoursChanges() ? RowTrend(index) : 0;
}

Qt::Alignment FeedWindow::CellAlignment(int column)
{
    // The first column is left-aligned; all others are right-aligned.
    return column == 0 ? Qt::AlignLeft : Qt::AlignRight;
}

QString FeedWindow::ShownText(int row, int column) const
{
    // Any negative row means the header; a row past the end gives an empty text.
    if (row >= RowCount())
        return {};
    const QStringList texts = row < 0 ? Header() : Row(row);
    if (column < 0 || column >= texts.size())
        return {};
    const QFont font = row < 0 ? HeaderFont() : RowFont(ColoursColumns() ? column % 2 : RowGroup(row));
    // Fitted to the same text width that paintEvent uses, so it returns the text as shown,
    // ellipsis included.
    return FittedText::Fit(QFontMetrics(font), texts[column], TextRect(column, rect(), ColumnWidth()).width());
}

int FeedWindow::GridRoom(bool vertical) const
{
    const std::optional<GridParams> grid = Grid();
    if (!grid)
        return 0;
    const StyleBase& style = m_style.Current();
    const GdiObject object = style.GetGdiObject(grid->pen);
    const std::optional<QPen> pen = object.Pen() ? object.Pen()->ToQPen() : std::nullopt;
    // A grid turned off takes no room; otherwise GridLine::Room decides from the pen, even when
    // there is none.
    return style.GetValue(vertical ? grid->vertical : grid->horizontal) == 0 ? 0 : GridLine::Room(pen);
}

void FeedWindow::PaintGrid(QPainter& painter, const QRect& rowRect, int columnWidth, int columns) const
{
    const std::optional<GridParams> grid = Grid();
    if (!grid)
        return;
    const StyleBase& style = m_style.Current();
    const GdiObject object = style.GetGdiObject(grid->pen);
    const std::optional<QPen> pen = object.Pen() ? object.Pen()->ToQPen() : std::nullopt;
    // A null pen draws no line.
    if (!pen)
        return;
    // Drawn over the row's backgrounds and under its texts, each line inside the row: the next
    // row leaves it whole and it covers no text.
    const int thickness = GridLine::Thickness(*pen);
    if (style.GetValue(grid->horizontal) != 0)
        GridLine::Draw(painter, *pen, GridLine::Bottom(rowRect, thickness));
    if (style.GetValue(grid->vertical) != 0)
    {
        // No line is drawn after the last column, which ends at the window's edge.
        for (int column = 0; column + 1 < columns; ++column)
            GridLine::Draw(painter, *pen,
                           GridLine::Right(QRect(column * columnWidth, rowRect.top(), columnWidth, rowRect.height()), thickness));
    }
}

void FeedWindow::mousePressEvent(QMouseEvent* event)
{
    // The activation callback runs before the window forces its own activation.
    if (m_onActivated)
        m_onActivated(this);
    ForceActivate();
    // Only a left press records where a drag may start.
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->position().toPoint();
    const int row = RowAt(static_cast<int>(event->position().y()));
    // Clicks on the header or below the last row select nothing.
    if (row >= 0)
        OnRowClicked(row);
    update();
}

void FeedWindow::wheelEvent(QWheelEvent* event)
{
    // A standard wheel notch of 120 moves 3 rows, upward when the wheel turns forward; QScrollBar
    // clamps the value to its range.
    m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 40);
}
