#pragma once
// Sends a command target what a ribbon gallery sends: an item pointed at, the gallery left, an
// item chosen, and a plain command.

#include "platform/ui/CmdTarget.h"

#include <QColor>

#include <cstdint>

namespace GalleryNotifications
{
// A blue no shipped style holds: the gallery's item (a COLORREF, 0x00BBGGRR) and the colour shown.
inline constexpr std::int32_t kBlue = 0x00E01030;
inline const QColor kBlueColour(0x30, 0x10, 0xE0);
inline constexpr std::int32_t kAutomaticItem = -2;

// The gallery holds the one item and has it selected; `result` gets the handler's answer.
bool Notify(CmdTarget& target, std::uint32_t id, int code, std::int32_t item, std::intptr_t* result = nullptr);
void Point(CmdTarget& target, std::uint32_t id, std::int32_t item);
void Leave(CmdTarget& target, std::uint32_t id);
// Pointed at first, as the pointer reaches the item before its click.
void Choose(CmdTarget& target, std::uint32_t id, std::int32_t item);
void Command(CmdTarget& target, std::uint32_t id);
}
