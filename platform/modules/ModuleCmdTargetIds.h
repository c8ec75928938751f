/*
 * Each window kind gets its own namespace with its own values, so the same command name, such as
 * ID_LOCK_COLUMNS, stands for a different id in each, and code must take the id from the namespace
 * of the window it handles. ModuleWindowCmd alone holds the commands the main frame applies to
 * whichever module window is active.
 */
#pragma once
// The command ids of the module windows' ribbon commands, shared by their command targets and
// the windows' context menus.

#include <cstdint>

// Commands the main frame runs on its active module window.
namespace ModuleWindowCmd
{
// Saving and closing go to the active module window, whatever its kind, so these ids are not
// repeated in the per-kind namespaces below.
inline constexpr std::uint32_t ID_SAVE_WINDOW = 32886;
inline constexpr std::uint32_t ID_CLOSE_WINDOW = 33970;
}

namespace DetailsCmd
{
inline constexpr std::uint32_t ID_LOCK_COLUMNS = 32942;
inline constexpr std::uint32_t ID_ROW_UP = 32953;
inline constexpr std::uint32_t ID_ROW_DOWN = 32954;
inline constexpr std::uint32_t ID_EDIT_STYLE = 33071;
inline constexpr std::uint32_t ID_STYLE_GALLERY = 33072;
// The link ids of details, offers and the transactions list run consecutively: 33678, 33679,
// 33680.
inline constexpr std::uint32_t ID_LINK = 33678;
// Font larger, smaller and restore take three consecutive ids, followed by the more-options id;
// every group below keeps the same order.
inline constexpr std::uint32_t ID_FONT_LARGER = 33845;
inline constexpr std::uint32_t ID_FONT_SMALLER = 33846;
inline constexpr std::uint32_t ID_FONT_RESTORE = 33847;
inline constexpr std::uint32_t ID_MORE_OPTIONS = 33848;
inline constexpr std::uint32_t ID_RESTORE = 33850;
}

namespace OffersCmd
{
inline constexpr std::uint32_t ID_LOCK_COLUMNS = 32937;
inline constexpr std::uint32_t ID_EDIT_STYLE = 33075;
inline constexpr std::uint32_t ID_STYLE_GALLERY = 33077;
inline constexpr std::uint32_t ID_LINK = 33679;
inline constexpr std::uint32_t ID_LAYOUT = 33689;
inline constexpr std::uint32_t ID_FONT_LARGER = 33857;
inline constexpr std::uint32_t ID_FONT_SMALLER = 33858;
inline constexpr std::uint32_t ID_FONT_RESTORE = 33859;
inline constexpr std::uint32_t ID_MORE_OPTIONS = 33860;
inline constexpr std::uint32_t ID_RESTORE = 33862;
}

namespace TransListCmd
{
inline constexpr std::uint32_t ID_SESSION_DATE = 32908;
inline constexpr std::uint32_t ID_LOCK_COLUMNS = 32928;
inline constexpr std::uint32_t ID_HIDE_SCROLL = 32955;
inline constexpr std::uint32_t ID_COLUMNS = 33037;
inline constexpr std::uint32_t ID_SHOW_COLUMNS = 33038;
inline constexpr std::uint32_t ID_EDIT_STYLE = 33073;
inline constexpr std::uint32_t ID_STYLE_GALLERY = 33074;
inline constexpr std::uint32_t ID_LINK = 33680;
inline constexpr std::uint32_t ID_SYNCHRONISE = 33690;
inline constexpr std::uint32_t ID_FONT_LARGER = 33883;
inline constexpr std::uint32_t ID_FONT_SMALLER = 33884;
inline constexpr std::uint32_t ID_FONT_RESTORE = 33885;
inline constexpr std::uint32_t ID_MORE_OPTIONS = 33886;
inline constexpr std::uint32_t ID_RESTORE = 33888;
// The date picker under "Data sesji" reports a picked date with this notification.
inline constexpr int kDatePickedCode = 0xFFCD;
}

namespace TransMonitorCmd
{
inline constexpr std::uint32_t ID_LOCK_COLUMNS = 33795;
inline constexpr std::uint32_t ID_HIDE_SCROLL = 33796;
inline constexpr std::uint32_t ID_SHOW_COLUMNS = 33797;
inline constexpr std::uint32_t ID_UNNAMED = 33798;
inline constexpr std::uint32_t ID_STYLE = 33799;
inline constexpr std::uint32_t ID_STYLE_GALLERY = 33838;
// This value lies outside the 33795 run of the other monitor ids and equals
// FilesGenCmd::ID_MANAGE_INSTRUMENTS.
inline constexpr std::uint32_t ID_MANAGE = 32797;
inline constexpr std::uint32_t ID_MANAGE_ASSETS = 33894;
inline constexpr std::uint32_t ID_FONT_LARGER = 33906;
inline constexpr std::uint32_t ID_FONT_SMALLER = 33907;
inline constexpr std::uint32_t ID_FONT_RESTORE = 33908;
inline constexpr std::uint32_t ID_MORE_OPTIONS = 33909;
// Restore-all and restore sit next to each other, after the font and more-options ids.
inline constexpr std::uint32_t ID_RESTORE_ALL = 33910;
inline constexpr std::uint32_t ID_RESTORE = 33911;
}
