// The ribbon's edit boxes and editable combo boxes, typed into with the keys: Enter hands the
// control exactly the typed text, once, and the box then shows what the program stored from it,
// while it still has the focus; leaving a combo box without Enter stores nothing. A combo box
// whose list a gallery draws previews the row the pointer or the keys move onto, ends the
// preview when its list closes without a choice, and commits a chosen row once.

#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPaintedEdit.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "tests/support/toolkit/ComboListDriver.h"
#include "tests/support/ui/TestApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Command ids of the four boxes; the line-type box and its gallery share ID_LINE_TYPE.
constexpr std::uint32_t ID_WIDTH = 401;
constexpr std::uint32_t ID_NAME = 402;
constexpr std::uint32_t ID_ANGLE = 403;
constexpr std::uint32_t ID_LINE_TYPE = 404;
// Rows 0 to 4, the same in the combo box and its gallery.
constexpr int kLineTypes = 5;
// A name another style bears; typed with the keys, so plain letters.
const QString kTakenName = QStringLiteral("Czarny");

// The program behind the boxes: a width stored as the typed number's absolute value, at least 1,
// shown as the list's item when it has one; a name stored unless another bears it, and an angle
// stored only when it is a number, both shown only while the user is not typing in their box.
class BoxesTarget : public CmdTarget
{
public:
    // Order matters: update requests go to Update first; then every other non-command code for
    // ID_LINE_TYPE, Execute included, goes to NoteLineType, so the line-type box never reaches the
    // Execute branches below. Other codes, or a missing extra, answer true only for the plain
    // command code.
    bool OnCmdMsg(std::uint32_t id, int code, void* extra) override
    {
        if (code == kUpdateCode && extra)
            return Update(id, *static_cast<CmdUI*>(extra));
        if (id == ID_LINE_TYPE && code != kCommandCode && extra)
            return NoteLineType(code, *static_cast<NotifyInfo*>(extra));
        if (code != NotifyCodes::Execute || extra == nullptr)
            return code == kCommandCode;
        // The notification's control tells which widget sent it; each branch needs both its type
        // and the id to match.
        const QObject* control = static_cast<NotifyInfo*>(extra)->control;
        if (const auto* combo = qobject_cast<const RibbonComboBoxControl*>(control); combo && id == ID_WIDTH)
        {
            executedTexts.push_back(combo->GetEditText());
            // Worked: "-5" reads as -5, absolute value 5; "abc" and "0" read as 0, raised to 1 by
            // max; "7" stays 7.
            width = std::max(1, std::abs(combo->GetEditText().toInt()));
        }
        if (const auto* edit = qobject_cast<const RibbonEditControl*>(control); edit && id == ID_NAME)
        {
            executedTexts.push_back(edit->GetEditText());
            // A refused name leaves name unchanged, though the text is still recorded in
            // executedTexts.
            if (edit->GetEditText() != kTakenName)
                name = edit->GetEditText();
        }
        if (const auto* edit = qobject_cast<const RibbonEditControl*>(control); edit && id == ID_ANGLE)
        {
            executedTexts.push_back(edit->GetEditText());
            // toInt reports whether the text was a number; "abc" is not, so angle keeps 30.
            bool number = false;
            const int typed = edit->GetEditText().toInt(&number);
            angle = number ? typed : angle;
        }
        return true;
    }

    // Starting values the first update pass shows: width 20, angle 30, line type 1 and the name
    // below.
    int width = 20;
    int angle = 30;
    int lineType = 1;
    // What the line-type box sent: "preview 3" (the row its gallery hovers), "cancel", "apply", "execute 3".
    QStringList lineTypeNotes;
    QString name = QStringLiteral("Mój styl");
    QStringList executedTexts;

private:
    // Turns each line-type notification into a note: on GalleryPreviewChange the gallery's
    // selected index becomes the preview number, and Execute from the combo box notes and stores
    // its current row. Any other code is noted as "code N", so an unexpected notification makes a
    // case's notes differ.
    bool NoteLineType(int code, const NotifyInfo& info)
    {
        const auto* gallery = qobject_cast<const GalleryControl*>(info.control);
        const auto* combo = qobject_cast<const RibbonComboBoxControl*>(info.control);
        if (code == NotifyCodes::GalleryPreviewChange && gallery)
            lineTypeNotes << QStringLiteral("preview %1").arg(gallery->GetSelectedItem());
        else if (code == NotifyCodes::GalleryPreviewCancel && gallery)
            lineTypeNotes << QStringLiteral("cancel");
        else if (code == NotifyCodes::GalleryPreviewApply && gallery)
            lineTypeNotes << QStringLiteral("apply");
        else if (code == NotifyCodes::Execute && combo)
        {
            lineTypeNotes << QStringLiteral("execute %1").arg(combo->GetCurSel());
            lineType = combo->GetCurSel();
        }
        else
            lineTypeNotes << QStringLiteral("code %1").arg(code);
        return true;
    }

