/*
 * A module window that shows a quote table model, takes quotes and order books from instrument
 * providers, and repaints what changed. OnQuote and OnOrderBook only store the latest data per
 * instrument under m_pendingLock. A timer then runs DrainFeed, which takes the queued entries,
 * applies them to the model with auto-sort held off, and hands over to Redraw. Redraw repaints the
 * region the frame reports as changed. Subscribe keeps provider registrations and the pending
 * store in step with the model's instruments. Row heights, column widths, the two scroll bars and
 * the search box are worked out from the model and feed both hit tests and the frame view used for
 * painting.
 */
#include "modulelibs/table/QuoteTableWindow.h"

#include "modulelibs/table/QuoteTablePrint.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/base/TextHelper.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/ConnectWindowEvent.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGlobalSettings.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"

#include <QApplication>
#include <QMimeData>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <unordered_set>

namespace
{
constexpr const char* kFile = "QuoteTableWindow.cpp";
constexpr int kDefaultHighlightMs = 1000;

std::int64_t NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
}

QuoteTableWindow::QuoteTableWindow(TableModuleConsumer& consumer, QWidget* parent)
    : ModuleWndBase(parent)
    , m_consumer(consumer)
    , m_pendingLock(QStringLiteral("QuoteTableWindow::Pending"))
    , m_dragStarter(DDBaseDataObjectMime::RunDrag)
    , m_assetDragStarter([](QWidget& source, const QString& assetName) {
        DDBaseDataObjectMime::RunAssetDrag(source, QStringLiteral("QuoteTable"), assetName);
    })
{
    // A closed window is gone: its module forgets it and a saved desktop no longer holds it.
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills its whole region itself, so Qt does not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 120);
    SetRibbonCaptionString(QStringLiteral("Tabela"));
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    // The vertical bar counts rows, not pixels: its value is the index of the first visible row
    // drawn below the header.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_firstRow = value;
        update();
    });
    m_columnsScrollBar = new QScrollBar(Qt::Horizontal, this);
    m_columnsScrollBar->setSingleStep(20);
    m_columnsScrollBar->hide();
    // The horizontal bar counts pixels; ColumnsScroll reads it back when hit testing and when
    // building the frame view.
    connect(m_columnsScrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(QStringLiteral("Szukaj instrumentu"));
    m_search->hide();
    connect(m_search, &QLineEdit::textChanged, this, &QuoteTableWindow::Search);
    m_drainTimer.setInterval(kDrainIntervalMs);
    // Each tick drains the feed. Redraw runs even when nothing changed, so fading highlights are
    // still repainted until they expire.
    connect(&m_drainTimer, &QTimer::timeout, this, [this] { Redraw(DrainFeed()); });
    m_drainTimer.start();
    m_style = m_consumer.DefaultStyle();
    // The model gets the same table style so its row defaults and fonts come from what the window
    // draws with.
    m_model.SetStyle(m_style);
    UpdateCaption();
}

QuoteTableWindow::~QuoteTableWindow()
{
    // Providers stop delivering to this window before it is destroyed.
    Unsubscribe();
}

IGenericModule* QuoteTableWindow::GetModule() const
{
    return &m_consumer;
}

CmdTarget* QuoteTableWindow::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // Null when there is no mediator or it knows no consumer for this module.
    return mediator ? mediator->GetConsumerById(&m_consumer) : nullptr;
}

// The feed

void QuoteTableWindow::SetInstruments(const std::vector<Asset>& assets)
{
    m_model.SetInstruments(assets);
    // Subscribe comes after the model change because it reads the model's instrument list.
    Subscribe();
    UpdateScrollRange();
    Redraw(true);
}

bool QuoteTableWindow::InsertInstrumentAtCursor(const Asset& asset)
{
    // The new instrument goes in at the selected instrument; id 0 means the model refused it, and
    // nothing else changes.
    const std::uint32_t id = m_model.InsertInstrument(asset, m_model.SelectedInstrument());
    if (id == 0)
        return false;
    m_model.Select(id, m_model.SelectedField());
    Subscribe();
    UpdateScrollRange();
    EnsureSelectedVisible();
    Redraw(true);
    return true;
}

