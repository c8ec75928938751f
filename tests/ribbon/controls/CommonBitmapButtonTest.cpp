#include "ribbon/controls/CommonBitmapButton.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

// The image is centred; with a text the image and the text are centred as one. A disabled
// button shows its image greyed.
TEST(CommonBitmapButtonTest, TheImageIsCentredAndGreyedWhenDisabled)
{
    TestApplication::Ensure();
    CommonBitmapButton button(9);
    EXPECT_EQ(button.ImageId(), 9u);
    button.resize(40, 30);
    const QRect image = button.ImageRect();
    EXPECT_EQ(image.size(), QSize(CommonBitmapButton::kImageSize, CommonBitmapButton::kImageSize));
    EXPECT_EQ(image.center(), QRect(0, 0, 40, 30).center());
    EXPECT_TRUE(button.TextRect().isEmpty());

    const QImage enabled = button.CurrentImage().toImage();
    button.setEnabled(false);
    const QImage disabled = button.CurrentImage().toImage();
    EXPECT_NE(disabled, enabled);

    button.setText(QStringLiteral("Zamknij"));
    button.resize(button.sizeHint() + QSize(20, 0));
    const QRect face = button.ImageRect().united(button.TextRect());
    EXPECT_LE(std::abs((face.left() - 0) - (button.width() - 1 - face.right())), 1);
    EXPECT_GT(button.TextRect().left(), button.ImageRect().right());
}