    // Runs on each update pass: enables the control, puts the line-type box on lineType, selects
    // the width item whose data equals width and always writes the number as text, so a width with
    // no item, such as 7, still shows.
    bool Update(std::uint32_t id, CmdUI& cmdUI)
    {
        cmdUI.Enable(true);
        if (auto* combo = qobject_cast<RibbonComboBoxControl*>(cmdUI.Control()); combo && id == ID_LINE_TYPE)
            combo->SetCurSel(lineType);
        if (auto* combo = qobject_cast<RibbonComboBoxControl*>(cmdUI.Control()); combo && id == ID_WIDTH)
        {
            combo->SetCurSel(combo->FindItemData(width));
            combo->SetEditText(QString::number(width));
        }
        auto* edit = qobject_cast<RibbonEditControl*>(cmdUI.Control());
        // Edits are refreshed only without focus; any edit other than ID_NAME receives the angle.
        if (edit && !edit->HasFocus())
            edit->SetEditText(id == ID_NAME ? name : QString::number(angle));
        return true;
    }
};

// A painted edit whose look does not matter here.
class NoPainter : public RibbonEditControl::ICustomEditControlPainter
{
public:
    // Draws nothing; with a custom painter set, the view gives the angle control a
    // RibbonPaintedEdit, which the painted-edit test asserts.
    void Draw(QPainter&, RibbonEditControl&, const QRect&) override {}
};

class RibbonControlEditorsTest : public ::testing::Test
{
protected:
    // The view is made the active window so its editors can take the focus; the final
    // UpdateControls runs one update pass, so each box shows the target's starting values before a
    // test begins.
    void SetUp() override
    {
        TestApplication::Ensure();
        commandBars.SetCommandTarget(&target);
        RibbonBarBase* ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
        ribbonBar = ribbon;
        RibbonTabBase* tab = ribbon->InsertTab(0, QStringLiteral("Styl"), 1);
        RibbonGroupBase* group = tab->AddGroup(QStringLiteral("Element"), 10);
        width = qobject_cast<RibbonComboBoxControl*>(
            group->Add(RibbonControlComboBox, ID_WIDTH, QStringLiteral("Szerokość")));
        for (const int item : {1, 2, 5, 10, 20, 50, 75, 100})
            width->AddItem(QString::number(item), item);
        name = qobject_cast<RibbonEditControl*>(group->Add(RibbonControlEdit, ID_NAME, QStringLiteral("Nazwa stylu")));
        angle = qobject_cast<RibbonEditControl*>(group->Add(RibbonControlEdit, ID_ANGLE, QStringLiteral("Kąt")));
        angle->SetCustomPainter(std::make_shared<NoPainter>());
        AddLineTypeBox(*group);
        ribbon->SetCurrentTab(tab);
        view = std::make_unique<RibbonBarView>(*ribbon);
        view->resize(900, view->sizeHint().height());
        view->show();
        QApplication::setActiveWindow(view.get());
        ribbon->UpdateControls();
    }

    // A drop-down list whose rows its popup's gallery draws, item for item, as the ribbon's
    // line-type and width boxes are built.
    static void AddLineTypeBox(RibbonGroupBase& group)
    {
        // ASSERT_NE in this void helper returns from the helper only; SetUp carries on.
        auto* box = qobject_cast<RibbonComboBoxControl*>(group.Add(RibbonControlComboBox, ID_LINE_TYPE, QStringLiteral("Typ linii")));
        ASSERT_NE(box, nullptr);
        // A drop-down list: rows are chosen, not typed.
        box->SetDropDownList(true);
        // The gallery also gets ID_LINE_TYPE, so its preview notifications reach the target under
        // the box's id and land in NoteLineType; gallery ids and item data both equal the row
        // index, so row n is type n.
        auto gallery = std::make_unique<GalleryControl>(ID_LINE_TYPE);
        for (int type = 0; type < kLineTypes; ++type)
        {
            gallery->AddItem(static_cast<std::uint32_t>(type), QString::number(type));
            box->AddItem(QString::number(type), type);
        }
        auto popup = std::make_unique<RibbonPopupBar>();
        popup->Add(std::move(gallery), ID_LINE_TYPE);
        box->SetCommandBar(std::move(popup));
    }

    // Focuses the control's editor of the given widget type and waits for the event loop to
    // deliver the focus; gives null, after recording a failure, when the editor is missing or of
    // another type.
    template <class Widget>
    Widget* Focused(RibbonControl* control)
    {
        auto* widget = qobject_cast<Widget*>(view->EditorOf(control));
        EXPECT_NE(widget, nullptr);
        if (widget == nullptr)
            return nullptr;
        widget->setFocus();
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return widget->hasFocus(); }));
        return widget;
    }

    // Selects the box's text and types over it.
    static void TypeOver(QWidget& box, const QString& text)
    {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, text);
    }

    // Target first and view last: the view is destroyed first and the target outlives the
    // CommandBars that route to it.
    BoxesTarget target;
    CommandBars commandBars;
    RibbonBarBase* ribbonBar = nullptr;
    RibbonComboBoxControl* width = nullptr;
    RibbonEditControl* name = nullptr;
    RibbonEditControl* angle = nullptr;
    std::unique_ptr<RibbonBarView> view;
};
}

TEST_F(RibbonControlEditorsTest, EnterInAComboBoxCommitsTheTypedTextOnceAndShowsTheStoredValue)
{
    struct Case
    {
        const char* typed;
        int stored;
        const char* shown;
    };
    // "7" is the beginning of the item "75"; "-5" and "abc" are no item at all.
    const Case cases[] = {{"7", 7, "7"},    {"-5", 5, "5"},  {"3", 3, "3"},
                          {"20", 20, "20"}, {"abc", 1, "1"}, {"0", 1, "1"}};
    QComboBox* box = Focused<QComboBox>(width);
    ASSERT_NE(box, nullptr);
    // Each case clears the recorded texts, types over the box and presses Return: the target gets
    // exactly the typed text once and stores it by its rule, and the stored value replaces the
    // typed text while the box keeps the focus. The count stays 8, the items added in SetUp.
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(entry.typed);
        target.executedTexts.clear();
        TypeOver(*box, QString::fromUtf8(entry.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(target.executedTexts, QStringList{QString::fromUtf8(entry.typed)});
        EXPECT_EQ(target.width, entry.stored);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(entry.shown)) << "shown while the box keeps the focus";
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->count(), 8) << "nothing typed joins the list";
    }
}

TEST_F(RibbonControlEditorsTest, AnItemChosenFromTheListIsCommittedOnce)
{
    QComboBox* box = Focused<QComboBox>(width);
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return list->isVisible(); }));
    // Row 6 of 1, 2, 5, 10, 20, 50, 75, 100 is 75; clicking it commits "75" once and the control's
    // selection becomes 6.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(6, 0)).center());
    EXPECT_EQ(target.executedTexts, QStringList{QStringLiteral("75")});
    EXPECT_EQ(target.width, 75);
    EXPECT_EQ(box->currentText(), QStringLiteral("75"));
    EXPECT_EQ(width->GetCurSel(), 6);
}

TEST_F(RibbonControlEditorsTest, LeavingAComboBoxWithoutEnterStoresNothingAndShowsTheStoredValue)
{
    QComboBox* box = Focused<QComboBox>(width);
    ASSERT_NE(box, nullptr);
    // "50" names an item: Qt itself would choose it when the box loses the focus.
    for (const char* typed : {"50", "7"})
    {
        SCOPED_TRACE(typed);
        // The focus is set again for each text because the previous pass ended by clearing it.
        box->setFocus();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return box->hasFocus(); }));
        TypeOver(*box, QString::fromUtf8(typed));
        box->clearFocus();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return !box->hasFocus(); }));
        // Leaving without Enter sends nothing: the width stays 20 and the box shows 20 again.
        EXPECT_TRUE(target.executedTexts.isEmpty());
        EXPECT_EQ(target.width, 20);
        EXPECT_EQ(box->currentText(), QStringLiteral("20"));
    }
}

TEST_F(RibbonControlEditorsTest, EnterInAnEditCommitsOnceAndShowsARefusedTextsKeptValue)
{
    QLineEdit* edit = Focused<QLineEdit>(name);
    ASSERT_NE(edit, nullptr);
    // The taken name is refused, so the box shows the kept "Mój styl"; "Nowy styl" is then stored
    // and shown.
    for (const QString& typed : {kTakenName, QStringLiteral("Nowy styl")})
    {
        SCOPED_TRACE(typed.toStdString());
        target.executedTexts.clear();
        TypeOver(*edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(target.executedTexts, QStringList{typed});
        EXPECT_EQ(edit->text(), target.name) << "shown while the box keeps the focus";
        EXPECT_TRUE(edit->hasFocus());
    }
    EXPECT_EQ(target.name, QStringLiteral("Nowy styl"));
    target.executedTexts.clear();
    // After Enter, leaving the box commits nothing more.
    edit->clearFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return !edit->hasFocus(); }));
    EXPECT_TRUE(target.executedTexts.isEmpty()) << "leaving the box after Enter commits nothing more";
}

TEST_F(RibbonControlEditorsTest, EnterInAPaintedEditShowsARefusedTextsKeptValueAtOnce)
{
    auto* painted = qobject_cast<RibbonPaintedEdit*>(view->EditorOf(angle));
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(angle->GetEditText(), QStringLiteral("30"));
    // With the mouse-track area covering the whole painted box, the move then press at its centre
    // opens the box's typing edit.
    angle->UpdateMouseTrackArea(painted->rect());
    const QPoint point = painted->rect().center();
    for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress})
    {
        QMouseEvent event(type, point, painted->mapToGlobal(point), Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(painted, &event);
    }
    QLineEdit* typing = painted->GetTypingEdit();
    ASSERT_NE(typing, nullptr);
    // "abc" is no number: the target records it but keeps 30, and the control shows 30 again
    // instead of the typed text.
    TypeOver(*typing, QStringLiteral("abc"));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(target.executedTexts, QStringList{QStringLiteral("abc")});
    EXPECT_EQ(target.angle, 30);
    EXPECT_EQ(angle->GetEditText(), QStringLiteral("30")) << "the box shows the kept value, not the typed text";
}

TEST_F(RibbonControlEditorsTest, AListDrawnByAGalleryPreviewsTheRowMovedOntoAndCommitsOnlyAChoice)
{
    using ComboListDriver::Ending;
    using ComboListDriver::Move;
    struct Case
    {
        Move move;
        int row;
        Ending ending;
        QStringList notes;
    };
    // The box stands on type 1 when its list opens; the opening itself previews nothing.
    const Case cases[] = {
        {Move::Keys, 3, Ending::Escape, {"preview 2", "preview 3", "cancel"}},
        {Move::Pointer, 3, Ending::ClickOutside, {"preview 3", "cancel"}},
        {Move::Pointer, 0, Ending::PointerLeaves, {"preview 0", "cancel"}},
        {Move::Keys, 0, Ending::ClickOutside, {"preview 0", "cancel"}},
        {Move::Keys, 0, Ending::Choose, {"preview 0", "apply", "execute 0"}},
        {Move::Pointer, 4, Ending::Choose, {"preview 4", "apply", "execute 4"}},
        {Move::Pointer, 1, Ending::Choose, {"preview 1", "apply", "execute 1"}},
    };
    // The line-type control's combo box editor, found through the ribbon by its id.
    auto* box = qobject_cast<QComboBox*>(view->EditorOf(ribbonBar->FindControl(ID_LINE_TYPE)));
    ASSERT_NE(box, nullptr);
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << ComboListDriver::Name(entry.move) << " to " << entry.row << ", "
                                        << ComboListDriver::Name(entry.ending));
        // Each case starts on type 1: the update pass puts the box back on row 1, and the notes
        // are cleared after it so only this case's notes count.
        target.lineType = 1;
        ribbonBar->UpdateControls();
        target.lineTypeNotes.clear();
        // Worked: keys from row 1 to row 3 pass row 2, two previews; the pointer jumps straight to
        // its row, one preview; row 0 by keys is one step. Pointing at row 1, where the box
        // stands, still previews it. Only Choose applies and executes, and then lineType and the
        // box take the row; otherwise both stay 1.
        ASSERT_TRUE(ComboListDriver::OpenAndMove(*box, entry.row, entry.move));
        ComboListDriver::End(*box, entry.move, entry.ending);
        EXPECT_EQ(target.lineTypeNotes, entry.notes);
        const bool chosen = entry.ending == Ending::Choose;
        EXPECT_EQ(target.lineType, chosen ? entry.row : 1);
        EXPECT_EQ(box->currentIndex(), chosen ? entry.row : 1);
    }
}
