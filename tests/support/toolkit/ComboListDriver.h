#pragma once
// Opens the list of a ribbon combo box's editor widget, moves onto one row the way a user does
// (the pointer, or the arrow keys from the row the list opens on) and leaves the list: Escape,
// a click outside it, the pointer leaving it (then a click outside), or a choice (a click on the row after
// the pointer, Enter after the keys). Events go to the list's own widgets, as Qt delivers them.

class QComboBox;

namespace ComboListDriver
{
enum class Move
{
    Pointer,
    Keys
};

enum class Ending
{
    Escape,
    ClickOutside,
    PointerLeaves,
    Choose
};

const char* Name(Move move);
const char* Name(Ending ending);

// False (with a test failure) when the list did not show or has no such row.
bool OpenAndMove(QComboBox& combo, int row, Move move);
// Returns once the list is hidden and what its closing posted has run.
void End(QComboBox& combo, Move move, Ending ending);
}
