/*
 * Drives drag-and-drop onto the alert definition dialog through DragEvents::DropOn and checks
 * which controls take a dragged argument. The fixture opens a fresh alert and adds a second buy
 * row, so every control a user could aim at is visible. Dragged() packs an argument description
 * into MIME data the same way a drag source does. State() turns everything a drop could change
 * into one string, and a refused drop must leave that string identical. The tests cover controls
 * that refuse, the operand cells and combo that accept, the in-place constant editor, and plain
 * text, which is refused.
 */
#include "AlertDefinitionFixture.h"

#include "alerts/ui/AddExpressionButton.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "tests/support/ui/DragEvents.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>

namespace
{
// A drag released over the dialog's controls as the window hands it on: only the "Informuj o:"
// combo box and the operand cells take a dragged argument; every other control refuses it and
// nothing of the alert being edited changes.
class AlertDefinitionDropsTest : public AlertDefinitionFixture
{
protected:
    // Side indices passed to Panel, Report and Row; each test starts with two buy rows and one
    // sell row.
    static constexpr unsigned kBuy = BLAlert::kBuySide;
    static constexpr unsigned kSell = BLAlert::kSellSide;

    AlertDefinitionDropsTest()
    {
        Open(module.CreateNewAlert());
        // Two rows show the logic choice and the remove buttons too.
        AddRow(kBuy);
    }

    AlertPropertiesDlg& Properties() { return dialog->PropertiesPanel(); }
    // Returns the first QLabel under the properties panel whose text matches exactly, or nullptr;
    // the caller's ASSERT then reports the target by name.
    QWidget* Label(const QString& text)
    {
        for (QLabel* label : Properties().findChildren<QLabel*>())
        {
            if (label->text() == text)
                return label;
        }
        return nullptr;
    }

    // Everything a refused drop could have touched, readable in a failure.
    std::string State()
    {
        // Covers the name, the associated argument, the candidate count, each check box with " x"
        // when checked, each side's check and Any radio, every row as left|operator|right, and the
        // in-place edit text, all joined with " / " so a failed comparison shows which part moved.
        QStringList state{Properties().NameEdit().text(), AlertPropertiesDlg::ArgumentText(dialog->AssociatedArgument()),
                          QString::number(dialog->Candidates().size())};
        for (QCheckBox* box : {&Properties().OnlyOnceBox(), &Properties().SynchronousBox(), &Properties().SoundBox(),
                               &Properties().WindowBox(), &Properties().MailBox()})
            state << box->text() + (box->isChecked() ? QStringLiteral(" x") : QString());
        for (unsigned side : {kBuy, kSell})
        {
            state << QStringLiteral("side %1 %2 %3").arg(side).arg(Panel(side).IsSideChecked()).arg(Panel(side).AnyRadio().isChecked());
            for (int row = 0; row < Report(side).RowCount(); ++row)
                state << Row(side, row).LeftCell().Text() + QLatin1Char('|') + QString::number(Row(side, row).GetOperator())
                             + QLatin1Char('|') + Row(side, row).RightCell().Text();
        }
        // Included so that a drop which types into the buy editor shows up as a change.
        state << Report(kBuy).InplaceEdit().text();
        return state.join(QStringLiteral(" / ")).toStdString();
    }

