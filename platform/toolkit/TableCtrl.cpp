/*
 * A scrollable grid whose rows are drawn and handled by an ITableHandler. The control keeps each
 * row's item data and height, each column's width, minimum and visibility, and a header view. The
 * handler paints each row, sizes rows and columns, and answers clicks, keys, hover and drags. Row
 * tops are kept as running sums in m_rowTops, one entry longer than the rows, so hit testing is a
 * binary search and the last entry is the total height. BeginFill and EndFill put off height work
 * for batches of AddItem calls until the outermost EndFill.
 */
#include "platform/toolkit/TableCtrl.h"

#include "platform/toolkit/ITableContextMenuHandler.h"
#include "platform/toolkit/ITableHandler.h"
#include "platform/toolkit/TableCtrlAccessible.h"
#include "platform/toolkit/TableHeaderModel.h"
#include "platform/toolkit/TableHeaderView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace
{
// The handlers speak in the virtual-key codes of the grids they were written for.
int VirtualKeyOf(int qtKey)
{
    // Keys with no mapping give 0, which keyPressEvent leaves to the scroll area.
    switch (qtKey)
    {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default:
        break;
    }
    // Letters and digits share their codes.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    // F1 to F12 map to 112 to 123: F5 is Key_F1 + 4, which gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

int WholeWidth(double width)
{
    // Widths are stored as doubles and rounded to the nearest pixel wherever they meet the header
    // or a pixel sum, so 12.5 becomes 13.
    return static_cast<int>(std::lround(width));
}
}

TableCtrl::TableCtrl(QWidget* parent) : QAbstractScrollArea(parent)
{
    TableCtrlAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // paintEvent covers every exposed pixel itself, rows through the handler and the rest with the
    // base colour, so the viewport needs no clearing first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);

    m_headerModel = new TableHeaderModel(this);
    m_header = new TableHeaderView(*this);
    m_header->setModel(m_headerModel);
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(false);
    m_header->setMinimumSectionSize(0);
    m_header->setDefaultAlignment(Qt::AlignCenter);
    connect(m_header, &QHeaderView::sectionResized, this, &TableCtrl::OnSectionResized);
    connect(m_header, &QHeaderView::sectionMoved, this, &TableCtrl::OnSectionMoved);
    connect(m_header, &QHeaderView::sectionClicked, this, &TableCtrl::HeaderItemClicked);
    connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, &TableCtrl::OnSectionHandleDoubleClicked);
    // This tracks whether the view sits at the bottom; UpdateScrollRanges uses it to keep the view
    // there as rows are added.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_atBottom = value >= verticalScrollBar()->maximum(); });

    // The default drag start is a copy drag that owns the MIME data, run from the source widget
    // until it ends.
    m_dragStarter = [](QWidget& source, std::unique_ptr<QMimeData> payload) {
        auto* drag = new QDrag(&source);
        drag->setMimeData(payload.release());
        drag->exec(Qt::CopyAction);
    };
    ApplyScrollBarPolicy();
    LayoutBody();
}

TableCtrl::~TableCtrl() = default;

void TableCtrl::SetTableHandler(ITableHandler* handler)
{
    m_handler = handler;
    // Hover is reset and every height recomputed, since the new handler decides row heights.
    m_hoverRow = -1;
    UpdateAllHeights();
}

void TableCtrl::InsertHeaderItem(int column, const QString& caption, double width)
{
    // Out-of-range positions are clamped, so -1 inserts first and any position past the end
    // appends.
    column = std::clamp(column, 0, GetColumnCount());
    Column entry;
    // A negative width inserts a hidden column that keeps its absolute width; a width of 0 inserts
    // a hidden column of zero width.
    entry.width = std::abs(width);
    entry.visible = width > 0;
    m_columns.insert(m_columns.begin() + column, entry);
    {
        // Signals are blocked and m_applyingHeader is set, so the header's reaction to the new
        // section does not reach OnSectionResized and overwrite the stored width.
        const QSignalBlocker blocker(m_header);
        m_applyingHeader = true;
        m_headerModel->InsertCaption(column, caption);
        m_applyingHeader = false;
    }
    ApplyColumnToHeader(column);
    ApplyResizeMode();
    ColumnsChanged();
}

