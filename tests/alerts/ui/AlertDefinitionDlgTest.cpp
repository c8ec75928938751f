/*
 * Drives the alert definition dialog through the fixture's helpers: dropping arguments into
 * operand cells, typing constants, adding and removing rows, and pressing OK or Cancel. It then
 * checks what the module stores, what the log holds and which message boxes appear. Further tests
 * cover row validation marks, the associated-argument candidates and combo as arguments come and
 * go, and argument destruction posted from another thread. A parameterised suite replays row steps
 * and compares the resulting heights with a dialog freshly opened on the same row counts.
 */
#include "AlertDefinitionFixture.h"

#include "alerts/engine/AlertLog.h"
#include "alerts/engine/SimpleExpr.h"
#include "alerts/ui/AddExpressionButton.h"
#include "alerts/ui/AlertsGridColours.h"
#include "platform/ui/MessageBoxFlags.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <ostream>
#include <thread>
#include <vector>

namespace
{
class AlertDefinitionDlgTest : public AlertDefinitionFixture
{
protected:
    static constexpr unsigned kBuy = BLAlert::kBuySide;
    static constexpr unsigned kSell = BLAlert::kSellSide;

    // The listed alert with that id, as a copy.
    std::shared_ptr<BLAlert> Listed(std::uint32_t id) { return module.Alerts().CloneAlert(id); }
};

TEST_F(AlertDefinitionDlgTest, NewAlertWithTwoExpressionsPerSideIsSavedAndFires)
{
    const LogCapture log;
    mediator.productKind = AlertLog::kLoggingProductKind;
    Open(module.CreateNewAlert());
    const QString name = dialog->PropertiesPanel().NameEdit().text();

    // The column passed to Drop selects the operand: 0 is the left one and 4 the right one, as the
    // other tests show.
    ASSERT_TRUE(Drop(kBuy, 0, 0, Arg(1)));
    Type(kBuy, 0, QStringLiteral("100"));
    AddRow(kBuy);
    ASSERT_TRUE(Drop(kBuy, 1, 0, Arg(2)));
    Type(kBuy, 1, QStringLiteral("5,5"));
    ASSERT_TRUE(Drop(kSell, 0, 0, Arg(1)));
    Type(kSell, 0, QStringLiteral("50"));
    AddRow(kSell);
    ASSERT_TRUE(Drop(kSell, 1, 0, Arg(2)));
    Type(kSell, 1, QStringLiteral("1"));
    EXPECT_TRUE(Panel(kBuy).IsSideChecked());
    EXPECT_TRUE(Panel(kSell).IsSideChecked());

    dialog->OkButton().click();

    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->EditedAlert(), nullptr);
    ASSERT_EQ(module.Alerts().Count(), 1u);
    const std::uint32_t id = module.Alerts().FindIdByName(name).value();
    const std::shared_ptr<BLAlert> stored = Listed(id);
    ASSERT_EQ(stored->BuySide().ExpressionsCount(), 2u);
    ASSERT_EQ(stored->SellSide().ExpressionsCount(), 2u);
    EXPECT_EQ(stored->BuySide().Expression(1).GetConstant(SimpleExpr::eRight).GetValue(), 5.5);
    // The sell row was never given an operator, yet it is stored as "less", while buy rows use
    // "greater".
    EXPECT_EQ(stored->SellSide().Expression(0).GetCompareOperator(), eCmpLess);
    EXPECT_EQ(stored->GetAssociatedArg(), Arg(1));
    EXPECT_TRUE(log.Text().contains(QStringLiteral("Alert lokalny dodanie - ")));

    // Arg(1) at 150 is above the buy level of 100; the first alert taken by the generator must be
    // on the buy side.
    Deliver(Arg(1), 150.0, 1.0);
    Deliver(Arg(2), 3.0, 1.0);
    ASSERT_TRUE(generator.WaitFor(name, 1));
    EXPECT_EQ(generator.Taken().front().side, BLAlert::kBuySide);
}

