/*
 * Tests the Fibonacci levels popup dialog on its own and inside a ribbon popup. It covers row
 * count limits, relabelling and control ids after removals, growing and shrinking by whole rows,
 * selection by click and by spin, the percent formatting of the value edit, and how typed values
 * become a new levels container. Fill loads rows from a container, and GetLevels builds a new
 * container from the rows, leaving the source untouched. One test connects the dialog through
 * FormationFiboLevelsWindowManager and the formation targets, so an Execute notification from the
 * popup writes the dialog's levels into the selected retracement. The Levels helper builds
 * containers of enabled levels, and ShownSpins counts the spins that are visible.
 */
#include "charts/ui/ChartRibbonLookup.h"
#include "charts/ui/FormationCmdTargetsCollection.h"
#include "charts/ui/FormationCommandIds.h"
#include "charts/ui/FiboLevelEditControl.h"
#include "charts/ui/FormationFiboLevelsWindowManager.h"
#include "platform/modules/FormationLevels.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonEx.h"
#include "ribbon/controls/SpinButtonCtrl.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"
#include "tests/charts/ui/EmptyChartWindow.h"
#include "tests/support/ui/TestApplication.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace FormationCommandIds;
using P = FormationParam;

TEST(FormationFiboLevelsDlgTest, RowsStayBetweenOneAndTwentyAndAreRelabelled)
{
    TestApplication::Ensure();
    // Both constructor arguments are null; the dialog is used on its own.
    FormationFiboLevelsDlg dialog(nullptr, nullptr);
    auto levels = std::make_shared<FiboLevelsContainer>();
    for (int i = 0; i < 5; ++i)
        levels->AddLevel({10.0 * i, i != 2});
    dialog.Fill(levels);
    ASSERT_EQ(dialog.RowCount(), 5);
    // Values show with two decimals and a percent sign: 10 reads 10.00%.
    EXPECT_EQ(dialog.ValueEdit(1)->text(), QStringLiteral("10.00%"));
    dialog.SelectRow(1);
    // Removing row 1 moves the later rows up; row 1 then shows the former row 2, relabelled to its
    // new index, at 20.00% and unchecked.
    dialog.RemoveSelectedRow();
    ASSERT_EQ(dialog.RowCount(), 4);
    EXPECT_EQ(dialog.RowLabel(1)->text(), QStringLiteral("Poziom 1"));
    EXPECT_EQ(dialog.ValueEdit(1)->text(), QStringLiteral("20.00%"));
    EXPECT_FALSE(dialog.EnabledBox(1)->isChecked());
    // Removing the last row selects the new last one.
    dialog.SelectRow(3);
    dialog.RemoveSelectedRow();
    EXPECT_EQ(dialog.SelectedRow(), 2);

    // Add is clicked up to kMaxRows, where it turns off; one removal turns it back on.
    while (dialog.RowCount() < FormationFiboLevelsDlg::kMaxRows)
        dialog.AddButton()->click();
    EXPECT_FALSE(dialog.AddButton()->isEnabled());
    dialog.RemoveSelectedRow();
    EXPECT_TRUE(dialog.AddButton()->isEnabled());
    // Rows go down to one, the lower bound, where Remove turns off.
    while (dialog.RowCount() > 1)
        dialog.RemoveSelectedRow();
    EXPECT_FALSE(dialog.RemoveButton()->isEnabled());
}

