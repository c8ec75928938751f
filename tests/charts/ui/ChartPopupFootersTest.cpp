/*
 * Checks that four chart popups carry a separator line and OK/Cancel icon buttons under fixed
 * control ids, and that a few radio captions, labels and edits sit under their named ids. Two
 * dialogs come from their window managers and two are built directly, all with null parents and
 * services, so only their construction is exercised. Every lookup goes through
 * PopupControlId::Find by widget type and id, and the value range dialog is finally filled to
 * check where its separator draws its line.
 */
#include "charts/ui/ChangeIntervalDlgQ4Classic.h"
#include "charts/ui/ChartAxisMinMaxDlg.h"
#include "charts/ui/FormationFiboTimzoneLevelsWindowManager.h"
#include "charts/ui/FormationGannFanLevelsWindowManager.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"
#include "tests/support/ui/TestApplication.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The chart popups end with the program's separator line over the OK (kind 1) and Cancel (kind
// 0) icon buttons, each under its own id.
TEST(ChartPopupFootersTest, EachPopupsLineAndIconButtonsHaveTheirIds)
{
    // Widgets need a QApplication before any dialog is constructed, so this comes first.
    TestApplication::Ensure();
    FormationGannFanLevelsWindowManager gann(nullptr, nullptr, nullptr);
    FormationFiboTimzoneLevelsWindowManager zones(nullptr, nullptr, nullptr);
    // The test holds the dialogs the managers create in unique_ptr, so they are deleted when the
    // test ends; the two dialogs built on the stack go at scope end.
    std::unique_ptr<QWidget> gannDialog(gann.CreatePopupWindow(nullptr));
    std::unique_ptr<QWidget> zonesDialog(zones.CreatePopupWindow(nullptr));
    ChangeIntervalDlgQ4Classic interval(nullptr, nullptr);
    ChartAxisMinMaxDlg range(nullptr, nullptr);
    // Each row pairs a popup with the ids its separator, OK button and Cancel button are looked up
    // under; SCOPED_TRACE tags any failure with the popup's name.
    const struct
    {
        const char* popup;
        const QWidget* dialog;
        int separator;
        int ok;
        int cancel;
    } cases[] = {{"interval", &interval, 1041, 1037, 1038},
                 {"value range", &range, 1039, 995, 997},
                 {"time zones", zonesDialog.get(), 1046, 1047, 1048},
                 {"Gann fan", gannDialog.get(), 1078, 1079, 1080}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.popup);
        EXPECT_NE(PopupControlId::Find<Separator>(c.dialog, c.separator), nullptr);
        const auto* ok = PopupControlId::Find<PopupBarButtonOkCancel>(c.dialog, c.ok);
        const auto* cancel = PopupControlId::Find<PopupBarButtonOkCancel>(c.dialog, c.cancel);
        // ASSERT rather than EXPECT, as the Kind() calls below dereference both pointers.
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->Kind(), 1);
        EXPECT_EQ(cancel->Kind(), 0);
    }
    EXPECT_EQ(PopupControlId::Find<QRadioButton>(&interval, ChangeIntervalDlgQ4Classic::IDC_TICK)->text(),
              QStringLiteral("Tikowy"));
    EXPECT_EQ(PopupControlId::Find<QRadioButton>(&interval, ChangeIntervalDlgQ4Classic::IDC_DAY)->text(),
              QStringLiteral("Dzienny"));
    EXPECT_EQ(PopupControlId::Find<QLabel>(&range, ChartAxisMinMaxDlg::IDC_MIN_LABEL)->text(), QStringLiteral("Min"));
    EXPECT_EQ(PopupControlId::Find<QLabel>(&range, ChartAxisMinMaxDlg::IDC_MAX_LABEL)->text(), QStringLiteral("Max"));
    // The lookup by id must reach the very line edits the dialog's own accessors return, so
    // pointers are compared.
    EXPECT_EQ(PopupControlId::Find<QLineEdit>(&range, ChartAxisMinMaxDlg::IDC_MIN), range.MinEdit());
    EXPECT_EQ(PopupControlId::Find<QLineEdit>(&range, ChartAxisMinMaxDlg::IDC_MAX), range.MaxEdit());
    // Filling the value range puts its line at the top of the separator.
    range.SetValues(QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(PopupControlId::Find<Separator>(&range, ChartAxisMinMaxDlg::IDC_SEPARATOR)->LinePos(), 0);
}
}
