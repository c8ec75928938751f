/*
 * Holds the ribbon's command, menu and bitmap ids as inline constexpr constants, so every file
 * that includes it shares one definition of each. The main tabs and the style menu bring them in
 * with a using directive. Every value here differs from every other.
 */
#pragma once
// Command, menu and bitmap ids of the ribbon bar itself.

#include <cstdint>

namespace RibbonCommandIds
{
// The ribbon's own commands for its system button and for minimizing and expanding the bar.
inline constexpr std::uint32_t ID_SYSTEM_BUTTON = 33;
inline constexpr std::uint32_t ID_RIBBON_MINIMIZE = 33633;
inline constexpr std::uint32_t ID_RIBBON_EXPAND = 33634;
// The right-aligned "Style" popup of the extended mode.
inline constexpr std::uint32_t ID_STYLE_POPUP = 0xFFFFFFFFu;
// The two looks and their colour variants. RibbonMenus::StyleMenu lists each look followed by its
// colours: four for the 2007 look and three for the 2010 look.
inline constexpr std::uint32_t ID_THEME_OFFICE2007 = 33602;
inline constexpr std::uint32_t ID_THEME_OFFICE2010 = 33603;
inline constexpr std::uint32_t ID_THEME_2007_BLUE = 33604;
inline constexpr std::uint32_t ID_THEME_2007_BLACK = 33605;
inline constexpr std::uint32_t ID_THEME_2007_SILVER = 33606;
inline constexpr std::uint32_t ID_THEME_2007_AQUA = 33607;
inline constexpr std::uint32_t ID_THEME_2010_BLUE = 33608;
inline constexpr std::uint32_t ID_THEME_2010_BLACK = 33609;
inline constexpr std::uint32_t ID_THEME_2010_SILVER = 33610;

// Bitmap resource ids, kept apart in value from the command ids here.
inline constexpr std::uint32_t IDB_RIBBON_SIZE_ICONS = 700;
inline constexpr std::uint32_t IDB_APP_MENU_SMALL = 408;
inline constexpr std::uint32_t IDB_APP_MENU_LARGE = 278;
// The small icon of the application menu.
inline constexpr std::uint32_t ID_APP_MENU_SMALL_ICON = 57665;

// The main frame's commands that the ribbon shows on its main tabs and in the application menu.
inline constexpr std::uint32_t ID_CONFIGURE_PROVIDERS = 32769;
// The inspector, cross inspector and ruler commands make up the chart group of the tools tab.
inline constexpr std::uint32_t ID_INSPECTOR_CROSS = 32768;
inline constexpr std::uint32_t ID_INSPECTOR = 32770;
inline constexpr std::uint32_t ID_RULER = 32771;
inline constexpr std::uint32_t ID_SAVE_WINDOW = 32886;
inline constexpr std::uint32_t ID_SAVE_DESKTOP = 32913;
inline constexpr std::uint32_t ID_OPEN_DESKTOP = 32914;
inline constexpr std::uint32_t ID_OPEN_TABLE = 32915;
inline constexpr std::uint32_t ID_OPEN_TRANSLIST = 32956;
inline constexpr std::uint32_t ID_OPEN_OFFERS = 32958;
inline constexpr std::uint32_t ID_OPEN_DETAILS = 32960;
inline constexpr std::uint32_t ID_NEW_SCREEN = 32989;
inline constexpr std::uint32_t ID_NEW_CHART = 32990;
inline constexpr std::uint32_t ID_NEW_TABLE = 32991;
inline constexpr std::uint32_t ID_NEW_DETAILS = 32992;
inline constexpr std::uint32_t ID_NEW_OFFERS = 32993;
inline constexpr std::uint32_t ID_NEW_TRANSLIST = 32994;
inline constexpr std::uint32_t ID_SESSION_STATISTICS = 32995;
inline constexpr std::uint32_t ID_ORDERS_SHEET = 32996;
inline constexpr std::uint32_t ID_ALERTS_MANAGER = 32997;
inline constexpr std::uint32_t ID_NEW_ALERT = 32999;
// The open-window button, whose popup holds the ID_OPEN_ commands; ID_SWITCH_WINDOWS beside it
// becomes a gallery of windows.
inline constexpr std::uint32_t ID_OPEN_WINDOW = 33000;
inline constexpr std::uint32_t ID_OPEN_CHART = 33001;
inline constexpr std::uint32_t ID_UPDATE_PROGRAM = 33029;
inline constexpr std::uint32_t ID_OPEN_ORDERS_SHEET = 33373;
inline constexpr std::uint32_t ID_APP_EXIT = 33466;
inline constexpr std::uint32_t ID_OPTIONS = 33467;
inline constexpr std::uint32_t ID_HELP = 33577;
inline constexpr std::uint32_t ID_CLOSE_ALL_WINDOWS = 33581;
inline constexpr std::uint32_t ID_SWITCH_WINDOWS = 33598;
inline constexpr std::uint32_t ID_MULTI_DATA = 33676;
inline constexpr std::uint32_t ID_PRINT = 33677;
// The main frame's picture of its window, the application's log buffer and theme export.
inline constexpr std::uint32_t ID_SCREENSHOT = 33931;
// The log buffer and theme export commands sit in the tools tab's program group.
inline constexpr std::uint32_t ID_SAVE_ADDITIONAL_LOG_BUFFER = 33687;
inline constexpr std::uint32_t ID_EXPORT_THEME = 33601;
inline constexpr std::uint32_t ID_FILES_GENERATOR = 33685;
inline constexpr std::uint32_t ID_NEW_TRANSACTIONS_MONITOR = 33837;
inline constexpr std::uint32_t ID_OPEN_TRANSACTIONS_MONITOR = 33895;
// The Q5 save commands follow ID_SAVE_WINDOW and ID_SAVE_DESKTOP in the main tab's window and
// desktop groups.
inline constexpr std::uint32_t ID_SAVE_WINDOW_Q5 = 33959;
inline constexpr std::uint32_t ID_SAVE_DESKTOP_Q5 = 33960;
// The about command is the last control of the tools tab's program group.
inline constexpr std::uint32_t ID_APP_ABOUT = 57664;
}
