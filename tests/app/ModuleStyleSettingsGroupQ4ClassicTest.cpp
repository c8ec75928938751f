/*
 * Tests ModuleStyleSettingsGroupQ4Classic for the details style kind. Each test stores styles in
 * the shared StylesContainer instance, lets a group pick its default style with OnStyleChanged,
 * and checks what the group reports. The group's choice goes to a settings file, so a second group
 * built the same way reads it back. TearDown removes every style the test added, because the
 * container instance outlives each test.
 */
#include "app/ModuleStyleSettingsGroupQ4Classic.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/TempHome.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{
class ModuleStyleSettingsGroupQ4ClassicTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const int id : m_added)
            StylesContainer::Instance().RemoveStyle(id);
    }
    // Records the new id so TearDown can remove the style even when an assertion fails partway.
    int Store(StyleType kind, const QString& name)
    {
        const std::shared_ptr<StyleBase> style = StyleKinds::Create(kind);
        style->SetName(name);
        const int id = StylesContainer::Instance().AddStyle(style);
        m_added.push_back(id);
        return id;
    }
    static ModuleStyleSettingsGroupQ4Classic Details()
    {
        // Both tests build the group with the same id, kind, module name and extension, so a later
        // group finds the file an earlier one wrote.
        return ModuleStyleSettingsGroupQ4Classic(20, StyleDetails::Type, QStringLiteral("DetailsModule"), QStringLiteral(".q4d"));
    }

    TempHome m_home;
    std::vector<int> m_added;
};
}

TEST_F(ModuleStyleSettingsGroupQ4ClassicTest, TheChosenStyleIsKeptInTheLibrarysFileAndSurvivesARestart)
{
    const int chosen = Store(StyleDetails::Type, QStringLiteral("Wybrany"));
    {
        ModuleStyleSettingsGroupQ4Classic group = Details();
        group.OnStyleChanged(StyleDetails::Type, chosen);
        // The file is written as soon as the choice changes, before the group is destroyed.
        EXPECT_TRUE(QFileInfo::exists(group.GetSettingsFilePath(true)));
    }
    // A new run: a new group reads the file.
    const ModuleStyleSettingsGroupQ4Classic again = Details();
    EXPECT_EQ(again.GetDefaultStyleId(), chosen);
    // The stored id resolves to the same style object the container holds.
    EXPECT_EQ(again.DefaultStyle(), StylesContainer::Instance().FindStyle(chosen, StyleDetails::Type));
    // Nothing set a panel placement, so the group reports -1.
    EXPECT_EQ(again.GetPanelPlacement(), -1);
}

TEST_F(ModuleStyleSettingsGroupQ4ClassicTest, AnIdOfNoStoredStyleOfTheKindIsRefusedAndAGoneStyleGivesWay)
{
    const int chosen = Store(StyleDetails::Type, QStringLiteral("Wybrany"));
    const int offers = Store(StyleOffers::Type, QStringLiteral("Oferty"));
    ModuleStyleSettingsGroupQ4Classic group = Details();
    group.OnStyleChanged(StyleDetails::Type, chosen);
    // The test's own style id, a style of another kind, and an id with no style at all are each
    // ignored.
    for (const int wrong : {StyleBase::kOwnStyleId, offers, 987654})
    {
        group.OnStyleChanged(StyleDetails::Type, wrong);
        EXPECT_EQ(group.GetDefaultStyleId(), chosen) << wrong;
    }
    // Removed since: none, so new windows take the theme's style.
    StylesContainer::Instance().RemoveStyle(chosen);
    // The id of a removed style yields no style rather than a stale pointer.
    EXPECT_EQ(group.DefaultStyle(), nullptr);
}