TEST_F(AlertDefinitionDlgTest, AnEditedAlertKeepsItsIdAndReplacesItsOriginal)
{
    const LogCapture log;
    mediator.productKind = AlertLog::kLoggingProductKind;
    const std::uint32_t id = AddTwoSided(QStringLiteral("stary"), Arg(1), 10.0, 5.0);
    auto copy = Listed(id);
    copy->SetAssociatedArg(Arg(1));
    Open(copy);
    EXPECT_EQ(Row(kBuy, 0).LeftCell().Text(), QStringLiteral("arg1"));
    Type(kBuy, 0, QStringLiteral("20"));

    // OnOK returns false when it refuses; the message boxes are joined into the failure text to
    // show why.
    ASSERT_TRUE(dialog->OnOK()) << Messages().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(module.Alerts().Count(), 1u);
    // The edit replaces the alert under the same id rather than adding a second alert.
    EXPECT_EQ(module.Alerts().FindIdByName(QStringLiteral("stary")), id);
    EXPECT_EQ(Listed(id)->BuySide().Expression(0).GetConstant(SimpleExpr::eRight).GetValue(), 20.0);
    EXPECT_TRUE(log.Text().contains(QStringLiteral("Alert lokalny edycja - ")));
}

TEST_F(AlertDefinitionDlgTest, AnEditedAlertWhoseOriginalLeftMeanwhileComesBackAsAdded)
{
    const LogCapture log;
    mediator.productKind = AlertLog::kLoggingProductKind;
    const std::uint32_t id = AddTwoSided(QStringLiteral("znikły"), Arg(1), 10.0, 5.0);
    auto copy = Listed(id);
    copy->SetAssociatedArg(Arg(1));
    Open(copy);
    // The original leaves the list while its copy is still open in the dialog.
    ASSERT_TRUE(module.RemoveAlert(QStringLiteral("znikły")));

    ASSERT_TRUE(dialog->OnOK()) << Messages().join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(module.Alerts().Count(), 1u);
    EXPECT_TRUE(module.Alerts().FindIdByName(QStringLiteral("znikły")).has_value());
    // OK then stores the copy as a new alert, so the log shows an addition and no edit.
    EXPECT_TRUE(log.Text().contains(QStringLiteral("Alert lokalny dodanie - ")));
    EXPECT_FALSE(log.Text().contains(QStringLiteral("Alert lokalny edycja - ")));
}

TEST_F(AlertDefinitionDlgTest, CancelLeavesTheListAsItWas)
{
    const std::uint32_t id = AddTwoSided(QStringLiteral("stały"), Arg(1), 10.0, 5.0);
    Open(Listed(id));
    Type(kBuy, 0, QStringLiteral("99"));
    // The value, a removed sell row and a new name are all changes that Cancel must throw away.
    Report(kSell).RemoveRow(Row(kSell, 0));
    dialog->PropertiesPanel().NameEdit().setText(QStringLiteral("inna"));

    dialog->CancelButton().click();

    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->EditedAlert(), nullptr);
    const std::shared_ptr<BLAlert> kept = Listed(id);
    EXPECT_EQ(kept->Name(), QStringLiteral("stały"));
    EXPECT_EQ(kept->BuySide().Expression(0).GetConstant(SimpleExpr::eRight).GetValue(), 10.0);
    EXPECT_EQ(kept->SellSide().ExpressionsCount(), 1u);
    EXPECT_TRUE(Messages().isEmpty());
}

// The hints of empty operands read at 4.5:1 on their cell and whole at the dialog's default size.
TEST_F(AlertDefinitionDlgTest, EmptyOperandHintsAreReadableAndWhole)
{
    Open(module.CreateNewAlert());
    for (unsigned side : {kBuy, kSell})
        for (AlertArgDescReportRecordItem* cell : {&Row(side, 0).LeftCell(), &Row(side, 0).RightCell()})
        {
            SCOPED_TRACE(cell->Text().toStdString());
            ASSERT_TRUE(cell->IsHintShown());
            // Each hint colour is measured against its cell's base colour.
            EXPECT_GE(AlertsGridColours::Contrast(cell->HintColour(), cell->palette().base().color()),
                      AlertsGridColours::kMinimumContrast);
            // The hint text must fit inside the cell, leaving 6 pixels to spare.
            EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->Text()), cell->width() - 6);
        }
}