void QuoteTableWindow::Subscribe()
{
    const std::vector<Asset> wanted = m_model.Instruments();
    for (const Asset& asset : m_followed)
    {
        // Instruments that left the table are unregistered; those without a provider are skipped.
        if (std::find(wanted.begin(), wanted.end(), asset) == wanted.end() && asset.GetProvider())
            asset.GetProvider()->RemoveQuotesReceiver(this, asset);
    }
    std::vector<Asset> followed;
    for (const Asset& asset : wanted)
    {
        const bool already = std::find(m_followed.begin(), m_followed.end(), asset) != m_followed.end();
        // An instrument already followed is not registered again. A new one stays out of
        // m_followed when it has no provider or AddQuotesReceiver refuses it, so the next
        // Subscribe tries again.
        if (already || (asset.GetProvider() && asset.GetProvider()->AddQuotesReceiver(this, asset)))
            followed.push_back(asset);
    }
    m_followed = std::move(followed);
    {
        // Whatever the feed left for instruments the table no longer holds goes.
        const SafeAutoLock lock(m_pendingLock, "QuoteTableWindow::Subscribe", kFile);
        const std::unordered_set<Asset, AssetHash> held(wanted.begin(), wanted.end());
        std::vector<Pending> kept;
        for (Pending& pending : m_pending)
        {
            if (held.contains(pending.asset))
                kept.push_back(std::move(pending));
        }
        // Dropping entries shifts places. The place map and queue are therefore rebuilt from the
        // compacted list, and the row cache is cleared so that DrainFeed rebuilds it for the new
        // places.
        m_pending = std::move(kept);
        m_pendingPlaces.clear();
        m_placeRows.clear();
        m_pendingQueued.clear();
        for (std::size_t place = 0; place < m_pending.size(); ++place)
        {
            m_pendingPlaces.emplace(m_pending[place].asset, place);
            if (m_pending[place].queued)
                m_pendingQueued.push_back(place);
        }
    }
    UpdateScrollRange();
}

void QuoteTableWindow::Unsubscribe()
{
    // Not under the pending lock: a removal waits for a delivery that may be taking it.
    for (const Asset& asset : m_followed)
    {
        if (asset.GetProvider())
            asset.GetProvider()->RemoveQuotesReceiver(this, asset);
    }
    m_followed.clear();
}

QuoteTableWindow::Pending& QuoteTableWindow::PendingOf(const Asset& asset)
{
    // A new instrument takes the next free place; a known one keeps its place. Between Subscribe
    // calls m_pending only grows, so stored places stay valid.
    const auto [place, made] = m_pendingPlaces.try_emplace(asset, m_pending.size());
    if (made)
        m_pending.push_back({asset, std::nullopt, std::nullopt, false});
    Pending& pending = m_pending[place->second];
    // A place is queued at most once per drain. Later deliveries overwrite the stored state or
    // book, so only the latest of each is applied.
    if (!pending.queued)
    {
        pending.queued = true;
        m_pendingQueued.push_back(place->second);
    }
    return pending;
}

void QuoteTableWindow::OnQuote(const Asset& asset, const CurrentState& state)
{
    const SafeAutoLock lock(m_pendingLock, "QuoteTableWindow::OnQuote", kFile);
    PendingOf(asset).state = state;
}

void QuoteTableWindow::OnOrderBook(const Asset& asset, const OrderBook& book)
{
    const SafeAutoLock lock(m_pendingLock, "QuoteTableWindow::OnOrderBook", kFile);
    PendingOf(asset).book = book;
}

std::uint32_t QuoteTableWindow::RowOfPlace(std::size_t place)
{
    // m_placeRows must already hold an entry for this place; DrainFeed adds entries for new places
    // before calling here.
    PlaceRow& placeRow = m_placeRows[place];
    // Row ids are never reused: a known id names this instrument's row while the row lasts.
    if (placeRow.rowId == 0 || !m_model.FindRow(placeRow.rowId))
    {
        const QuoteTableRow* row = m_model.FindRow(placeRow.asset);
        placeRow.rowId = row ? row->id : 0;
    }
    return placeRow.rowId;
}

