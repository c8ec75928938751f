#pragma once
// The session-statistics window, hosted in a panel: the statistics tab window with its five
// grids above, the overall bar below, either of which the module's pane flags hide. The window
// sizes itself to its content: the columns follow the style's fonts, the height the grids'
// rows and the bar; a size the user gave it (a drag, a restored desktop) it keeps instead, until
// a pane is shown or hidden. A drag never takes it under its smallest size; its own fit goes
// lower with hidden panes, down to its frame alone. While shown it runs a 100 ms timer that
// re-lays it out after a style change, and its tab window's 50 ms redraw timer. The module's
// worker hands it new data through RefreshViews, which copies the module's display data on this
// thread.
// Main thread only.

#include "platform/modules/IPrintSource.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/ui/PrintedTable.h"
#include "sessionstats/engine/SessionStatisticsDisplayData.h"

#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class OverallWnd;
class Q5Settings;
class SessionStatisticsContextMenu;
class SessionStatisticsModule;
class SessionStatisticsTabWnd;
class Settings;

class SessionStatisticsWindow : public ModuleWndBase, public IPrintSource
{
    Q_OBJECT

public:
    static constexpr int kLayoutTimerId = 1;
    static constexpr int kLayoutPeriodMs = 100;

    explicit SessionStatisticsWindow(SessionStatisticsModule& module, QWidget* parent = nullptr);
    ~SessionStatisticsWindow() override;

    // ModuleWndBase
    IGenericModule* GetModule() const override;
    CmdTarget* GetCmdTarger() const override { return nullptr; }
    bool ShowHideMechanismOn() const override { return true; }
    void RedrawAfterLayoutMayChanged() override;

    // IPrintSource: the page count takes the snapshot that the pages then print.
    QString GetTitle() const override { return windowTitle(); }
    int GetPageCount(const QRectF& pageRect) const override;
    void PrintPage(QPainter& painter, const QRectF& pageRect, int page) const override;

    // The module's show and hide: timers, the feed, visibility.
    void Show();
    void Hide();
    void EnterEditStyleMode();
    void LeaveEditStyleMode();
    // Another style chosen for editing is previewed on the window while it is edited: a discard
    // takes the preview away, a save makes it the window's style.
    void ShowEditedStyle(const std::shared_ptr<StyleBase>& style) override;
    void DiscardEditedStyle() override;
    QString GetMainStyleMenuDescrPart() const { return QStringLiteral("statystyki sesji"); }

    void SerializeState(Settings& node) const;
    bool UnSerializeState(const Settings& node, bool fromFile);
    void SaveToQ5Format(Q5Settings& node) const;

    void ShowTopPane(bool show);
    void ShowBottomPane(bool show);
    // 0 "Zmiany", 1 "Obroty", 2 "Transakcje" of the overall bar.
    void ShowBarItem(int item, bool show);
    void RecalcLayout();
    // Resizes the window to its content; -1 keeps the current width. A window at a size it was
    // given rather than took keeps that size and only lays its panes out, unless a pane was
    // shown or hidden since.
    void FitToContent(int width);
    bool IsSizedByUser() const;
    void ArrangePanes();
    // New data from the module: the grids and the bar show it.
    void RefreshViews();
    // The style changed: the caches go now, the layout follows on the next layout tick.
    void OnStyleChanged();
    bool IsLayoutPending() const { return m_layoutPending; }
    bool IsLayoutTimerActive() const { return m_layoutTimer.isActive(); }
    void OnTimer(int id);

    SessionStatisticsTabWnd& TabWnd() const { return *m_tabWnd; }
    OverallWnd& Bar() const { return *m_bar; }
    SessionStatisticsContextMenu& ContextMenu() const { return *m_contextMenu; }
    const SessionStatisticsDisplayData& Data() const { return m_data; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A window taller than its panes (maximised) shows the bar's background below them.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void ShowPane(QWidget& pane, bool show);

    SessionStatisticsModule& m_module;
    // What the grids and the bar show: this thread's copy of the module's data.
    SessionStatisticsDisplayData m_data;
    std::unique_ptr<SessionStatisticsContextMenu> m_contextMenu;
    SessionStatisticsTabWnd* m_tabWnd = nullptr;
    OverallWnd* m_bar = nullptr;
    bool m_layoutPending = true;
    // The style edited is previewed on the window.
    bool m_showsEditedStyle = false;
    // The size the window last gave itself: any other size was given to it.
    QSize m_fittedSize;
    // The one from before its style was edited: a discarded editing takes its fits away.
    QSize m_fittedSizeBeforeEdit;
    QTimer m_layoutTimer;
    mutable std::optional<PrintedTable> m_printed;
};