// Every refusal of "OK" shows its own text as an error and stores nothing.
TEST_F(AlertDefinitionDlgTest, EveryRefusalShowsItsTextAndStoresNothing)
{
    struct Case
    {
        const char* label;
        std::function<void()> arrange;
        QString message;
    };
    const QString emptyName = QStringLiteral("Nieprawidłowy parametr alertu. Pusta nazwa.");
    const QString repeatedName = QStringLiteral("Nieprawidłowy parametr alertu. Powtórzona nazwa");
    const std::vector<Case> cases = {
        {"no side checked", [] {}, AlertDefinitionDlg::kNoSideText},
        {"checked side with an untouched row",
         [this] { Panel(kBuy).SetSideChecked(true); }, AlertDefinitionDlg::kIncompleteSideText},
        {"checked sell side with an untouched second row",
         [this] {
             Drop(kSell, 0, 0, Arg(1));
             Type(kSell, 0, QStringLiteral("3"));
             AddRow(kSell);
         },
         AlertDefinitionDlg::kIncompleteSideText},
        {"argument against nothing",
         [this] { Drop(kBuy, 0, 0, Arg(1)); }, AlertDefinitionDlg::kInvalidConditionText},
        {"constant against nothing",
         [this] {
             Panel(kBuy).SetSideChecked(true);
             Type(kBuy, 0, QStringLiteral("4"));
         },
         AlertDefinitionDlg::kInvalidConditionText},
        {"empty name",
         [this] {
             Drop(kBuy, 0, 0, Arg(1));
             Type(kBuy, 0, QStringLiteral("4"));
             dialog->PropertiesPanel().NameEdit().clear();
         },
         emptyName},
        {"name of another alert",
         [this] {
             Drop(kBuy, 0, 0, Arg(1));
             Type(kBuy, 0, QStringLiteral("4"));
             dialog->PropertiesPanel().NameEdit().setText(QStringLiteral("zajęta"));
         },
         repeatedName},
        {"constants only: no argument to be about",
         [this] {
             Panel(kBuy).SetSideChecked(true);
             Row(kBuy, 0).SetConstantFromText(AlertSubexpressionsReportControl::kLeftValueItem, QStringLiteral("1"));
             Type(kBuy, 0, QStringLiteral("2"));
         },
         QStringLiteral("Niepoprawny argument powiązany")},
        {"source gone",
         [this] {
             Drop(kBuy, 0, 0, Arg(1));
             Type(kBuy, 0, QStringLiteral("4"));
             source.Invalidate(Arg(1));
         },
         AlertDefinitionDlg::kSourceGoneText},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        module.RemoveAllAlerts();
        // Each case starts with one listed alert named "zajęta", which gives the repeated-name
        // case a name to clash with and keeps Count at 1.
        AddTwoSided(QStringLiteral("zajęta"), Arg(9), 1.0, 0.0);
        // Counting the boxes before the case proves that exactly one new box is shown for it.
        const std::size_t shown = dialogs.MessageBox().Boxes().size();
        Open(module.CreateNewAlert());
        c.arrange();

        EXPECT_FALSE(dialog->OnOK());

        ASSERT_EQ(dialogs.MessageBox().Boxes().size(), shown + 1);
        EXPECT_EQ(dialogs.MessageBox().Boxes().back().text, c.message);
        EXPECT_EQ(dialogs.MessageBox().Boxes().back().flags & MB_ICONERROR, MB_ICONERROR);
        EXPECT_EQ(module.Alerts().Count(), 1u);
        EXPECT_TRUE(dialog->IsShown());
        // Cancel closes the dialog before the next case reopens it on a new alert.
        dialog->OnCancel();
    }
}