bool QuoteTableWindow::DrainFeed()
{
    std::vector<Drained> drained;
    {
        const SafeAutoLock lock(m_pendingLock, "QuoteTableWindow::DrainFeed", kFile);
        // Places added since the last drain get a cache entry with no row yet. This runs under the
        // lock because deliveries can grow m_pending meanwhile.
        for (std::size_t place = m_placeRows.size(); place < m_pending.size(); ++place)
            m_placeRows.push_back({m_pending[place].asset, 0});
        drained.reserve(m_pendingQueued.size());
        for (const std::size_t place : m_pendingQueued)
        {
            Pending& waiting = m_pending[place];
            // Values are moved out and reset, so the slot stays empty until the next delivery.
            drained.push_back({place, std::move(waiting.state), std::move(waiting.book)});
            waiting.state.reset();
            waiting.book.reset();
            waiting.queued = false;
        }
        m_pendingQueued.clear();
    }
    if (drained.empty())
        return false;
    const std::int64_t now = NowMs();
    bool changed = false;
    // Sorting once after the batch, not after every quote.
    const bool autoSort = m_model.IsAutoSort();
    // The previous auto-sort setting is restored after the batch.
    m_model.EnableAutoSort(false);
    for (const Drained& item : drained)
    {
        const std::uint32_t rowId = RowOfPlace(item.place);
        // Data for an instrument that no longer has a row is dropped.
        if (rowId == 0)
            continue;
        // The book is applied before the quote, and either may be missing from an entry.
        if (item.book)
            changed |= m_model.ApplyOrderBook(rowId, *item.book);
        if (item.state)
            changed |= m_model.ApplyQuote(rowId, *item.state, now);
    }
    m_model.EnableAutoSort(autoSort);
    // With autoscroll on, the selected row is brought back into view after the batch, since
    // sorting may have moved it.
    if (changed && m_model.GetSettings().autoscroll && m_model.SelectedInstrument() != 0)
        EnsureSelectedVisible();
    return changed;
}

void QuoteTableWindow::Redraw(bool force)
{
    // Connected windows follow the selected asset on every redraw, changed or not.
    m_connections.Follow(SelectedAsset());
    const bool highlights = HasLiveHighlights(NowMs());
    // m_highlightsShown adds one more paint after the last highlight expires, so it is painted
    // out.
    if (force || highlights || m_highlightsShown)
    {
        // A shown table repaints only what changed in its picture.
        if (isVisible())
            update(m_frame.Update(m_model, FrameView()));
        else
            update();
    }
    m_highlightsShown = highlights;
}

void QuoteTableWindow::PublishSelectedInstrument() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const Asset asset = SelectedAsset();
    // Only the active module window publishes its instrument, and only when a row is selected.
    if (mediator && !asset.IsEmpty() && mediator->GetActiveModuleWnd() == this)
        mediator->SetActiveAsset(std::make_shared<Asset>(asset));
}

Asset QuoteTableWindow::SelectedAsset() const
{
    const QuoteTableRow* row = m_model.FindRow(m_model.SelectedInstrument());
    return row ? row->asset : Asset();
}

bool QuoteTableWindow::event(QEvent* event)
{
    if (event->type() != ConnectWindowEvent::EventType())
        return ModuleWndBase::event(event);
    // The cast relies on the event type check above.
    const auto* request = static_cast<const ConnectWindowEvent*>(event);
    QWidget* window = request->Window();
    // A window closed on the way, or one whose id no longer names it, is left alone.
    if (window && request->WindowId() == ConnectWindowEvent::WindowIdOf(window))
    {
        if (request->Message() == ConnectWindowEvent::kConnect)
            m_connections.Connect(window, SelectedAsset());
        else if (request->Message() == ConnectWindowEvent::kDisconnect)
            m_connections.Disconnect(window);
    }
    // Connect events are consumed even when they are ignored.
    return true;
}