TEST(FormationFiboLevelsDlgTest, WhatIsTypedComesBackAsNewLevelsAndANullSourceGivesNone)
{
    TestApplication::Ensure();
    FormationFiboLevelsDlg dialog(nullptr, nullptr);
    // Nothing has been filled yet, so GetLevels gives null while the dialog still shows one row.
    EXPECT_EQ(dialog.GetLevels(), nullptr);
    EXPECT_EQ(dialog.RowCount(), 1);

    // Default levels with negatives not allowed; level 1 holds 23.6.
    auto levels = FiboLevelsContainer::CreateDefalutFiboLevels(false);
    dialog.Fill(levels);
    // -5 comes back as 0.0 because negatives are not allowed, and 25,5% comes back as 25.5, with
    // the comma and sign accepted.
    dialog.ValueEdit(0)->setText(QStringLiteral("-5"));
    dialog.ValueEdit(1)->setText(QStringLiteral("25,5%"));
    dialog.EnabledBox(2)->setChecked(false);
    const auto edited = dialog.GetLevels();
    ASSERT_TRUE(edited);
    // GetLevels returns a new container, not the one that was filled.
    EXPECT_NE(edited, levels);
    EXPECT_EQ(edited->Size(), levels->Size());
    EXPECT_EQ(edited->Level(0).value, 0.0);
    EXPECT_EQ(edited->Level(1).value, 25.5);
    EXPECT_FALSE(edited->Level(2).enabled);
    EXPECT_FALSE(edited->NegativesAllowed());
    // The formation's own levels are untouched until OK writes the new ones.
    EXPECT_EQ(levels->Level(1).value, 23.6);

    // The default button refills the rows with the default levels, so level 1 is 23.6 again.
    dialog.DefaultButton()->click();
    EXPECT_EQ(dialog.GetLevels()->Level(1).value, 23.6);
}

TEST(FormationFiboLevelsDlgTest, OkInThePopupWritesTheLevelsOfTheSelectedRetracement)
{
    TestApplication::Ensure();
    ChartModuleConsumer consumer;
    ChartWindow* chart = MakeActiveEmptyChart(consumer);
    SelectNewFormation(*chart, P::kFiboRetracement);
    const ChartDocument& document = chart->Document();

    FormationCmdTargetsCollection targets(&consumer);
    RibbonControlPopupEx popup(ID_FIBO_LEVELS);
    // The manager gets the popup and the consumer, so it works on the consumer's active chart.
    popup.SetPopupWindowManager(std::make_unique<FormationFiboLevelsWindowManager>(nullptr, &popup, &consumer));
    // Only the levels popup under GROUP_FIBO is found; the finder captures the local popup, so it
    // is cleared again before the popup goes out of scope.
    ChartRibbonLookup::SetFinders([&popup](std::uint32_t group, std::uint32_t id) -> RibbonControl* {
        return group == GROUP_FIBO && id == ID_FIBO_LEVELS ? &popup : nullptr;
    }, {});
    auto* manager = static_cast<FormationFiboLevelsWindowManager*>(popup.GetPopupWindowManager());
    // Create, then update: the update fills the dialog from the selected retracement, giving 7
    // rows.
    manager->CreatePopupWindow(nullptr);
    manager->UpdatePopupWindow();
    FormationFiboLevelsDlg* dialog = manager->GetDialog();
    ASSERT_EQ(dialog->RowCount(), 7);
    dialog->EnabledBox(3)->setChecked(false);
    // OK closes the popup with apply: the ribbon sends the popup's execute notification.
    NotifyInfo executed(ID_FIBO_LEVELS, NotifyCodes::Execute, &popup);
    targets.SendNotify(executed);
    ChartRibbonLookup::SetFinders({}, {});

    // Row 3 is written disabled while row 2 stays enabled, so what reached the formation is the
    // dialog's rows.
    const auto nested = FormationLevels::Unwrap<FiboFormationParamValue>(document.formations[0].Get(P::FiboLevels));
    ASSERT_TRUE(nested && nested->Levels());
    EXPECT_FALSE(nested->Levels()->Level(3).enabled);
    EXPECT_TRUE(nested->Levels()->Level(2).enabled);
    delete dialog;
    delete chart;
}

namespace
{
// Builds a container of enabled levels with the given values; negatives are allowed unless the
// second argument is false.
std::shared_ptr<FiboLevelsContainer> Levels(std::initializer_list<double> values, bool negativesAllowed = true)
{
    auto levels = std::make_shared<FiboLevelsContainer>();
    for (const double value : values)
        levels->AddLevel({value, true});
    levels->SetNegativesAllowed(negativesAllowed);
    return levels;
}

// Counts the rows whose spin is not hidden; the tests expect 1, the selected row's.
int ShownSpins(const FormationFiboLevelsDlg& dialog)
{
    int shown = 0;
    for (int i = 0; i < dialog.RowCount(); ++i)
        shown += dialog.Spin(i)->isHidden() ? 0 : 1;
    return shown;
}
}

