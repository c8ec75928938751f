#include "platform/toolkit/GalleryControl.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

namespace
{
// Which of items 0, 1, 2 and a label with id 0 show checked.
std::vector<bool> Shown(const GalleryControl& gallery)
{
    std::vector<bool> shown;
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        shown.push_back(gallery.IsItemChecked(*gallery.GetItem(index)));
    return shown;
}
}

// Id 0 is a real item in many galleries (the first time scale, window or sort field, black), so a
// gallery told 0 shows item 0 checked; one never told shows none, and a label never shows checked.
TEST(GalleryCheckedItemTest, ItemZeroShowsCheckedOnlyWhenChecked)
{
    TestApplication::Ensure();
    GalleryControl gallery;
    for (std::uint32_t id = 0; id < 3; ++id)
        gallery.AddItem(id, QString::number(id));
    gallery.AddItem(0, QStringLiteral("Etykieta"))->SetLabel(true);

    EXPECT_EQ(Shown(gallery), (std::vector<bool>{false, false, false, false})) << "never told";
    gallery.SetCheckedItem(0);
    EXPECT_EQ(Shown(gallery), (std::vector<bool>{true, false, false, false}));
    gallery.SetCheckedItem(2);
    EXPECT_EQ(Shown(gallery), (std::vector<bool>{false, false, true, false}));
    gallery.SetCheckedItem(7);
    EXPECT_EQ(Shown(gallery), (std::vector<bool>{false, false, false, false})) << "an id no item has";
}