void TableCtrl::DeleteHeaderItem(int column)
{
    if (!IsColumn(column))
        return;
    m_columns.erase(m_columns.begin() + column);
    m_headerModel->RemoveCaption(column);
    ColumnsChanged();
}

void TableCtrl::DeleteAllHeaderItems()
{
    m_columns.clear();
    m_headerModel->Clear();
    ColumnsChanged();
}

QString TableCtrl::GetHeaderItemCaption(int column) const
{
    return m_headerModel->Caption(column);
}

void TableCtrl::SetHeaderItemCaption(int column, const QString& caption)
{
    if (IsColumn(column))
        m_headerModel->SetCaption(column, caption);
}

bool TableCtrl::SetHeaderItemWidth(int column, double width)
{
    if (!IsColumn(column))
        return false;
    UpdateColumnWidths(column, width);
    return true;
}

void TableCtrl::UpdateColumnWidths(int column, double width)
{
    if (!IsColumn(column))
        return;
    // The width's sign is dropped and it is raised to the column's minimum; visibility is left as
    // it is.
    m_columns[column].width = std::max<double>(std::abs(width), m_columns[column].minWidth);
    ApplyColumnToHeader(column);
    ColumnsChanged();
}

double TableCtrl::GetColumnRealWidth(int column) const
{
    return IsColumn(column) ? m_columns[column].width : 0.0;
}

void TableCtrl::SetColumnMinWidth(int column, int width)
{
    if (!IsColumn(column))
        return;
    // Negative minimums become 0, and a column now narrower than its minimum is widened to it.
    m_columns[column].minWidth = std::max(0, width);
    if (m_columns[column].width < width)
        UpdateColumnWidths(column, width);
}

int TableCtrl::GetColumnMinWidth(int column) const
{
    return IsColumn(column) ? m_columns[column].minWidth : 0;
}

void TableCtrl::ShowColumn(int column, bool show)
{
    if (!IsColumn(column) || m_columns[column].visible == show)
        return;
    m_columns[column].visible = show;
    ApplyColumnToHeader(column);
    ColumnsChanged();
}

bool TableCtrl::IsColumnVisible(int column) const
{
    return IsColumn(column) && m_columns[column].visible;
}

// Puts every column back at its logical position, moving sections one by one from the left.
void TableCtrl::UpdateOrderArray()
{
    const QSignalBlocker blocker(m_header);
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        const int visual = m_header->visualIndex(column);
        if (visual != column)
            m_header->moveSection(visual, column);
    }
    ColumnsChanged();
}

void TableCtrl::MoveColumn(int fromDisplayPos, int toDisplayPos)
{
    // Both arguments are header visual positions, checked against the column count.
    if (!IsColumn(fromDisplayPos) || !IsColumn(toDisplayPos) || fromDisplayPos == toDisplayPos)
        return;
    const QSignalBlocker blocker(m_header);
    m_header->moveSection(fromDisplayPos, toDisplayPos);
    ColumnsChanged();
}

void TableCtrl::LockColumns(bool locked)
{
    m_columnsLocked = locked;
    ApplyResizeMode();
}

// With columns locked, the minimum is the sum of the visible columns' rounded widths; otherwise it
// is the sum of their minimums.
int TableCtrl::GetMinWidthVisibleColumns() const
{
    int width = 0;
    for (const Column& column : m_columns)
    {
        if (column.visible)
            width += m_columnsLocked ? WholeWidth(column.width) : column.minWidth;
    }
    return width;
}

void TableCtrl::UpdateMinWidth()
{
    // Room for the scroll bar is reserved only while it is allowed to show.
    const int scrollBar = m_scrollbarShown ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    setMinimumWidth(GetMinWidthVisibleColumns() + scrollBar + 2 * frameWidth());
}

