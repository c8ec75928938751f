/*
 * Exercises the alert definition dialog's panels one by one: the side panels with their logic
 * choice and rows, the operator combo, the collapsible header rows, name checks, the only-once
 * flag, the associated-argument combo and the MIME packing of a dragged argument. Most tests open
 * their own alert through the fixture's Open, then act on widgets and read the alert or the panels
 * back. Some steps write through to the alert object at once, such as the side check box, while
 * others need an explicit WriteToSide or WriteToAlertProps. OnCancel leaves the panels at their
 * defaults, which one test checks and the loop test relies on between cases.
 */
#include "AlertDefinitionFixture.h"

#include "alerts/engine/SimpleExpr.h"
#include "alerts/ui/AddExpressionButton.h"
#include "alerts/ui/AlertNameValidator.h"
#include "alerts/ui/AlertOperatorComboBox.h"
#include "alerts/ui/ErrorFramePainter.h"
#include "platform/modules/DDBaseDataObjectMime.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace
{
class AlertDefinitionPanelsTest : public AlertDefinitionFixture
{
protected:
    static constexpr unsigned kBuy = BLAlert::kBuySide;
    static constexpr unsigned kSell = BLAlert::kSellSide;
    AlertPropertiesDlg& Properties() { return dialog->PropertiesPanel(); }
};

TEST_F(AlertDefinitionPanelsTest, SidePanelShowsTheSideAndItsLogic)
{
    // Any logic and an enabled buy side are set before Open so the panel has to read them from the
    // alert.
    auto alert = module.CreateNewAlert();
    alert->BuySide().SetLogicOperator(BLDirectAlert::eAnyTrue);
    alert->BuySide().SetSideEnabled(true);
    Open(alert);
    EXPECT_EQ(Panel(kBuy).SideCheckBox().text(), QStringLiteral("Alert kupna"));
    EXPECT_EQ(Panel(kSell).SideCheckBox().text(), QStringLiteral("Alert sprzedaży"));
    EXPECT_TRUE(Panel(kBuy).SideCheckBox().isChecked());
    EXPECT_TRUE(Panel(kBuy).AnyRadio().isChecked());

    // One row: no logic choice; a second row shows it.
    EXPECT_TRUE(Panel(kBuy).LogicLabel().isHidden());
    EXPECT_TRUE(Panel(kBuy).AllRadio().isHidden());
    // The logic label and radios appear only once the side has two rows.
    Panel(kBuy).AddButton().click();
    EXPECT_EQ(Report(kBuy).RowCount(), 2);
    EXPECT_FALSE(Panel(kBuy).LogicLabel().isHidden());
    EXPECT_FALSE(Panel(kBuy).AnyRadio().isHidden());
    EXPECT_EQ(Panel(kBuy).LogicLabel().text(), QStringLiteral("Generuj alert, gdy:"));

    // The side's check box heads the frame round the panel and the side follows its clicks.
    const QRect frame = Panel(kSell).SideBox().FrameRect();
    // The check box sits centred on the frame's top edge, and the frame encloses the side's whole
    // report.
    EXPECT_EQ(Panel(kSell).SideCheckBox().geometry().center().y(), frame.top());
    EXPECT_TRUE(frame.contains(QRect(Report(kSell).mapTo(&Panel(kSell), QPoint(0, 0)), Report(kSell).size())));
    // Each click changes the alert's sell side at once, before OK is pressed.
    QTest::mouseClick(&Panel(kSell).SideCheckBox(), Qt::LeftButton);
    EXPECT_TRUE(alert->SellSide().IsSideEnabled());
    QTest::mouseClick(&Panel(kSell).SideCheckBox(), Qt::LeftButton);
    EXPECT_FALSE(alert->SellSide().IsSideEnabled());

    // After cancelling, the buy panel is back at its defaults: All logic, side off, one row.
    dialog->OnCancel();
    EXPECT_TRUE(Panel(kBuy).AllRadio().isChecked());
    EXPECT_FALSE(Panel(kBuy).IsSideChecked());
    EXPECT_EQ(Report(kBuy).RowCount(), 1);
}

TEST_F(AlertDefinitionPanelsTest, ASideLeftWithAnEmptyRowIsWrittenEmpty)
{
    const std::uint32_t id = AddTwoSided(QStringLiteral("x"), Arg(1), 2.0, 1.0);
    // A clone is edited so the stored alert stays as it was.
    auto copy = module.Alerts().CloneAlert(id);
    Open(copy);
    // Points the sell panel at the clone's side, so WriteToSide writes there.
    Panel(kSell).SetDirectAlert(&copy->SellSide());
    // Removing the only row empties it instead of removing it, so one row remains.
    Report(kSell).RemoveRow(Row(kSell, 0));
    EXPECT_EQ(Report(kSell).RowCount(), 1);
    EXPECT_TRUE(Row(kSell, 0).IsEntirelyEmpty());
    Panel(kSell).AllRadio().setChecked(true);

    // With just an empty row, no expressions are written and the last result reads false; the
    // logic operator expected afterwards is eAnyTrue although All was checked.
    Panel(kSell).WriteToSide();

    EXPECT_EQ(copy->SellSide().ExpressionsCount(), 0u);
    EXPECT_FALSE(copy->SellSide().GetLastExecutionResult());
    EXPECT_EQ(copy->SellSide().GetLogicOperator(), static_cast<std::uint32_t>(BLDirectAlert::eAnyTrue));
}

TEST_F(AlertDefinitionPanelsTest, NewRowsTakeTheSidesOperatorAndTheOnlyRowIsEmptiedNotRemoved)
{
    Open(module.CreateNewAlert());
    // A new buy row starts with operator 0; a new sell row starts with 2, shown as " <".
    EXPECT_EQ(Row(kBuy, 0).GetOperator(), 0);
    EXPECT_EQ(Row(kSell, 0).GetOperator(), 2);
    EXPECT_EQ(Row(kSell, 0).OperatorCombo().currentText(), QStringLiteral(" <"));

    // Column 0 is the left operand; with a single row, its remove button does nothing and the
    // argument stays.
    ASSERT_TRUE(Drop(kBuy, 0, 0, Arg(1)));
    EXPECT_FALSE(Row(kBuy, 0).IsRemovable());
    Row(kBuy, 0).RemoveButton().click();
    EXPECT_EQ(Row(kBuy, 0).LeftArgument(), Arg(1));
    Report(kBuy).RemoveRow(Row(kBuy, 0));
    EXPECT_EQ(Report(kBuy).RowCount(), 1);
    EXPECT_TRUE(Row(kBuy, 0).IsEntirelyEmpty());

    // Once a second row exists both rows become removable, and clicking the second one's button
    // removes it.
    AddRow(kBuy);
    EXPECT_TRUE(Row(kBuy, 0).IsRemovable());
    Row(kBuy, 1).RemoveButton().click();
    EXPECT_EQ(Report(kBuy).RowCount(), 1);
}

TEST_F(AlertDefinitionPanelsTest, DropsLandOnlyOnOperandsAndALeftDropEnablesTheSide)
{
    Open(module.CreateNewAlert());
    // Columns 2 and 5 refuse the argument, and nothing changes on the side or in the candidate
    // list.
    EXPECT_FALSE(Drop(kSell, 0, 2, Arg(1)));
    EXPECT_FALSE(Drop(kSell, 0, 5, Arg(1)));
    EXPECT_FALSE(Panel(kSell).IsSideChecked());
    EXPECT_TRUE(dialog->Candidates().empty());

    // A right-operand drop (column 4) is taken but does not switch the side on; a left drop does.
    EXPECT_TRUE(Drop(kSell, 0, 4, Arg(1)));
    EXPECT_FALSE(Panel(kSell).IsSideChecked());
    EXPECT_TRUE(Drop(kSell, 0, 0, Arg(2)));
    EXPECT_TRUE(Panel(kSell).IsSideChecked());
    EXPECT_EQ(Row(kSell, 0).LeftCell().Text(), QStringLiteral("arg2"));
    // The first argument dropped is the one the alert is about.
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(1));
}

