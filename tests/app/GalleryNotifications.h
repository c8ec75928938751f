#pragma once
// Sends a command target what a ribbon gallery sends: an item pointed at, the gallery left, an
// item chosen, and a plain command.

#include "platform/ui/CmdTarget.h"

#include <cstdint>

namespace GalleryNotifications
{
// The gallery holds the one item and has it selected; `result` gets the handler's answer.
bool Notify(CmdTarget& target, std::uint32_t id, int code, std::int32_t item, std::intptr_t* result = nullptr);
void Point(CmdTarget& target, std::uint32_t id, std::int32_t item);
void Leave(CmdTarget& target, std::uint32_t id);
// Pointed at first, as the pointer reaches the item before its click.
void Choose(CmdTarget& target, std::uint32_t id, std::int32_t item);
void Command(CmdTarget& target, std::uint32_t id);
}
