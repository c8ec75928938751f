/*
 * Checks the gallery from its geometry up: GalleryGeometry lays items out, GalleryPaintManager
 * picks scroll-button states, and GalleryWidget shows a GalleryControl, scrolls it, shows tooltips
 * and drives its preview. The widget tests follow one order: configure the control, wrap it in a
 * widget sized to its size hint, show it, send synchronous mouse events, then read the control
 * back. The popup, lifetime and reopening tests instead read the codes a TestRibbon records under
 * the gallery's id, so the order of the preview, apply and execute notifications is what they
 * check.
 */
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/GalleryPaintManager.h"
#include "platform/toolkit/GalleryWidget.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/NotifyCodes.h"
#include "tests/support/toolkit/PopupGalleryDriver.h"
#include "tests/support/toolkit/TestRibbon.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{
// Press then release go straight to the widget through sendEvent, so the handlers have run when
// this returns and the test can read the control at once; the global point is mapped from the
// local one so both name the same spot.
void Click(QWidget& widget, const QPoint& point)
{
    const QPoint global = widget.mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

// Ten 20 x 20 cells, a label and ten more: at 100 pixels, rows of five.
void Fill(GalleryControl& gallery)
{
    gallery.SetItemSize(QSize(20, 20));
    for (std::uint32_t id = 1; id <= 10; ++id)
        gallery.AddItem(id, QString::number(id));
    // The label shares id 0 but takes a row of its own, 12 high; laid out as in the geometry test,
    // width 100 gives cell rows at y 0 and 20, the label at 40 and cell rows at 52 and 72, 92
    // pixels in all.
    GalleryItem* label = gallery.AddItem(0, QStringLiteral("Etykieta"));
    label->SetLabel(true);
    label->SetSize(QSize(100, 12));
    for (std::uint32_t id = 11; id <= 20; ++id)
        gallery.AddItem(id, QString::number(id));
}
}

// At 171 pixels the 170-wide item fills its row, since 170 + 17 = 187 passes 171; items 2 and 3
// sit at x 0 and 17 on y 16; the label at y 16 + 17 = 33 spans all 171 pixels; item 4 starts at 33
// + 13 = 46, so the content is 46 + 17 = 63 high.
TEST(GalleryGeometryTest, ItemsFlowInTheirOwnSizesAndLabelsTakeARow)
{
    GalleryControl gallery;
    gallery.SetItemSize(QSize(17, 17));
    GalleryItem* wide = gallery.AddItem(1, QStringLiteral("Szeroki"));
    wide->SetSize(QSize(170, 16));
    gallery.AddItem(2, QString());
    gallery.AddItem(3, QString());
    GalleryItem* label = gallery.AddItem(0, QStringLiteral("Etykieta"));
    label->SetLabel(true);
    label->SetSize(QSize(170, 13));
    gallery.AddItem(4, QString());

    const std::vector<QRect> rects = GalleryGeometry::ItemRects(gallery, QRect(0, 0, 171, 200));
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(rects[0], QRect(0, 0, 170, 16));
    EXPECT_EQ(rects[1], QRect(0, 16, 17, 17)) << "a cell does not fit beside the wide item";
    EXPECT_EQ(rects[2], QRect(17, 16, 17, 17));
    EXPECT_EQ(rects[3], QRect(0, 33, 171, 13)) << "a label spans the area";
    EXPECT_EQ(rects[4], QRect(0, 46, 17, 17));
    EXPECT_EQ(GalleryGeometry::ContentSize(gallery, 171), QSize(171, 63));

    // With labels hidden the label's rectangle is empty and breaks no row, so item 4 continues the
    // row of items 2 and 3 at x 2 × 17 = 34.
    gallery.SetShowLabels(false);
    const std::vector<QRect> hidden = GalleryGeometry::ItemRects(gallery, QRect(0, 0, 171, 200));
    EXPECT_TRUE(hidden[3].isEmpty());
    EXPECT_EQ(hidden[4], QRect(34, 16, 17, 17)) << "a hidden label starts no row";
}

TEST(GalleryPaintManagerTest, ButtonStatesFollowTheHotAndPressedCodes)
{
    GalleryControl gallery;
    Fill(gallery);
    // The control's own state stays fixed; the cases vary only the hot and pressed codes passed
    // in.
    gallery.SetRect(QRect(0, 0, 100, 40));
    gallery.SetScrollPos(20);
    using GPM = GalleryPaintManager;
    struct Case
    {
        int code;
        int hot;
        int pressed;
        GPM::ButtonState expected;
    };
    // Row by row: a button is Hot when the hot code is its own, ColumnHot when another button of
    // the column is hot, Pressed when the pressed code is its own whatever is hot, and only
    // ColumnHot when it is hot while another is pressed.
    const Case cases[] = {
        {GalleryControl::ScrollUp, 0, 0, GPM::ButtonNormal},
        {GalleryControl::ScrollUp, GalleryControl::ScrollUp, 0, GPM::ButtonHot},
        {GalleryControl::ScrollDown, GalleryControl::ScrollUp, 0, GPM::ButtonColumnHot},
        {GalleryControl::ScrollUp, GalleryControl::ScrollDown, GalleryControl::ScrollUp, GPM::ButtonPressed},
        {GalleryControl::ScrollDown, GalleryControl::ScrollDown, GalleryControl::ScrollUp, GPM::ButtonColumnHot},
        // Without a popup of its own the gallery cannot expand.
        {GalleryControl::ScrollExpand, GalleryControl::ScrollExpand, 0, GPM::ButtonDisabled},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GPM::GetButtonState(gallery, c.code, c.hot, c.pressed), c.expected) << c.code << "/" << c.hot;
    gallery.SetEnabled(false);
    EXPECT_EQ(GPM::GetButtonState(gallery, GalleryControl::ScrollUp, 0, 0), GPM::ButtonDisabled);
}

