// The ribbon commands of the statistics window and its context menu.

#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogServices.h"
#include "sessionstats/ui/CmdTargetSessionStatistics.h"
#include "sessionstats/ui/SessionStatisticsContextMenu.h"
#include "styles/engine/IDefaultStyleProvider.h"
#include "styles/engine/ObjectWithStyle.h"
#include "tests/support/ui/FakeMenuTracker.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{
// Records what the commands ask of the module.
// The provider base comes first: it exists before the style object that is handed it.
class RecordingModule : public IDefaultStyleProvider, public ObjectWithStyle, public ISessionStatisticsModule
{
public:
    RecordingModule() : ObjectWithStyle(*this, 10) {}

    std::shared_ptr<StyleBase> DefaultStyle() const override { return nullptr; }
    // The value is printed as unsigned hex, so the test can compare it with QString::number(...,
    // 16).
    void ChangeDSParam(int part, int parameter, qint32 value) override
    {
        calls << QStringLiteral("change %1 %2 %3").arg(part).arg(parameter).arg(quint32(value), 0, 16);
    }
    // Recording each notification lets the test check that every change is followed by its own
    // notification.
    void OnStyleChanged() override { calls << QStringLiteral("changed"); }

    void ToggleWindow() override {}
    QWidget* GetWindow() const override { return nullptr; }
    bool IsWindowVisible() const override { return false; }
    bool IsWindowActive() const override { return false; }
    void ToggleTopPane() override { top = !top; }
    void ToggleBottomPane() override { bottom = !bottom; }
    bool IsTopPaneVisible() const override { return top; }
    bool IsBottomPaneVisible() const override { return bottom; }
    void RefreshStyle() override {}
    void RestoreDefaults() override {}
    // Only the pane flags vary; every other view flag reports set.
    bool IsViewFlagSet(int flag) const override { return flag == TopPaneFlag ? top : flag == BottomPaneFlag ? bottom : true; }
    void ToggleViewFlag(int) override {}

    QStringList calls;
    bool top = true;
    bool bottom = true;
};

// Keeps the last Enable and SetCheck calls; -1 means SetCheck was never called.
class CheckedUI : public CmdUI
{
public:
    using CmdUI::CmdUI;
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int check) override { checked = check; }
    bool enabled = false;
    int checked = -1;
};
}

TEST(CmdTargetSessionStatisticsTest, FontCommandsChangeTheFourTextStylesThenTheBar)
{
    RecordingModule module;
    // The target asks the callback for the module on each command, so a callback that returns
    // nullptr can be used later in the file.
    CmdTargetSessionStatistics target([&module] { return &module; });
    // Each of the three ids makes the same sequence: parts 1 to 4 with parameter 12, then part 0
    // with parameter 15. Each change carries that id's value and is followed by "changed".
    for (std::uint32_t id : {956u, 957u, 958u})
    {
        module.calls.clear();
        ASSERT_TRUE(target.ExecuteCommand(id));
        const QString value = QString::number(id == 956 ? 0x7FFFFFFE : id == 957 ? 0x7FFFFFFD : 0x7FFFFFFF, 16);
        const QStringList expected = {
            QStringLiteral("change 1 12 ") + value, QStringLiteral("changed"), QStringLiteral("change 2 12 ") + value,
            QStringLiteral("changed"), QStringLiteral("change 3 12 ") + value, QStringLiteral("changed"),
            QStringLiteral("change 4 12 ") + value, QStringLiteral("changed"), QStringLiteral("change 0 15 ") + value,
            QStringLiteral("changed")};
        EXPECT_EQ(module.calls, expected) << id;
    }
}

TEST(CmdTargetSessionStatisticsTest, PaneCommandsToggleAndShowTheirState)
{
    RecordingModule module;
    CmdTargetSessionStatistics target([&module] { return &module; });
    // Command 33067 flips the top pane; the update then reports check 0 for it and 1 for the
    // untouched bottom pane.
    ASSERT_TRUE(target.ExecuteCommand(33067));
    EXPECT_FALSE(module.top);
    CheckedUI top(33067);
    CheckedUI bottom(33068);
    ASSERT_TRUE(target.UpdateCommandUI(top));
    ASSERT_TRUE(target.UpdateCommandUI(bottom));
    EXPECT_TRUE(top.enabled);
    EXPECT_EQ(top.checked, 0);
    EXPECT_EQ(bottom.checked, 1);
    // Every listed command reports enabled.
    for (std::uint32_t id : {956u, 957u, 958u, 33393u, 33919u, 33917u})
    {
        CheckedUI ui(id);
        EXPECT_TRUE(target.UpdateCommandUI(ui)) << id;
        EXPECT_TRUE(ui.enabled) << id;
    }
    // Without a module the commands do nothing.
    CmdTargetSessionStatistics orphan([] { return nullptr; });
    EXPECT_TRUE(orphan.ExecuteCommand(33067));
    EXPECT_TRUE(orphan.ExecuteCommand(956));
}

TEST(SessionStatisticsContextMenuTest, MoveToListsTheWindowsAndIsGreyedWithoutThem)
{
    TestApplication::Ensure();
    std::vector<QString> names;
    QStringList moved;
    // The menu takes one callback that lists the window names and one that receives the chosen
    // name.
    SessionStatisticsContextMenu menu([&names] { return names; }, [&moved](const QString& name) { moved << name; });
    ScopedFakeDialogs dialogs;
    FakeMenuTracker& tracker = dialogs.MenuTracker();

    // Choose tells the fake tracker which item to pick when the menu is next shown.
    tracker.Choose(SessionStatisticsContextMenu::ID_MOVE_TO);
    menu.ShowMenu(QPoint(10, 10));
    ASSERT_EQ(tracker.TimesShown(), 1);
    // With no names, the move-to item is disabled but keeps its icon, and nothing is moved.
    EXPECT_FALSE(tracker.Items().at(SessionStatisticsContextMenu::ID_MOVE_TO).enabled);
    EXPECT_TRUE(tracker.Items().at(SessionStatisticsContextMenu::ID_MOVE_TO).hasIcon);
    EXPECT_TRUE(moved.isEmpty());

    names = {QStringLiteral("Wykres"), QStringLiteral("Tabela")};
    // Id 100001 picks the second of the two names listed.
    tracker.Choose(100001);
    menu.ShowMenu(QPoint(10, 10));
    EXPECT_EQ(moved, QStringList{QStringLiteral("Tabela")});

    // None of these ids picks a name, including 100002, which lies just past the two names, so the
    // count stays at one.
    for (std::uint32_t id : {1u, 99999u, 100002u, 100050u})
        menu.OnMenuCommand(id);
    EXPECT_EQ(moved.size(), 1);
}
