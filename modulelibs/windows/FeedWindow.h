#pragma once
// The base of the windows of the details, offers and transaction-list libraries: a module
// window on one instrument of a provider that takes the instrument's quotes on a repaint timer
// (kRepaintMs), paints its rows with the text-field styles of its window style, and keeps its
// column lock and scroll-bar choice. Its state goes into window files and panels. Main thread
// only; the provider's thread reaches only the FeedLink.

#include "modulelibs/windows/FeedLink.h"
#include "modulelibs/windows/WindowStyleParams.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "platform/modules/IInstrumentFollower.h"
#include "platform/modules/ModuleWndBase.h"

#include <QFont>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ConsumerBase;
class DDBaseDataObject;
class ModuleWindowMenu;
class QScrollBar;
class Settings;

class FeedWindow : public ModuleWndBase, public IInstrumentFollower
{
    Q_OBJECT

public:
    static constexpr int kRepaintMs = 100;
    // Room beside a cell's text: its margins and a little air.
    static constexpr int kCellPadding = 16;

    FeedWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, int textFieldGroups,
               QWidget* parent);
    ~FeedWindow() override;

    IGenericModule* GetModule() const override;
    CmdTarget* GetCmdTarger() const override;

    // Follows the instrument; false when its provider does not deliver it (the window stays empty).
    bool SetAsset(const Asset& asset);
    const Asset& GetAsset() const { return m_asset; }
    Asset GetWindowInstrument() const override { return m_asset; }
    // A quote table this window is connected to moved its selection.
    bool FollowInstrument(const Asset& asset) override;

    WindowStyleParams& StyleParams() { return m_style; }
    const WindowStyleParams& StyleParams() const { return m_style; }

    // While its style is edited the window shows the edited style beneath its own font steps,
    // colours and choices, taken anew at every redraw the editing asks for; on leaving it follows
    // the style as the editing left it, its own edits still over it, unless the editing was
    // discarded: then it shows its own style and colours again.
    void ShowEditedStyle(const std::shared_ptr<StyleBase>& style) override;
    void RedrawAfterLayoutMayChanged() override;
    void DiscardEditedStyle() override;
    void LeaveEditStyleMode() override;
    void OnStyleSaved(const std::shared_ptr<StyleBase>& style) override;

    bool AreColumnsLocked() const { return m_columnsLocked; }
    void LockColumns(bool locked) { m_columnsLocked = locked; }
    bool IsScrollHidden() const { return m_scrollHidden; }
    void HideScroll(bool hidden);

    // Takes what the feed delivered and repaints, and keeps the window wide enough for a
    // character of each column; the timer runs it, tests call it directly.
    void Pump();
    // A cell that stands for an alert argument, dragged out, carries the argument to the alert
    // editor. The default starter brings the main window up and runs the drag; tests give their own.
    using ArgumentDragStarter = std::function<void(QWidget& source, const DDBaseDataObject& object)>;
    void SetArgumentDragStarter(ArgumentDragStarter starter) { m_dragStarter = std::move(starter); }
    // The argument of the cell at the point; invalid where there is none.
    AlertExprArgDesc ArgumentAt(const QPoint& point) const;
    // The text a cell shows at the window's size (row -1: the header): whole, or its beginning
    // and an ellipsis when the column is narrower.
    QString ShownText(int row, int column) const;

    // Called when the user activates the window.
    void SetActivationHandler(std::function<void(FeedWindow*)> handler) { m_onActivated = std::move(handler); }

    // The ribbon commands of the kind that its context menu offers; an id of 0 has no item.
    struct MenuCommands
    {
        std::uint32_t lockColumns = 0;
        std::uint32_t hideScroll = 0;
        std::uint32_t editStyle = 0;
        std::uint32_t fontLarger = 0;
        std::uint32_t fontSmaller = 0;
        std::uint32_t fontRestore = 0;
        std::uint32_t restore = 0;
    };

    void SaveState(Settings& node) const;
    // Style resolution: the container's style of the id, or empty to keep the current one.
    bool LoadState(const Settings& node, const std::function<std::shared_ptr<StyleBase>(int)>& resolveStyle);

