// A linked-data window linked to a quote table ("Powiąż") stays linked while the table's style is
// edited and after the editing ends, by "Odrzuć" or by "Zapisz": it follows the table's selected
// row, not the application's active instrument. Its own style editing, which hides the table,
// leaves the link as it was too.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/modules/ProviderBase.h"
#include "platform/ui/CmdTarget.h"
#include "ribbon/galleries/ConnectedTableGaleryHalper.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QTest>

namespace
{
struct Leaving
{
    const char* name;
    std::uint32_t command;
};

const Leaving kLeavings[] = {
    {"Odrzuc", StyleEditListCmdIds::ID_TABLE_DISCARD},
    {"Zapisz", StyleEditListCmdIds::ID_TABLE_SAVE},
    {"Escape", StyleEditListCmdIds::ID_DISCARD_AND_LEAVE},
};

class LinkedDataStyleEditTest : public ClassicAppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        QWidget* view = Mediator().GetActivePanelView();
        ASSERT_NE(view, nullptr);
        ConsumerManager& consumers = *Mediator().GetConsumerManager();
        auto* tables = static_cast<TableModuleConsumer*>(consumers.GetTableConsumer());
        auto* linkedData = static_cast<MultiDataModuleConsumer*>(consumers.GetMultiDataConsumer());
        ASSERT_TRUE(tables->ShowNewTable(view));
        ASSERT_EQ(tables->Tables().size(), 1u);
        table = tables->Tables().front();
        ASSERT_TRUE(linkedData->ShowNewMultiDataWindow(view));
        linked = linkedData->ActiveWindow();
        ASSERT_NE(linked, nullptr);
        assets = Mediator().GetDefaultProvider()->GetAllAssets();
        ASSERT_GE(assets.size(), 4u);
    }

    // The user, in the linked-data window, picks the table in "Powiąż".
    void LinkToTable()
    {
        linked->ForceActivate();
        ASSERT_EQ(Frame().GetActiveModuleWnd(), linked);
        ConnectedTableGaleryHalper link(Mediator().GetConsumerManager()->GetTableConsumer());
        DynamicGallery gallery(nullptr, 1);
        link.Fill(gallery);
        ASSERT_EQ(gallery.GetItemCount(), 1);
        link.OnItemExecute(gallery, *gallery.GetItem(0));
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return linked->IsLinked(); }));
    }

    // The user goes one row down in the table; the instrument it stands on.
    QString NextRow()
    {
        table->ForceActivate();
        QTest::keyClick(table, Qt::Key_Down);
        return table->GetWindowInstrument().GetShortName();
    }

    QString Shown() const { return linked->GetWindowInstrument().GetShortName(); }

    QuoteTableWindow* table = nullptr;
    MultiDataWindow* linked = nullptr;
    std::vector<Asset> assets;
};

class LinkedDataTableStyleEditTest : public LinkedDataStyleEditTest, public ::testing::WithParamInterface<Leaving>
{
};
}

TEST_P(LinkedDataTableStyleEditTest, TheLinkOutlivesTheTablesStyleEditing)
{
    ASSERT_NO_FATAL_FAILURE(LinkToTable());
    const QString first = NextRow();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Shown() == first; }));

    // The table's style is edited and the editing left; the linked window was hidden meanwhile.
    table->ForceActivate();
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    Mediator().ShowTableStylePreview(table->GetStyle());
    ASSERT_TRUE(handler->IsInEditMode());
    EXPECT_TRUE(linked->isHidden());
    ASSERT_TRUE(Frame().OnCmdMsg(GetParam().command, CmdTarget::kCommandCode, nullptr));
    QCoreApplication::processEvents();
    ASSERT_FALSE(handler->IsInEditMode());
    EXPECT_FALSE(linked->isHidden());
    EXPECT_TRUE(linked->IsLinked());

    // Still the table's row it shows, and another window's instrument does not take it away.
    const QString second = NextRow();
    ASSERT_NE(second, first);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Shown() == second; }));
    const Asset& elsewhere = assets.back();
    ASSERT_NE(elsewhere.GetShortName(), second);
    linked->ForceActivate();
    Mediator().SetActiveAsset(std::make_shared<Asset>(elsewhere));
    // What its repaint timer does: an unlinked window would take the active instrument here.
    linked->Pump();
    EXPECT_EQ(Shown(), second);
    EXPECT_TRUE(linked->IsLinked());
    Exit();
}

TEST_F(LinkedDataStyleEditTest, TheLinkOutlivesTheLinkedWindowsOwnStyleEditing)
{
    ASSERT_NO_FATAL_FAILURE(LinkToTable());
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    linked->ForceActivate();
    ASSERT_TRUE(Frame().OnCmdMsg(MultiDataCmd::ID_EDIT_STYLE, CmdTarget::kCommandCode, nullptr));
    ASSERT_TRUE(handler->IsInEditMode());
    EXPECT_TRUE(table->isHidden());
    handler->LeaveEditStyleMode();
    QCoreApplication::processEvents();
    EXPECT_TRUE(linked->IsLinked());
    const QString row = NextRow();
    EXPECT_EQ(Shown(), row);
    Exit();
}

INSTANTIATE_TEST_SUITE_P(Leavings, LinkedDataTableStyleEditTest, ::testing::ValuesIn(kLeavings),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });
