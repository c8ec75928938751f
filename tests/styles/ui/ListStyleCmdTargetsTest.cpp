/*
 * Drives the edit command targets of the table, transaction-list and transactions-monitor styles,
 * and of a text field, through their command, update-UI and notify entry points. Each case works
 * on a fresh style from StyleBase::CreateStyleFromType and a Bench whose handler wraps a fake
 * host. Value tests run a command id, then check the parameter it wrote and the check and enable
 * state the next update reports. Colour tests execute a one-item gallery through an Execute notify
 * and then run a discard id to see earlier values return. Other tests read the SpecialStylesInfo a
 * target leaves in NotifyInfo::result, the save-as-default callback, and a real ribbon popup
 * hovered and then closed.
 */
#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "styles/engine/SpecialStylesInfo.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/CmdTargetEditTableStyle.h"
#include "styles/ui/CmdTargetEditTextFieldStyle.h"
#include "styles/ui/CmdTargetEditTransactionsMonitorStyle.h"
#include "styles/ui/CmdTargetEditTransactionsStyle.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/support/styles/FakeStyleEditHost.h"
#include "tests/support/toolkit/PopupGalleryDriver.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Two distinct colour values. PickColour passes them as the gallery item id, so the number a
// command writes into a style can be compared with them directly.
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kGreen = 0x00FF00;

// Members are initialised in declaration order, so the QApplication exists before the host and the
// handler that takes it are built.
struct Bench
{
    QApplication& application = TestApplication::Ensure();
    std::shared_ptr<FakeStyleEditHost> host = std::make_shared<FakeStyleEditHost>();
    StyleEditModeHandler handler{host};
};

// The update-UI answer of the target for the command.
CmdUI Update(CmdTarget& target, std::uint32_t id, QObject* control = nullptr)
{
    // UpdateCommandUI fills the check and enable state into cmdUI. It is returned by value so a
    // caller can read one answer per call.
    CmdUI cmdUI(id, control);
    target.UpdateCommandUI(cmdUI);
    return cmdUI;
}

// Picks the colour item of a colour gallery of the command.
void PickColour(CmdTarget& target, std::uint32_t id, std::int32_t colour)
{
    // The gallery holds one item whose id is the colour, and it is selected so the Execute notify
    // carries that colour. An ASSERT in this void helper only leaves the helper, so the calling
    // test goes on after a failed send.
    GalleryControl gallery(id);
    gallery.AddItem(static_cast<std::uint32_t>(colour), QStringLiteral("kolor"));
    gallery.SetSelectedItem(0);
    NotifyInfo info(id, NotifyCodes::Execute, &gallery);
    ASSERT_TRUE(target.SendNotify(info));
}

// A command that writes a value: the parameter before and after, and the check its update gives.
struct ValueCase
{
    std::uint32_t id;
    int parameter;
    qint32 before;
    qint32 after;
    // Compared with CmdUI::Checked(). A toggle reports the value it wrote, e.g. {33102,
    // HorizontalGrid, 1, 0, 0}: 1 becomes 0 and the update reports 0. A mode command reports 1
    // once the mode equals what it wrote, e.g. {32831, ColouringMode, 2, 0, 1}.
    int checkedAfter;
};

// The make callback lets one loop serve the three target kinds; each case builds its own style and
// target so no case sees another's writes.
void RunValueCases(const std::function<std::shared_ptr<CmdTarget>(std::shared_ptr<StyleBase>)>& make,
                   StyleType kind, std::initializer_list<ValueCase> cases)
{
    for (const ValueCase& entry : cases)
    {
        SCOPED_TRACE(entry.id);
        std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(kind);
        // Seeding a value other than the expected one makes the command's write visible as a
        // change.
        style->SetValue(entry.parameter, entry.before);
        std::shared_ptr<CmdTarget> target = make(style);
        ASSERT_TRUE(target->ExecuteCommand(entry.id));
        EXPECT_EQ(style->GetValue(entry.parameter), entry.after);
        // Update is called twice, once for the check and once for the enable state, each on a new
        // CmdUI.
        EXPECT_EQ(Update(*target, entry.id).Checked(), entry.checkedAfter);
        EXPECT_EQ(Update(*target, entry.id).Enabled(), true);
    }
}

TEST(ListStyleCmdTargetsTest, TableCommandsWriteTheirParameters)
{
    Bench bench;
    const auto make = [&](std::shared_ptr<StyleBase> style) {
        return std::make_shared<CmdTargetEditTableStyle>(style, bench.handler);
    };
    // The three ColouringMode ids write 0, 1 and 2, each starting from a different value. 32834
    // and 32835 both write ParamOption11, one 1 and the other 0, and each reports checked after
    // its own write, like a pair of radio choices.
    RunValueCases(make, StyleTable::Type,
                  {
                      {33102, StyleTable::ParamHorizontalGrid, 1, 0, 0},
                      {33104, StyleTable::ParamVerticalGrid, 0, 1, 1},
                      {32831, StyleTable::ParamColouringMode, 2, 0, 1},
                      {32832, StyleTable::ParamColouringMode, 0, 1, 1},
                      {32833, StyleTable::ParamColouringMode, 0, 2, 1},
                      {32930, StyleTable::ParamOption6, 0, 1, 1},
                      {32828, StyleTable::ParamAnimate, 1, 0, 0},
                      {32781, StyleTable::ParamBoldChanges, 0, 1, 1},
                      {32834, StyleTable::ParamOption11, 0, 1, 1},
                      {32835, StyleTable::ParamOption11, 1, 0, 1},
                  });
}

TEST(ListStyleCmdTargetsTest, TransactionListAndMonitorCommandsWriteTheirParameters)
{
    Bench bench;
    RunValueCases([&](std::shared_ptr<StyleBase> style) {
        // The third argument is the save-as-default callback used in
        // SaveAsDefaultIsOfferedOnlyForAContainerStyle; none is needed for these commands.
        return std::make_shared<CmdTargetEditTransactionsStyle>(style, bench.handler, nullptr);
    },
                  StyleTransactionList::Type,
                  {
                      {33231, StyleTransactionList::ParamHorizontalGrid, 1, 0, 0},
                      {33232, StyleTransactionList::ParamVerticalGrid, 0, 1, 1},
                      {32910, StyleTransactionList::ParamColouringMode, 2, 0, 1},
                      {32911, StyleTransactionList::ParamColouringMode, 0, 1, 1},
                      {32912, StyleTransactionList::ParamColouringMode, 0, 2, 1},
                  });
    // The monitor has two colouring choices, writing 0 and 1 to ParamColouring.
    RunValueCases([&](std::shared_ptr<StyleBase> style) {
        return std::make_shared<CmdTargetEditTransactionsMonitorStyle>(style, bench.handler);
    },
                  StyleTransactionsMonitor::Type,
                  {
                      {33827, StyleTransactionsMonitor::ParamHorizontalGrid, 1, 0, 0},
                      {33828, StyleTransactionsMonitor::ParamVerticalGrid, 0, 1, 1},
                      {33892, StyleTransactionsMonitor::ParamColouring, 1, 0, 1},
                      {33893, StyleTransactionsMonitor::ParamColouring, 0, 1, 1},
                  });
}

TEST(ListStyleCmdTargetsTest, AnUnknownModeLeavesEveryModeUnchecked)
{
    Bench bench;
    auto list = StyleBase::CreateStyleFromType(StyleTransactionList::Type);
    // 5 is outside the 0 to 2 the list's mode commands write, and 3 below is outside the monitor's
    // 0 and 1, so no mode id may report checked.
    list->SetValue(StyleTransactionList::ParamColouringMode, 5);
    CmdTargetEditTransactionsStyle listTarget(list, bench.handler, nullptr);
    for (const std::uint32_t id : {32910u, 32911u, 32912u})
        EXPECT_EQ(Update(listTarget, id).Checked(), 0) << id;
    auto monitor = StyleBase::CreateStyleFromType(StyleTransactionsMonitor::Type);
    monitor->SetValue(StyleTransactionsMonitor::ParamColouring, 3);
    CmdTargetEditTransactionsMonitorStyle monitorTarget(monitor, bench.handler);
    for (const std::uint32_t id : {33892u, 33893u})
        EXPECT_EQ(Update(monitorTarget, id).Checked(), 0) << id;
}

TEST(ListStyleCmdTargetsTest, TheTableHighlightColourIsOfferedOnlyInModeZero)
{
    Bench bench;
    auto style = StyleBase::CreateStyleFromType(StyleTable::Type);
    CmdTargetEditTableStyle target(style, bench.handler);
    // 32831 writes mode 0 (see the table cases), which fixes the starting mode whatever a new
    // style holds.
    ASSERT_TRUE(target.ExecuteCommand(32831));
    EXPECT_EQ(Update(target, 33110).Enabled(), true);
    for (const std::uint32_t mode : {32832u, 32833u})
    {
        ASSERT_TRUE(target.ExecuteCommand(mode));
        EXPECT_EQ(Update(target, 33110).Enabled(), false) << mode;
    }
}

// Each colour command of a related style's group writes its parameter into the style that
// relation relates, and "Odrzuć" puts every change back.
TEST(ListStyleCmdTargetsTest, RelationColoursWriteTheRelatedStyleAndDiscardRestoresThem)
{
    // firstColourId is the first of six consecutive colour ids of one relation's group; discardId
    // is the command that undoes them.
    struct GroupCase
    {
        StyleType kind;
        int relation;
        std::uint32_t firstColourId;
        std::uint32_t discardId;
    };
    // 33463 serves as the discard id of three groups, while each first relation has its own.
    const GroupCase cases[] = {
        {StyleTable::Type, StyleTable::RelationOdd, 33123, 33115},
        {StyleTable::Type, StyleTable::RelationEven, 33133, 33463},
        {StyleTransactionList::Type, StyleTransactionList::RelationRises2, 33278, 33239},
        {StyleTransactionList::Type, StyleTransactionList::RelationFalls2, 33298, 33463},
        {StyleTransactionsMonitor::Type, StyleTransactionsMonitor::RelationOdd, 33811, 33835},
        {StyleTransactionsMonitor::Type, StyleTransactionsMonitor::RelationEven, 33821, 33463},
    };
    // The colour id firstColourId + index writes parameters[index] of the related style, e.g.
    // 33123 + 3 = 33126 writes parameter 3 of the table's odd relation.
    const int parameters[] = {2, 4, 6, 3, 5, 7};
    Bench bench;
    for (const GroupCase& entry : cases)
    {
        SCOPED_TRACE(entry.firstColourId);
        std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(entry.kind);
        // Read once here for the before values. The checks below fetch the related style again, so
        // they do not depend on this pointer staying the related one.
        std::shared_ptr<StyleBase> related = style->GetRelatedStyle(entry.relation);
        std::shared_ptr<CmdTarget> target;
        if (entry.kind == StyleTable::Type)
            target = std::make_shared<CmdTargetEditTableStyle>(style, bench.handler);
        else if (entry.kind == StyleTransactionList::Type)
            target = std::make_shared<CmdTargetEditTransactionsStyle>(style, bench.handler, nullptr);
        else
            target = std::make_shared<CmdTargetEditTransactionsMonitorStyle>(style, bench.handler);
        std::vector<qint32> before;
        for (int index = 0; index < 6; ++index)
        {
            before.push_back(related->GetValue(parameters[index]));
            // Two changes: the first state of the session is the one "Odrzuć" restores.
            PickColour(*target, entry.firstColourId + static_cast<std::uint32_t>(index), kGreen);
            PickColour(*target, entry.firstColourId + static_cast<std::uint32_t>(index), kRed);
            EXPECT_EQ(style->GetRelatedStyle(entry.relation)->GetValue(parameters[index]), kRed) << index;
        }
        // The discard runs once after all six ids were picked twice, so it has to restore twelve
        // changes across six parameters.
        ASSERT_TRUE(target->ExecuteCommand(entry.discardId));
        // Each parameter must be back at the value read before its own first pick.
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(style->GetRelatedStyle(entry.relation)->GetValue(parameters[index]), before[static_cast<std::size_t>(index)])
                << index;
    }
}

TEST(ListStyleCmdTargetsTest, ToggleUndoRestoresTheEntryState)
{
    Bench bench;
    auto style = StyleBase::CreateStyleFromType(StyleTable::Type);
    style->SetValue(StyleTable::ParamAnimate, 1);
    style->SetValue(StyleTable::ParamHorizontalGrid, 1);
    CmdTargetEditTableStyle target(style, bench.handler);
    // 32828 and 33102 toggle ParamAnimate and ParamHorizontalGrid from 1 to 0 (as in the table
    // cases). 33115, the table's odd-relation discard above, must then bring both back to 1.
    ASSERT_TRUE(target.ExecuteCommand(32828));
    ASSERT_TRUE(target.ExecuteCommand(33102));
    ASSERT_TRUE(target.ExecuteCommand(33115));
    EXPECT_EQ(style->GetValue(StyleTable::ParamAnimate), 1);
    EXPECT_EQ(style->GetValue(StyleTable::ParamHorizontalGrid), 1);
}

