#pragma once
// The view of a panel: the parent of the panel's module windows, which float in it as child
// windows. Activating the panel makes the view the application's active and current panel
// view and activates its top module window (or resets the ribbon when it has none); a click on
// a module window activates it. Every module window gets a frame (ModuleWindowFrame) to move,
// resize, maximise, minimise and close it by; a new one is placed at a free spot when it is first
// shown. A maximised window fills the view inside its frame; a minimised one is hidden and its
// frame is a caption bar along the view's bottom. Both follow the window's state
// (QWidget::setWindowState), so anything that sets it gets them. When the active window closes
// or hides, the next window in the stacking order becomes active, or the ribbon shows no module.
// While a style is edited the view paints a gradient and frames the edited window. Main thread
// only.

#include "platform/ui/Document.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <QRect>

#include <vector>

class ModuleWindowFrame;
class ModuleWndBase;
class PanelFrame;
class PulpitFrame;

class PanelView : public View
{
    Q_OBJECT

public:
    explicit PanelView(QWidget* parent = nullptr);
    ~PanelView() override;

    PanelFrame* GetPanelFrame() const;
    PulpitFrame* GetMainFrame() const;

    // The module windows among the view's children, topmost first.
    std::vector<ModuleWndBase*> GetModuleWindows() const;

    // The panel's screen was selected (activate) or left.
    void OnActivateView(bool activate);
    void FitMaximizedChildren();
    // The view becomes the current one: the windows that follow the current view move into it,
    // then every module window hears it.
    void NotifyModuleWndsCurrent();
    void NotifyModuleWndsBackground();
    // The alert and cloud alert definition dialogs, the table's field configuration and the
    // chart's inspector move into this view, each unless it is here already.
    void AdoptSharedWindows();

    // The frame drawn around the window; null for a window the view does not frame (yet).
    ModuleWindowFrame* FrameOf(const ModuleWndBase* window) const;
    // The frames follow their windows anew (the active window changed, or the style edit mode
    // began or ended).
    void UpdateFrames();
    // Windows that show from now on until ArrangeRestored are reopened ones, not placed as new.
    void BeginRestoringWindows() { m_restoringWindows = true; }
    // Windows a desktop reopened, in its order (topmost first), each with its saved normal
    // rectangle (none in older files) and state: they take them and the saved stacking order. A
    // window without a rectangle stays where its module opened it; none is placed as a new one.
    // Every one lies wholly in the view, moved in and shrunk only where it is larger, never below
    // its minimum size; until it is moved or sized, it keeps so as the view takes its size (the
    // main window may be maximised only after the desktop is read) and as it takes a size of its
    // own (the one its content needs).
    struct RestoredWindow
    {
        QPointer<ModuleWndBase> window;
        QRect rect;
        Qt::WindowStates state;
    };
    void ArrangeRestored(const std::vector<RestoredWindow>& windows);
    // The next window after the active one (forwards) or the one before it (backwards) comes up
    // and becomes active; the others keep their places. A run of these steps goes round the
    // stacking order the windows had when it began, so it reaches every window. False with
    // fewer than two windows.
    bool CycleWindows(bool backwards);
    // Closes the window as its module decides; when it was the active one, the next window in
    // the stacking order is activated first, so the focus does not wander to another. False
    // when the window stays open.
    bool CloseWindow(ModuleWndBase& window);
    // The user moves or sizes the window: it stays where he puts it, not where its file did.
    void ForgetRestoredPlace(const ModuleWndBase& window);

    void MinimizeWindow(ModuleWndBase& window);
    // A minimised window comes back (maximised when it was), else a maximised one goes back to
    // its rectangle; it becomes the active window.
    void RestoreWindow(ModuleWndBase& window);
    void ToggleMaximized(ModuleWndBase& window);
    // Open means shown or minimised: a hidden window that is not minimised was closed.
    static bool IsOpen(const ModuleWndBase& window);
    static bool IsMinimized(const ModuleWndBase& window);
    // The window's rectangle when neither maximised nor minimised.
    QRect NormalRect(const ModuleWndBase& window) const;
    QRect MinimizedBarRect(const ModuleWndBase& window) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void MakeCurrent();
    void UpdateEditedWindowLayout();
    void Adopt(QWidget* window);
    // The shown alert definition dialogs of this view, which take drops from its windows.
    std::vector<QWidget*> DropDialogs() const;
    // A window came up: the dialogs that take drops go over it, unless it is one of them.
    void KeepDropDialogsAbove(QObject* raised);
    // Frames a window the first time it shows; a new window is placed at a free spot.
    ModuleWindowFrame* Frame(ModuleWndBase& window, bool place);
    void PlaceNew(ModuleWndBase& window);
    // Frames whose window closed or moved to another view go.
    void SweepFrames();
    // The focus inside a window that hides goes to the top window left, which becomes the
    // active one, before Qt hands it to the next widget of the tab chain: that would activate
    // and raise whichever window holds it.
    void HandOverFocus(const ModuleWndBase& hiding);
    // Asked once the events of a closing or hiding window are through.
    void ActivateTopWhenActiveGone();
    std::vector<ModuleWndBase*> ShownWindows() const;
    std::vector<ModuleWndBase*> OpenWindows() const;
    // Lays the window out for the state it went into from the old one.
    void ApplyWindowState(ModuleWndBase& window, Qt::WindowStates old);
    QRect MaximizedRect() const;
    // A window's rectangle read back from a file, moved (and if need be shrunk, not below the
    // smallest size a drag leaves the window) into the view.
    QRect FitRestored(const QRect& client, const ModuleWndBase& window) const;
    void FitRestoredWindows();
    // A window its module put where a window file says lies wholly in the view.
    void KeepPlacedInView(ModuleWndBase& window);
    // A window still where its file placed it that sized itself since stays wholly in the view.
    void KeepSelfSizedInView(ModuleWndBase& window);
    // True while the window still lies where a file placed it.
    bool IsPlacedFromFile(const ModuleWndBase& window) const;
    // Sets the rectangle as the window's state asks, which Qt would otherwise reset.
    void SetGeometryKeepingState(QWidget& window, const QRect& rect);

    std::vector<QPointer<ModuleWindowFrame>> m_frames;
    // The order the current run of window cycling goes round, and the window its last step
    // activated: the run goes on while that window is still the active one.
    std::vector<QPointer<ModuleWndBase>> m_cycleOrder;
    QPointer<ModuleWndBase> m_cycled;
    // The restored windows not moved or sized since: the rectangle read and the one given.
    struct RestoredRect
    {
        QPointer<ModuleWndBase> window;
        QRect saved;
        QRect fitted;
    };
    std::vector<RestoredRect> m_restoredRects;
    bool m_restoringWindows = false;
    int m_minimizedCount = 0;
    bool m_applyingState = false;
    bool m_keepingSelfSized = false;
};