TEST_F(AlertDefinitionDlgTest, RowCheckMarksTheMissingOperand)
{
    enum Operand
    {
        Empty,
        Constant,
        Argument
    };
    struct Case
    {
        Operand left;
        Operand right;
        bool valid;
        bool leftMarked;
        bool rightMarked;
    };
    // Filling only one operand marks the empty one. Two empty operands make the row invalid
    // without marking either, and count as an empty row. For example, {Empty, Constant} is invalid
    // with only the left cell marked.
    const Case cases[] = {
        {Empty, Empty, false, false, false},        {Empty, Constant, false, true, false},
        {Empty, Argument, false, true, false},      {Constant, Empty, false, false, true},
        {Constant, Constant, true, false, false},   {Constant, Argument, true, false, false},
        {Argument, Empty, false, false, true},      {Argument, Constant, true, false, false},
        {Argument, Argument, true, false, false},
    };
    Open(module.CreateNewAlert());
    for (const Case& c : cases)
    {
        // The enum values print as their numbers, 0 to 2.
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
        SubExpressionRecord& row = Row(kBuy, 0);
        // Both the operands and the error marks are cleared, so no case inherits state from the
        // one before.
        row.Clear();
        row.ClearErrorMarks();
        if (c.left == Constant)
            row.SetConstantFromText(AlertSubexpressionsReportControl::kLeftValueItem, QStringLiteral("1"));
        else if (c.left == Argument)
            row.SetLeftArgument(Arg(1));
        if (c.right == Constant)
            row.SetConstantFromText(AlertSubexpressionsReportControl::kRightValueItem, QStringLiteral("2"));
        else if (c.right == Argument)
            row.SetRightArgument(Arg(2));

        EXPECT_EQ(Report(kBuy).ValidateRows(), c.valid);
        EXPECT_EQ(row.LeftCell().HasError(), c.leftMarked);
        EXPECT_EQ(row.RightCell().HasError(), c.rightMarked);
        EXPECT_EQ(Report(kBuy).HasEmptyRow(), c.left == Empty && c.right == Empty);
    }
}

TEST_F(AlertDefinitionDlgTest, UsedArgumentsAreCountedAndTheAssociatedOneFollows)
{
    Open(module.CreateNewAlert());
    AssociatedAlertComboBox& combo = dialog->PropertiesPanel().Combo();
    ASSERT_TRUE(Drop(kBuy, 0, 0, Arg(1)));
    AddRow(kBuy);
    ASSERT_TRUE(Drop(kBuy, 1, 0, Arg(1)));
    ASSERT_TRUE(Drop(kSell, 0, 0, Arg(1)));
    ASSERT_TRUE(Drop(kSell, 0, 4, Arg(2)));
    ASSERT_EQ(dialog->Candidates().size(), 2u);
    // Arg(1) fills three left operands and Arg(2) one right operand, which gives two candidates;
    // the first of them counts three uses.
    EXPECT_EQ(dialog->Candidates()[0].count, 3);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("arg1 opis 1"));
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(1));

    Report(kBuy).RemoveRow(Row(kBuy, 1));
    Row(kBuy, 0).SetLeftArgument(Arg(2));
    // Removing buy row 1 and replacing buy row 0's left operand leaves Arg(1) with one use, on the
    // sell side, and it stays associated.
    EXPECT_EQ(dialog->Candidates()[0].count, 1);
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(1));

    // The last use goes while a new argument comes in: the new one is the associated argument.
    Row(kSell, 0).SetLeftArgument(Arg(3));
    // Arg(3) replaces Arg(1)'s last use, so the candidates are Arg(2) and Arg(3), and the new
    // Arg(3) becomes associated.
    ASSERT_EQ(dialog->Candidates().size(), 2u);
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(3));
    EXPECT_EQ(combo.currentText(), QStringLiteral("arg3 opis 3"));

    // Without a new one, the first remaining argument.
    Type(kSell, 0, QStringLiteral("1"));
    // Typing replaced the sell row's right Arg(2) with a constant; clearing the row drops Arg(3),
    // so only buy row 0's Arg(2) remains.
    Row(kSell, 0).Clear();
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(2));
    EXPECT_EQ(combo.count(), 1);

    // None left: reset.
    Row(kBuy, 0).Clear();
    // Clearing the last row that uses an argument leaves no candidates, so the associated argument
    // becomes invalid and the combo is empty.
    EXPECT_TRUE(dialog->Candidates().empty());
    EXPECT_FALSE(dialog->AssociatedArgument().IsValid());
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(AlertDefinitionDlgTest, DestroyedSourceClearsOperandsInPlaceAndMovesTheAssociatedArgument)
{
    Open(module.CreateNewAlert());
    ASSERT_TRUE(Drop(kBuy, 0, 0, Arg(1)));
    ASSERT_TRUE(Drop(kBuy, 0, 4, Arg(2)));
    ASSERT_TRUE(Drop(kSell, 0, 0, Arg(1)));
    ASSERT_EQ(dialog->AssociatedArgument(), Arg(1));

    // The post comes from another thread and only queues the destruction; nothing changes until
    // events are processed.
    std::thread worker([this] { dialog->PostDeactivateArgUsageMsg(Arg(1)); });
    worker.join();
    EXPECT_EQ(dialog->PendingDestroyedCount(), 1u);
    // Processing events applies the queued destruction, emptying the count.
    Settle();

    EXPECT_EQ(dialog->PendingDestroyedCount(), 0u);
    // Operands that held Arg(1) are cleared while their rows stay, so the empty hint shows again.
    EXPECT_TRUE(Row(kBuy, 0).LeftCell().IsHintShown());
    EXPECT_FALSE(Row(kSell, 0).LeftArgument().IsValid());
    EXPECT_EQ(Row(kBuy, 0).RightArgument(), Arg(2));
    // Arg(2), the only argument left, becomes the associated argument.
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(2));
    EXPECT_EQ(dialog->PropertiesPanel().Combo().currentText(), QStringLiteral("arg2 opis 2"));
    EXPECT_TRUE(dialog->IsShown());

    // "OK" now stops at the cleared operands.
    EXPECT_FALSE(dialog->OnOK());
    // Only the incomplete-side text is shown.
    EXPECT_EQ(Messages(), QStringList{AlertDefinitionDlg::kIncompleteSideText});
}

