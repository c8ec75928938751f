/*
 * Drives CmdTargetFilesGenerator through its command ids against the application's files-generator
 * consumer. The asset chooser and the quick-add dialog are replaced by lambdas that record their
 * inputs and return answers the fixture sets. Open shows the generator window for asset 0 and
 * points its output at a folder that does not exist yet in a temporary home. Update runs
 * UpdateCommandUI and asserts that the id is handled. Shell and message-box calls land in
 * ScopedFakeDialogs, so the tests read from there what was opened or told.
 */
#include "modulelibs/filesgen/FilesGenModule.h"
#include "modulelibs/filesgen/FilesGenModuleConsumer.h"
#include "platform/modules/PluginBase.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/targets/CmdTargetFilesGenerator.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// Casts the application-wide consumer so the tests can reach its window and its generator.
FilesGenModuleConsumer* Generator() { return static_cast<FilesGenModuleConsumer*>(GetAppFilesGeneratorConsumer()); }

class CmdTargetFilesGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        // Installs the simulated feed's mediator for the plugin layer; TearDown clears it again.
        PluginBase::Init(&m_mediator);
        m_view = std::make_unique<QWidget>();
        CmdTargetFilesGenerator::Services services;
        services.consumer = [] { return GetAppFilesGeneratorConsumer(); };
        services.activeModuleWnd = [] { return Generator()->Window(); };
        services.activePanelView = [this] { return m_view.get(); };
        // Records the parent and the offered set, then overwrites both in-out sets with m_chosen
        // and a single group; the returned flag stands for OK or cancel.
        services.chooseManyAssets = [this](QWidget* parent, std::set<Asset>& assets, std::set<AssetsGroupId>& groups) {
            m_chooserParent = parent;
            m_offered = assets;
            assets = m_chosen;
            groups = {{QStringLiteral("WIG20")}};
            return m_chooserOk;
        };
        // Always hands the receiver the fifth simulated asset, so an insert appends that asset.
        services.quickAddInstrument = [this](ModuleWndBase& window, const QuickAddAssetReceiver& receiver) {
            receiver(&window, m_provider.GetAllAssets().at(4));
        };
        m_target = std::make_unique<CmdTargetFilesGenerator>(std::move(services));
    }
    void TearDown() override
    {
        // The view is dropped before the mediator is cleared.
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }

    FilesGenWindow* Open()
    {
        EXPECT_TRUE(Generator()->ShowFilesGeneratorDlg(m_view.get(), &m_provider.GetAllAssets().at(0), 0));
        // The a/b folder under the temporary home does not exist yet, which the open-folder tests
        // rely on.
        Generator()->Window()->Generator().SetOutputFolder(QDir(m_home.Path()).filePath(QStringLiteral("a/b")));
        return Generator()->Window();
    }
    CmdUI Update(std::uint32_t id)
    {
        CmdUI cmdUI(id, nullptr);
        EXPECT_TRUE(m_target->UpdateCommandUI(cmdUI)) << id;
        return cmdUI;
    }
    std::vector<Asset> Assets() const { return Generator()->Window()->Generator().Assets(); }

    TempHome m_home;
    ScopedFakeDialogs m_dialogs;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<CmdTargetFilesGenerator> m_target;
    std::set<Asset> m_offered;
    std::set<Asset> m_chosen;
    bool m_chooserOk = true;
    QWidget* m_chooserParent = nullptr;
};
}

TEST_F(CmdTargetFilesGeneratorTest, WithoutAWindowTheCommandsDoNothingAndTheLockStaysEnabled)
{
    ASSERT_FALSE(Generator()->IsWndOpened());
    // With no window open, each of these commands must return without opening one and without
    // opening any folder.
    for (const std::uint32_t id : {296u, 298u, 300u, 301u, 32797u, 311u})
        m_target->ExecuteCommand(id);
    EXPECT_FALSE(Generator()->IsWndOpened());
    EXPECT_TRUE(m_dialogs.Shell().OpenedUrls().empty()) << "no folder is made or opened for an empty path";
    const CmdUI lock = Update(296);
    EXPECT_EQ(lock.Enabled(), true);
    // Checked carries no value: without a window the lock reports no state, although its button
    // stays enabled.
    EXPECT_FALSE(lock.Checked().has_value());
    EXPECT_EQ(Update(300).Enabled(), false);
    EXPECT_EQ(Update(302).Enabled(), false);
    for (const std::uint32_t id : {298u, 301u, 311u})
        EXPECT_EQ(Update(id).Enabled(), true) << id;
}

