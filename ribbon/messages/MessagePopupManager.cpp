/*
 * Keeps the list of open message popups, stacks each new popup above the open ones at the same
 * horizontal anchor, and re-places them all, oldest first, when the watched screen areas change.
 * The list holds guarded pointers. A popup leaves the list through its popupClosed signal, and a
 * deleted one reads as null and is skipped.
 */
#include "ribbon/messages/MessagePopupManager.h"

#include "platform/ui/HeldScreenAreas.h"
#include "ribbon/messages/MessagePopup.h"

#include <algorithm>
#include <map>

MessagePopupManager::MessagePopupManager()
{
    HeldScreenAreas::Watch(this, [this] { KeepClearOfAlerts(); });
}

MessagePopupManager::~MessagePopupManager()
{
    // Stops the area callback before the popups close, so it cannot reach a manager being
    // destroyed.
    HeldScreenAreas::Unwatch(this);
    CloseAllPopups();
}

void MessagePopupManager::ShowMessagePopup(QWidget* anchorWindow, const QPoint& anchorPoint, const QString& caption,
                                           const QString& text)
{
    int bottom = anchorPoint.y();
    for (const MessagePopup* open : GetOpenPopups())
    {
        // Only popups at the same x stack. With the anchor at y 900 and an open popup whose target
        // top is 790, the new bottom is 786.
        if (open->GetAnchor().x() == anchorPoint.x())
            bottom = std::min(bottom, open->GetTargetRect().top() - kStackGap);
    }
    auto* popup = new MessagePopup(caption, text, anchorWindow);
    connect(popup, &MessagePopup::popupClosed, this, [this, popup] {
        // Also drops any entries whose popup is already deleted.
        std::erase_if(m_popups, [popup](const QPointer<MessagePopup>& known) { return known == popup || !known; });
    });
    m_popups.emplace_back(popup);
    popup->ShowAt(QPoint(anchorPoint.x(), bottom));
}

void MessagePopupManager::CloseAllPopups()
{
    std::vector<QPointer<MessagePopup>> popups;
    // Swapped out first because each close emits popupClosed, whose handler erases from m_popups,
    // and m_popups must not change under this loop.
    popups.swap(m_popups);
    for (const QPointer<MessagePopup>& popup : popups)
    {
        if (popup)
            popup->close();
    }
}

std::vector<MessagePopup*> MessagePopupManager::GetOpenPopups() const
{
    std::vector<MessagePopup*> popups;
    for (const QPointer<MessagePopup>& popup : m_popups)
    {
        if (popup)
            popups.push_back(popup);
    }
    return popups;
}

void MessagePopupManager::KeepClearOfAlerts()
{
    // Oldest first, as they were shown: each stays above the ones below it at its place.
    std::map<int, int> tops;
    for (MessagePopup* popup : GetOpenPopups())
    {
        QPoint bottomRight = popup->GetAnchor();
        // tops holds, for each x, the top of the popup placed last at that x.
        if (const auto below = tops.find(bottomRight.x()); below != tops.end())
            bottomRight.setY(std::min(bottomRight.y(), below->second - kStackGap));
        popup->MoveTo(bottomRight);
        tops[bottomRight.x()] = popup->GetTargetRect().top();
    }
}