int TableCtrl::GetTotalColumnsWidth() const
{
    int width = 0;
    for (const Column& column : m_columns)
    {
        if (column.visible)
            width += WholeWidth(column.width);
    }
    return width;
}

void TableCtrl::EnableMouseMovingColumns(bool enable)
{
    m_header->setSectionsMovable(enable);
}

void TableCtrl::ShowHeader(bool show)
{
    m_headerShown = show;
    m_header->setVisible(show);
    LayoutBody();
}

int TableCtrl::GetHeaderHeight() const
{
    return m_headerShown ? m_header->sizeHint().height() : 0;
}

void TableCtrl::BeginFill()
{
    ++m_fillDepth;
}

void TableCtrl::EndFill()
{
    // EndFill calls without a matching BeginFill are ignored, and only the outermost one
    // recomputes heights.
    if (m_fillDepth == 0 || --m_fillDepth > 0)
        return;
    UpdateAllHeights();
}

void TableCtrl::DeleteAllItems()
{
    m_rows.clear();
    m_hoverRow = -1;
    RebuildRowTops();
}

int TableCtrl::GetRowTop(int row) const
{
    if (row < 0 || row >= GetItemCount())
        return -1;
    return m_rowTops[row];
}

int TableCtrl::GetItemHeight(int row) const
{
    return row >= 0 && row < GetItemCount() ? m_rows[row].height : 0;
}

int TableCtrl::RowAt(const QPoint& bodyPoint) const
{
    const int y = bodyPoint.y() + verticalScrollBar()->value();
    // Points above the first row, or at or below the last row's bottom, hit no row.
    if (y < 0 || y >= m_rowTops.back())
        return -1;
    // The last row whose top is at or above y; rows of height 0 are skipped over.
    const auto it = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), y);
    // With rows 20, 0 and 30 high, m_rowTops is {0, 20, 20, 50}; y = 25 gives upper_bound index 3,
    // which is row 2.
    return static_cast<int>(it - m_rowTops.begin()) - 1;
}

void TableCtrl::EnsureRowVisible(int row)
{
    if (row < 0 || row >= GetItemCount())
        return;
    QScrollBar* bar = verticalScrollBar();
    const int top = m_rowTops[row];
    // m_rowTops has one more entry than there are rows, so row + 1 is valid even for the last row.
    const int bottom = m_rowTops[row + 1];
    // Scrolls no more than needed: a row above the view moves to its top, and a row below it moves
    // so its bottom meets the view's bottom.
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + GetVisibleHeight())
        bar->setValue(bottom - GetVisibleHeight());
}

void TableCtrl::UpdateAllHeights()
{
    // During a fill, heights wait for EndFill.
    if (m_fillDepth > 0)
        return;
    for (int row = 0; row < GetItemCount(); ++row)
        m_rows[row].height = RowHeightOf(row);
    RebuildRowTops();
}

void TableCtrl::KeepVScrollToBottomSide(bool keep)
{
    m_keepBottom = keep;
    // Either setting counts the view as at the bottom, so turning keep on moves the view there at
    // once.
    m_atBottom = true;
    UpdateScrollRanges();
}

void TableCtrl::SetVScrollAlwaysVisible(bool always)
{
    m_vScrollAlways = always;
    ApplyScrollBarPolicy();
}

void TableCtrl::ShowScrollbar(bool show)
{
    m_scrollbarShown = show;
    ApplyScrollBarPolicy();
}

void TableCtrl::ResetTrackingState()
{
    m_hoverRow = -1;
    m_pressed = false;
    m_dragging = false;
}

void TableCtrl::FirstShow()
{
    m_firstShown = true;
    if (m_handler)
        m_handler->OnFirstShow();
}

void TableCtrl::StartDrag(std::unique_ptr<QMimeData> payload)
{
    if (payload && m_dragStarter)
        m_dragStarter(*viewport(), std::move(payload));
}