TEST_F(AlertDefinitionPanelsTest, ADraggedArgumentSurvivesTheTripAndMalformedDataIsRefused)
{
    DDBaseDataObject object;
    object.SetupAlertArg(QStringLiteral("SessionStatistics"), 7, QStringLiteral("Obrót"), QStringLiteral("sesja"));
    const std::unique_ptr<QMimeData> data = DDBaseDataObjectMime::Pack(object);
    const std::optional<DDBaseDataObject> back = DDBaseDataObjectMime::Unpack(data.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetAlertArgDescription(), object.GetAlertArgDescription());
    EXPECT_EQ(back->GetAlertArgDescription().GetArgumentName(), QStringLiteral("Obrót"));

    // The cases are an empty payload, a non-numeric second line, an empty first line, three lines,
    // and six lines; each must be refused.
    for (const char* malformed : {"", "SessionStatistics\nx\na\nb", "\n1\na\nb", "S\n1\na", "Chart\n1\na\nb\nKLV\nx"})
    {
        QMimeData bad;
        bad.setData(DDBaseDataObjectMime::kAlertArgFormat, QByteArray(malformed));
        EXPECT_FALSE(DDBaseDataObjectMime::Unpack(&bad)) << malformed;
    }
    // A null MIME pointer is refused as well.
    EXPECT_FALSE(DDBaseDataObjectMime::Unpack(nullptr));
}

