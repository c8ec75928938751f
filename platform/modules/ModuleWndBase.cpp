#include "platform/modules/ModuleWndBase.h"

#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"

#include <QApplication>

ModuleWndBase::ModuleWndBase(QWidget* parent)
    : QWidget(parent)
{
    // Windows overlap in their panel: a window that leaves pixels unpainted lets the repaint of a
    // window under it show through, since only opaque widgets are cut out of what is under them.
    setAutoFillBackground(true);
}

ModuleWndBase::~ModuleWndBase() = default;

void ModuleWndBase::ForceActivate()
{
    // A minimised window cannot be the one worked in: it comes back first.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    if (!hasFocus() && !isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::ActiveWindowFocusReason);
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->OnModuleWndActivate(this, true, false);
}

void ModuleWndBase::SetRibbonCaptionString(const QString& caption)
{
    if (caption == m_ribbonCaption)
        return;
    m_ribbonCaption = caption;
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (mediator && mediator->GetActiveModuleWnd() == this)
        mediator->UpdateContextCaption();
}

bool ModuleWndBase::focusNextPrevChild(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    if (!isVisible() || focus == nullptr || !isAncestorOf(focus) || focus->isVisible())
        return QWidget::focusNextPrevChild(next);
    FocusShownPart(*focus, next);
    return true;
}

void ModuleWndBase::FocusShownPart(QWidget& hidden, bool next)
{
    const auto step = [next](QWidget* widget) {
        return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* part = step(&hidden); part != nullptr && part != &hidden; part = step(part))
    {
        const bool takesFocus = (part->focusPolicy() & Qt::TabFocus) && part->focusProxy() == nullptr;
        if ((part == this || isAncestorOf(part)) && takesFocus && part->isVisible() && part->isEnabled())
        {
            part->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

ModuleWndBase* ModuleWndBase::Of(QWidget* widget)
{
    for (QWidget* current = widget; current != nullptr; current = current->parentWidget())
    {
        if (auto* window = qobject_cast<ModuleWndBase*>(current))
            return window;
    }
    return nullptr;
}
