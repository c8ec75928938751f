#pragma once
// The command ids of the linked-data windows' ribbon tab and context menu.

#include <cstdint>

namespace MultiDataCmd
{
inline constexpr std::uint32_t ID_LOCK_COLUMNS = 33961;
inline constexpr std::uint32_t ID_LINK = 33962;
inline constexpr std::uint32_t ID_EDIT_STYLE = 33963;
}