// Every control stands under its id: a row's are the template's plus ten times its index, its
// label counts from 0, and only the selected row has its spin.
TEST(FormationFiboLevelsDlgTest, TheControlsHaveTheirClassesAndIds)
{
    TestApplication::Ensure();
    FormationFiboLevelsDlg dialog(nullptr, nullptr);
    dialog.Fill(Levels({0.0, 23.6, 38.2}));
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // Row i's check box is 1123 + 10 * i, so row 2's is 1143; the edit, label and spin take
        // 1121, 1122 and 1124 the same way.
        ASSERT_NE(PopupControlId::Find<QCheckBox>(&dialog, 1123 + 10 * i), nullptr);
        EXPECT_EQ(PopupControlId::Find<QCheckBox>(&dialog, 1123 + 10 * i), dialog.EnabledBox(i));
        EXPECT_EQ(PopupControlId::Find<QLabel>(&dialog, 1122 + 10 * i)->text(), QStringLiteral("Poziom %1").arg(i));
        EXPECT_EQ(PopupControlId::Find<FiboLevelEditControl>(&dialog, 1121 + 10 * i), dialog.ValueEdit(i));
        EXPECT_EQ(PopupControlId::Find<SpinButtonCtrl>(&dialog, 1124 + 10 * i), dialog.Spin(i));
        // Row i's band spans the dialog's width, starting i pitches down and one pitch high.
        EXPECT_EQ(dialog.RowBand(i), QRect(0, i * dialog.RowPitch(), dialog.width(), dialog.RowPitch()));
    }
    EXPECT_EQ(ShownSpins(dialog), 1);
    EXPECT_FALSE(dialog.Spin(0)->isHidden());
    EXPECT_EQ(dialog.Spin(0)->Buddy(), dialog.ValueEdit(0));
    EXPECT_EQ(dialog.Spin(0)->geometry().left(), dialog.ValueEdit(0)->geometry().right() + 1)
        << "the spin takes the edit's right end";
    EXPECT_EQ(dialog.ValueEdit(1)->geometry().right(), dialog.Spin(0)->geometry().right())
        << "an edit without its spin reaches the spin's right edge";

    auto* ok = PopupControlId::Find<PopupBarButtonOkCancel>(&dialog, FormationFiboLevelsDlg::IDC_OK);
    auto* cancel = PopupControlId::Find<PopupBarButtonOkCancel>(&dialog, FormationFiboLevelsDlg::IDC_CANCEL);
    ASSERT_TRUE(ok && cancel);
    // OK has kind 1 and Cancel has kind 0.
    EXPECT_EQ(ok->Kind(), 1);
    EXPECT_EQ(cancel->Kind(), 0);
    auto* line = PopupControlId::Find<Separator>(&dialog, FormationFiboLevelsDlg::IDC_SEPARATOR);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->LinePos(), 0);
    EXPECT_GE(line->geometry().top(), dialog.RowBand(2).bottom()) << "the footer stands under the rows";
    EXPECT_EQ(PopupControlId::Find<PopupBarButtonEx>(&dialog, FormationFiboLevelsDlg::IDC_ADD), dialog.AddButton());
    EXPECT_EQ(PopupControlId::Find<PopupBarButtonEx>(&dialog, FormationFiboLevelsDlg::IDC_REMOVE), dialog.RemoveButton());
    EXPECT_EQ(PopupControlId::Find<PopupBarButtonEx>(&dialog, FormationFiboLevelsDlg::IDC_DEFAULT), dialog.DefaultButton());
    for (PopupBarButtonEx* button : {dialog.AddButton(), dialog.RemoveButton(), dialog.DefaultButton()})
        EXPECT_TRUE(button->width() % 2 == 0 && button->height() % 2 == 0);
}

