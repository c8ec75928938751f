/*
 * Fills the "Powiąż" gallery and acts on the table the user picks. Fill reads the active module
 * window at that moment and asks TableConsumer which tables it can follow. It adds one item per
 * table, with ids numbered from 1 in list order, and records each table with its connected flag.
 * It then sizes the gallery to the widest label and to at most kMaxRows rows. OnItemExecute works
 * only from that recorded state and posts disconnect and connect events to the tables rather than
 * calling them.
 */
#include "ribbon/galleries/ConnectedTableGaleryHalper.h"

#include "platform/modules/ConnectWindowEvent.h"
#include "platform/modules/DataForConnectedWindow.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/GalleryItem.h"
#include "ribbon/galleries/DynamicGallery.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

namespace
{
constexpr int kMinItemWidth = 120;
// The gallery never shows id 0 as checked, so the items count from 1.
constexpr std::uint32_t kNoItem = 0;

QWidget* MainFrameActiveWindow()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetActiveModuleWnd() : nullptr;
}
}

ConnectedTableGaleryHalper::ConnectedTableGaleryHalper(TableConsumer* tables, ActiveWindow activeWindow)
    : m_tables(tables)
    , m_activeWindow(activeWindow ? std::move(activeWindow) : ActiveWindow(MainFrameActiveWindow))
{
}

void ConnectedTableGaleryHalper::Fill(DynamicGallery& gallery)
{
    // The window is held as a QPointer, so it reads as null if the window is destroyed, and
    // OnItemExecute then does nothing.
    m_window = m_activeWindow();
    m_entries.clear();
    gallery.RemoveAll();
    const std::vector<DataForConnectedWindow> tables =
        m_tables && m_window ? m_tables->GetInfoForConnectedWindow(m_window) : std::vector<DataForConnectedWindow>();
    const QFontMetrics metrics(QApplication::font());
    int width = kMinItemWidth;
    std::uint32_t checked = kNoItem;
    for (const DataForConnectedWindow& table : tables)
    {
        // Ids run from 1 in list order, so the third table gets id 3, and id 0 stays free for
        // "none".
        const auto id = static_cast<std::uint32_t>(m_entries.size()) + 1;
        gallery.AddItem(id, table.GetTableLabel(), kTableImageId);
        width = std::max(width, GalleryItem::WidthToShow(metrics, table.GetTableLabel(), true, kItemHeight));
        // If more than one table reports itself connected, the last one is the one shown checked.
        if (table.IsConnected())
            checked = id;
        m_entries.push_back({table.GetTableHandle(), table.IsConnected()});
    }
    // With 12 tables: 10 rows, a scroll bar, a height of 240 and the width plus the scroll column;
    // with 5 tables: 5 rows and a height of 120.
    const int rows = std::min(static_cast<int>(m_entries.size()), kMaxRows);
    const bool scroll = static_cast<int>(m_entries.size()) > kMaxRows;
    gallery.SetShowScrollBar(scroll);
    gallery.SetItemSize(QSize(width, kItemHeight));
    gallery.SetWidth(width + (scroll ? GalleryGeometry::kScrollColumnWidth : 0));
    gallery.SetHeight(kItemHeight * rows);
    gallery.SetCheckedItem(checked);
}

void ConnectedTableGaleryHalper::OnItemExecute(DynamicGallery&, GalleryItem& item)
{
    const std::uint32_t id = item.GetID();
    // Accepts only ids 1 to the entry count and only while the window from the last fill still
    // exists.
    if (!m_window || id == kNoItem || id > m_entries.size())
        return;
    const std::size_t index = id - 1;
    QWidget* chosen = m_entries[index].table;
    // The connected state is the one recorded at fill time, not queried again.
    const auto old = std::find_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.connected; });
    QWidget* previous = old == m_entries.end() ? nullptr : old->table.data();
    if (previous)
        Post(previous, ConnectWindowEvent::kDisconnect, m_window);
    // Picking the table already followed only disconnects it, and a destroyed chosen table gets
    // nothing.
    if (chosen && chosen != previous)
        Post(chosen, ConnectWindowEvent::kConnect, m_window);
}

void ConnectedTableGaleryHalper::Post(QWidget* table, std::uint32_t message, QWidget* window)
{
    // postEvent queues the event and takes ownership of it, so it is handled later in the table's
    // event loop.
    QCoreApplication::postEvent(table, new ConnectWindowEvent(message, ConnectWindowEvent::WindowIdOf(window), window));
}