TEST_F(AlertDefinitionPanelsTest, OperatorChosenInTheComboIsTheRowsOperator)
{
    Open(module.CreateNewAlert());
    AlertOperatorComboBox& combo = Row(kBuy, 0).OperatorCombo();
    // Six operators, and the row's operator is the index chosen in the combo.
    ASSERT_EQ(combo.count(), 6);
    EXPECT_EQ(combo.itemText(0), QStringLiteral(" >"));
    // The popup is opened and closed around the choice as a user would do it.
    combo.showPopup();
    combo.setCurrentIndex(3);
    combo.hidePopup();
    EXPECT_EQ(Row(kBuy, 0).GetOperator(), 3);
}

TEST_F(AlertDefinitionPanelsTest, HeaderRowsCollapseWithTheirButtonsAndAddRows)
{
    Open(module.CreateNewAlert());
    AlertDefinitionReportControl& report = *dialog->Report();
    ASSERT_NE(report.HeaderAddButton(AlertDefinitionReportControl::kSellRecord), nullptr);
    // The properties header row has no add button.
    EXPECT_EQ(report.HeaderAddButton(AlertDefinitionReportControl::kPropertiesRecord), nullptr);

    report.HeaderAddButton(AlertDefinitionReportControl::kSellRecord)->click();
    EXPECT_EQ(Report(kSell).RowCount(), 2);
    EXPECT_EQ(Report(kBuy).RowCount(), 1);

    const int height = report.height();
    // Collapsing hides the side panel and its add button and shrinks the report; Expand brings
    // back the same height.
    report.ExpandButton(AlertDefinitionReportControl::kSellRecord)->click();
    EXPECT_FALSE(report.IsExpanded(AlertDefinitionReportControl::kSellRecord));
    EXPECT_TRUE(report.HeaderAddButton(AlertDefinitionReportControl::kSellRecord)->isHidden());
    EXPECT_TRUE(Panel(kSell).isHidden());
    EXPECT_LT(report.height(), height);
    report.Expand(AlertDefinitionReportControl::kSellRecord);
    EXPECT_FALSE(report.HeaderAddButton(AlertDefinitionReportControl::kSellRecord)->isHidden());
    EXPECT_EQ(report.height(), height);

    // Pressed, then released outside: nothing added.
    AddExpressionButton& add = *report.HeaderAddButton(AlertDefinitionReportControl::kBuyRecord);
    // Pressed on the button's centre and released 40 pixels past its corner, so no click fires.
    QTest::mousePress(&add, Qt::LeftButton, {}, add.rect().center());
    QTest::mouseRelease(&add, Qt::LeftButton, {}, add.rect().bottomRight() + QPoint(40, 40));
    EXPECT_EQ(Report(kBuy).RowCount(), 1);
}