TEST(FormationFiboLevelsDlgTest, RemovingARowMovesTheRowsBelowUpWithTheirIdsAndLabels)
{
    TestApplication::Ensure();
    FormationFiboLevelsDlg dialog(nullptr, nullptr);
    dialog.Fill(Levels({0.0, 10.0, 20.0, 30.0, 40.0}));
    // The height is kept to show that the removal shrinks the dialog by exactly one row pitch.
    const int height = dialog.height();
    dialog.SelectRow(2);
    dialog.RemoveSelectedRow();
    ASSERT_EQ(dialog.RowCount(), 4);
    EXPECT_EQ(dialog.height(), height - dialog.RowPitch());
    // After row 2 goes, the former rows 3 and 4 sit at rows 2 and 3 with those rows' ids, 1123 +
    // 10 * 2 and 1123 + 10 * 3.
    const int checkIds[] = {1143, 1153};
    for (int i = 2; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialog.RowLabel(i)->text(), QStringLiteral("Poziom %1").arg(i));
        EXPECT_EQ(PopupControlId::Of(dialog.EnabledBox(i)), checkIds[i - 2]);
        EXPECT_EQ(PopupControlId::Of(dialog.ValueEdit(i)), 1121 + 10 * i);
        // The top divided by the pitch gives the row index, so each edit stands on its new row.
        EXPECT_EQ(dialog.ValueEdit(i)->geometry().top() / dialog.RowPitch(), i) << "moved up by one pitch";
    }
    EXPECT_EQ(dialog.ValueEdit(2)->text(), QStringLiteral("30.00%"));
    // The row that took the removed one's place is the selected one, spin and all.
    EXPECT_EQ(dialog.SelectedRow(), 2);
    EXPECT_FALSE(dialog.Spin(2)->isHidden());
    EXPECT_EQ(ShownSpins(dialog), 1);
    // Four rows use check box ids up to 1153; 1163, the id for a row 4, no longer exists.
    EXPECT_EQ(PopupControlId::Find<QCheckBox>(&dialog, 1163), nullptr) << "no id is left behind";
}

TEST(FormationFiboLevelsDlgTest, FillingGrowsOrShrinksThePopupByWholeRows)
{
    TestApplication::Ensure();
    FormationFiboLevelsDlg dialog(nullptr, nullptr);
    dialog.Fill(Levels({1, 2, 3}));
    const int three = dialog.height();
    dialog.Fill(Levels({1, 2, 3, 4, 5, 6, 7, 8}));
    // Going from 3 to 8 rows grows the height by 5 pitches; going from 3 to 2 shrinks it by 1.
    EXPECT_EQ(dialog.height(), three + 5 * dialog.RowPitch());
    dialog.Fill(Levels({1, 2}));
    EXPECT_EQ(dialog.height(), three - dialog.RowPitch());
    // Filling puts the selection back on row 0, with its spin shown.
    EXPECT_EQ(dialog.SelectedRow(), 0);
    EXPECT_EQ(ShownSpins(dialog), 1);
}

