/*
 * HoverThenEnd opens a ribbon control's popup with view.TrackPopup. That call runs the popup's own
 * event loop, so the work is queued beforehand with a zero-time single shot that runs inside that
 * loop. The queued step finds the visible QMenu among the view's children, then the gallery view
 * holding the requested item and its centre; it hovers the item, applies the ending and checks
 * that the popup is gone. On any failure it closes the popup itself. The real Qt menu tracker is
 * installed around the call, and the previous one is restored afterwards.
 */
#include "tests/support/toolkit/PopupGalleryDriver.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/GalleryWidget.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/QtMenuTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& point)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void SendEscape(QWidget& widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// The open popup of the view; null when none shows.
QMenu* OpenMenu(RibbonBarView& view)
{
    // The first visible QMenu among the view's descendants is taken, and hidden menus among them
    // are skipped.
    for (QMenu* menu : view.findChildren<QMenu*>())
    {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// The gallery view in the menu whose gallery holds the item, and the item's centre in it.
GalleryWidget* FindItem(QMenu& menu, std::uint32_t itemId, QPoint& centre)
{
    for (GalleryWidget* view : menu.findChildren<GalleryWidget*>())
    {
        const GalleryControl* gallery = view->GetGallery();
        if (gallery == nullptr || !view->isVisible())
            continue;
        // ItemRects gives one rect per item index, read here with the same index. An empty rect
        // means the item has no area to point at, so the search goes on.
        const std::vector<QRect> rects = GalleryGeometry::ItemRects(*gallery, view->ItemsArea());
        for (int index = 0; index < gallery->GetItemCount(); ++index)
        {
            const GalleryItem* item = gallery->GetItem(index);
            // Labels are skipped even when their ID matches, so only an item that can be chosen is
            // found.
            if (item->GetID() == itemId && !item->IsLabel() && !rects[static_cast<std::size_t>(index)].isEmpty())
            {
                centre = rects[static_cast<std::size_t>(index)].center();
                return view;
            }
        }
    }
    return nullptr;
}

void End(QMenu& menu, GalleryWidget& view, const QPoint& centre, PopupGalleryDriver::Ending ending)
{
    using Ending = PopupGalleryDriver::Ending;
    switch (ending)
    {
    case Ending::Escape:
        SendEscape(menu);
        break;
    case Ending::ClickOutside:
        SendMouse(menu, QEvent::MouseButtonPress, QPoint(-20, -20));
        break;
    case Ending::PointerLeaves:
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&view, &leave);
        // The leave is followed by Escape, so the popup is closed whatever the leave itself did.
        SendEscape(menu);
        break;
    }
    case Ending::Choose:
    // Both choose endings click the same way; they differ only in what HoverThenEnd checks after
    // the click.
    case Ending::ChooseKeepsOpen:
        SendMouse(view, QEvent::MouseButtonPress, centre);
        SendMouse(view, QEvent::MouseButtonRelease, centre);
        break;
    }
}
}

const char* PopupGalleryDriver::Name(Ending ending)
{
    switch (ending)
    {
    case Ending::Escape:
        return "Escape";
    case Ending::ClickOutside:
        return "a click outside";
    case Ending::PointerLeaves:
        return "the pointer leaving";
    case Ending::Choose:
        return "a choice";
    case Ending::ChooseKeepsOpen:
        return "a choice that keeps the popup open";
    }
    return "";
}

bool PopupGalleryDriver::HoverThenEnd(RibbonBarView& view, RibbonControl& control, std::uint32_t itemId, Ending ending)
{
    bool found = false;
    // Runs inside the popup's own event loop, once it shows.
    QTimer::singleShot(0, &view, [&view, itemId, ending, &found] {
        QMenu* menu = OpenMenu(view);
        if (menu == nullptr)
        {
            ADD_FAILURE() << "no popup showed";
            // Closing whatever popup is active lets the popup loop end, even though the view's own
            // menu was not found.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            return;
        }
        QPoint centre;
        GalleryWidget* gallery = FindItem(*menu, itemId, centre);
        if (gallery == nullptr)
        {
            ADD_FAILURE() << "the popup has no gallery item " << itemId;
            menu->close();
            return;
        }
        found = true;
        SendMouse(*gallery, QEvent::MouseMove, centre);
        End(*menu, *gallery, centre, ending);
        // For this ending the popup must still be open after the click. Escape then closes it, so
        // the check below should find it gone.
        if (ending == Ending::ChooseKeepsOpen)
        {
            QMenu* open = OpenMenu(view);
            if (open == nullptr)
                ADD_FAILURE() << "the popup closed on " << Name(ending);
            else
                SendEscape(*open);
        }
        // Whatever the ending did, the popup must not stay (a test never waits on it).
        if (QMenu* left = OpenMenu(view))
        {
            ADD_FAILURE() << "the popup stayed open after " << Name(ending);
            left->close();
        }
    });
    // The real menu, also under fake dialogs: the popup's own loop is what the test drives.
    const std::shared_ptr<IMenuTracker> previous = DialogServices::SetMenuTracker(std::make_shared<QtMenuTracker>());
    view.TrackPopup(control);
    DialogServices::SetMenuTracker(previous);
    // True only when the queued step found the item; a missing popup or a missing item leaves it
    // false.
    return found;
}