// Hidden columns give 0 here, while GetColumnRealWidth still returns their stored width.
int TableCtrl::GetColumnWidth(int columnId) const
{
    if (!IsColumn(columnId) || !m_columns[columnId].visible)
        return 0;
    return WholeWidth(m_columns[columnId].width);
}

int TableCtrl::GetColumnId(int displayPos) const
{
    // Maps a display position to its column index through the header.
    return IsColumn(displayPos) ? m_header->logicalIndex(displayPos) : -1;
}

quintptr TableCtrl::GetItemData(int row) const
{
    return row >= 0 && row < GetItemCount() ? m_rows[row].data : 0;
}

int TableCtrl::AddItem(quintptr itemData)
{
    // A new row has height 0 until it is measured. During a fill the row tops are not extended, so
    // RowAt and painting see new rows only after EndFill.
    m_rows.push_back(Row{itemData, 0});
    const int row = GetItemCount() - 1;
    if (m_fillDepth > 0)
        return row;
    m_rows[row].height = RowHeightOf(row);
    // Outside a fill, one total is appended to the running sums instead of rebuilding them all.
    m_rowTops.push_back(m_rowTops.back() + m_rows[row].height);
    UpdateScrollRanges();
    viewport()->update();
    return row;
}

int TableCtrl::GetFirstVisibleRow() const
{
    // When no row lies at the top of the view, as in an empty table, the result is 0.
    return std::max(0, RowAt(QPoint(0, 0)));
}

void TableCtrl::SetFirstVisibleRow(int row)
{
    if (row >= 0 && row < GetItemCount())
        verticalScrollBar()->setValue(m_rowTops[row]);
}

int TableCtrl::GetAllItemsHeight() const
{
    return m_rowTops.back();
}

int TableCtrl::GetVisibleHeight() const
{
    return viewport()->height();
}

void TableCtrl::Redraw()
{
    if (m_handler)
        m_handler->OnRedrawn();
    viewport()->update();
}

QWidget* TableCtrl::GetBodyWidget() const
{
    return viewport();
}

void TableCtrl::LayoutBody()
{
    const int headerHeight = GetHeaderHeight();
    // The header sits in the top viewport margin, straight above the body and as wide as it.
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect body = viewport()->geometry();
    m_header->setGeometry(body.left(), body.top() - headerHeight, body.width(), headerHeight);
    UpdateScrollRanges();
}

void TableCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int scrollY = verticalScrollBar()->value();
    // Rows paint their whole width; only the body below them is filled here.
    const int rowsBottom = m_handler ? GetAllItemsHeight() - scrollY : 0;
    // Without a handler rowsBottom is 0, so the whole exposed area is filled; otherwise only the
    // part below the last row is filled.
    if (rowsBottom <= area.bottom())
        painter.fillRect(area.intersected(QRect(area.left(), rowsBottom, area.width(), area.bottom() - rowsBottom + 1)),
                         palette().base());
    if (!m_handler || m_rows.empty())
        return;
    const int scrollX = horizontalScrollBar()->value();
    // Each row spans at least the visible width, so rows fill the view even when the columns are
    // narrower; rows are shifted left by the horizontal scroll.
    const int rowWidth = std::max(viewport()->width() + scrollX, GetTotalColumnsWidth());
    // Painting starts at the row under the top of the exposed area and stops at the first row
    // whose top is below it.
    int row = std::max(0, RowAt(QPoint(0, area.top())));
    for (; row < GetItemCount(); ++row)
    {
        const int top = m_rowTops[row] - scrollY;
        if (top > area.bottom())
            break;
        // Zero-height rows take no space and are skipped.
        if (m_rows[row].height <= 0)
            continue;
        // Save and restore around each row keep the handler's changes to the painter from reaching
        // the next row.
        painter.save();
        m_handler->DrawCell(painter, row, QRect(-scrollX, top, rowWidth, m_rows[row].height));
        painter.restore();
    }
    m_handler->OnAfterPaint(painter, area);
}

void TableCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    LayoutBody();
    if (m_handler)
        m_handler->OnViewChanged();
}

void TableCtrl::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // OnFirstShow runs once, on the first show event.
    if (!m_firstShown)
        FirstShow();
}