TEST_F(AlertDefinitionPanelsTest, NameChecksKeepTheAlertsOwnNameAndFrameTheOthers)
{
    const std::uint32_t id = AddTwoSided(QStringLiteral("własny"), Arg(1), 2.0, 1.0);
    AddTwoSided(QStringLiteral("cudzy"), Arg(1), 2.0, 1.0);
    // Editing a clone of "własny" lets its own name pass while another alert's name fails.
    Open(module.Alerts().CloneAlert(id));
    QLineEdit& name = Properties().NameEdit();
    EXPECT_TRUE(Properties().ValidateName());
    EXPECT_EQ(Properties().GetErrorKind(), AlertPropertiesDlg::eNoError);

    name.setFocus();
    // Typing checks the name as it goes, so the last keystroke that completes "cudzy" sets
    // eRepeatedName and draws the error frame.
    QTest::keyClicks(&name, QStringLiteral("x"));
    name.setText(QStringLiteral("cudz"));
    QTest::keyClicks(&name, QStringLiteral("y"));
    EXPECT_EQ(Properties().GetErrorKind(), AlertPropertiesDlg::eRepeatedName);
    EXPECT_FALSE(ErrorFramePainter::IsValid(name));

    name.setText(QStringLiteral("cudzy"));
    // Moving focus away keeps the frame while the name is still taken.
    dialog->OkButton().setFocus();
    EXPECT_FALSE(ErrorFramePainter::IsValid(name));

    name.clear();
    EXPECT_FALSE(Properties().ValidateName());
    EXPECT_EQ(Properties().GetErrorKind(), AlertPropertiesDlg::eEmptyName);
    EXPECT_EQ(Properties().GetErrorText(), QStringLiteral("Nieprawidłowy parametr alertu. Pusta nazwa."));
}

TEST_F(AlertDefinitionPanelsTest, OnlyOnceSwitchedOnStartsTheAlertAfresh)
{
    struct Case
    {
        bool before;
        bool after;
        std::uint32_t lastGenerated;
    };
    // Only switching only-once from off to on resets LastGenerated to kNoneGenerated; staying on
    // or staying off keeps kBuySide.
    for (const Case& c : {Case{false, true, AlertProps::kNoneGenerated}, Case{true, true, BLAlert::kBuySide},
                          Case{false, false, BLAlert::kBuySide}})
    {
        auto alert = module.CreateNewAlert();
        alert->Properties().SetOnlyOnce(c.before);
        alert->Properties().SetLastGenerated(BLAlert::kBuySide);
        Open(alert);
        Properties().OnlyOnceBox().setChecked(c.after);
        Properties().SoundBox().setChecked(true);
        Properties().WriteToAlertProps();
        EXPECT_EQ(alert->Properties().LastGenerated(), c.lastGenerated);
        EXPECT_EQ(alert->Properties().OnlyOnce(), c.after);
        EXPECT_TRUE(alert->Properties().Sound());
        // Closes the dialog before the next case opens another alert.
        dialog->OnCancel();
    }
}

