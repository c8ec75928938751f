/*
 * Drives a command target the way a ribbon gallery does. Each notification carries a gallery
 * holding the one item, selected, and is sent through OnCmdMsg with the gallery's id and a notify
 * code. Choose points at the item before applying it. Point, Leave, Choose and Command fail the
 * test when the target leaves the message unhandled.
 */
#include "tests/app/GalleryNotifications.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"

#include <gtest/gtest.h>

namespace GalleryNotifications
{
bool Notify(CmdTarget& target, std::uint32_t id, int code, std::int32_t item, std::intptr_t* result)
{
    GalleryControl gallery(id);
    // The cast turns a negative item such as kAutomaticItem, -2, into 4294967294.
    gallery.AddItem(static_cast<std::uint32_t>(item), QStringLiteral("pozycja"));
    gallery.SetSelectedItem(0);
    NotifyInfo info(id, code, &gallery);
    const bool handled = target.OnCmdMsg(id, code, &info);
    // The handler's answer is copied out only when a result pointer is given.
    if (result)
        *result = info.result;
    return handled;
}

void Point(CmdTarget& target, std::uint32_t id, std::int32_t item)
{
    ASSERT_TRUE(Notify(target, id, NotifyCodes::GalleryPreviewChange, item)) << id;
}

void Leave(CmdTarget& target, std::uint32_t id)
{
    ASSERT_TRUE(Notify(target, id, NotifyCodes::GalleryPreviewCancel, 0)) << id;
}

void Choose(CmdTarget& target, std::uint32_t id, std::int32_t item)
{
    ASSERT_NO_FATAL_FAILURE(Point(target, id, item));
    ASSERT_TRUE(Notify(target, id, NotifyCodes::GalleryPreviewApply, item)) << id;
}

void Command(CmdTarget& target, std::uint32_t id)
{
    ASSERT_TRUE(target.OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
}
}
