#pragma once
// The window of one quote table in a panel: it paints its table (header, rows with their
// offer lines, the selection, what changed a moment ago as its style's colouring mode says)
// and feeds it from the provider. The provider calls OnQuote and OnOrderBook on its
// own thread; they only leave the newest state of each instrument in a queue under the
// window's lock, and a main-thread timer takes the queue into the table and repaints, so a
// burst of quotes costs one repaint. Everything else runs on the main thread.

#include "modulelibs/table/QuoteTableColumnWidths.h"
#include "modulelibs/table/QuoteTableConnections.h"
#include "modulelibs/table/QuoteTableFrame.h"
#include "modulelibs/table/QuoteTableModel.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/modules/IPrintSource.h"
#include "platform/modules/IQuotesReceiver.h"
#include "platform/modules/ModuleWndBase.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

class DDBaseDataObject;
class QLineEdit;
class QPainter;
class QScrollBar;
class ProviderBase;
class TableModuleConsumer;

class QuoteTableWindow : public ModuleWndBase, public IQuotesReceiver, public IPrintSource
{
    Q_OBJECT

public:
    static constexpr int kDrainIntervalMs = 50;

    QuoteTableWindow(TableModuleConsumer& consumer, QWidget* parent);
    ~QuoteTableWindow() override;

    IGenericModule* GetModule() const override;
    CmdTarget* GetCmdTarger() const override;

    // The table's style: grid lines, cursor colour, how changes show, row heights and the odd
    // and even rows' text-field styles. The style edit mode hands the edited style in, and the
    // table keeps it, unless the editing is discarded: then the table has its style of before.
    const std::shared_ptr<StyleBase>& GetStyle() const { return m_style; }
    void ShowEditedStyle(const std::shared_ptr<StyleBase>& style) override;
    void EnterEditStyleMode() override;
    void DiscardEditedStyle() override;
    void LeaveEditStyleMode() override;
    // The table style gallery: shows a stored table style in place of the table's, null for the
    // style the table had before the preview; kept by Apply, dropped by Cancel.
    void PreviewStyle(const std::shared_ptr<StyleBase>& style);
    void CancelStylePreview();
    void ApplyStylePreview();
    // True until the user chooses the table's style: until then a theme that loads restyles it.
    bool FollowsTheme() const { return m_followsTheme; }
    void SetFollowsTheme(bool follows) { m_followsTheme = follows; }
    void FollowTheme(const std::shared_ptr<StyleBase>& style);

    QuoteTableModel& Model() { return m_model; }
    const QuoteTableModel& Model() const { return m_model; }

    // Makes the table show exactly these instruments, following each on its provider.
    void SetInstruments(const std::vector<Asset>& assets);
    // Puts the instrument at the cursor's row (last without a cursor) and moves the cursor onto it;
    // false for an instrument the table holds or one that names nothing.
    bool InsertInstrumentAtCursor(const Asset& asset);
    // Follows every instrument of the table (after the table was loaded from a file).
    void Subscribe();
    // Takes what the feed delivered since the last time; true when the table changed.
    bool DrainFeed();
    // Repaints now when the table changed, or when a highlight has run out.
    void Redraw(bool force);
    // Formats the rows on view whose data changed, as a paint would first; gives how many.
    int FormatFrame();
    // The font of the rows: the size and face their style gives; the odd rows' one (the
    // table's), or that of the rows of the context.
    QFont TableFont() const;
    QFont RowsFont(int context) const;
    // The visible columns' widths at that font, and the height of a row of one line.
    const std::vector<int>& ColumnWidths() const;
    int BaseRowHeight() const;
    // The height of a line of each row: the base one, or more where the row's cells have a
    // larger font of their own. Read once for many rows.
    std::function<int(const QuoteTableRow&)> LineHeights() const;
    // Columns a file of an earlier build kept at its default width fit their texts when that
    // width is too narrow for them at the default font size of the table's font.
    void FitOldDefaultWidths();

    // Provider thread.
    void OnQuote(const Asset& asset, const CurrentState& state) override;
    void OnOrderBook(const Asset& asset, const OrderBook& book) override;

    // Printing: every visible row, page after page.
    QString GetTitle() const override { return windowTitle(); }
    int GetPageCount(const QRectF& pageRect) const override;
    void PrintPage(QPainter& painter, const QRectF& pageRect, int page) const override;

    void ShowSearch(bool show);
    bool IsSearchVisible() const;
    void SetRowCursor(bool on);
    bool IsRowCursor() const { return m_rowCursor; }
    void ShowScrollbar(bool show);
    void InvalidateHeights();
    // The name the caption shows.
    void UpdateCaption();

    // The module windows that follow the table's selected instrument; the ribbon connects and
    // disconnects them with a ConnectWindowEvent.
    const QuoteTableConnections& Connections() const { return m_connections; }

