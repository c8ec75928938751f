/*
 * Tests for the colour picker popup. They check its fixed layout of captions, colour cells and
 * separator, and how mouse moves and presses drive the observer. They also check cancelling by
 * Escape or an outside click, the colour dialog behind the more-colours item, and which item is
 * marked selected. The fixture joins the picker to a PreviewedColor observer that acts like a
 * previewed style parameter and to an area observer that ignores everything. It sets the committed
 * colour and shows the popup before each test. Mouse events go straight to the picker widget, so
 * hover and press handling finish before the observer's call log is compared.
 */
#include "ribbon/galleries/ColorMarkers.h"
#include "ribbon/popups/ColorPickerItems.h"
#include "ribbon/popups/ColorPickerPopupWindow.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace
{
// The colour committed before each test; shown and committed both start at it.
constexpr int kCommitted = 0x123456;

// A style parameter edited through the picker: the hot colour shows at once, clearing puts
// the committed colour back, picking commits what shows. Every call is also recorded.
class PreviewedColor : public ColorPickerPopupWindow::IPickedColorObserver
{
public:
    void OnColorPicked() override
    {
        committed = shown;
        calls << QStringLiteral("picked");
    }
    void OnColorHot(int color) override
    {
        shown = color;
        // QString::arg with base 16 gives lowercase hex without padding, so 0x0000FF is logged as
        // "hot ff".
        calls << QStringLiteral("hot %1").arg(color, 0, 16);
    }
    void OnHotColorCleared() override
    {
        shown = committed;
        calls << QStringLiteral("cleared");
    }

    int committed = kCommitted;
    int shown = kCommitted;
    QStringList calls;
};

// Popup area notifications play no part in these tests, so both are ignored.
class NoArea : public PopupBarBase::IPopupAreaObserver
{
public:
    void OnPopupAreaShown(const QRect&) override {}
    void OnPopupAreaClosed() override {}
};

class ColorPickerPopupWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        // The committed colour is selected before showing, and a popup that cannot show stops the
        // test.
        picker.SetSelectedColor(kCommitted);
        ASSERT_TRUE(picker.ShowAtAnchor(QRect(100, 100, 20, 20)));
    }

    // The centre of the first item of the colour (or of the caption with the text).
    QPoint CentreOf(int color) const
    {
        // Items are searched in layout order, so a colour offered twice gives its first item. A
        // missing colour fails the test and returns the point (0, 0).
        for (const auto& item : picker.GetItems())
        {
            if (item->GetColor() == color)
                return item->GetRect().center();
        }
        ADD_FAILURE() << "no item of colour " << color;
        return {};
    }

    void Mouse(QEvent::Type type, const QPoint& point)
    {
        // Moves carry no button, presses the left one, and each event gets both the widget-local
        // and the global position.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, picker.mapToGlobal(point), button, button, Qt::NoModifier);
        QApplication::sendEvent(&picker, &event);
    }

    // The popup below is a widget: the application comes first.
    bool applicationReady = (TestApplication::Ensure(), true);
    PreviewedColor observer;
    NoArea area;
    // Declared after the two observers because it holds references to them and members are built
    // in order. The applicationReady member comes first, so the QApplication exists before this
    // widget is built.
    ColorPickerPopupWindow picker{observer, area};
};
}

