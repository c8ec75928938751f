/*
 * Puts one module window into style-edit mode and takes it out again. BeginEditStyle needs the
 * ribbon's edit tabs and a command-target maker registered for the style's kind;
 * EnterEditStyleMode then saves the window's place and size, centres it in its parent, hides its
 * visible sibling widgets, shows the edit tabs and disables the window. LeaveEditStyleMode and
 * DiscardEditStyleMode both end in Leave, which undoes this; discarding also restores the saved
 * size and calls the window's DiscardEditedStyle. m_inEditMode guards both ways, so a second begin
 * is refused and a second leave does nothing; the window's destruction or loss of its parent ends
 * the mode too.
 */
#include "styles/ui/StyleEditModeHandler.h"

#include "platform/modules/ModuleWndBase.h"
#include "platform/ui/CmdTarget.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/ui/EditedWindowLook.h"
#include "styles/ui/EditedWindowSizeWatch.h"
#include "styles/engine/StyleBase.h"
#include "styles/ui/IStyleEditHost.h"
#include "styles/ui/StyleEditTabLayouts.h"

#include <QLoggingCategory>
#include <QRegion>

#include <set>

namespace
{
Q_LOGGING_CATEGORY(lcStyleEdit, "q4.styles.edit")
}

StyleEditModeHandler::StyleEditModeHandler(std::shared_ptr<IStyleEditHost> host)
    : m_host(std::move(host))
{
}

StyleEditModeHandler::~StyleEditModeHandler()
{
    // The destroyed handler captures this, so it must not outlive the handler.
    QObject::disconnect(m_windowGone);
}

void StyleEditModeHandler::RegisterCmdTarget(StyleType kind, CmdTargetMaker maker)
{
    // A later registration for the same kind replaces the earlier maker.
    m_makers[kind] = std::move(maker);
}

QWidget* StyleEditModeHandler::GetEditedWindow() const
{
    return m_editedWindow.data();
}

void StyleEditModeHandler::BeginEditStyle(const std::shared_ptr<StyleBase>& style, const QString& title)
{
    if (style == nullptr || m_host == nullptr)
        return;
    // A second begin would overwrite the saved place and the hidden windows, which then
    // could never be put back.
    if (m_inEditMode)
    {
        qCWarning(lcStyleEdit) << "StyleEditModeHandler: a style is edited already;" << title << "is not begun";
        return;
    }
    const StyleType kind = style->GetType();
    RibbonsFactory* factory = m_host->GetRibbonsFactory();
    if (factory == nullptr || !factory->CreateStyleEditTabs())
    {
        qCWarning(lcStyleEdit) << "StyleEditModeHandler: no style tabs on the ribbon;" << title << "is not begun";
        return;
    }
    std::vector<QuorvantaTab*> tabs;
    if (QuorvantaRibbonBar* ribbonBar = factory->GetRibbonBar())
    {
        // Only ids the bar has as QuorvantaTab are kept; a kind with none of them is refused
        // below.
        for (const std::uint32_t id : StyleEditTabLayouts::EditModeTabIds(kind))
        {
            if (auto* tab = dynamic_cast<QuorvantaTab*>(ribbonBar->FindTab(id)))
                tabs.push_back(tab);
        }
    }
    const auto maker = m_makers.find(kind);
    // Without its tabs the user could neither save nor discard.
    if (maker == m_makers.end() || !maker->second || tabs.empty())
    {
        qCWarning(lcStyleEdit) << "StyleEditModeHandler: styles of kind" << kind << "cannot be edited";
        return;
    }
    // The target of the last session, kept alive by Leave, is released only here, when a new
    // session begins.
    m_leftTarget.reset();
    std::shared_ptr<CmdTarget> target = maker->second(style, *this);
    if (target == nullptr)
        return;
    if (EnterEditStyleMode(std::move(target), title, std::move(tabs)) && m_editedWindow)
        m_editedWindow->ShowEditedStyle(style);
}

bool StyleEditModeHandler::EnterEditStyleMode(std::shared_ptr<CmdTarget> target, const QString& title,
                                              std::vector<QuorvantaTab*> tabs)
{
    ModuleWndBase* window = m_host->GetActiveModuleWnd();
    // The parent is required: the window is centred in it and its siblings are hidden from it.
    if (window == nullptr || window->parentWidget() == nullptr)
    {
        qCWarning(lcStyleEdit) << "StyleEditModeHandler: no active window for" << title;
        return false;
    }
    m_savedPosition = window->pos();
    m_savedSize = window->size();
    m_editedWindow = window;
    // The pointer is cleared first, so Leave skips moving, unmasking and restoring a window that
    // is going away.
    m_windowGone = QObject::connect(window, &QObject::destroyed, [this] {
        m_editedWindow.clear();
        LeaveEditStyleMode();
    });
    // Must be set before UpdateEditedWindowLayout, which does nothing while the flag is false.
    m_inEditMode = true;
    UpdateEditedWindowLayout();
    m_sizeWatch = std::make_unique<EditedWindowSizeWatch>(*window, [this] { UpdateEditedWindowLayout(); });

    m_cmdTarget = std::move(target);
    m_styleTabs = std::move(tabs);
    if (RibbonsFactory* factory = m_host->GetRibbonsFactory())
        factory->ShowStyleEditTabs(true, std::set<const RibbonTabBase*>(m_styleTabs.begin(), m_styleTabs.end()));
    HideSiblings(*window);
    m_title = title;

    m_host->SetStyleEditFlag(true);
    m_host->UpdateFrameTitles();
    m_host->SetStyleEditSystemMenu();
    window->OnBeforeEnteringEditStyleMode();
    window->parentWidget()->update();
    window->EnterEditStyleMode();
    m_editedLook = std::make_unique<EditedWindowLook>(*window);
    // Re-enabled only in RestoreEditedWindow.
    window->setEnabled(false);
    return true;
}