int QuoteTableWindow::HighlightTimeMs() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const IGlobalSettings* settings = mediator ? mediator->GetGlobalSettingsObject() : nullptr;
    // 1000 ms applies when there is no mediator or no global settings.
    return settings ? settings->GetCellValueChangeHighlightTime() : kDefaultHighlightMs;
}

bool QuoteTableWindow::HasLiveHighlights(std::int64_t now) const
{
    const int time = HighlightTimeMs();
    for (const QuoteTableRow& row : m_model.Rows())
    {
        for (const auto& [field, change] : row.changes)
        {
            // change.first holds the change time in ms. With a 1000 ms highlight time, a change
            // made 400 ms ago is still live.
            if (now - change.first < time)
                return true;
        }
    }
    return false;
}

// Display state

void QuoteTableWindow::ShowSearch(bool show)
{
    m_search->setVisible(show);
    if (show)
    {
        m_search->clear();
        m_search->setFocus();
    }
    else
        setFocus();
    // Lays out the search box and both bars again for the new visibility.
    resizeEvent(nullptr);
}

bool QuoteTableWindow::IsSearchVisible() const
{
    return !m_search->isHidden();
}

void QuoteTableWindow::SetRowCursor(bool on)
{
    m_rowCursor = on;
    update();
}

void QuoteTableWindow::ShowScrollbar(bool show)
{
    // Kept in the model's settings, where resizeEvent, TableWidth and UpdateHorizontalScroll read
    // it.
    m_model.GetSettings().scrollBarShown = show;
    resizeEvent(nullptr);
    update();
}

void QuoteTableWindow::InvalidateHeights()
{
    UpdateScrollRange();
    update();
}

int QuoteTableWindow::GetPageCount(const QRectF& pageRect) const
{
    return QuoteTablePrint::PageCount(m_model, pageRect);
}

void QuoteTableWindow::PrintPage(QPainter& painter, const QRectF& pageRect, int page) const
{
    QuoteTablePrint::PaintPage(painter, m_model, GetTitle(), pageRect, page);
}

void QuoteTableWindow::UpdateCaption()
{
    setWindowTitle(m_model.Name().isEmpty() ? QStringLiteral("Tabela notowań") : m_model.Name());
}

void QuoteTableWindow::Search(const QString& text)
{
    // Both the typed text and the names are folded the same way; empty text leaves the selection
    // as it is.
    const QString typed = TextHelper::FoldForSearch(text);
    if (typed.isEmpty())
        return;
    for (const QuoteTableRow* row : m_model.VisibleRows())
    {
        // A prefix of the short or long name matches; the first visible row in display order wins.
        if (TextHelper::FoldForSearch(row->asset.GetShortName()).startsWith(typed) ||
            TextHelper::FoldForSearch(row->asset.GetLongName()).startsWith(typed))
        {
            m_model.Select(row->id, m_model.SelectedField());
            EnsureSelectedVisible();
            update();
            return;
        }
    }
}

void QuoteTableWindow::EnsureSelectedVisible()
{
    const auto rows = m_model.VisibleRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [this](const QuoteTableRow* row) { return row->id == m_model.SelectedInstrument(); });
    if (found == rows.end())
        return;
    const int index = static_cast<int>(found - rows.begin());
    // A row above the first visible one becomes the first row.
    if (index < m_firstRow)
        m_scrollBar->setValue(index);
    else
    {
        const auto lineHeight = LineHeights();
        int height = HeaderHeight();
        // Worked: header 24, first row 3, target row 5, lines of 20 px with one offer line each:
        // 24 + 3×20 = 84. If that is below the bottom, row 5 is scrolled to the top.
        for (int i = m_firstRow; i <= index; ++i)
            height += lineHeight(*rows[i]) * std::max(1, rows[i]->offerLines);
        // The columns' bar covers the bottom of the rows while it shows.
        const int bottom = this->height() - (m_columnsScrollBar->isVisible() ? m_columnsScrollBar->height() : 0);
        if (height > bottom)
            m_scrollBar->setValue(std::min(index, m_scrollBar->maximum()));
    }
}