TEST_F(ColorPickerPopupWindowTest, LaysOutItsRowsAndCells)
{
    const auto& items = picker.GetItems();
    // 75 items in all: two captions, 10 base colours with 50 shades, a caption, 10 standard
    // colours, a separator and the more-colours caption (2 + 60 + 1 + 10 + 1 + 1).
    ASSERT_EQ(items.size(), 75u);
    struct Expected
    {
        std::size_t index;
        QRect rect;
    };
    // One rectangle per kind of row. Base cells are 13 pixels square on a 17-pixel pitch, so the
    // tenth starts at 3 + 9 × 17 = 156. The five shade rows start 4 below the base row (43 + 13 +
    // 4 = 60) and touch, so the last starts at 60 + 4 × 13 = 112.
    const Expected expected[] = {
        {0, QRect(3, 3, 170, 17)},    // "Domyślny"
        {1, QRect(3, 23, 170, 17)},   // "Kolory motywu"
        {2, QRect(3, 43, 13, 13)},    // White
        {12, QRect(3, 60, 13, 13)},   // the first shade stands 4 below the base colours
        {61, QRect(156, 112, 13, 13)}, // the last shade of Orange
        {62, QRect(3, 128, 170, 17)}, // "Kolory standardowe"
        {63, QRect(3, 148, 13, 13)},  // Ciemnoczerwony
        {73, QRect(3, 164, 170, 2)},  // the separator
        {74, QRect(3, 169, 170, 17)}, // "Więcej kolorów"
    };
    for (const Expected& e : expected)
        EXPECT_EQ(items[e.index]->GetRect(), e.rect) << e.index;
    // 176 is the 170-wide column plus a 3-pixel margin on each side; 189 is the last caption's
    // bottom, 169 + 17 = 186, plus the margin.
    EXPECT_EQ(picker.GetPopupSize(), QSize(176, 189));
    EXPECT_EQ(items[0]->GetColor(), ColorMarkers::kDefault);
    EXPECT_EQ(items[74]->GetColor(), ColorMarkers::kMore);
    const auto* base = dynamic_cast<const ColorPickerPopupWindow::ColorItem*>(items[2].get());
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->HasTopBorder() && base->HasBottomBorder());
}

TEST_F(ColorPickerPopupWindowTest, PreviewsOnHoverAndCommitsOnClick)
{
    // Hovering a cell previews it, a caption or leaving the popup restores the committed colour,
    // and hovering then pressing a cell commits it and closes the popup.
    Mouse(QEvent::MouseMove, CentreOf(0x0000FF));
    EXPECT_EQ(observer.shown, 0x0000FF);
    Mouse(QEvent::MouseMove, picker.GetItems()[1]->GetRect().center());
    EXPECT_EQ(observer.shown, kCommitted) << "a caption clears the preview";
    Mouse(QEvent::MouseMove, CentreOf(ColorMarkers::kDefault));
    EXPECT_EQ(observer.shown, ColorMarkers::kDefault);
    Mouse(QEvent::MouseMove, QPoint(400, 10));
    EXPECT_EQ(observer.shown, kCommitted) << "leaving the popup clears it";
    Mouse(QEvent::MouseMove, CentreOf(0x50B000));
    Mouse(QEvent::MouseButtonPress, CentreOf(0x50B000));

    // Each move onto a new item is logged once, and the press follows the last hover with no
    // clearing between them, since picking commits what shows.
    EXPECT_EQ(observer.calls, (QStringList{QStringLiteral("hot ff"), QStringLiteral("cleared"), QStringLiteral("hot -2"),
                                           QStringLiteral("cleared"), QStringLiteral("hot 50b000"),
                                           QStringLiteral("picked")}));
    EXPECT_EQ(observer.committed, 0x50B000);
    EXPECT_FALSE(picker.isVisible());
    // Once closed, the picker holds the none marker as its hot colour.
    EXPECT_EQ(picker.GetHotColor(), ColorMarkers::kNone);
}

TEST_F(ColorPickerPopupWindowTest, EscapeAndAnOutsideClickCancelToTheCommittedColour)
{
    // Both ways of cancelling put the committed colour back and never call OnColorPicked.
    Mouse(QEvent::MouseMove, CentreOf(0x00FFFF));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&picker, &escape);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(observer.shown, kCommitted);

    ASSERT_TRUE(picker.ShowAtAnchor(QRect(100, 100, 20, 20)));
    Mouse(QEvent::MouseMove, CentreOf(0x00FFFF));
    // A press outside the popup's rectangle counts as cancelling it.
    Mouse(QEvent::MouseButtonPress, QPoint(-20, -20));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(observer.shown, kCommitted);
    EXPECT_EQ(observer.committed, kCommitted);
    EXPECT_EQ(observer.calls.count(QStringLiteral("picked")), 0);
}

