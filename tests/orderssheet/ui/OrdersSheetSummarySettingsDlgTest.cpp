/*
 * Tests the orders-sheet summary settings popup shown from a ribbon popup control. The fixture
 * installs an OrdersSheetSummSettContainer as the control's popup window manager, with a
 * main-dialog getter that returns null. Open shows the popup at a fixed rectangle and takes the
 * settings dialog from that container, and Shown asks the same manager whether the popup is still
 * up. One test finds each child by its dialog id, checking its class, text and relative placement.
 * The other checks that each of four actions closes the popup.
 */
#include "orderssheet/ui/OrdersSheetSummSettContainer.h"
#include "orderssheet/ui/OrdersSheetSummarySettingsDlg.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"
#include "tests/support/ui/TestApplication.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using Dlg = OrdersSheetSummarySettingsDlg;

class OrdersSheetSummarySettingsDlgTest : public ::testing::Test
{
protected:
    OrdersSheetSummarySettingsDlgTest()
    {
        // Ensure runs before the popup manager, and the dialog it later builds, are created.
        TestApplication::Ensure();
        control.SetPopupWindowManager(
            std::make_unique<OrdersSheetSummSettContainer>(&control, [] { return static_cast<OrderSheetMainDlg*>(nullptr); }));
    }

    OrdersSheetSummarySettingsDlg* Open()
    {
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions
        // returning void; the cast relies on the manager installed in the constructor.
        EXPECT_TRUE(control.ShowPopupWindow(QRect(10, 10, 40, 20)));
        return static_cast<OrdersSheetSummSettContainer*>(control.GetPopupWindowManager())->GetSettingsDialog();
    }

    bool Shown() const { return control.GetPopupWindowManager()->IsPopupShown(); }

    RibbonControlPopupEx control{452};
};

TEST_F(OrdersSheetSummarySettingsDlgTest, EachControlHasItsClassIdAndText)
{
    Dlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PopupControlId::Find<QLabel>(dialog, Dlg::IDC_HEADING)->text(), QStringLiteral("Zakres wartości realnych"));
    EXPECT_EQ(PopupControlId::Find<QRadioButton>(dialog, Dlg::IDC_BANDS)->text(), QStringLiteral("widełki statyczne"));
    EXPECT_EQ(PopupControlId::Find<QRadioButton>(dialog, Dlg::IDC_DISTANCE)->text(), QStringLiteral("odległość od kursu"));
    EXPECT_EQ(PopupControlId::Find<QLineEdit>(dialog, Dlg::IDC_PERCENT), dialog->PercentEdit());
    EXPECT_EQ(PopupControlId::Find<QLabel>(dialog, Dlg::IDC_PERCENT_SIGN)->text(), QStringLiteral("%"));
    auto* ok = PopupControlId::Find<PopupBarButtonOkCancel>(dialog, Dlg::IDC_OK);
    auto* cancel = PopupControlId::Find<PopupBarButtonOkCancel>(dialog, Dlg::IDC_CANCEL);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->Kind(), 1);
    EXPECT_EQ(cancel->Kind(), 0);
    EXPECT_TRUE(ok->text().isEmpty() && cancel->text().isEmpty()) << "icon buttons, their words in the tooltip";
    auto* line = PopupControlId::Find<Separator>(dialog, Dlg::IDC_SEPARATOR);
    ASSERT_NE(line, nullptr);

    // Heading over the choices, the line over the footer buttons.
    EXPECT_LT(PopupControlId::Find<QLabel>(dialog, Dlg::IDC_HEADING)->geometry().bottom(), dialog->BandsRadio()->geometry().top());
    // Qt's y axis grows downward, so a larger top means lower on screen.
    EXPECT_GT(line->geometry().top(), dialog->PercentEdit()->geometry().bottom());
    EXPECT_GT(ok->geometry().top(), line->geometry().top());
    EXPECT_LT(ok->geometry().right(), cancel->geometry().left());
}

TEST_F(OrdersSheetSummarySettingsDlgTest, TheIconButtonsAndTheKeysCloseThePopup)
{
    // Each case names an action and performs it on the dialog; the popup is reopened for every
    // case, so each action starts from a shown popup.
    const struct
    {
        const char* what;
        std::function<void(Dlg&)> act;
    } cases[] = {{"OK", [](Dlg& d) { d.OkButton()->click(); }},
                 {"Anuluj", [](Dlg& d) { d.CancelButton()->click(); }},
                 {"Enter", [](Dlg& d) { QTest::keyClick(&d, Qt::Key_Return); }},
                 {"Escape", [](Dlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }}};
    for (const auto& c : cases)
    {
        // Tags any failure inside the loop with the case name.
        SCOPED_TRACE(c.what);
        Dlg* dialog = Open();
        ASSERT_TRUE(Shown());
        c.act(*dialog);
        EXPECT_FALSE(Shown());
    }
}
}