protected:
    // Follows the instrument's feed; false when its provider does not deliver it.
    virtual bool Subscribe(const Asset& asset) { return m_link.Subscribe(asset); }
    // Takes what the feed delivered into the window; true when anything came.
    virtual bool TakeFeed();
    // What came on the one instrument's link; a window fed otherwise takes its feed in TakeFeed.
    virtual void Absorb(FeedLink::Batch&& batch) {}
    // The width at which every column shows its texts whole.
    int ContentWidth() const;
    // The window's caption on its instrument: its kind's name, then the instrument.
    virtual QString Caption() const;
    // Shows the caption as the window's text and as the header of its contextual tabs.
    void ShowCaption(const QString& caption);
    virtual QString KindName() const { return {}; }
    // The window moved to another instrument: what it kept of the last one goes.
    virtual void ForgetInstrumentData() = 0;
    // Header, then rows of cells; the row group of each row (0 odd, 1 even, more for kinds
    // that colour rises and falls) chooses its text field.
    virtual QStringList Header() const = 0;
    virtual int RowCount() const = 0;
    virtual QStringList Row(int index) const = 0;
    virtual int RowGroup(int index) const { return index % 2; }
    // True when the style colours alternate columns instead of alternate rows: a cell then takes
    // the text field of its column's group (0 odd, 1 even).
    virtual bool ColoursColumns() const { return false; }
    // +1 when the row's value rose at the last change, -1 when it fell: painted with the rise
    // or fall colours of its text field.
    virtual int RowTrend(int index) const { return 0; }
    // False when the style keeps the rows that rose or fell in their plain colours.
    virtual bool ColoursChanges() const { return true; }
    // How many row groups the rows are painted in now (groups 0 to count - 1).
    virtual int RowGroupCount() const { return 2; }
    virtual int SelectedRow() const { return -1; }
    // The style parameters of the grid lines (pen, horizontal and vertical switches); kinds
    // whose style has none draw no grid.
    struct GridParams
    {
        int pen = 0;
        int horizontal = 0;
        int vertical = 0;
    };
    virtual std::optional<GridParams> Grid() const { return std::nullopt; }
    virtual void SaveOwnState(Settings& node) const {}
    virtual void LoadOwnState(const Settings& node) {}
    // The first row shown; kinds with many rows scroll.
    int FirstVisibleRow() const;
    int VisibleRowCount() const;
    // The header's height, and the least height of a row: the odd rows' font and the header's fit in it.
    int RowHeight() const;
    void UpdateScrollRange();

    // The context menu: the copy items, the kind's own items, the instrument, the display
    // commands, then saving and closing the window.
    void contextMenuEvent(QContextMenuEvent* event) override;
    virtual MenuCommands ContextMenuCommands() const { return {}; }
    virtual void AddKindMenuItems(ModuleWindowMenu& menu) {}
    // Kinds that follow many instruments offer no change of the one instrument.
    virtual bool FollowsOneInstrument() const { return true; }
    // The column whose cell "Kopiuj wartość" copies; -1: the one under the cursor.
    virtual int ValueColumn() const { return -1; }
    // Begins editing the window's style where the kind has no ribbon command for it.
    virtual std::function<void()> EditStyleAction() { return {}; }
    // The alert argument a cell stands for; kinds that offer none leave it invalid.
    virtual AlertExprArgDesc CellArgument(int row, int column) const { return {}; }

    void paintEvent(QPaintEvent* event) override;
    // The pixels the grid's vertical (or horizontal) lines take beyond one: texts keep clear of them.
    int GridRoom(bool vertical) const;
    // The grid lines of one row: along its bottom and between its columns.
    void PaintGrid(QPainter& painter, const QRect& rowRect, int columnWidth, int columns) const;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    virtual void OnRowClicked(int row) {}

private:
    // The columns share the width left of the scroll bar.
    int ColumnWidth() const;
    // No narrower than its columns at a character and "…" each.
    void KeepColumnsReadable();
    // Where a column's text goes in the row's rectangle.
    QRect TextRect(int column, const QRect& row, int columnWidth) const;
    // The height a row of each group needs for its font (its index is the group), at least RowHeight().
    std::vector<int> GroupRowHeights() const;
    // The row's height: its group's, or the taller of the two groups' when columns are coloured.
    int RowHeight(int index, const std::vector<int>& groupHeights) const;
    // How many rows from the row on, down (step 1) or up (step -1), show whole under the header.
    int RowsFitting(int from, int step) const;
    // The row at a height in the window; -1 on the header or below the last row.
    int RowAt(int y) const;
    // The header's font: the window's own, as its colours are, so that no command on a row
    // group changes it; a new text field's font, bold.
    QFont HeaderFont() const;
    QFont RowFont(int group) const;
    // The row's trend as painted: none while the style keeps rows plain.
    int PaintedTrend(int index) const;
    static Qt::Alignment CellAlignment(int column);
    // The row and column of the cell at a point; -1 where there is none.
    std::pair<int, int> CellAt(const QPoint& point) const;
    void AddCopyItems(ModuleWindowMenu& menu, const QPoint& point);
    void AddDisplayItems(ModuleWindowMenu& menu);
    void ChooseOtherInstrument();

    ConsumerBase& m_consumer;
    WindowStyleParams m_style;
    Asset m_asset;
    std::shared_ptr<StyleBase> m_editedStyle;
    FeedLink m_link;
    QTimer m_timer;
    QScrollBar* m_scroll = nullptr;
    bool m_columnsLocked = false;
    bool m_scrollHidden = false;
    std::function<void(FeedWindow*)> m_onActivated;
    // Where the left button went down, while a drag may still start from there.
    std::optional<QPoint> m_dragFrom;
    ArgumentDragStarter m_dragStarter;
};