TEST_F(CmdTargetFilesGeneratorTest, LockInsertRemoveAndHistoryActOnTheWindow)
{
    FilesGenWindow* window = Open();
    EXPECT_EQ(Update(302).Enabled(), true);

    m_target->ExecuteCommand(296);
    EXPECT_TRUE(window->Generator().AreColumnsLocked());
    EXPECT_EQ(Update(296).Checked(), 1);
    m_target->ExecuteCommand(296);
    EXPECT_EQ(Update(296).Checked(), 0);

    m_target->ExecuteCommand(298);
    // Insert appended the quick-added asset after the one the window opened with.
    EXPECT_EQ(Assets(), (std::vector<Asset>{m_provider.GetAllAssets().at(0), m_provider.GetAllAssets().at(4)}));

    // Remove stays disabled until a row is selected; removing row 0 then leaves only the inserted
    // asset.
    EXPECT_EQ(Update(300).Enabled(), false) << "nothing selected";
    window->SelectRow(0);
    EXPECT_EQ(Update(300).Enabled(), true);
    m_target->ExecuteCommand(300);
    EXPECT_EQ(Assets(), std::vector<Asset>{m_provider.GetAllAssets().at(4)});
}

TEST_F(CmdTargetFilesGeneratorTest, ManageHandsTheChosenSetsBackOnlyOnOk)
{
    Open();
    const Asset first = m_provider.GetAllAssets().at(0);
    m_chosen = {m_provider.GetAllAssets().at(1), m_provider.GetAllAssets().at(2)};
    // Both ids open the chooser; while it cancels, the list keeps only the first asset.
    for (const std::uint32_t id : {301u, 32797u})
    {
        m_chooserOk = false;
        m_target->ExecuteCommand(id);
        EXPECT_EQ(Assets(), std::vector<Asset>{first}) << id << ": cancelled";
    }
    // The chooser was offered the window's current assets and was parented on the active panel
    // view.
    EXPECT_EQ(m_offered, std::set<Asset>{first});
    EXPECT_EQ(m_chooserParent, m_view.get());

    m_chooserOk = true;
    // On OK the chosen assets replace the list, and the chooser's group is stored as well.
    m_target->ExecuteCommand(32797);
    EXPECT_EQ(Assets(), (std::vector<Asset>{m_provider.GetAllAssets().at(1), m_provider.GetAllAssets().at(2)}));
    EXPECT_EQ(Generator()->Window()->Generator().Groups(), (std::set<AssetsGroupId>{{QStringLiteral("WIG20")}}));
}

TEST_F(CmdTargetFilesGeneratorTest, OpenFolderMakesTheMissingFolderAndShowsIt)
{
    Open();
    const QString folder = Generator()->GetOutputFolderPath();
    ASSERT_FALSE(QDir(folder).exists());
    // The missing folder is created before the shell is asked to show it, and success shows no
    // message box.
    m_target->ExecuteCommand(311);
    EXPECT_TRUE(QDir(folder).exists());
    ASSERT_EQ(m_dialogs.Shell().OpenedUrls().size(), 1u);
    EXPECT_EQ(m_dialogs.Shell().OpenedUrls().front(), QUrl::fromLocalFile(folder));
    EXPECT_TRUE(m_dialogs.MessageBox().Boxes().empty());
}

TEST_F(CmdTargetFilesGeneratorTest, AFolderThatCannotBeShownOrMadeIsToldWithTheReason)
{
    Open();
    const QString folder = Generator()->GetOutputFolderPath();
    // A file where the folder should be cannot become the folder.
    const QString blocked = QDir(m_home.Path()).filePath(QStringLiteral("plik"));
    // An empty file named plik now stands where the second case needs a parent folder.
    QFile(blocked).open(QIODevice::WriteOnly);
    // In the first case the folder can be made but the shell fails to show it. In the second case
    // the folder cannot be made under a file, so the shell's success never comes into play.
    const struct
    {
        QString folder;
        bool opens;
        QString told;
    } cases[] = {
        {folder, false,
         QStringLiteral("Nie można otworzyć folderu \"%1\": pulpit nie ma programu, który pokazuje foldery (xdg-open). "
                        "Pliki tekstowe są w tym folderze.")
             .arg(folder)},
        {QDir(blocked).filePath(QStringLiteral("pliki")), true,
         QStringLiteral("Nie można utworzyć folderu \"%1\" na pliki tekstowe.").arg(QDir(blocked).filePath(QStringLiteral("pliki")))},
    };
    for (const auto& c : cases)
    {
        Generator()->Window()->Generator().SetOutputFolder(c.folder);
        m_dialogs.Shell().SetSucceeds(c.opens);
        // Counting the boxes before each command proves that each case adds exactly one message.
        const std::size_t before = m_dialogs.MessageBox().Boxes().size();
        m_target->ExecuteCommand(311);
        ASSERT_EQ(m_dialogs.MessageBox().Boxes().size(), before + 1) << c.folder.toStdString();
        EXPECT_EQ(m_dialogs.MessageBox().Boxes().back().text, c.told);
    }
}