// A click anywhere on a row's band, on its label or on its check box selects the row, and so
// does its spin: the spin moves with the selection and the highlight band with it.
TEST(FormationFiboLevelsDlgTest, AClickOrTheSpinSelectsTheRow)
{
    TestApplication::Ensure();
    FormationFiboLevelsDlg dialog(nullptr, nullptr);
    dialog.Fill(Levels({0.0, 23.6, 38.2, 50.0, 61.8}));
    // The dialog is shown so that mouse clicks reach its widgets.
    dialog.show();

    // Clicks 2 pixels inside the right edge, at the middle of row 3's band.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(dialog.width() - 2, dialog.RowBand(3).center().y()));
    EXPECT_EQ(dialog.SelectedRow(), 3);
    EXPECT_FALSE(dialog.Spin(3)->isHidden());
    EXPECT_TRUE(dialog.Spin(0)->isHidden());
    EXPECT_EQ(ShownSpins(dialog), 1);

    QTest::mouseClick(dialog.RowLabel(1), Qt::LeftButton);
    EXPECT_EQ(dialog.SelectedRow(), 1);

    const bool wasChecked = dialog.EnabledBox(4)->isChecked();
    // Clicks 4 pixels in from the left at half height, on the box itself.
    QTest::mouseClick(dialog.EnabledBox(4), Qt::LeftButton, {}, QPoint(4, dialog.EnabledBox(4)->height() / 2));
    EXPECT_EQ(dialog.SelectedRow(), 4);
    EXPECT_NE(dialog.EnabledBox(4)->isChecked(), wasChecked) << "the click still switches the level";

    // Below the rows nothing is selected.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(dialog.width() - 2, dialog.height() - 1));
    EXPECT_EQ(dialog.SelectedRow(), 4);

    // The spin of a row that is not selected is hidden; its arrows select their row first.
    dialog.Spin(2)->UpButton()->click();
    EXPECT_EQ(dialog.SelectedRow(), 2);
    // The spin steps by 1: 38.2 goes up to 39.2, and two steps down give 37.2.
    EXPECT_EQ(dialog.ValueEdit(2)->GetValue(), 39.2);
    dialog.Spin(2)->DownButton()->click();
    dialog.Spin(2)->DownButton()->click();
    EXPECT_EQ(dialog.ValueEdit(2)->GetValue(), 37.2);
    EXPECT_EQ(dialog.ValueEdit(2)->text(), QStringLiteral("37.20%"));
    // The arrow keys in the selected row's edit are its spin's.
    QTest::keyClick(dialog.ValueEdit(2), Qt::Key_Up);
    EXPECT_EQ(dialog.ValueEdit(2)->GetValue(), 38.2);
    EXPECT_EQ(dialog.ValueEdit(1)->GetValue(), 23.6) << "no other row moved";
}

TEST(FormationFiboLevelsDlgTest, TheDownArrowStopsAtZeroOnlyWithoutNegativeValues)
{
    TestApplication::Ensure();
    // Stepping 0.5 down by 1 gives -0.5 where negatives are allowed and stops at 0 where they are
    // not.
    const struct
    {
        bool negativesAllowed;
        const char* shown;
    } cases[] = {{false, "0.00%"}, {true, "-0.50%"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.negativesAllowed);
        FormationFiboLevelsDlg dialog(nullptr, nullptr);
        dialog.Fill(Levels({0.5}, c.negativesAllowed));
        dialog.Spin(0)->DownButton()->click();
        EXPECT_EQ(dialog.ValueEdit(0)->text(), QString::fromUtf8(c.shown));
    }
}

TEST(FormationFiboLevelsDlgTest, TheEditDropsThePercentSignWhileFocused)
{
    TestApplication::Ensure();
    FiboLevelEditControl edit;
    // Two decimals: 61.8 shows as 61.80%.
    edit.SetValue(61.8, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("61.80%"));
    // Events are sent straight to the edit, so no window or real focus is needed.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&edit, &in);
    EXPECT_EQ(edit.text(), QStringLiteral("61.80"));
    edit.setText(QStringLiteral("70%"));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.text(), QStringLiteral("70%")) << "a typed sign is not doubled";
    edit.setText(QStringLiteral("70"));
    QCoreApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.text(), QStringLiteral("70%"));
    // GetValue reads the number without its sign.
    EXPECT_EQ(edit.GetValue(), 70.0);
}

TEST(FormationFiboLevelsDlgTest, EnterAndEscapeCloseThePopup)
{
    TestApplication::Ensure();
    // Return and Escape each get a fresh popup, and either key in the first row's edit closes it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
    {
        RibbonControlPopupEx popup(ID_FIBO_LEVELS);
        popup.SetPopupWindowManager(std::make_unique<FormationFiboLevelsWindowManager>(nullptr, &popup, nullptr));
        // The popup is shown first, so that the key is seen to close it.
        ASSERT_TRUE(popup.ShowPopupWindow(QRect(10, 10, 40, 20)));
        auto* manager = static_cast<FormationFiboLevelsWindowManager*>(popup.GetPopupWindowManager());
        QTest::keyClick(manager->GetDialog()->ValueEdit(0), key);
        EXPECT_FALSE(manager->IsPopupShown()) << key;
    }
}
