#pragma once
// Opens a ribbon control's popup through the program's own menu (a real QMenu on the offscreen
// screen), points at one item of the gallery in it and leaves the popup the way a user does:
// Escape, a click outside it, the pointer leaving the gallery (then Escape), or a click on the
// item (one that closes the popup, or one that keeps it open for more choices, then Escape).
// Returns once the popup is gone. The program's real menu tracker runs the popup, also
// where a test has put in fake dialogs.

#include <cstdint>

class RibbonBarView;
class RibbonControl;

namespace PopupGalleryDriver
{
enum class Ending
{
    Escape,
    ClickOutside,
    PointerLeaves,
    Choose,
    ChooseKeepsOpen
};

const char* Name(Ending ending);

// False (with a test failure) when the popup showed no gallery holding the item.
bool HoverThenEnd(RibbonBarView& view, RibbonControl& control, std::uint32_t itemId, Ending ending);
}
