/*
 * Holds guarded pointers to the windows linked to a table and passes selections and link changes
 * to those that implement IInstrumentFollower; other widgets are kept but told nothing. Connect
 * first records the selection through Follow, which tells the windows already connected. It then
 * adds and links the new window and tells it the selection directly. m_told keeps the last
 * selection, so Follow ignores the same asset again, and an empty selection is recorded but told
 * to no one.
 */
#include "modulelibs/table/QuoteTableConnections.h"

#include "platform/modules/IInstrumentFollower.h"

#include <algorithm>

QuoteTableConnections::~QuoteTableConnections()
{
    // The table is gone: its windows no longer follow anything of it.
    for (const QPointer<QWidget>& window : m_windows)
        if (window)
            TellLink(window, false);
}

bool QuoteTableConnections::Connect(QWidget* window, const Asset& selected)
{
    if (!window || IsConnected(window))
        return false;
    Follow(selected);
    // Closed windows are dropped before the new one is added, so null entries do not pile up.
    DropClosed();
    m_windows.emplace_back(window);
    TellLink(window, true);
    if (!selected.IsEmpty())
        Tell(window, selected);
    return true;
}

bool QuoteTableConnections::Disconnect(const QWidget* window)
{
    const auto found = std::find(m_windows.begin(), m_windows.end(), window);
    if (!window || found == m_windows.end())
        return false;
    // The pointer is taken before erase, which invalidates the iterator, so the window can still
    // hear that it was let go.
    QWidget* released = *found;
    m_windows.erase(found);
    TellLink(released, false);
    return true;
}

bool QuoteTableConnections::IsConnected(const QWidget* window) const
{
    return window && std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

std::vector<QWidget*> QuoteTableConnections::Windows() const
{
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& window : m_windows)
        if (window)
            windows.push_back(window);
    return windows;
}

// A selection equal to the last one is ignored, even when windows were connected since.
void QuoteTableConnections::Follow(const Asset& selected)
{
    if (selected == m_told)
        return;
    m_told = selected;
    if (selected.IsEmpty())
        return;
    DropClosed();
    for (const QPointer<QWidget>& window : m_windows)
        Tell(window, selected);
}

void QuoteTableConnections::Tell(QWidget* window, const Asset& asset)
{
    if (auto* follower = dynamic_cast<IInstrumentFollower*>(window))
        follower->FollowInstrument(asset);
}

void QuoteTableConnections::TellLink(QWidget* window, bool linked)
{
    if (auto* follower = dynamic_cast<IInstrumentFollower*>(window))
        follower->OnLinkChanged(linked);
}

void QuoteTableConnections::DropClosed()
{
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(), [](const auto& window) { return !window; }),
                    m_windows.end());
}