    // How far the columns are scrolled to the left, and the bar that scrolls them.
    int ColumnsScroll() const;
    QScrollBar* ColumnsScrollBar() const { return m_columnsScrollBar; }
    // What a cell of a row on view and a column's header show, by the column's place among
    // the shown ones (as the last paint left them).
    QString ShownText(std::uint32_t rowId, std::size_t column) const { return m_frame.ShownText(rowId, column); }
    QString ShownCaption(std::size_t column) const { return m_frame.ShownCaption(column); }
    // Geometry the tests and the ribbon use: the row and field at a point (0 when none).
    int RowHeight(const QuoteTableRow& row) const;
    int HeaderHeight() const;
    std::pair<std::uint32_t, int> HitTest(const QPoint& point) const;

    // A numeric cell dragged out carries its field of its instrument as an alert argument. The
    // default starter brings the main window up and runs a QDrag; tests give their own.
    using ArgumentDragStarter = std::function<void(QWidget& source, const DDBaseDataObject& object)>;
    void SetArgumentDragStarter(ArgumentDragStarter starter) { m_dragStarter = std::move(starter); }
    // Any other cell of a row dragged out carries its instrument, which an orders sheet takes.
    using AssetDragStarter = std::function<void(QWidget& source, const QString& assetName)>;
    void SetAssetDragStarter(AssetDragStarter starter) { m_assetDragStarter = std::move(starter); }
    // The argument of the cell at the point; false for a header, a text field or no cell.
    bool ArgumentAt(const QPoint& point, DDBaseDataObject& object) const;
    // Opens a chart of the selected instrument through the application (its new-chart
    // parameters); false without a selected instrument or when no chart opened.
    bool OpenChartOfSelected();
    // One of the application's instrument commands (101 details, 102 offers, 103 transactions,
    // 104 orders sheet) on the selected instrument, which becomes the active one first; 106
    // chooses the table's instruments. False when the application did not take the command.
    bool RunInstrumentCommand(std::uint32_t commandId);
    static constexpr std::uint32_t kChooseTableInstruments = 106;

    // The instrument of the selected row.
    Asset GetWindowInstrument() const override { return SelectedAsset(); }
    // The selected row's instrument becomes the active one while this table is the active window.
    void PublishSelectedInstrument() const;

signals:
    void Activated(QuoteTableWindow* window);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What waits of one instrument. Each instrument keeps its place between frames, so that a
    // quote on the provider's thread finds it by a hash and allocates nothing.
    struct Pending
    {
        Asset asset;
        std::optional<CurrentState> state;
        std::optional<OrderBook> book;
        bool queued = false;
    };
    // Under the pending lock: the instrument's place, made when it has none.
    Pending& PendingOf(const Asset& asset);
    // What a frame takes of one place.
    struct Drained
    {
        std::size_t place = 0;
        std::optional<CurrentState> state;
        std::optional<OrderBook> book;
    };
    // A place's instrument and the row found for it, so that a frame finds rows by id, not by
    // hashing the instrument again.
    struct PlaceRow
    {
        Asset asset;
        std::uint32_t rowId = 0;
    };
    // The id of the place's row; 0 when the table does not hold the instrument.
    std::uint32_t RowOfPlace(std::size_t place);

    void Unsubscribe();
    void UpdateScrollRange();
    // Columns wider than the window are reached by a scroll bar along its bottom.
    void UpdateHorizontalScroll();
    int TableWidth() const;
    void Search(const QString& text);
    void EnsureSelectedVisible();
    int HighlightTimeMs() const;
    bool HasLiveHighlights(std::int64_t now) const;
    Asset SelectedAsset() const;
    QuoteTableFrame::View FrameView() const;
    int RowPadding() const;
    // A line of the font, without the padding.
    int FontLineHeight(const QFont& font) const;

    TableModuleConsumer& m_consumer;
    QuoteTableModel m_model;
    // The instruments followed now, each on its own provider.
    std::vector<Asset> m_followed;
    QuoteTableConnections m_connections;

    SafeCriticalSection m_pendingLock;
    std::unordered_map<Asset, std::size_t, AssetHash> m_pendingPlaces;
    std::vector<Pending> m_pending;
    // The places with something waiting, in the order it came.
    std::vector<std::size_t> m_pendingQueued;
    // Main thread only, by place; extended under the pending lock as places are made.
    std::vector<PlaceRow> m_placeRows;

    std::shared_ptr<StyleBase> m_style;
    QuoteTableFrame m_frame;
    mutable QuoteTableColumnWidths m_columnWidths;
    // By (face, points): the heights fonts' lines take, which stay for the run.
    mutable std::map<std::pair<QString, int>, int> m_fontLineHeights;
    // The style before a gallery preview, while one runs.
    std::shared_ptr<StyleBase> m_styleBeforePreview;
    // The style before the style edit mode, while it lasts.
    std::shared_ptr<StyleBase> m_styleBeforeEdit;
    bool m_followsTheme = true;
    QTimer m_drainTimer;
    QScrollBar* m_scrollBar = nullptr;
    QScrollBar* m_columnsScrollBar = nullptr;
    QLineEdit* m_search = nullptr;
    int m_firstRow = 0;
    bool m_rowCursor = false;
    bool m_dirty = true;
    bool m_highlightsShown = false;
    // Where the left button went down, while a drag may still start from there.
    std::optional<QPoint> m_dragFrom;
    ArgumentDragStarter m_dragStarter;
    AssetDragStarter m_assetDragStarter;
};