void TableCtrl::scrollContentsBy(int dx, int dy)
{
    // Rows are drawn from the scroll values, so scrolling repaints the viewport instead of moving
    // its pixels; only the header needs the new horizontal offset.
    m_header->setOffset(horizontalScrollBar()->value());
    viewport()->update();
}

void TableCtrl::keyPressEvent(QKeyEvent* event)
{
    const int key = VirtualKeyOf(event->key());
    if (!m_handler || key == 0)
    {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The handler returns the row it moved to; that row is scrolled into view and reported for
    // accessibility.
    const int row = m_handler->OnKeyDownEx(key, event->modifiers());
    EnsureRowVisible(row);
    viewport()->update();
    TableCtrlAccessible::NotifyCurrentRow(*this, row);
    event->accept();
}

void TableCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_handler)
        return;
    // Any button press takes focus, but only left presses reach the handler.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int row = RowAt(point);
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = point;
    // The handler gets the row, which is -1 off the rows, and the point in content coordinates.
    m_handler->OnRowClick(row, ToRowPoint(point), event->modifiers());
    viewport()->update();
    TableCtrlAccessible::NotifyCurrentRow(*this, m_handler->GetActiveRow());
}

void TableCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_handler)
        return;
    const QPoint point = event->position().toPoint();
    m_handler->OnSetCursor(*viewport());
    // A drag begins once, when a left-button press has moved at least the platform's drag
    // distance; hover is not updated on that move.
    if (m_pressed && !m_dragging && (event->buttons() & Qt::LeftButton)
        && (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
    {
        m_dragging = true;
        m_handler->OnBeginDrag();
        return;
    }
    SetHoverRow(RowAt(point), point);
}

void TableCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    m_dragging = false;
}

void TableCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_handler || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    m_handler->OnRowDoubleClick(RowAt(point), ToRowPoint(point));
    viewport()->update();
}

void TableCtrl::leaveEvent(QEvent* event)
{
    QAbstractScrollArea::leaveEvent(event);
    SetHoverRow(-1, {});
}

void TableCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_contextMenuHandler)
        return;
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    // A menu opened from the keyboard uses the handler's selected row and opens at that row's
    // top-left on screen.
    const int row = byMouse ? RowAt(event->pos()) : (m_handler ? m_handler->GetSelectedRow() : -1);
    QPoint globalPos = event->globalPos();
    if (!byMouse && row >= 0)
        globalPos = viewport()->mapToGlobal(QPoint(0, m_rowTops[row] - verticalScrollBar()->value()));
    m_contextMenuHandler->OnTableContextMenu(*this, row, globalPos);
    event->accept();
}

bool TableCtrl::viewportEvent(QEvent* event)
{
    // Leave events come to the viewport, so hover is cleared here as well as in leaveEvent.
    if (event->type() == QEvent::Leave)
        SetHoverRow(-1, {});
    return QAbstractScrollArea::viewportEvent(event);
}

int TableCtrl::RowHeightOf(int row) const
{
    // Negative heights from the handler become 0, which hides the row; with no handler, every row
    // gets kDefaultRowHeight.
    return m_handler ? std::max(0, m_handler->GetRowHeight(row)) : kDefaultRowHeight;
}

void TableCtrl::RebuildRowTops()
{
    m_rowTops.assign(m_rows.size() + 1, 0);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rowTops[row + 1] = m_rowTops[row] + m_rows[row].height;
    UpdateScrollRanges();
    viewport()->update();
}