// A copy-from gallery lists the own copies of the relations without a container style, named
// after their relation, in ascending order.
TEST(ListStyleCmdTargetsTest, CopyFromListsOwnCopiesNamedByRelation)
{
    Bench bench;
    // A named text field kept in the container gets a container id. Relating it to RelationOdd
    // leaves that relation without an own copy, so the odd name is absent from the five names
    // expected below.
    auto named = StyleTextField::CreateInstance();
    named->SetName(QStringLiteral("Pole nazwane"));
    StylesContainer::Instance().AddStyle(named);
    auto style = StyleBase::CreateStyleFromType(StyleTransactionList::Type);
    ASSERT_TRUE(style->SetRelatedStyle(StyleTransactionList::RelationOdd, named->GetId(), StyleTextField::Type));
    CmdTargetEditTransactionsStyle target(style, bench.handler, nullptr);
    GalleryControl gallery(33284);
    NotifyInfo info(33284, NotifyCodes::SpecialStylesRequest, &gallery);
    ASSERT_TRUE(target.SendNotify(info));
    // result carries the address of a SpecialStylesInfo as an integer, so it is cast back to read
    // it.
    const auto* answer = reinterpret_cast<const SpecialStylesInfo*>(info.result);
    ASSERT_NE(answer, nullptr);
    QStringList names;
    for (const auto& copy : answer->styles)
        names << copy->GetName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Parzysty"), QStringLiteral("Wzrosty 1"), QStringLiteral("Wzrosty 2"),
                                  QStringLiteral("Spadki 1"), QStringLiteral("Spadki 2")}));

    // A fresh table style has both its relations as own copies, so its copy-from answer lists two.
    auto table = StyleBase::CreateStyleFromType(StyleTable::Type);
    CmdTargetEditTableStyle tableTarget(table, bench.handler);
    NotifyInfo tableInfo(33139, NotifyCodes::SpecialStylesRequest, &gallery);
    ASSERT_TRUE(tableTarget.SendNotify(tableInfo));
    const auto* tableAnswer = reinterpret_cast<const SpecialStylesInfo*>(tableInfo.result);
    ASSERT_EQ(tableAnswer->styles.size(), 2u);
    EXPECT_EQ(tableAnswer->styles[0]->GetName(), QStringLiteral("P. nieparzysty"));
    EXPECT_EQ(tableAnswer->styles[1]->GetName(), QStringLiteral("P. parzysty"));

    // The style gallery of a relation checks the related style.
    NotifyInfo relationInfo(33245, NotifyCodes::SpecialStylesRequest, &gallery);
    ASSERT_TRUE(target.SendNotify(relationInfo));
    EXPECT_EQ(reinterpret_cast<const SpecialStylesInfo*>(relationInfo.result)->checkedStyleId, named->GetId());
    // The container is shared by every test, so the style added here is removed as the last step.
    StylesContainer::Instance().RemoveStyle(named->GetId());
}

TEST(ListStyleCmdTargetsTest, SaveAsDefaultIsOfferedOnlyForAContainerStyle)
{
    Bench bench;
    auto own = StyleBase::CreateStyleFromType(StyleTransactionList::Type);
    int saved = 0;
    // The callback records the id it is asked to save and reports success.
    CmdTargetEditTransactionsStyle ownTarget(own, bench.handler, [&saved](int id) {
        saved = id;
        return true;
    });
    // A style never added to the container gets no enable for save-as-default.
    EXPECT_EQ(Update(ownTarget, 33240).Enabled(), false);

    auto stored = StyleBase::CreateStyleFromType(StyleTransactionList::Type);
    stored->SetName(QStringLiteral("Lista zapisana"));
    StylesContainer::Instance().AddStyle(stored);
    CmdTargetEditTransactionsStyle storedTarget(stored, bench.handler, [&saved](int id) {
        saved = id;
        return true;
    });
    EXPECT_EQ(Update(storedTarget, 33240).Enabled(), true);
    ASSERT_TRUE(storedTarget.ExecuteCommand(33240));
    // Executing the command hands the stored style's container id to the callback.
    EXPECT_EQ(saved, stored->GetId());
    // The container is shared, so the stored style is taken out again.
    StylesContainer::Instance().RemoveStyle(stored->GetId());
}

