/*
 * Adds the application's own panes to the status bar: a borderless progress bar, an info pane that
 * shows only while it has text, and notification panes with ids of their own. Notification panes
 * are held by guarded pointers, so a pane deleted elsewhere drops out of GetNotifyPanes. Tooltips
 * over a notification pane come from that pane's source.
 */
#include "ribbon/statusbar/QuorvantaStatusBar.h"

#include "ribbon/statusbar/NotifyStatusBarPane.h"

#include <QProgressBar>

#include <algorithm>

QuorvantaStatusBar::QuorvantaStatusBar(QWidget* parent)
    : StatusBarBase(parent)
{
}

bool QuorvantaStatusBar::AddProgressPane()
{
    // Returns false when the indicator is not added, and no progress bar is made in that case.
    StatusBarPane* pane = AddIndicator(ID_INDICATOR_PROGRESS);
    if (pane == nullptr)
        return false;
    pane->SetWidth(kProgressPaneWidth);
    pane->SetStyle(pane->GetStyle() | StatusBarPane::kStyleNoBorders);
    auto* progress = new QProgressBar;
    // The bar starts empty, at the minimum, with no percentage text.
    progress->setTextVisible(false);
    progress->setRange(kProgressMinimum, kProgressMaximum);
    progress->setValue(kProgressMinimum);
    pane->SetChild(progress);
    pane->SetCustomizationVisible(false);
    m_progress = progress;
    return true;
}

void QuorvantaStatusBar::SetProgressPos(int position)
{
    // The bar ignores values outside its range; the pane shows the nearest end instead.
    if (m_progress)
        m_progress->setValue(std::clamp(position, kProgressMinimum, kProgressMaximum));
}

bool QuorvantaStatusBar::AddInfoPane()
{
    StatusBarPane* pane = AddIndicator(ID_INDICATOR_INFO);
    if (pane == nullptr)
        return false;
    pane->SetCustomizationVisible(false);
    // Hidden until SetInfoText gives it text.
    pane->hide();
    return true;
}

void QuorvantaStatusBar::SetInfoText(const QString& text)
{
    StatusBarPane* pane = FindPane(ID_INDICATOR_INFO);
    if (pane == nullptr)
        return;
    pane->SetText(text);
    // An empty text hides the pane again.
    pane->setVisible(!text.isEmpty());
}

NotifyStatusBarPane* QuorvantaStatusBar::AddNotifyPane(INotifySource* source)
{
    // Each call takes a new id, one above the last, from m_lastNotifyPaneId.
    auto pane = std::make_unique<NotifyStatusBarPane>(++m_lastNotifyPaneId, source);
    pane->SetWidth(kNotifyPaneWidth);
    pane->SetStyle(pane->GetStyle() | StatusBarPane::kStyleNoBorders);
    pane->SetCustomizationVisible(false);
    // The cast relies on AddPane returning the pane passed in; a null result adds nothing to the
    // list.
    auto* added = static_cast<NotifyStatusBarPane*>(AddPane(std::move(pane)));
    if (added)
        m_notifyPanes.emplace_back(added);
    return added;
}

std::vector<NotifyStatusBarPane*> QuorvantaStatusBar::GetNotifyPanes() const
{
    std::vector<NotifyStatusBarPane*> panes;
    for (const QPointer<NotifyStatusBarPane>& pane : m_notifyPanes)
    {
        if (pane)
            panes.push_back(pane);
    }
    return panes;
}

int QuorvantaStatusBar::OnToolHitTest(const QPoint& point, QString& text) const
{
    const auto* notifyPane = qobject_cast<const NotifyStatusBarPane*>(HitTestPane(point));
    if (notifyPane == nullptr)
        return StatusBarBase::OnToolHitTest(point, text);
    const QString tooltip = notifyPane->GetSourceTooltip();
    // A notification pane whose source has no tooltip shows none, rather than falling back to the
    // base hit test.
    if (tooltip.isEmpty())
        return -1;
    text = tooltip;
    // The pane's id serves as the tool id for its tooltip.
    return static_cast<int>(notifyPane->GetID());
}
