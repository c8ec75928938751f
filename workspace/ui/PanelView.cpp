#include "workspace/ui/PanelView.h"

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IApplicationObject.h"
#include "core/mediator/ICloudModule.h"
#include "core/mediator/IInProcessAlertModule.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PlacedFromFileEvent.h"
#include "platform/modules/TableConsumer.h"
#include "platform/toolkit/PaintManager.h"
#include "platform/ui/Document.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>
#include <QChildEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace
{
// The toolkit's colours of the panel: background, the gradient's end, the edited window's frame.
constexpr int kBackgroundColor = 52;
constexpr int kGradientEndColor = 51;
constexpr int kFrameColor = 54;
constexpr int kFrameMiddleColor = 32;
constexpr int kFrameShadePercent = 75;

QColor Xtreme(int index)
{
    return PaintManager::Instance().GetXtremeColor(index);
}

QColor MixWithBlack(const QColor& color, int percent)
{
    return QColor(color.red() * percent / 100, color.green() * percent / 100, color.blue() * percent / 100);
}
}

PanelView::PanelView(QWidget* parent)
    : View(parent)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

PanelView::~PanelView() = default;

PanelFrame* PanelView::GetPanelFrame() const
{
    return qobject_cast<PanelFrame*>(GetParentFrame());
}

PulpitFrame* PanelView::GetMainFrame() const
{
    PanelFrame* frame = GetPanelFrame();
    return frame ? frame->GetMainFrame() : nullptr;
}

std::vector<ModuleWndBase*> PanelView::GetModuleWindows() const
{
    std::vector<ModuleWndBase*> windows;
    const QObjectList& children = this->children();
    // Children are kept bottom to top; the windows' order is top to bottom.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        if (auto* window = qobject_cast<ModuleWndBase*>(*child))
            windows.push_back(window);
    }
    return windows;
}

void PanelView::OnActivateView(bool activate)
{
    PulpitFrame* mainFrame = GetMainFrame();
    IApplicationObject* application = mainFrame ? mainFrame->GetApplication() : nullptr;
    if (application == nullptr)
        return;
    if (!activate)
    {
        if (application->GetActivePanelView() == this)
            application->SetActivePanelView(nullptr);
        return;
    }
    if (application->GetActivePanelView() == this)
        return;
    FitMaximizedChildren();
    application->SetActivePanelView(this);
    MakeCurrent();

    // The top child when it is a module window, else the first module window under it; a
    // minimised one stays down.
    std::vector<ModuleWndBase*> windows = GetModuleWindows();
    std::erase_if(windows, [](const ModuleWndBase* window) { return IsMinimized(*window); });
    ModuleWndBase* window = windows.empty() ? nullptr : windows.front();
    if (window == nullptr)
    {
        mainFrame->ResetRibbonContext();
        return;
    }
    if (mainFrame->IsSessionLoaded() && (!window->ShowHideMechanismOn() || window->Visible()))
        window->ForceActivate();
}

void PanelView::MakeCurrent()
{
    PulpitFrame* mainFrame = GetMainFrame();
    IApplicationObject* application = mainFrame ? mainFrame->GetApplication() : nullptr;
    if (application == nullptr)
        return;
    QWidget* previous = application->GetCurrentPanelView();
    if (previous != this)
    {
        if (auto* previousView = qobject_cast<PanelView*>(previous))
            previousView->NotifyModuleWndsBackground();
        NotifyModuleWndsCurrent();
    }
    application->SetCurrentPanelView(this);
}

void PanelView::FitMaximizedChildren()
{
    for (QObject* child : children())
    {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !(widget->windowState() & Qt::WindowMaximized) ||
            (widget->windowState() & Qt::WindowMinimized))
            continue;
        // A framed window keeps its caption, by which it comes back.
        SetGeometryKeepingState(*widget, qobject_cast<ModuleWndBase*>(widget) ? MaximizedRect() : rect());
    }
    UpdateFrames();
}

void PanelView::SetGeometryKeepingState(QWidget& window, const QRect& rect)
{
    // Qt takes a maximised widget whose geometry is set from outside for a normal one again.
    const Qt::WindowStates state = window.windowState();
    const bool applying = std::exchange(m_applyingState, true);
    window.setGeometry(rect);
    if (window.windowState() != state)
        window.setWindowState(state);
    m_applyingState = applying;
}

