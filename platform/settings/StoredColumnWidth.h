#pragma once
// A column width as a window file keeps it. It counts as the user's width only when it can be
// meant: a whole number of pixels, no narrower than a column that still shows a character and
// no wider than the widest screen. Anything else (missing, not a number, 0, negative, far past
// any screen) is no width: the window gives that column the width it computes, and its next
// save writes that one.

#include <optional>

class Settings;

class StoredColumnWidth
{
public:
    static constexpr int kNarrowest = 16;
    static constexpr int kWidest = 7680;

    // The width the value holds; none when it cannot be meant.
    static std::optional<int> Read(const Settings& value);
};
