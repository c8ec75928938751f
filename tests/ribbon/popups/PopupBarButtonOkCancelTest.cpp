/*
 * Checks that a button built with true or false gets the matching kind, image, tooltip and
 * accessible name, shows no face text, and emits clicked once per click.
 */
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "tests/support/ui/TestApplication.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// OK is kind 1 and Cancel kind 0, each with its own image; their words are the tooltip, not
// a face text.
TEST(PopupBarButtonOkCancelTest, EachKindHasItsImageAndWords)
{
    TestApplication::Ensure();
    const struct
    {
        bool ok;
        int kind;
        std::uint32_t image;
        const char* words;
    } cases[] = {{true, 1, PopupBarButtonOkCancel::kOkImage, "OK"}, {false, 0, PopupBarButtonOkCancel::kCancelImage, "Anuluj"}};
    for (const auto& c : cases)
    {
        PopupBarButtonOkCancel button(c.ok);
        EXPECT_EQ(button.Kind(), c.kind);
        EXPECT_EQ(button.ImageId(), c.image);
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(c.words));
        EXPECT_EQ(button.accessibleName(), QString::fromUtf8(c.words));
        EXPECT_TRUE(button.text().isEmpty());
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        button.click();
        EXPECT_EQ(clicks.size(), 1);
    }
    // The two images must differ so the kinds can be told apart by sight.
    EXPECT_NE(PopupBarButtonOkCancel::kOkImage, PopupBarButtonOkCancel::kCancelImage);
}