TEST_F(AlertDefinitionPanelsTest, RefusedNameTextsNeverReadTheNameAsAFormat)
{
    EXPECT_EQ(AlertNameValidator::InvalidText(QString()),
              QStringLiteral("Nie zmieniono nazwy alertu ponieważ\npusta nazwa jest niedozwolona\n"));
    // A name full of % sequences must appear verbatim, so the message is built by joining strings
    // rather than by formatting.
    for (const QString& name : {QStringLiteral("Alert (1)"), QStringLiteral("%s %1 %d")})
        EXPECT_EQ(AlertNameValidator::InvalidText(name),
                  QStringLiteral("Nie zmieniono nazwy alertu ponieważ\nalert o nazwie \"") + name
                      + QStringLiteral("\" już istnieje\n"));
    // The validator refuses an empty name and an existing name, and OnInvalid shows exactly one
    // message box with InvalidText.
    AlertNameValidator validator(module);
    AddTwoSided(QStringLiteral("jest"), Arg(1), 2.0, 1.0);
    EXPECT_FALSE(validator.IsValid(QString()));
    EXPECT_FALSE(validator.IsValid(QStringLiteral("jest")));
    EXPECT_TRUE(validator.IsValid(QStringLiteral("nowy")));
    validator.OnInvalid(QStringLiteral("jest"));
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text, AlertNameValidator::InvalidText(QStringLiteral("jest")));
}

TEST_F(AlertDefinitionPanelsTest, AssociatedArgumentComboTakesOnlyNavigationKeysAndDrops)
{
    Open(module.CreateNewAlert());
    // Two dropped arguments give the combo two entries.
    ASSERT_TRUE(Drop(kBuy, 0, 0, Arg(1)));
    ASSERT_TRUE(Drop(kBuy, 0, 4, Arg(2)));
    AssociatedAlertComboBox& combo = Properties().Combo();
    ASSERT_EQ(combo.currentIndex(), 0);
    // Letter keys leave the selection alone; only navigation keys such as Down move it.
    QTest::keyClick(&combo, Qt::Key_A);
    QTest::keyClick(&combo, Qt::Key_O);
    EXPECT_EQ(combo.currentIndex(), 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);

    // Choosing entry 1 makes the second dropped argument the associated one.
    Properties().OnAssociatedSelChange(1);
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(2));

    const QPoint onCombo = combo.mapTo(&Properties(), combo.rect().center());
    // CanDrop takes points in the properties panel's coordinates and holds only over the combo.
    EXPECT_FALSE(Properties().CanDrop(QPoint(1, 1)));
    ASSERT_TRUE(Properties().CanDrop(onCombo));
    DDBaseDataObject unused;
    unused.SetupAlertArg(kSource, 8, QStringLiteral("arg8"), QStringLiteral("opis 8"));
    // Dropping an argument not yet used makes it associated, and the combo's current index reads
    // 0; a null object is refused.
    EXPECT_TRUE(Properties().OnDrop(&unused));
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(8));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(Properties().OnDrop(nullptr));
}

TEST(AssociatedAlertComboBoxTest, ALongNameEndsInAnEllipsisAndShowsWholeInTheTooltip)
{
    // Not fixture-based, so the application object is made here.
    TestApplication::Ensure();
    AssociatedAlertComboBox combo;
    const QString longName = QStringLiteral("Liczba transakcji instrumentów rosnących");
    combo.addItems({QStringLiteral("Kurs"), longName});
    // Half the long name's pixel width forces elision: the short name shows whole with no tooltip,
    // the long one ends in U+2026 with the full name as tooltip, and twice the width clears both.
    combo.resize(combo.fontMetrics().horizontalAdvance(longName) / 2, combo.sizeHint().height());
    combo.show();
    EXPECT_EQ(combo.ShownText(), QStringLiteral("Kurs"));
    EXPECT_TRUE(combo.toolTip().isEmpty());

    combo.setCurrentIndex(1);
    EXPECT_TRUE(combo.ShownText().endsWith(QChar(0x2026))) << combo.ShownText().toStdString();
    EXPECT_EQ(combo.toolTip(), longName);

    combo.resize(combo.fontMetrics().horizontalAdvance(longName) * 2, combo.sizeHint().height());
    EXPECT_EQ(combo.ShownText(), longName);
    EXPECT_TRUE(combo.toolTip().isEmpty());
}
}