void TableCtrl::UpdateScrollRanges()
{
    QScrollBar* vertical = verticalScrollBar();
    // Whether to stick to the bottom is decided before the range changes, since a larger maximum
    // would stop the old value from counting as the bottom.
    const bool stickToBottom = m_keepBottom && m_atBottom;
    // The range runs to the total height less the view height, so the last row ends at the view's
    // bottom; it is 0 when everything fits.
    vertical->setRange(0, std::max(0, GetAllItemsHeight() - GetVisibleHeight()));
    vertical->setPageStep(std::max(1, GetVisibleHeight()));
    vertical->setSingleStep(kDefaultRowHeight);
    if (stickToBottom)
        vertical->setValue(vertical->maximum());
    m_atBottom = vertical->value() >= vertical->maximum();

    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, GetTotalColumnsWidth() - viewport()->width()));
    horizontal->setPageStep(std::max(1, viewport()->width()));
    horizontal->setSingleStep(20);
    // The header is offset so its columns stay lined up with the horizontally scrolled rows.
    m_header->setOffset(horizontal->value());
}

void TableCtrl::ApplyColumnToHeader(int column)
{
    const QSignalBlocker blocker(m_header);
    m_header->resizeSection(column, WholeWidth(m_columns[column].width));
    m_header->setSectionHidden(column, !m_columns[column].visible);
}

void TableCtrl::ApplyResizeMode()
{
    // Locked columns cannot be resized by the user; unlocked ones resize interactively.
    m_header->setSectionResizeMode(m_columnsLocked ? QHeaderView::Fixed : QHeaderView::Interactive);
}

void TableCtrl::ApplyScrollBarPolicy()
{
    // Only the vertical scroll bar's policy is set here; the horizontal bar keeps its own.
    Qt::ScrollBarPolicy policy = Qt::ScrollBarAsNeeded;
    if (!m_scrollbarShown)
        policy = Qt::ScrollBarAlwaysOff;
    else if (m_vScrollAlways)
        policy = Qt::ScrollBarAlwaysOn;
    setVerticalScrollBarPolicy(policy);
}

void TableCtrl::ColumnsChanged()
{
    UpdateScrollRanges();
    if (m_handler)
        m_handler->OnViewChanged();
    viewport()->update();
}

QPoint TableCtrl::ToRowPoint(const QPoint& bodyPoint) const
{
    return {bodyPoint.x() + horizontalScrollBar()->value(), bodyPoint.y() + verticalScrollBar()->value()};
}

void TableCtrl::OnSectionResized(int column, int oldWidth, int newWidth)
{
    // Resizes made by the control itself, and resizes of hidden sections, are ignored.
    if (!IsColumn(column) || m_applyingHeader || m_header->isSectionHidden(column))
        return;
    if (newWidth < m_columns[column].minWidth)
    {
        // Not narrower than the column allows: the header goes back to the minimum.
        newWidth = m_columns[column].minWidth;
        const QSignalBlocker blocker(m_header);
        m_header->resizeSection(column, newWidth);
    }
    // A resize that rounds to the stored width changes nothing and emits nothing.
    if (WholeWidth(m_columns[column].width) == newWidth)
        return;
    m_columns[column].width = newWidth;
    ColumnsChanged();
    emit ColumnResized(column, newWidth);
}

void TableCtrl::OnSectionMoved(int column, int fromVisual, int toVisual)
{
    ColumnsChanged();
    emit ColumnMoved(fromVisual, toVisual);
}

void TableCtrl::OnSectionHandleDoubleClicked(int column)
{
    if (!m_handler || m_columnsLocked || !IsColumn(column))
        return;
    // Double-clicking a divider asks the handler for a width that fits the column; 0 or less
    // leaves the column alone, and the emitted width is the one left after the minimum is applied.
    const int width = m_handler->CalcColumnWidth(column);
    if (width <= 0)
        return;
    UpdateColumnWidths(column, width);
    emit ColumnResized(column, GetColumnWidth(column));
}

void TableCtrl::SetHoverRow(int row, const QPoint& bodyPoint)
{
    if (!m_handler)
        return;
    if (row < 0)
    {
        // The handler hears about leaving only when a row was hovered.
        if (m_hoverRow >= 0)
            m_handler->OnMouseLeaveRows();
        m_hoverRow = -1;
        return;
    }
    m_hoverRow = row;
    // Every move over a row is reported, not only changes of row.
    m_handler->OnMouseOverRow(row, ToRowPoint(bodyPoint));
}