TEST_F(AlertDefinitionDlgTest, ASourceDestroyedWhileHiddenLeavesNothingBehind)
{
    const std::uint32_t id = AddTwoSided(QStringLiteral("a"), Arg(1), 10.0, 5.0);
    Open(Listed(id));
    dialog->OnCancel();
    // The destruction arrives after the dialog was closed.
    dialog->PostDeactivateArgUsageMsg(Arg(1));
    Settle();

    EXPECT_EQ(dialog->PendingDestroyedCount(), 0u);
    EXPECT_TRUE(dialog->Candidates().empty());
    EXPECT_FALSE(dialog->AssociatedArgument().IsValid());
    // A new alert opened afterwards starts with one row per side, no removed expressions and an
    // empty combo.
    Open(module.CreateNewAlert());
    EXPECT_EQ(Report(kBuy).RowCount(), 1);
    EXPECT_TRUE(Report(kBuy).RemovedExpressions().empty());
    EXPECT_EQ(dialog->PropertiesPanel().Combo().count(), 0);
}

// A removed row's expression leaves the side only on "OK"; a cancelled removal is forgotten and
// never reaches the alert edited next.
TEST_F(AlertDefinitionDlgTest, RemovedExpressionsGoOnlyOnOkAndNeverReachTheNextAlert)
{
    // Adds an alert with two buy expressions on Arg(1) at the given levels and returns its id.
    const auto makeTwoRowAlert = [this](const QString& name, double first, double second) {
        auto alert = NewAlert(name);
        alert->BuySide().SetSideEnabled(true);
        AddExpr(alert->BuySide(), Arg(1), eCmpGreater, first);
        AddExpr(alert->BuySide(), Arg(1), eCmpGreater, second);
        alert->SetAssociatedArg(Arg(1));
        return module.AddAlert(alert);
    };
    const std::uint32_t a = makeTwoRowAlert(QStringLiteral("A"), 1.0, 2.0);
    const std::uint32_t b = makeTwoRowAlert(QStringLiteral("B"), 3.0, 4.0);

    Open(Listed(a));
    Report(kBuy).RemoveRow(Row(kBuy, 0));
    EXPECT_EQ(Report(kBuy).RemovedExpressions().size(), 1u);
    // Cancel leaves alert A with both of its expressions.
    dialog->OnCancel();
    EXPECT_EQ(Listed(a)->BuySide().ExpressionsCount(), 2u);

    Open(Listed(b));
    // The removal made in A's cancelled session must not carry over into B.
    EXPECT_TRUE(Report(kBuy).RemovedExpressions().empty());
    ASSERT_TRUE(dialog->OnOK());
    ASSERT_EQ(Listed(b)->BuySide().ExpressionsCount(), 2u);
    // B's first expression, at level 3.0, survives OK.
    EXPECT_EQ(Listed(b)->BuySide().Expression(0).GetConstant(SimpleExpr::eRight).GetValue(), 3.0);

    Open(Listed(a));
    Report(kBuy).RemoveRow(Row(kBuy, 0));
    AddRow(kBuy);
    ASSERT_TRUE(Drop(kBuy, 1, 0, Arg(2)));
    // The added row compares Arg(2), dropped on the left, against 7.
    Type(kBuy, 1, QStringLiteral("7"));
    ASSERT_TRUE(dialog->OnOK());
    const std::shared_ptr<BLAlert> edited = Listed(a);
    ASSERT_EQ(edited->BuySide().ExpressionsCount(), 2u);
    // Level 1.0 was removed, so the surviving 2.0 comes first and the added row second.
    EXPECT_EQ(edited->BuySide().Expression(0).GetConstant(SimpleExpr::eRight).GetValue(), 2.0);
    EXPECT_EQ(edited->BuySide().Expression(1).GetArgument(SimpleExpr::eLeft), Arg(2));
}