void StyleEditModeHandler::HideSiblings(QWidget& window)
{
    // In stacking order, as the siblings lie in the parent.
    for (QObject* child : window.parentWidget()->children())
    {
        auto* sibling = qobject_cast<QWidget*>(child);
        // Hidden widgets and top-level windows are skipped, so Leave shows again only what this
        // call hid; QPointer lets Leave skip siblings deleted meanwhile.
        if (sibling == nullptr || sibling == &window || sibling->isHidden() || sibling->isWindow())
            continue;
        m_hiddenWindows.emplace_back(sibling);
        sibling->hide();
    }
}

void StyleEditModeHandler::UpdateEditedWindowLayout()
{
    if (!m_inEditMode)
        return;
    ModuleWndBase* window = m_editedWindow.data();
    // Losing the window or its parent ends the mode instead of leaving it half laid out.
    if (window == nullptr || window->parentWidget() == nullptr)
    {
        LeaveEditStyleMode();
        return;
    }
    window->move(CentredPosition(window->parentWidget()->rect(), window->size()));
    window->raise();
    window->setMask(QRegion(window->rect()));
    window->parentWidget()->update();
}

// Example: parent area at (0,0) 801 wide and 600 high, window 200x100: x = 801/2 - 100 = 400 - 100
// = 300, y = 600/2 - 50 = 250.
QPoint StyleEditModeHandler::CentredPosition(const QRect& parentArea, const QSize& windowSize)
{
    // Halves as the integer division of the system: towards zero.
    const int right = parentArea.x() + parentArea.width();
    const int bottom = parentArea.y() + parentArea.height();
    return QPoint((parentArea.x() + right) / 2 - windowSize.width() / 2,
                  (parentArea.y() + bottom) / 2 - windowSize.height() / 2);
}

void StyleEditModeHandler::LeaveEditStyleMode()
{
    Leave(false);
}

void StyleEditModeHandler::DiscardEditStyleMode()
{
    Leave(true);
}

void StyleEditModeHandler::Leave(bool discarded)
{
    if (!m_inEditMode)
        return;
    for (const QPointer<QWidget>& sibling : m_hiddenWindows)
    {
        if (sibling)
            sibling->show();
    }
    m_hiddenWindows.clear();
    RibbonsFactory* factory = m_host->GetRibbonsFactory();
    if (factory)
        factory->ShowStyleEditTabs(false);
    m_styleTabs.clear();
    // Moved rather than destroyed, so the target outlives this call and is released at the next
    // BeginEditStyle.
    m_leftTarget = std::move(m_cmdTarget);

    // Disconnected before the window is touched, so its later destruction no longer re-enters
    // Leave.
    QObject::disconnect(m_windowGone);
    m_sizeWatch.reset();
    ModuleWndBase* window = m_editedWindow.data();
    if (window)
    {
        window->clearMask();
        window->move(m_savedPosition);
        // A kept edit returns to the saved position but keeps the size the window has now; only a
        // discard restores the saved size as well.
        if (discarded)
            window->resize(m_savedSize);
    }
    m_host->SetStyleEditFlag(false);
    m_inEditMode = false;
    if (QWidget* mainWindow = m_host->GetMainWindow())
        mainWindow->update();
    m_host->UpdateFrameTitles();
    m_host->SetMainSystemMenu();
    // Runs after the edit flag is cleared and the main system menu is back, so the window is
    // restored outside edit mode.
    if (window)
        RestoreEditedWindow(*window, discarded);
    m_editedLook.reset();
    m_host->UpdateRibbonContextWithoutModule();
    m_host->RedrawModuleWindows();
    m_editedWindow = nullptr;
    m_title.clear();
}

void StyleEditModeHandler::RestoreEditedWindow(ModuleWndBase& window, bool discarded)
{
    if (QWidget* parent = window.parentWidget())
        parent->update();
    // Discarding happens before the window's own LeaveEditStyleMode, so it leaves with the style
    // as it was.
    if (discarded)
        window.DiscardEditedStyle();
    window.LeaveEditStyleMode();
    window.RedrawAfterLayoutMayChanged();
    window.OnBeforeLeavingStyleEditMode();
    window.setEnabled(true);
    window.ForceActivate();
}