TEST(GalleryWidgetTest, AGalleryTallerThanItsHeightScrollsThroughItsColumn)
{
    TestApplication::Ensure();
    GalleryControl gallery;
    Fill(gallery);
    // Width 115 leaves 100 pixels for items after the 15-pixel scroll column, five 20-pixel cells
    // per row, two rows visible in 40.
    gallery.SetWidth(115);
    gallery.SetHeight(40);
    GalleryWidget widget(gallery);
    widget.setFixedSize(widget.sizeHint());
    widget.show();

    EXPECT_EQ(widget.size(), QSize(115, 40));
    EXPECT_EQ(widget.ScrollColumn(), QRect(100, 0, 15, 40));
    EXPECT_EQ(gallery.GetItemsRect(), QRect(0, 0, 100, 40));
    EXPECT_FALSE(gallery.IsScrollButtonEnabled(GalleryControl::ScrollUp));
    EXPECT_TRUE(gallery.IsScrollButtonEnabled(GalleryControl::ScrollDown));

    // x 105 is in the column; y 25, its lower half, hits down, while y 5 hits up.
    Click(widget, QPoint(105, 25));
    EXPECT_EQ(gallery.GetScrollPos(), 20) << "down scrolls one row";
    // One row down, (10, 5) lands on the first cell of the second row, index 5, as indices count
    // from 0 in insertion order.
    Click(widget, QPoint(10, 5));
    EXPECT_EQ(gallery.GetSelectedItem(), 5) << "the second row is now at the top";
    // Ten downs ask for more than remains; the position clamps at content height minus the 40
    // visible pixels, and down becomes disabled, while one up then moves back exactly 20.
    for (int clicks = 0; clicks < 10; ++clicks)
        Click(widget, QPoint(105, 25));
    EXPECT_EQ(gallery.GetScrollPos(), gallery.GetItemsHeight() - 40) << "never past the last row";
    EXPECT_FALSE(gallery.IsScrollButtonEnabled(GalleryControl::ScrollDown));
    Click(widget, QPoint(105, 5));
    EXPECT_EQ(gallery.GetScrollPos(), gallery.GetItemsHeight() - 60);

    // One item fits in 40 pixels of height, so the size hint keeps no column.
    GalleryControl small;
    small.AddItem(1, QStringLiteral("Jedyny"));
    small.SetHeight(40);
    GalleryWidget fits(small);
    fits.resize(fits.sizeHint());
    EXPECT_TRUE(fits.ScrollColumn().isEmpty()) << "no column when everything fits";
}

TEST(GalleryWidgetTest, EachItemShowsItsOwnTooltip)
{
    TestApplication::Ensure();
    GalleryControl gallery;
    gallery.SetTooltip(QStringLiteral("Galeria"));
    // One 40 by 20 item in an 80-wide gallery: (5, 5) lies on it, (60, 5) inside the widget but on
    // no item.
    gallery.SetItemSize(QSize(40, 20));
    gallery.SetWidth(80);
    gallery.AddItem(1, QStringLiteral("A"))->SetToolTip(QStringLiteral("<b>Pierwszy</b>"));
    GalleryWidget widget(gallery);
    widget.resize(widget.sizeHint());
    widget.show();

    QHelpEvent onItem(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&widget, &onItem);
    // The item's tooltip comes back as given, markup included; off every item the gallery's own
    // tooltip shows.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("<b>Pierwszy</b>"));
    QHelpEvent offItems(QEvent::ToolTip, QPoint(60, 5), widget.mapToGlobal(QPoint(60, 5)));
    QApplication::sendEvent(&widget, &offItems);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Galeria"));
    QToolTip::hideText();
}