TEST_F(AlertDefinitionDlgTest, TypedConstantsTakeValueAndPrecisionAndBlankTextChangesNothing)
{
    Open(module.CreateNewAlert());
    ASSERT_TRUE(Drop(kBuy, 0, 4, Arg(5)));
    ASSERT_EQ(dialog->Candidates().size(), 1u);

    // Neither empty nor blank text replaces the right operand's argument.
    Type(kBuy, 0, QString());
    Type(kBuy, 0, QStringLiteral("  "));
    EXPECT_EQ(Row(kBuy, 0).RightArgument(), Arg(5));
    EXPECT_FALSE(Row(kBuy, 0).RightConstant().IsConstant());

    // Unreadable text is refused: the cell is marked and the argument stays.
    EXPECT_FALSE(Row(kBuy, 0).SetConstantFromText(AlertSubexpressionsReportControl::kRightValueItem, QStringLiteral("1x")));
    EXPECT_TRUE(Row(kBuy, 0).RightCell().HasError());
    EXPECT_EQ(Row(kBuy, 0).RightArgument(), Arg(5));

    Type(kBuy, 0, QStringLiteral("12,5"));
    const ConstArgumentValue& constant = Row(kBuy, 0).RightConstant();
    EXPECT_TRUE(constant.IsConstant());
    EXPECT_EQ(constant.GetValue(), 12.5);
    // "12,5" gives 12.5 with one decimal place.
    EXPECT_EQ(constant.GetPrecision(), 1u);
    EXPECT_FALSE(Row(kBuy, 0).RightArgument().IsValid());
    // The constant replaced Arg(5)'s only use, so no candidate remains.
    EXPECT_TRUE(dialog->Candidates().empty());
    // The cell shows the value with a dot, whatever was typed.
    EXPECT_EQ(Row(kBuy, 0).RightCell().Text(), QStringLiteral("12.5"));
}

