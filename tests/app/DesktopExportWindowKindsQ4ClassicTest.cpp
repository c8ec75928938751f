// Every window kind a desktop holds is exported to the next-generation format under its module's
// next-generation name: in the panel file and as the sub-folder that holds the window's file.

#include "app/CmdTargetGeneral.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsIterator.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDir>
#include <QDirIterator>

#include <functional>
#include <ostream>

namespace
{
// Declared ahead so that WindowKind can hold an opener taking the fixture before the fixture is
// defined.
class DesktopExportWindowKindsQ4ClassicTest;

// One test parameter: the label that names the instantiated test, a way to open one window of that
// kind in the running app, and the module name the export is expected to use.
struct WindowKind
{
    const char* kind;
    // Returns whether opening was started; the window may only appear once events are processed,
    // which the test waits for.
    std::function<bool(DesktopExportWindowKindsQ4ClassicTest&)> open;
    QString q5ModuleName;
};

// Lets googletest print the parameter by its label in test names and failure messages instead of
// dumping the struct's bytes.
void PrintTo(const WindowKind& kind, std::ostream* out)
{
    *out << kind.kind;
}

class DesktopExportWindowKindsQ4ClassicTest : public ClassicAppFixture, public ::testing::WithParamInterface<WindowKind>
{
public:
    // Public entry points through which the openers in kKinds, lambdas outside the class, reach
    // the fixture.
    bool OpenByCommand(std::uint32_t id) { return ExecuteCommand(id); }
    ConsumerManager& Consumers() { return *Mediator().GetConsumerManager(); }
    PanelView* Panel() { return ActivePanel(); }
    // Takes the default provider's first asset; front() on an empty list is undefined, so the
    // provider must hold at least one instrument.
    Asset FirstAsset() { return Mediator().GetDefaultProvider()->GetAllAssets().front(); }

protected:
    // The modules of the screen's open windows.
    QList<IGenericModule*> OpenModules() const
    {
        QList<IGenericModule*> modules;
        // Only windows that are open and bound to a module count, so closed windows or windows
        // without a module do not change the count the test waits on.
        if (const PanelView* view = ActivePanel())
            for (const ModuleWndBase* window : view->GetModuleWindows())
                if (PanelView::IsOpen(*window) && window->GetModule())
                    modules << window->GetModule();
        return modules;
    }

    // Lists every file and folder below the folder, hidden ones included, as sorted relative
    // paths, so the result can be compared with an expected list regardless of iteration order.
    static QStringList Tree(const QString& folder)
    {
        QStringList entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(folder).relativeFilePath(it.next());
        entries.sort();
        return entries;
    }

    // Lives as long as the fixture, so the export's file dialog returns the path the test sets
    // instead of waiting for a user.
    ScopedFakeDialogs dialogs;
};

std::function<bool(DesktopExportWindowKindsQ4ClassicTest&)> ByCommand(std::uint32_t id)
{
    // Captures the command id by value, since the returned function outlives this call.
    return [id](DesktopExportWindowKindsQ4ClassicTest& test) { return test.OpenByCommand(id); };
}

// Some kinds export under a name other than their label, e.g. TransactionList as TransList,
// LinkedData as MultiData and Alerts as AlertModule.
const WindowKind kKinds[] = {
    {"QuoteTable", [](DesktopExportWindowKindsQ4ClassicTest& test) {
         return test.Consumers().GetTableConsumer()->ShowNewTable(test.Panel());
     }, QStringLiteral("Table")},
    {"Chart", [](DesktopExportWindowKindsQ4ClassicTest& test) {
         // Opens the first asset with null request parameters and range and default-constructed
         // chart and axis types.
         return test.Consumers().GetChartConsumer()->OpenNewChart(test.Panel(), test.FirstAsset(), nullptr, nullptr,
                                                                  EChartType{}, ETimeAxisType{});
     }, QStringLiteral("Chart")},
    {"Details", ByCommand(CmdTargetGeneral::ID_NEW_DETAILS), QStringLiteral("Details")},
    {"Offers", ByCommand(CmdTargetGeneral::ID_NEW_OFFERS), QStringLiteral("Offers")},
    {"TransactionList", ByCommand(CmdTargetGeneral::ID_NEW_TRANSLIST), QStringLiteral("TransList")},
    {"TransactionsMonitor", ByCommand(CmdTargetGeneral::ID_NEW_TRANSACTIONS_MONITOR),
     QStringLiteral("TransactionsMonitor")},
    {"LinkedData", ByCommand(CmdTargetGeneral::ID_MULTI_DATA), QStringLiteral("MultiData")},
    {"FilesGenerator", ByCommand(CmdTargetGeneral::ID_FILES_GENERATOR), QStringLiteral("FilesGenerator")},
    {"OrdersSheet", ByCommand(CmdTargetGeneral::ID_ORDERS_SHEET), QStringLiteral("OrdersSheet")},
    {"SessionStatistics", ByCommand(CmdTargetGeneral::ID_SESSION_STATISTICS), QStringLiteral("SessionStatistics")},
    {"Alerts", ByCommand(CmdTargetGeneral::ID_ALERTS_MANAGER), QStringLiteral("AlertModule")},
};
}

TEST_P(DesktopExportWindowKindsQ4ClassicTest, TheWindowIsExportedUnderItsModulesNextGenerationName)
{
    const WindowKind& kind = GetParam();
    ASSERT_TRUE(Start());
    // Starting with no open windows makes the later count of one mean exactly the window just
    // opened.
    ASSERT_TRUE(OpenModules().isEmpty());
    ASSERT_TRUE(kind.open(*this));
    // Processes events for up to 30000 ms until exactly one module window is open.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([this] { return OpenModules().size() == 1; }, 30000));
    const IGenericModule& module = *OpenModules().front();
    EXPECT_EQ(module.GetQ5ModuleName(), kind.q5ModuleName);

    // Answering with E4.q5 in the home folder, the test then expects the export to have written
    // E4/Ekran.q5p and the folder E4/Ekran.
    dialogs.FileDialog().SetAnswer(QDir(home.Path()).filePath(QStringLiteral("E4.q5")));
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP_Q5));

    ::Settings panel;
    ASSERT_TRUE(panel.LoadFromFile(QDir(home.Path()).filePath(QStringLiteral("E4/Ekran.q5p")), QStringLiteral("Panel")));
    // Walks the unnamed entries of the loaded Panel tree; with one window open there must be
    // exactly one.
    ConstSettingsIterator entries = static_cast<const ::Settings&>(panel).IteratorUnnamed(1);
    ASSERT_TRUE(entries.Iterate());
    const QString moduleName = entries.Node()[QStringLiteral("ModuleName")].ToString();
    const QString windowName = entries.Node()[QStringLiteral("WindowName")].ToString();
    EXPECT_FALSE(entries.Iterate()) << "one window, one entry";
    EXPECT_EQ(moduleName, kind.q5ModuleName);
    EXPECT_FALSE(windowName.isEmpty());
    // The folder must hold only the module's sub-folder and, inside it, one file named after the
    // window with the module's file extension.
    EXPECT_EQ(Tree(QDir(home.Path()).filePath(QStringLiteral("E4/Ekran"))),
              QStringList({kind.q5ModuleName, kind.q5ModuleName + QLatin1Char('/') + windowName + module.GetFileExtension()}));
    Exit();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DesktopExportWindowKindsQ4ClassicTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<WindowKind>& info) { return std::string(info.param.kind); });