// The text field's colour ids and the parameters they write; "Odrzuć" after several changes
// restores the entry state.
TEST(ListStyleCmdTargetsTest, TextFieldColoursAndDiscard)
{
    // Colour id and parameter pairs; the ids are not in parameter order, e.g. 33094 writes
    // parameter 3 while 33092 writes 5.
    const std::pair<std::uint32_t, int> colours[] = {
        {33089, 2}, {33090, 4}, {33091, 6}, {33094, 3}, {33092, 5}, {33093, 7},
    };
    Bench bench;
    auto style = StyleTextField::CreateInstance();
    CmdTargetEditTextFieldStyle target(style, bench.handler);
    std::vector<qint32> before;
    for (const auto& [id, parameter] : colours)
    {
        // Each parameter is read before its own pick, so it holds the style's entry value.
        before.push_back(style->GetValue(parameter));
        PickColour(target, id, kGreen);
        EXPECT_EQ(style->GetValue(parameter), kGreen) << id;
    }
    // 33097 is the text field's discard; after six picks every parameter must be back at its entry
    // value.
    ASSERT_TRUE(target.ExecuteCommand(33097));
    for (std::size_t index = 0; index < std::size(colours); ++index)
        EXPECT_EQ(style->GetValue(colours[index].second), before[index]) << colours[index].first;
}
}

TEST(ListStyleCmdTargetsTest, ACursorColourLeftWithoutAChoicePutsTheStylesColourBack)
{
    using PopupGalleryDriver::Ending;
    Bench bench;
    // Every ending runs on a fresh style whose cursor colour is kRed; only Choose may keep the
    // hovered colour.
    for (const Ending ending : {Ending::Escape, Ending::ClickOutside, Ending::PointerLeaves, Ending::Choose})
    {
        SCOPED_TRACE(PopupGalleryDriver::Name(ending));
        std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(StyleTable::Type);
        style->SetValue(StyleTable::ParamCursorColor, kRed);
        auto target = std::make_shared<CmdTargetEditTableStyle>(style, bench.handler);
        // "Kolor kursora" of the table style's tab, routed to the edit target.
        CommandBars commandBars;
        // commandBars is declared after target, so it is destroyed first and never holds the raw
        // pointer past the target's life.
        commandBars.SetCommandTarget(target.get());
        RibbonBarBase* ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
        RibbonTabBase* tab = ribbon->InsertTab(0, QStringLiteral("Styl tabeli"), 1);
        RibbonGroupBase* group = tab->AddGroup(QStringLiteral("Wyświetlanie"), 2);
        ribbon->SetCurrentTab(tab);
        RibbonControl* button = AddColorPopupButtonWithDefault(group, 33111, QStringLiteral("Przezroczysty"));
        ASSERT_NE(button, nullptr);
        // The first control of the popup's command bar is taken to be its colour gallery.
        const auto* gallery = static_cast<const GalleryControl*>(button->GetCommandBar()->GetControls().front().get());
        std::uint32_t other = 0;
        // The loop stops at the first item that is not a label, whose id is positive as a signed
        // value, and which differs from kRed, so the hovered colour is always distinguishable from
        // the stored one.
        for (int index = 0; index < gallery->GetItemCount() && other == 0; ++index)
        {
            const std::uint32_t id = gallery->GetItem(index)->GetID();
            if (!gallery->GetItem(index)->IsLabel() && static_cast<std::int32_t>(id) > 0 &&
                static_cast<std::int32_t>(id) != kRed)
                other = id;
        }
        ASSERT_NE(other, 0u);
        RibbonBarView view(*ribbon);
        // The view is shown at a fixed width with its own preferred height, so the button has
        // on-screen geometry for the driver to hover.
        view.resize(600, view.sizeHint().height());
        view.show();

        ASSERT_TRUE(PopupGalleryDriver::HoverThenEnd(view, *button, other, ending));
        // Escape, a click outside and the pointer leaving must all leave kRed. Only Choose stores
        // the hovered item's id.
        EXPECT_EQ(style->GetValue(StyleTable::ParamCursorColor),
                  ending == Ending::Choose ? static_cast<std::int32_t>(other) : kRed);
    }
}