TEST_F(AlertDefinitionDlgTest, AReportHeightChangeGrowsTheDialogAndMovesItsButtons)
{
    Open(module.CreateNewAlert());
    const int height = dialog->height();
    const int okTop = dialog->OkButton().y();
    const int reportHeight = dialog->Report()->height();

    AddRow(kBuy);
    // Settle lets the layout catch up before anything is measured.
    Settle();

    const int delta = dialog->Report()->height() - reportHeight;
    EXPECT_GT(delta, 0);
    // Both rows get their full height: none is squeezed into the room of one.
    const int rowHeight = Row(kBuy, 0).minimumSizeHint().height();
    EXPECT_GE(Row(kBuy, 0).height(), rowHeight);
    EXPECT_GE(Row(kBuy, 1).height(), rowHeight);
    // The report grows by at least one full row height.
    EXPECT_GE(delta, rowHeight);
    // The dialog grows by exactly the report's growth, and OK moves down by the same amount.
    EXPECT_EQ(dialog->height(), height + delta);
    EXPECT_EQ(dialog->OkButton().y(), okTop + delta);
}

// What the user does to the open dialog, in order.
struct RowStep
{
    enum Kind
    {
        eAdd,
        eRemove,
        eCancelThenNew
    };
    Kind kind;
    // Defaults to buy row 0, so {RowStep::eAdd} adds a buy row.
    unsigned side = BLAlert::kBuySide;
    int row = 0;
};

struct RowHeightsCase
{
    const char* name;
    std::vector<RowStep> steps;
    // The rows the dialog then holds per side.
    int buyRows;
    int sellRows;
};