QRect PanelView::MaximizedRect() const
{
    return ModuleWindowFrame::Placement(*this).ClientOf(rect());
}

QRect PanelView::FitRestored(const QRect& client, const ModuleWndBase& window) const
{
    if (rect().isEmpty())
        return client;
    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*this);
    const QSize minimum = placement.MinimumOuter(window.SmallestClientSize());
    return placement.ClientOf(ModuleWindowPlacement::FitRestored(placement.OuterOf(client), rect(), minimum));
}

void PanelView::KeepPlacedInView(ModuleWndBase& window)
{
    // A desktop that is being read places its windows once it has opened them all.
    if (m_restoringWindows || (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    const QRect saved = window.geometry();
    const QRect fitted = FitRestored(saved, window);
    // A window placed from a file again is fitted from its newest place only. It is recorded
    // before it moves, so that its resize is not taken for one of its own.
    std::erase_if(m_restoredRects, [&window](const RestoredRect& restored) { return restored.window == &window; });
    m_restoredRects.push_back({&window, saved, fitted});
    window.setGeometry(fitted);
}

void PanelView::KeepSelfSizedInView(ModuleWndBase& window)
{
    if (m_restoringWindows || (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    const auto restored = std::find_if(m_restoredRects.begin(), m_restoredRects.end(),
                                       [&window](const RestoredRect& item) { return item.window == &window; });
    // Only a window still where the view put it, whose size alone changed, sized itself.
    if (restored == m_restoredRects.end() || window.geometry() == restored->fitted ||
        window.pos() != restored->fitted.topLeft())
        return;
    // The window took the size it needs (its content's, its minimum) after its file placed it:
    // that size now stands for the saved one, and it lies in the view at it.
    restored->saved.setSize(window.size());
    restored->fitted = FitRestored(restored->saved, window);
    // A window that sizes itself again as it is fitted is left at that size, not fought.
    if (window.geometry() == restored->fitted || m_keepingSelfSized)
        return;
    const bool keeping = std::exchange(m_keepingSelfSized, true);
    window.setGeometry(restored->fitted);
    m_keepingSelfSized = keeping;
}

void PanelView::ForgetRestoredPlace(const ModuleWndBase& window)
{
    std::erase_if(m_restoredRects, [&window](const RestoredRect& restored) { return restored.window == &window; });
}

bool PanelView::IsPlacedFromFile(const ModuleWndBase& window) const
{
    return std::any_of(m_restoredRects.begin(), m_restoredRects.end(),
                       [&window](const RestoredRect& restored) { return restored.window == &window; });
}

void PanelView::FitRestoredWindows()
{
    for (auto it = m_restoredRects.begin(); it != m_restoredRects.end();)
    {
        ModuleWndBase* window = it->window;
        // Moved or sized since: the window is where it is wanted now.
        if (window == nullptr || window->parentWidget() != this || NormalRect(*window) != it->fitted)
        {
            it = m_restoredRects.erase(it);
            continue;
        }
        const QRect fitted = FitRestored(it->saved, *window);
        if (fitted != it->fitted)
        {
            it->fitted = fitted;
            ModuleWindowFrame* frame = FrameOf(window);
            if (frame && (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
                frame->SetNormalRect(fitted);
            else
                SetGeometryKeepingState(*window, fitted);
        }
        ++it;
    }
}

void PanelView::NotifyModuleWndsCurrent()
{
    AdoptSharedWindows();
    for (ModuleWndBase* window : GetModuleWindows())
        window->OnCurrentView();
}

void PanelView::NotifyModuleWndsBackground()
{
    for (ModuleWndBase* window : GetModuleWindows())
        window->OnCurrentViewGoingBackground();
}

void PanelView::AdoptSharedWindows()
{
    AppMediator* mediator = AppMediator::Instance();
    if (mediator == nullptr)
        return;
    if (IInProcessAlertModule* alerts = mediator->GetAlertModule())
        Adopt(alerts->GetShownAlertDefinitionDlg());
    if (ICloudModule* cloud = mediator->GetCloudModule())
        Adopt(cloud->GetAlertDefinitionDlg());
    if (TableConsumer* tables = mediator->GetConsumerManager()->GetTableConsumer())
    {
        tables->SetConfigTypeFieldsWndParent(this);
        tables->ShowConfigTypeFieldsWnd(false);
    }
    if (ChartConsumer* charts = mediator->GetConsumerManager()->GetChartConsumer())
        charts->SetParentInspectorWindow(this);
}

std::vector<QWidget*> PanelView::DropDialogs() const
{
    std::vector<QWidget*> dialogs;
    AppMediator* mediator = AppMediator::Instance();
    if (mediator == nullptr)
        return dialogs;
    if (IInProcessAlertModule* alerts = mediator->GetAlertModule())
        dialogs.push_back(alerts->GetShownAlertDefinitionDlg());
    if (ICloudModule* cloud = mediator->GetCloudModule())
        dialogs.push_back(cloud->GetAlertDefinitionDlg());
    std::erase_if(dialogs, [this](QWidget* dialog) {
        return dialog == nullptr || dialog->parentWidget() != this || dialog->isHidden();
    });
    return dialogs;
}

void PanelView::KeepDropDialogsAbove(QObject* raised)
{
    const std::vector<QWidget*> dialogs = DropDialogs();
    if (std::find(dialogs.begin(), dialogs.end(), raised) != dialogs.end())
        return;
    for (QWidget* dialog : dialogs)
        dialog->raise();
}

void PanelView::Adopt(QWidget* window)
{
    if (window == nullptr || window->parentWidget() == this)
        return;
    const bool visible = window->isVisible();
    window->setParent(this, window->windowFlags() & ~Qt::Window);
    window->setAutoFillBackground(true);
    if (visible)
        window->show();
}

bool PanelView::event(QEvent* event)
{
    // Every child learns of clicks through the view, so a click on a module window activates it.
    if (event->type() == QEvent::ChildAdded)
    {
        if (auto* widget = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            widget->installEventFilter(this);
    }
    else if (event->type() == QEvent::ChildRemoved && !m_frames.empty())
    {
        // A window closed or went to another view: its frame goes, and when it was the active
        // one the next window takes over.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (std::none_of(m_frames.begin(), m_frames.end(), [child](const auto& frame) { return frame.data() == child; }))
        {
            SweepFrames();
            QTimer::singleShot(0, this, &PanelView::ActivateTopWhenActiveGone);
        }
    }
    return View::event(event);
}

bool PanelView::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<ModuleWndBase*>(watched);
    if (window == nullptr || window->parentWidget() != this)
        return View::eventFilter(watched, event);
    if (event->type() == PlacedFromFileEvent::EventType())
    {
        KeepPlacedInView(*window);
        return true;
    }
    switch (event->type())
    {
    case QEvent::Show:
        // Shown by its module while minimised: it comes back.
        if (IsMinimized(*window))
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        if (ModuleWindowFrame* frame = FrameOf(window))
            frame->Sync();
        else
            // A window its file placed keeps that place rather than a new window's spot.
            Frame(*window, !m_restoringWindows && !IsPlacedFromFile(*window));
        return false;
    case QEvent::Hide:
        if (ModuleWindowFrame* frame = FrameOf(window))
            frame->Sync();
        // Only a window hidden itself, not one whose screen was left.
        if (window->isHidden())
        {
            HandOverFocus(*window);
            QTimer::singleShot(0, this, &PanelView::ActivateTopWhenActiveGone);
        }
        return false;
    case QEvent::ZOrderChange:
        // A drag starts with a press that raises its window: the dialog it is dropped on stays
        // in sight.
        KeepDropDialogsAbove(window);
        if (ModuleWindowFrame* frame = FrameOf(window))
            frame->Sync();
        return false;
    case QEvent::WindowStateChange:
        if (!m_applyingState)
            ApplyWindowState(*window, static_cast<QWindowStateChangeEvent*>(event)->oldState());
        else if (ModuleWindowFrame* frame = FrameOf(window))
            frame->Sync();
        return false;
    case QEvent::Resize:
        KeepSelfSizedInView(*window);
        if (ModuleWindowFrame* frame = FrameOf(window))
            frame->Sync();
        return false;
    case QEvent::Move:
    case QEvent::WindowTitleChange:
        if (ModuleWindowFrame* frame = FrameOf(window))
            frame->Sync();
        return false;
    case QEvent::MouseButtonPress:
        break;
    default:
        return false;
    }
    PulpitFrame* mainFrame = GetMainFrame();
    const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (!window->IsOwnCaptionButtonAt(point) && (!mainFrame || mainFrame->GetActiveModuleWnd() != window))
        window->ForceActivate();
    return false;
}

void PanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PulpitFrame* mainFrame = GetMainFrame();
    const IStyleEditModeHandler* handler = mainFrame ? mainFrame->GetStyleEditModeHandler() : nullptr;
    if (handler == nullptr || !handler->IsInEditMode())
    {
        painter.fillRect(rect(), Xtreme(kBackgroundColor));
        return;
    }
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, Xtreme(kBackgroundColor));
    gradient.setColorAt(1, Xtreme(kGradientEndColor));
    painter.fillRect(rect(), gradient);
    const ModuleWndBase* edited = mainFrame->GetActiveModuleWnd();
    if (edited == nullptr || edited->parentWidget() != this)
        return;
    QRect frame = edited->geometry();
    for (const QColor& color : {MixWithBlack(Xtreme(kFrameColor), kFrameShadePercent), Xtreme(kFrameMiddleColor),
                                Xtreme(kFrameColor)})
    {
        frame.adjust(-1, -1, 1, 1);
        painter.setPen(color);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}

void PanelView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    FitRestoredWindows();
    FitMaximizedChildren();
    UpdateEditedWindowLayout();
}

void PanelView::moveEvent(QMoveEvent* event)
{
    View::moveEvent(event);
    UpdateEditedWindowLayout();
}

void PanelView::UpdateEditedWindowLayout()
{
    PulpitFrame* mainFrame = GetMainFrame();
    IStyleEditModeHandler* handler = mainFrame ? mainFrame->GetStyleEditModeHandler() : nullptr;
    if (handler && handler->IsInEditMode())
        handler->UpdateEditedWindowLayout();
}

void PanelView::focusInEvent(QFocusEvent* event)
{
    PulpitFrame* mainFrame = GetMainFrame();
    if (ModuleWndBase* active = mainFrame ? mainFrame->GetActiveModuleWnd() : nullptr;
        active && active->parentWidget() == this && !active->isHidden())
    {
        if (!active->hasFocus())
            active->setFocus(Qt::OtherFocusReason);
        return;
    }
    View::focusInEvent(event);
}

// Window frames

ModuleWindowFrame* PanelView::FrameOf(const ModuleWndBase* window) const
{
    for (const QPointer<ModuleWindowFrame>& frame : m_frames)
        if (frame && frame->GetWindow() == window)
            return frame;
    return nullptr;
}

ModuleWindowFrame* PanelView::Frame(ModuleWndBase& window, bool place)
{
    if (place)
        PlaceNew(window);
    auto* frame = new ModuleWindowFrame(window, *this);
    m_frames.emplace_back(frame);
    return frame;
}

void PanelView::PlaceNew(ModuleWndBase& window)
{
    if (rect().isEmpty() || (window.windowState() & Qt::WindowMaximized))
        return;
    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*this);
    std::vector<QRect> taken;
    for (ModuleWndBase* other : GetModuleWindows())
        if (other != &window && !other->isHidden() && FrameOf(other))
            taken.push_back(placement.OuterOf(other->geometry()));
    window.setGeometry(placement.PlaceNew(window.size().expandedTo(window.SmallestClientSize()), rect(), taken));
}

void PanelView::SweepFrames()
{
    for (auto it = m_frames.begin(); it != m_frames.end();)
    {
        ModuleWindowFrame* frame = *it;
        if (frame && frame->GetWindow() && frame->GetWindow()->parentWidget() == this)
        {
            ++it;
            continue;
        }
        if (frame)
            frame->deleteLater();
        it = m_frames.erase(it);
    }
}

void PanelView::UpdateFrames()
{
    for (const QPointer<ModuleWindowFrame>& frame : m_frames)
        if (frame)
            frame->Sync();
}

std::vector<ModuleWndBase*> PanelView::OpenWindows() const
{
    std::vector<ModuleWndBase*> open;
    for (ModuleWndBase* window : GetModuleWindows())
        if (IsOpen(*window))
            open.push_back(window);
    return open;
}

bool PanelView::IsOpen(const ModuleWndBase& window)
{
    return !window.isHidden() || IsMinimized(window);
}

bool PanelView::IsMinimized(const ModuleWndBase& window)
{
    return window.windowState() & Qt::WindowMinimized;
}

QRect PanelView::NormalRect(const ModuleWndBase& window) const
{
    const ModuleWindowFrame* frame = FrameOf(&window);
    const bool special = window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
    return frame && special ? frame->NormalRect() : window.geometry();
}

QRect PanelView::MinimizedBarRect(const ModuleWndBase& window) const
{
    std::vector<const ModuleWindowFrame*> bars;
    for (const QPointer<ModuleWindowFrame>& frame : m_frames)
        if (frame && frame->GetWindow() && frame->GetWindow()->parentWidget() == this &&
            IsMinimized(*frame->GetWindow()))
            bars.push_back(frame);
    std::sort(bars.begin(), bars.end(), [](const ModuleWindowFrame* left, const ModuleWindowFrame* right) {
        return left->MinimizedOrder() < right->MinimizedOrder();
    });
    const auto own = std::find_if(bars.begin(), bars.end(), [&window](const ModuleWindowFrame* frame) {
        return frame->GetWindow() == &window;
    });
    const int index = own == bars.end() ? static_cast<int>(bars.size()) : static_cast<int>(own - bars.begin());
    return ModuleWindowFrame::Placement(*this).MinimizedBar(index, rect());
}

void PanelView::MinimizeWindow(ModuleWndBase& window)
{
    window.setWindowState(window.windowState() | Qt::WindowMinimized);
}

void PanelView::RestoreWindow(ModuleWndBase& window)
{
    if (IsMinimized(window))
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    else
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.ForceActivate();
}

void PanelView::ToggleMaximized(ModuleWndBase& window)
{
    const Qt::WindowStates state = window.windowState() & ~Qt::WindowMinimized;
    window.setWindowState(state ^ Qt::WindowMaximized);
    window.ForceActivate();
}

void PanelView::ApplyWindowState(ModuleWndBase& window, Qt::WindowStates old)
{
    ModuleWindowFrame* frame = FrameOf(&window);
    if (frame == nullptr)
        frame = Frame(window, false);
    const Qt::WindowStates now = window.windowState();
    if (!(old & (Qt::WindowMinimized | Qt::WindowMaximized)))
        frame->SetNormalRect(window.geometry());
    if (now & Qt::WindowMinimized)
    {
        if (!(old & Qt::WindowMinimized))
            frame->SetMinimizedOrder(++m_minimizedCount);
        window.hide();
    }
    else
    {
        SetGeometryKeepingState(window, (now & Qt::WindowMaximized) ? MaximizedRect() : frame->NormalRect());
        if (old & Qt::WindowMinimized)
            window.show();
    }
    // The bars along the bottom close up.
    UpdateFrames();
}

std::vector<ModuleWndBase*> PanelView::ShownWindows() const
{
    std::vector<ModuleWndBase*> shown;
    for (ModuleWndBase* window : GetModuleWindows())
        if (!window->isHidden())
            shown.push_back(window);
    return shown;
}

void PanelView::HandOverFocus(const ModuleWndBase& hiding)
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || (focus != &hiding && !hiding.isAncestorOf(focus)))
        return;
    PulpitFrame* mainFrame = GetMainFrame();
    const IStyleEditModeHandler* handler = mainFrame ? mainFrame->GetStyleEditModeHandler() : nullptr;
    const std::vector<ModuleWndBase*> shown = ShownWindows();
    if (mainFrame && mainFrame->IsSessionLoaded() && !mainFrame->IsClosing() && !(handler && handler->IsInEditMode()) &&
        !shown.empty())
        shown.front()->ForceActivate();
    else
        setFocus(Qt::OtherFocusReason);
}

void PanelView::ActivateTopWhenActiveGone()
{
    PulpitFrame* mainFrame = GetMainFrame();
    IApplicationObject* application = mainFrame ? mainFrame->GetApplication() : nullptr;
    if (!mainFrame || mainFrame->IsClosing() || !mainFrame->IsSessionLoaded() || !application || !isVisible())
        return;
    if (application->GetActivePanelView() && application->GetActivePanelView() != this)
        return;
    const IStyleEditModeHandler* handler = mainFrame->GetStyleEditModeHandler();
    if (handler && handler->IsInEditMode())
        return;
    const ModuleWndBase* active = mainFrame->GetActiveModuleWnd();
    if (active && !active->isHidden())
        return;
    // The ribbon forgets the window that went before the next one is activated, so no contextual
    // tab or command of the gone window stays when the next cannot be activated.
    mainFrame->ResetRibbonContext();
    const std::vector<ModuleWndBase*> shown = ShownWindows();
    if (!shown.empty())
        shown.front()->ForceActivate();
    UpdateFrames();
}

void PanelView::ArrangeRestored(const std::vector<RestoredWindow>& windows)
{
    m_restoringWindows = false;
    m_restoredRects.clear();
    // The saved stacking order comes first, then the rectangles: Qt moves a window that nothing
    // covers by copying its pixels and paints it later without cutting out what lies above it,
    // so a window moved before the others are raised over it would paint into them.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->window && it->window->parentWidget() == this)
            it->window->raise();
    for (const RestoredWindow& restored : windows)
    {
        if (!restored.window || restored.window->parentWidget() != this)
            continue;
        // A window without a saved rectangle keeps the one its module gave it. Either way it
        // lies wholly in the view, also on a screen smaller than the one it was saved on.
        QRect saved = restored.rect;
        if (!saved.isValid() && !(restored.window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            saved = restored.window->geometry();
        if (saved.isValid())
        {
            const QRect fitted = FitRestored(saved, *restored.window);
            m_restoredRects.push_back({restored.window, saved, fitted});
            SetGeometryKeepingState(*restored.window, fitted);
        }
        if (ModuleWindowFrame* frame = FrameOf(restored.window))
            frame->Sync();
        else
            Frame(*restored.window, false);
        restored.window->setWindowState(restored.state);
    }
    // Each window took the focus as it opened; the top one keeps it, or the main window's
    // activation would bring the last opened one up again.
    const std::vector<ModuleWndBase*> shown = ShownWindows();
    if (!shown.empty())
        shown.front()->setFocus(Qt::OtherFocusReason);
}

bool PanelView::CloseWindow(ModuleWndBase& window)
{
    PulpitFrame* mainFrame = GetMainFrame();
    const bool wasActive = mainFrame && mainFrame->GetActiveModuleWnd() == &window;
    QPointer<ModuleWndBase> closing(&window);
    if (wasActive)
    {
        for (ModuleWndBase* next : ShownWindows())
        {
            if (next == &window)
                continue;
            next->ForceActivate();
            break;
        }
    }
    // A minimised window is hidden already: it comes back, so that closing it hides it for good.
    if (IsMinimized(window))
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.close();
    if (closing && !closing->isHidden())
    {
        // The module kept it open: it stays the window the user works in.
        if (wasActive)
            closing->ForceActivate();
        return false;
    }
    return true;
}

bool PanelView::CycleWindows(bool backwards)
{
    // Minimised windows take their turn: activating one brings it back.
    const std::vector<ModuleWndBase*> open = OpenWindows();
    if (open.size() < 2)
        return false;
    PulpitFrame* mainFrame = GetMainFrame();
    ModuleWndBase* active = mainFrame ? mainFrame->GetActiveModuleWnd() : nullptr;
    // Only the window that comes up moves: sending the active one to the bottom would bring
    // up every window between them.
    const bool sameWindows =
        m_cycleOrder.size() == open.size() && std::all_of(m_cycleOrder.begin(), m_cycleOrder.end(), [&open](const auto& window) {
            return window && std::find(open.begin(), open.end(), window.data()) != open.end();
        });
    if (!m_cycled || m_cycled != active || !sameWindows)
        m_cycleOrder.assign(open.begin(), open.end());
    const auto count = static_cast<std::ptrdiff_t>(m_cycleOrder.size());
    const auto found = std::find(m_cycleOrder.begin(), m_cycleOrder.end(), active);
    const std::ptrdiff_t at = found == m_cycleOrder.end() ? 0 : found - m_cycleOrder.begin();
    m_cycled = m_cycleOrder[static_cast<std::size_t>((at + (backwards ? count - 1 : 1)) % count)];
    m_cycled->ForceActivate();
    return true;
}