TEST_F(ColorPickerPopupWindowTest, MoreColoursAsksTheColourDialog)
{
    // For this scope the colour dialog is faked: SetAnswer sets what it returns, and Opened
    // records the colour each call started from.
    ScopedFakeDialogs dialogs;
    dialogs.ColorDialog().SetAnswer(QColor(0x11, 0x22, 0x33));
    Mouse(QEvent::MouseMove, CentreOf(ColorMarkers::kMore));
    EXPECT_EQ(observer.shown, kCommitted) << "it previews the selected colour";
    Mouse(QEvent::MouseButtonPress, CentreOf(ColorMarkers::kMore));

    ASSERT_EQ(dialogs.ColorDialog().Opened().size(), 1u);
    EXPECT_EQ(dialogs.ColorDialog().Opened().front(), ColorMarkers::ToQColor(kCommitted));
    EXPECT_FALSE(picker.isVisible());
    // Hovering More previews the selected colour, the press clears that preview, then the dialog's
    // answer is made hot and picked. QColor(0x11, 0x22, 0x33) arrives as 0x332211 because the
    // picker's colour ints hold red in the lowest byte.
    EXPECT_EQ(observer.calls, (QStringList{QStringLiteral("hot 123456"), QStringLiteral("cleared"),
                                           QStringLiteral("hot 332211"), QStringLiteral("picked")}));
    EXPECT_EQ(observer.committed, 0x332211);

    observer.calls.clear();
    // A cancelled dialog still ends in picked, with no hot colour first, so the observer recommits
    // what it shows and 0x332211 stays.
    dialogs.ColorDialog().SetAnswer(std::nullopt);
    ASSERT_TRUE(picker.ShowAtAnchor(QRect(100, 100, 20, 20)));
    Mouse(QEvent::MouseButtonPress, CentreOf(ColorMarkers::kMore));
    EXPECT_EQ(observer.calls, QStringList{QStringLiteral("picked")}) << "cancelled: picked with nothing hot";
    EXPECT_EQ(observer.committed, 0x332211);
}

TEST_F(ColorPickerPopupWindowTest, MarksTheSelectedColourOnly)
{
    const auto selectedCount = [this] {
        return std::count_if(picker.GetItems().begin(), picker.GetItems().end(),
                             [](const auto& item) { return item->IsSelected(); });
    };
    // 0x0000C0 is offered once, so exactly one item is marked. A colour not offered marks none but
    // is still kept as the selection.
    picker.SetSelectedColor(0x0000C0);
    EXPECT_EQ(selectedCount(), 1);
    picker.SetSelectedColor(0x010203);
    EXPECT_EQ(selectedCount(), 0) << "a colour the popup does not offer";
    EXPECT_EQ(picker.GetSelectedColor(), 0x010203);
}

// "Domyślny" marked over the colour the style gives: "Więcej kolorów" previews the default and
// starts the colour dialog from the colour shown.
TEST_F(ColorPickerPopupWindowTest, TheDefaultMarkedStartsTheDialogFromTheShownColour)
{
    ScopedFakeDialogs dialogs;
    dialogs.ColorDialog().SetAnswer(std::nullopt);
    // The two-argument form selects the default marker along with the colour it stands for. Only
    // the default item is marked, yet the dialog starts from the given colour.
    picker.SetSelectedColor(ColorMarkers::kDefault, 0x0000C0);
    for (const auto& item : picker.GetItems())
        EXPECT_EQ(item->IsSelected(), item->GetColor() == ColorMarkers::kDefault) << item->GetColor();

    Mouse(QEvent::MouseMove, CentreOf(ColorMarkers::kMore));
    // Hovering More previews the selected value, which here is the default marker itself.
    EXPECT_EQ(observer.shown, ColorMarkers::kDefault);
    Mouse(QEvent::MouseButtonPress, CentreOf(ColorMarkers::kMore));
    ASSERT_EQ(dialogs.ColorDialog().Opened().size(), 1u);
    EXPECT_EQ(dialogs.ColorDialog().Opened().front(), ColorMarkers::ToQColor(0x0000C0));
}