// Lets gtest print a case by its name.
void PrintTo(const RowHeightsCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// The heights the user sees; "OK" by its top edge in the dialog.
struct DialogHeights
{
    int dialog;
    int report;
    std::array<int, 3> groupRows;
    std::array<int, 2> panels;
    int okTop;
};

class AlertDefinitionRowHeightsTest : public AlertDefinitionFixture,
                                      public ::testing::WithParamInterface<RowHeightsCase>
{
protected:
    static constexpr unsigned kBuy = BLAlert::kBuySide;
    static constexpr unsigned kSell = BLAlert::kSellSide;

    // groupRows is indexed by the record constants, so they lie in 0..2 to fit its three slots.
    static DialogHeights Measure(AlertDefinitionDlg& shown)
    {
        AlertDefinitionReportControl& report = *shown.Report();
        DialogHeights heights{shown.height(), report.height(), {},
                              {shown.BuyPanel().height(), shown.SellPanel().height()}, shown.OkButton().y()};
        for (int record : {AlertDefinitionReportControl::kBuyRecord, AlertDefinitionReportControl::kSellRecord,
                           AlertDefinitionReportControl::kPropertiesRecord})
            heights.groupRows[static_cast<std::size_t>(record)] = report.ExpandButton(record)->parentWidget()->height();
        return heights;
    }

    // Settles after every step so each step acts on a finished layout.
    void Do(const RowStep& step)
    {
        if (step.kind == RowStep::eAdd)
            Panel(step.side).AddButton().click();
        else if (step.kind == RowStep::eRemove)
            Row(step.side, step.row).RemoveButton().click();
        else
        {
            dialog->CancelButton().click();
            // Lets the cancelled dialog settle before it is opened again.
            Settle();
            Open(module.CreateNewAlert());
        }
        Settle();
    }

    // A dialog made now and opened on an alert whose sides hold that many expressions.
    DialogHeights Fresh(int buyRows, int sellRows)
    {
        // A second dialog on the same module and parent, separate from the one under test.
        AlertDefinitionDlg fresh(module, panel.get());
        auto alert = module.CreateNewAlert();
        // Each row's level is its index, which is enough to make the row count.
        for (int row = 0; row < buyRows; ++row)
            AddExpr(alert->BuySide(), Arg(1), eCmpGreater, row);
        for (int row = 0; row < sellRows; ++row)
            AddExpr(alert->SellSide(), Arg(1), eCmpLess, row);
        fresh.SetAlert(alert);
        fresh.Show();
        Settle();
        EXPECT_EQ(fresh.BuyPanel().Report().RowCount(), buyRows);
        EXPECT_EQ(fresh.SellPanel().Report().RowCount(), sellRows);
        const DialogHeights heights = Measure(fresh);
        // The measure itself is sound: every group row has its own height, none takes spare room.
        for (int record : {AlertDefinitionReportControl::kBuyRecord, AlertDefinitionReportControl::kSellRecord,
                           AlertDefinitionReportControl::kPropertiesRecord})
        {
            const QWidget& groupRow = *fresh.Report()->ExpandButton(record)->parentWidget();
            // Allowing 1 pixel for rounding.
            EXPECT_NEAR(groupRow.height(), groupRow.sizeHint().height(), 1);
        }
        // Hidden again so the fresh dialog does not stay shown.
        fresh.Hide();
        return heights;
    }
};

TEST_P(AlertDefinitionRowHeightsTest, RowsAddedAndRemovedGiveTheHeightsOfADialogOpenedOnThem)
{
    const RowHeightsCase& testCase = GetParam();
    Open(module.CreateNewAlert());
    for (const RowStep& step : testCase.steps)
        Do(step);
    ASSERT_EQ(Report(kBuy).RowCount(), testCase.buyRows);
    ASSERT_EQ(Report(kSell).RowCount(), testCase.sellRows);
    const DialogHeights seen = Measure(*dialog);

    const DialogHeights wanted = Fresh(testCase.buyRows, testCase.sellRows);

    // All heights are compared with a tolerance of 1 pixel.
    EXPECT_NEAR(seen.dialog, wanted.dialog, 1);
    EXPECT_NEAR(seen.report, wanted.report, 1);
    for (std::size_t record = 0; record < seen.groupRows.size(); ++record)
        EXPECT_NEAR(seen.groupRows[record], wanted.groupRows[record], 1) << AlertDefinitionReportControl::Caption(
            static_cast<int>(record)).toStdString();
    EXPECT_NEAR(seen.panels[0], wanted.panels[0], 1);
    EXPECT_NEAR(seen.panels[1], wanted.panels[1], 1);
    // "OK" and "Anuluj" keep their place above the bottom edge.
    EXPECT_NEAR(seen.dialog - seen.okTop, wanted.dialog - wanted.okTop, 1);
}

// In "RemoveThenEmptyTheOnlyRow", adding makes two buy rows, removing row 0 leaves one, and
// removing it again still leaves one row, so 1, 1 is expected. In "CancelThenNewThenAdd", the two
// adds are lost on cancel, and the sell add then makes 1, 2.
const RowHeightsCase kRowHeightsCases[] = {
    {"Add", {{RowStep::eAdd}}, 2, 1},
    {"AddThenRemoveTheLast", {{RowStep::eAdd}, {RowStep::eRemove, BLAlert::kBuySide, 1}}, 1, 1},
    {"AddThenRemoveTheFirstOnTheSellSide",
     {{RowStep::eAdd, BLAlert::kSellSide}, {RowStep::eRemove, BLAlert::kSellSide, 0}}, 1, 1},
    {"AddAddRemoveRemove",
     {{RowStep::eAdd},
      {RowStep::eAdd},
      {RowStep::eRemove, BLAlert::kBuySide, 1},
      {RowStep::eRemove, BLAlert::kBuySide, 0}},
     1, 1},
    {"RemoveOneOfThreeThenAddOnTheOtherSide",
     {{RowStep::eAdd}, {RowStep::eAdd}, {RowStep::eRemove, BLAlert::kBuySide, 1}, {RowStep::eAdd, BLAlert::kSellSide}},
     2, 2},
    {"RemoveThenEmptyTheOnlyRow",
     {{RowStep::eAdd}, {RowStep::eRemove, BLAlert::kBuySide, 0}, {RowStep::eRemove, BLAlert::kBuySide, 0}}, 1, 1},
    {"CancelThenNew", {{RowStep::eAdd}, {RowStep::eCancelThenNew}}, 1, 1},
    {"CancelThenNewThenAdd",
     {{RowStep::eAdd}, {RowStep::eAdd}, {RowStep::eCancelThenNew}, {RowStep::eAdd, BLAlert::kSellSide}}, 1, 2},
};

// The case names become the test names, so each name must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Steps, AlertDefinitionRowHeightsTest, ::testing::ValuesIn(kRowHeightsCases),
                         [](const ::testing::TestParamInfo<RowHeightsCase>& info) {
                             return std::string(info.param.name);
                         });
}
