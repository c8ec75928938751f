#pragma once
// The session-statistics module as the ribbon's commands and the application mediator reach it:
// its one window and what that window shows: its two panes and the items of its overall bar. Called on the main thread.

#include <memory>

class QWidget;
class StyleBase;

class ISessionStatisticsModule
{
public:
    // The window's view flags: its two panes, and the three items of the overall bar.
    enum ViewFlag : int
    {
        TopPaneFlag = 0,
        BottomPaneFlag = 1,
        ChangesItemFlag = 2,
        TurnoverItemFlag = 3,
        TransactionsItemFlag = 4,
    };
    static constexpr int kViewFlagCount = 5;

    virtual ~ISessionStatisticsModule() = default;

    // Makes the window when there is none, then shows it when hidden and hides it when shown.
    virtual void ToggleWindow() = 0;
    // Null when the window does not exist.
    virtual QWidget* GetWindow() const = 0;
    virtual bool IsWindowVisible() const = 0;
    virtual bool IsWindowActive() const = 0;
    // The top pane holds the grids, the bottom pane the overall bar.
    virtual void ToggleTopPane() = 0;
    virtual void ToggleBottomPane() = 0;
    virtual bool IsTopPaneVisible() const = 0;
    virtual bool IsBottomPaneVisible() const = 0;
    // The style the window shows when it has none of its own; empty until the module chose it.
    virtual std::shared_ptr<StyleBase> DefaultStyle() const = 0;
    // The window follows a changed style.
    virtual void RefreshStyle() = 0;
    // Every view flag set again, as after the ribbon theme is applied; the style stays. The
    // window, when there is one, follows.
    virtual void RestoreDefaults() = 0;
    // A flag outside the five is never set and never changes.
    virtual bool IsViewFlagSet(int flag) const = 0;
    virtual void ToggleViewFlag(int flag) = 0;
};