// Geometry

int QuoteTableWindow::BaseRowHeight() const
{
    // One height for both: the even rows' font may be the larger.
    return std::max(FontLineHeight(TableFont()), FontLineHeight(RowsFont(QuoteTableModel::kEvenRows))) + RowPadding();
}

int QuoteTableWindow::RowPadding() const
{
    // rowLayout 0 gives 6 px, 1 gives 2 px, any other value 12 px.
    int padding = m_model.GetSettings().rowLayout == 0 ? 6 : m_model.GetSettings().rowLayout == 1 ? 2 : 12;
    // The style's low rows take half the table's padding.
    if (m_style && m_style->GetValue(StyleTable::ParamOption11) == 0)
        padding /= 2;
    // Room for the horizontal grid lines is added on top.
    return padding + QuoteTableFrame::GridRoom(m_style.get(), Qt::Horizontal);
}

int QuoteTableWindow::FontLineHeight(const QFont& font) const
{
    // Cached by family and point size, since LineHeights may ask for the same font once per cell.
    const auto key = std::make_pair(font.family(), font.pointSize());
    if (const auto known = m_fontLineHeights.find(key); known != m_fontLineHeights.end())
        return known->second;
    // The font's own line height decides where it is taller than its nominal size.
    const int height = std::max(font.pointSize() * 96 / 72, QFontMetrics(font).height());
    m_fontLineHeights.emplace(key, height);
    return height;
}

// Returns a per-row height function. Without element fonts every row gets the base height. The
// closure captures this for the font cache, so it must not outlive the window. It copies fields
// and fonts, so build it once per pass rather than once per row.
std::function<int(const QuoteTableRow&)> QuoteTableWindow::LineHeights() const
{
    const int base = BaseRowHeight();
    QuoteTableModel::CellFonts fonts = m_model.ElementFonts();
    if (fonts.Empty())
        return [base](const QuoteTableRow&) { return base; };
    std::vector<int> fields;
    for (const QuoteTableColumn* column : m_model.VisibleColumns())
        fields.push_back(column->fieldId);
    // A row's cells in a larger font of their own make its lines taller.
    return [this, base, fields = std::move(fields), fonts = std::move(fonts), table = TableFont(),
            padding = RowPadding()](const QuoteTableRow& row) {
        int height = base;
        for (const int field : fields)
        {
            const auto [face, size] = fonts.Of(row.id, field);
            // Cells with neither a face nor a size of their own leave the line height alone.
            if (face.isEmpty() && size == 0)
                continue;
            QFont font = table;
            if (!face.isEmpty())
                font.setFamily(face);
            if (size > 0)
                font.setPointSize(size);
            // A cell font can only raise a row above the base height, never lower it.
            height = std::max(height, FontLineHeight(font) + padding);
        }
        return height;
    };
}

int QuoteTableWindow::RowHeight(const QuoteTableRow& row) const
{
    // A row with several offer lines is that many lines tall, and 0 counts as one. The height
    // function is rebuilt on each call.
    return LineHeights()(row) * std::max(1, row.offerLines);
}

int QuoteTableWindow::HeaderHeight() const
{
    // 2 px below the header line, plus the search box while it shows.
    return BaseRowHeight() + 2 + (IsSearchVisible() ? m_search->height() : 0);
}