TEST(GalleryWidgetTest, ADisabledItemCanBeNeitherPreviewedNorChosen)
{
    TestApplication::Ensure();
    GalleryControl gallery;
    Fill(gallery);
    gallery.SetWidth(115);
    gallery.SetHeight(40);
    // Index 1 is the cell with id 2, spanning x 20 to 40 of the first row.
    gallery.GetItem(1)->SetEnabled(false);
    GalleryWidget widget(gallery);
    widget.setFixedSize(widget.sizeHint());
    widget.show();

    // Clicking the disabled cell leaves the selection at -1; clicking index 0 at x 10 selects it.
    Click(widget, QPoint(30, 5));
    EXPECT_EQ(gallery.GetSelectedItem(), -1);
    Click(widget, QPoint(10, 5));
    EXPECT_EQ(gallery.GetSelectedItem(), 0);
    // Hovering the disabled index cancels the preview the click began, putting the selection back
    // to -1.
    gallery.HoverItem(1);
    EXPECT_EQ(gallery.GetSelectedItem(), -1) << "moving onto it cancels the preview";
}

TEST(GalleryWidgetTest, APopupLeftWithoutAChoiceEndsThePreviewOnce)
{
    TestApplication::Ensure();
    constexpr std::uint32_t ID_COLOURS = 500;
    using PopupGalleryDriver::Ending;
    struct Case
    {
        Ending ending;
        std::vector<int> codes;
        int selectedAfter;
    };
    // Each way of leaving without a choice ends with one GalleryPreviewCancel; a choice ends with
    // GalleryPreviewApply then Execute and no cancel.
    const Case cases[] = {
        {Ending::Escape, {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewCancel}, -1},
        {Ending::ClickOutside, {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewCancel}, -1},
        {Ending::PointerLeaves, {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewCancel}, -1},
        {Ending::Choose,
         {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewApply, NotifyCodes::Execute},
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(PopupGalleryDriver::Name(c.ending));
        // Each case builds its own ribbon, popup and gallery, so no case's notifications reach the
        // next; the gallery gets the button's id, so its codes are recorded under ID_COLOURS.
        TestRibbon ribbon;
        RibbonControl* button = ribbon.group->Add(RibbonControlButtonPopup, ID_COLOURS, QStringLiteral("Kolor"));
        RibbonPopupBar* popup = button->SetCommandBar(std::make_unique<RibbonPopupBar>());
        auto* gallery = static_cast<GalleryControl*>(popup->Add(std::make_unique<GalleryControl>(), ID_COLOURS));
        Fill(*gallery);
        gallery->SetWidth(100);
        RibbonBarView view(*ribbon.ribbon);
        view.resize(600, view.sizeHint().height());
        view.show();

        // HoverThenEnd must report success before the recorded codes mean anything.
        ASSERT_TRUE(PopupGalleryDriver::HoverThenEnd(view, *button, 3, c.ending));
        EXPECT_EQ(ribbon.NotificationsOf(ID_COLOURS), c.codes);
        EXPECT_EQ(gallery->GetSelectedItem(), c.selectedAfter);
    }
}

TEST(GalleryWidgetTest, AViewThatGoesWhilePreviewingEndsThePreview)
{
    TestApplication::Ensure();
    TestRibbon ribbon;
    auto* gallery = static_cast<GalleryControl*>(ribbon.group->Add(std::make_unique<GalleryControl>(), 501));
    Fill(*gallery);
    gallery->SetWidth(100);
    auto widget = std::make_unique<GalleryWidget>(*gallery);
    widget->setFixedSize(widget->sizeHint());

    gallery->EndPreview();
    EXPECT_TRUE(ribbon.NotificationsOf(501).empty()) << "nothing to end before a preview";
    // Hovering index 1 starts a preview; destroying the widget mid-preview sends the cancel and
    // clears the selection.
    gallery->HoverItem(1);
    widget.reset();
    EXPECT_EQ(ribbon.NotificationsOf(501),
              (std::vector<int>{NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewCancel}));
    EXPECT_EQ(gallery->GetSelectedItem(), -1);
}

TEST(GalleryWidgetTest, APopupOpenedAgainMarksOnlyTheCheckedItem)
{
    TestApplication::Ensure();
    TestRibbon ribbon;
    auto* gallery = static_cast<GalleryControl*>(ribbon.group->Add(std::make_unique<GalleryControl>(), 502));
    Fill(*gallery);
    gallery->SetWidth(100);
    auto widget = std::make_unique<GalleryWidget>(*gallery);
    widget->setFixedSize(widget->sizeHint());
    gallery->HoverItem(2);
    gallery->ChooseItem(2);
    widget.reset();
    // A restore put the window back on a value that no item holds.
    gallery->SetCheckedItem(0x1C1C1C);

    // After a choice and a new widget on the same control, nothing is selected, and the checked id
    // stays as set although no item has it.
    widget = std::make_unique<GalleryWidget>(*gallery);
    EXPECT_EQ(gallery->GetSelectedItem(), -1);
    EXPECT_EQ(gallery->GetCheckedItem(), 0x1C1C1Cu);
    // Index 2 is not treated as already selected, so hovering it sends a fresh
    // GalleryPreviewChange.
    gallery->HoverItem(2);
    EXPECT_EQ(ribbon.NotificationsOf(502).back(), NotifyCodes::GalleryPreviewChange)
        << "pointing at the item chosen before previews it again";
}