    // Builds the same payload a real drag of the argument carries; the caller owns the returned
    // QMimeData.
    static std::unique_ptr<QMimeData> Dragged(const AlertExprArgDesc& argument)
    {
        DDBaseDataObject object;
        object.SetupAlertArg(argument.GetSourceModuleName(), argument.GetBaseArgumentSourceID(),
                             argument.GetArgumentName(), argument.GetArgumentDescription());
        return DDBaseDataObjectMime::Pack(object);
    }
};

// Pairs a name for failure messages with a lambda, so each control is looked up only when its turn
// comes.
struct Target
{
    const char* name;
    std::function<QWidget*()> control;
};

TEST_F(AlertDefinitionDropsTest, OnlyTheComboAndTheOperandCellsTakeADraggedArgument)
{
    const std::vector<Target> refusing = {
        {"Nazwa:", [this]() -> QWidget* { return &Properties().NameEdit(); }},
        {"Parametry:", [this] { return Label(QStringLiteral("Parametry:")); }},
        {"Nazwa: label", [this] { return Label(QStringLiteral("Nazwa:")); }},
        {"tylko raz", [this]() -> QWidget* { return &Properties().OnlyOnceBox(); }},
        {"synchronicznie", [this]() -> QWidget* { return &Properties().SynchronousBox(); }},
        {"dźwięk", [this]() -> QWidget* { return &Properties().SoundBox(); }},
        {"okno", [this]() -> QWidget* { return &Properties().WindowBox(); }},
        {"mail", [this]() -> QWidget* { return &Properties().MailBox(); }},
        {"Alert kupna", [this]() -> QWidget* { return &Panel(kBuy).SideCheckBox(); }},
        {"Alert sprzedaży", [this]() -> QWidget* { return &Panel(kSell).SideCheckBox(); }},
        {"przynajmniej jedno", [this]() -> QWidget* { return &Panel(kBuy).AnyRadio(); }},
        {"wszystkie", [this]() -> QWidget* { return &Panel(kBuy).AllRadio(); }},
        {"Generuj alert, gdy:", [this]() -> QWidget* { return &Panel(kBuy).LogicLabel(); }},
        {"operator", [this]() -> QWidget* { return &Row(kBuy, 1).OperatorCombo(); }},
        {"remove", [this]() -> QWidget* { return &Row(kBuy, 1).RemoveButton(); }},
        {"panel's add", [this]() -> QWidget* { return &Panel(kSell).AddButton(); }},
        {"header's add", [this]() -> QWidget* { return dialog->Report()->HeaderAddButton(AlertDefinitionReportControl::kSellRecord); }},
        {"OK", [this]() -> QWidget* { return &dialog->OkButton(); }},
        {"Anuluj", [this]() -> QWidget* { return &dialog->CancelButton(); }},
        {"Właściowości alertu", [this]() -> QWidget* {
             return dialog->Report()->ExpandButton(AlertDefinitionReportControl::kPropertiesRecord);
         }},
    };
    // One packed argument is offered to every refusing target in turn.
    const std::unique_ptr<QMimeData> data = Dragged(Arg(1));
    const std::string before = State();
    for (const Target& target : refusing)
    {
        QWidget* control = target.control();
        // Stops at a missing or hidden control, since a refused drop on it would prove nothing.
        ASSERT_TRUE(control && control->isVisible()) << target.name;
        EXPECT_FALSE(DragEvents::DropOn(*control, *data)) << target.name;
        // Comparing the whole snapshot after each drop pins any change on the target that caused
        // it.
        EXPECT_EQ(State(), before) << target.name;
    }
    // Drops never rename the alert; the default name survives all the refusals.
    EXPECT_EQ(Properties().NameEdit().text(), QStringLiteral("Alert (1)"));

    // The named drop targets, each with its own rule.
    EXPECT_TRUE(DragEvents::DropOn(Row(kSell, 0).LeftCell(), *data));
    // A left-operand drop also switches the sell side on, which was off in a new alert.
    EXPECT_EQ(Row(kSell, 0).LeftArgument(), Arg(1));
    EXPECT_TRUE(Panel(kSell).IsSideChecked());
    // A right-cell drop takes a fresh payload and only the operand is checked.
    EXPECT_TRUE(DragEvents::DropOn(Row(kBuy, 1).RightCell(), *Dragged(Arg(2))));
    EXPECT_EQ(Row(kBuy, 1).RightArgument(), Arg(2));
    // Dropping on the combo makes the argument the associated one while the name still stays
    // unchanged.
    EXPECT_TRUE(DragEvents::DropOn(Properties().Combo(), *Dragged(Arg(3))));
    EXPECT_EQ(dialog->AssociatedArgument(), Arg(3));
    EXPECT_EQ(Properties().NameEdit().text(), QStringLiteral("Alert (1)"));
}

TEST_F(AlertDefinitionDropsTest, AnArgumentDroppedOnTheConstantBeingTypedIsTheOperand)
{
    // Opens the in-place editor over buy row 0 with a typed constant "5".
    Report(kBuy).BeginEdit(Row(kBuy, 0));
    Report(kBuy).InplaceEdit().setText(QStringLiteral("5"));
    ASSERT_TRUE(Report(kBuy).InplaceEdit().isVisible());

    // The drop ends the edit and the argument replaces the typed constant, so the cell shows the
    // argument's name instead of the constant.
    EXPECT_TRUE(DragEvents::DropOn(Report(kBuy).InplaceEdit(), *Dragged(Arg(2))));
    EXPECT_EQ(Report(kBuy).EditedRecord(), nullptr);
    EXPECT_FALSE(Report(kBuy).InplaceEdit().isVisible());
    EXPECT_EQ(Row(kBuy, 0).RightArgument(), Arg(2));
    EXPECT_FALSE(Row(kBuy, 0).RightConstant().IsConstant());
    EXPECT_EQ(Row(kBuy, 0).RightCell().Text(), QStringLiteral("arg2"));
}

TEST_F(AlertDefinitionDropsTest, PlainTextFromOutsideIsRefusedByTheEdits)
{
    // Carries only text, not the alert argument format that Dragged() produces.
    QMimeData text;
    text.setText(QStringLiteral("12"));
    const std::string before = State();
    EXPECT_FALSE(DragEvents::DropOn(Properties().NameEdit(), text));
    EXPECT_FALSE(DragEvents::DropOn(Row(kBuy, 0).RightCell(), text));
    EXPECT_FALSE(DragEvents::DropOn(Properties().Combo(), text));
    EXPECT_EQ(State(), before);

    // With the editor open, the refused text leaves the typed "5" in place and the same row still
    // being edited.
    Report(kBuy).BeginEdit(Row(kBuy, 0));
    Report(kBuy).InplaceEdit().setText(QStringLiteral("5"));
    EXPECT_FALSE(DragEvents::DropOn(Report(kBuy).InplaceEdit(), text));
    EXPECT_EQ(Report(kBuy).InplaceEdit().text(), QStringLiteral("5"));
    EXPECT_EQ(Report(kBuy).EditedRecord(), &Row(kBuy, 0));
}
}