// Returns a row id and a field id: row 0 means the header or empty space, field 0 means no column.
std::pair<std::uint32_t, int> QuoteTableWindow::HitTest(const QPoint& point) const
{
    int field = 0;
    // Column x positions start shifted left by the horizontal scroll.
    int x = -ColumnsScroll();
    const auto columns = m_model.VisibleColumns();
    const std::vector<int>& widths = ColumnWidths();
    for (std::size_t i = 0; i < columns.size() && i < widths.size(); ++i)
    {
        int width = widths[i];
        // A merged pair is one cell of the first column.
        const bool merged = columns[i]->mergedWithNext && i + 1 < columns.size();
        if (merged)
            width += widths[i + 1];
        if (point.x() >= x && point.x() < x + width)
        {
            field = columns[i]->fieldId;
            break;
        }
        x += width;
        if (merged)
            ++i;
    }
    // In the header the row is 0 but the field is kept, which is what a double click uses to sort.
    if (point.y() < HeaderHeight())
        return {0, field};
    int y = HeaderHeight();
    const auto rows = m_model.VisibleRows();
    const auto lineHeight = LineHeights();
    // Rows scrolled out above m_firstRow are never hit.
    for (std::size_t i = static_cast<std::size_t>(m_firstRow); i < rows.size(); ++i)
    {
        const int height = lineHeight(*rows[i]) * std::max(1, rows[i]->offerLines);
        if (point.y() >= y && point.y() < y + height)
            return {rows[i]->id, field};
        y += height;
    }
    return {0, field};
}

void QuoteTableWindow::UpdateScrollRange()
{
    const int rows = static_cast<int>(m_model.VisibleRows().size());
    // The range runs to the last row index, so the last row can be scrolled up to the top.
    m_scrollBar->setRange(0, std::max(0, rows - 1));
    // The first row is pulled back in when rows were removed.
    m_firstRow = std::min(m_firstRow, m_scrollBar->maximum());
}

// Events

void QuoteTableWindow::resizeEvent(QResizeEvent*)
{
    const int barWidth = m_scrollBar->sizeHint().width();
    const bool bar = m_model.GetSettings().scrollBarShown;
    m_scrollBar->setVisible(bar);
    // The search box spans the table's width, leaving room for the vertical bar while it shows.
    m_search->setGeometry(0, 0, width() - (bar ? barWidth : 0), m_search->sizeHint().height());
    UpdateHorizontalScroll();
}

int QuoteTableWindow::TableWidth() const
{
    return width() - (m_model.GetSettings().scrollBarShown ? m_scrollBar->sizeHint().width() : 0);
}

int QuoteTableWindow::ColumnsScroll() const
{
    return m_columnsScrollBar->value();
}

void QuoteTableWindow::UpdateHorizontalScroll()
{
    int columnsWidth = 0;
    for (int width : ColumnWidths())
        columnsWidth += width;
    const int tableWidth = TableWidth();
    // Worked: columns 900 px wide in a 700 px table give a range of 0–200 with a page step of 700.
    m_columnsScrollBar->setRange(0, std::max(0, columnsWidth - tableWidth));
    m_columnsScrollBar->setPageStep(std::max(1, tableWidth));
    // Hidden with the other bar; the wheel still scrolls the columns then.
    const bool shown = m_model.GetSettings().scrollBarShown && columnsWidth > tableWidth;
    const int barHeight = shown ? m_columnsScrollBar->sizeHint().height() : 0;
    // The columns bar sits under the table; with zero height it takes no room.
    m_columnsScrollBar->setGeometry(0, height() - barHeight, tableWidth, barHeight);
    m_columnsScrollBar->setVisible(shown);
    // The vertical bar stops above the columns bar.
    m_scrollBar->setGeometry(tableWidth, 0, width() - tableWidth, height() - barHeight);
}

bool QuoteTableWindow::OpenChartOfSelected()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const Asset asset = SelectedAsset();
    return mediator && !asset.IsEmpty() && mediator->OpenNewChart(asset);
}

QFont QuoteTableWindow::TableFont() const
{
    return RowsFont(QuoteTableModel::kOddRows);
}

QFont QuoteTableWindow::RowsFont(int context) const
{
    QFont tableFont = font();
    // The size comes from the shown parameter of that row context; the face comes from the rows
    // style's font when it names one.
    tableFont.setPointSize(m_model.GetTdsParams(context, QuoteTableModel::kFontSize));
    if (const StyleBase* rows = m_model.RowStyle(context))
    {
        const GdiObject rowsFont = rows->GetGdiObject(StyleTextField::ParamFont);
        if (const LogFont* face = rowsFont.Font(); face && !face->FaceName().isEmpty())
            tableFont.setFamily(face->FaceName());
    }
    return tableFont;
}

void QuoteTableWindow::FitOldDefaultWidths()
{
    QFont font = TableFont();
    // Old default widths are fitted at the default font size, whatever size the table now shows.
    font.setPointSize(QuoteTableModel::kDefaultFontSize);
    const QFontMetrics metrics(font);
    m_model.FitOldDefaultWidths(
        [&](const QuoteTableColumn& column) { return QuoteTableColumnWidths::Fitted(m_model, column, metrics); });
}

const std::vector<int>& QuoteTableWindow::ColumnWidths() const
{
    return m_columnWidths.Of(m_model, TableFont(), QuoteTableFrame::GridRoom(m_style.get(), Qt::Vertical));
}

bool QuoteTableWindow::RunInstrumentCommand(std::uint32_t commandId)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return false;
    // Every command except choosing instruments acts on the selected instrument, which is made the
    // active asset first. With nothing selected the command does not run.
    if (commandId != kChooseTableInstruments)
    {
        const Asset asset = SelectedAsset();
        if (asset.IsEmpty())
            return false;
        mediator->SetActiveAsset(std::make_shared<Asset>(asset));
    }
    return mediator->RunAssetCommand(commandId);
}

QuoteTableFrame::View QuoteTableWindow::FrameView() const
{
    QuoteTableFrame::View view;
    view.size = size();
    view.pixelRatio = devicePixelRatioF();
    view.firstRow = m_firstRow;
    // top is the search box height; the frame's header height is measured below it.
    view.top = IsSearchVisible() ? m_search->height() : 0;
    view.headerHeight = HeaderHeight() - view.top;
    view.tableWidth = TableWidth();
    view.scrollX = ColumnsScroll();
    view.lineHeight = BaseRowHeight();
    view.rowLineHeight = LineHeights();
    view.rowCursor = m_rowCursor;
    view.font = TableFont();
    view.evenFont = RowsFont(QuoteTableModel::kEvenRows);
    view.columnWidths = ColumnWidths();
    view.style = m_style.get();
    // Each frame carries the time and highlight length, so the frame can work out which highlights
    // are still shown.
    view.highlightMs = HighlightTimeMs();
    view.nowMs = NowMs();
    view.background = palette().window();
    return view;
}

int QuoteTableWindow::FormatFrame()
{
    return m_frame.Format(m_model, FrameView());
}

void QuoteTableWindow::paintEvent(QPaintEvent* event)
{
    // Columns, their widths and the font change without a resize: the bar follows them here.
    UpdateHorizontalScroll();
    // What changed since the last frame beyond this paint's region is painted next.
    const QRegion beyond = m_frame.Update(m_model, FrameView()) - event->region();
    // Changes outside the region being painted are queued for the next paint.
    if (!beyond.isEmpty())
        update(beyond);
    QPainter painter(this);
    m_frame.Paint(painter, event->region());
}

bool QuoteTableWindow::ArgumentAt(const QPoint& point, DDBaseDataObject& object) const
{
    const auto [rowId, field] = HitTest(point);
    const QuoteTableRow* row = rowId != 0 ? m_model.FindRow(rowId) : nullptr;
    if (!row)
        return false;
    // Only cells that describe a valid alert argument can be dragged as one.
    const AlertExprArgDesc argument = m_consumer.AlertArguments().Describe(row->asset, field);
    if (!argument.IsValid())
        return false;
    object.SetupAlertArg(argument);
    return true;
}

void QuoteTableWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A drag needs a left press inside this window that is still held; anything else forgets the
    // press point.
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton))
    {
        m_dragFrom.reset();
        return;
    }
    // Moves shorter than the platform's drag distance keep waiting.
    if ((event->position().toPoint() - *m_dragFrom).manhattanLength() < QApplication::startDragDistance())
        return;
    const QPoint from = *m_dragFrom;
    m_dragFrom.reset();
    DDBaseDataObject object;
    // An alert-argument drag takes precedence; an instrument drag follows only when the press
    // point gives no argument.
    if (ArgumentAt(from, object))
    {
        if (m_dragStarter)
            m_dragStarter(*this, object);
        return;
    }
    const QuoteTableRow* row = m_model.FindRow(HitTest(from).first);
    if (row && !row->asset.IsEmpty() && m_assetDragStarter)
        m_assetDragStarter(*this, row->asset.GetShortName());
}

void QuoteTableWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->position().toPoint();
    const auto [row, field] = HitTest(event->position().toPoint());
    // A click anywhere selects. A header click selects row 0 with the clicked field, and empty
    // space selects nothing.
    m_model.Select(row, field);
    m_connections.Follow(SelectedAsset());
    ForceActivate();
    emit Activated(this);
    update();
}

void QuoteTableWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto [row, field] = HitTest(event->position().toPoint());
    // A row click on the comment column opens the comment editor instead.
    if (row == 0 && field != 0)
    {
        // A double click on a header sorts by that column, the second time the other way.
        m_model.Select(0, field);
        m_model.SortSwitch();
        update();
    }
    else if (row != 0 && field == TableFields::kComment)
        m_consumer.EditComment();
}

void QuoteTableWindow::wheelEvent(QWheelEvent* event)
{
    // A sideways wheel, or the wheel with Shift, scrolls the columns.
    const QPoint delta = event->angleDelta();
    if (delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier))
        m_columnsScrollBar->setValue(m_columnsScrollBar->value() - (delta.x() != 0 ? delta.x() : delta.y()) / 2);
    else
        m_scrollBar->setValue(m_scrollBar->value() - delta.y() / 40);
}

void QuoteTableWindow::keyPressEvent(QKeyEvent* event)
{
    const auto rows = m_model.VisibleRows();
    auto at = std::find_if(rows.begin(), rows.end(), [this](const QuoteTableRow* row) { return row->id == m_model.SelectedInstrument(); });
    switch (event->key())
    {
    case Qt::Key_Up:
    case Qt::Key_Down:
    {
        if (rows.empty())
            return;
        // With nothing selected, the first row is taken. Otherwise the move is one row up or down,
        // clamped to the ends.
        int index = at == rows.end() ? 0 : static_cast<int>(at - rows.begin()) + (event->key() == Qt::Key_Up ? -1 : 1);
        index = std::clamp(index, 0, static_cast<int>(rows.size()) - 1);
        m_model.Select(rows[index]->id, m_model.SelectedField());
        m_connections.Follow(SelectedAsset());
        PublishSelectedInstrument();
        EnsureSelectedVisible();
        update();
        return;
    }
    case Qt::Key_Delete:
        if (m_model.SelectedInstrument() != 0)
            m_consumer.DeleteInstrument(m_model.SelectedInstrument(), 1);
        return;
    case Qt::Key_Escape:
        if (IsSearchVisible())
            ShowSearch(false);
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Find))
    {
        ShowSearch(true);
        return;
    }
    if (event->matches(QKeySequence::Copy))
    {
        m_consumer.CopyToClipboard(false);
        return;
    }
    // A letter starts the search with itself, a capital one too.
    const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier;
    // Only Shift and keypad modifiers are allowed, so shortcuts using Ctrl or Alt pass on to the
    // base window.
    if (!event->text().isEmpty() && event->text().front().isLetterOrNumber() && (event->modifiers() & ~typing) == 0)
    {
        ShowSearch(true);
        m_search->setText(event->text());
        return;
    }
    ModuleWndBase::keyPressEvent(event);
}

void QuoteTableWindow::focusInEvent(QFocusEvent* event)
{
    // Focus also counts as activation, the same as a click.
    emit Activated(this);
    ModuleWndBase::focusInEvent(event);
}
