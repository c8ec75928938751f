/*
 * Tests for the files generator window, driven through its consumer with a simulated feed. SetUp
 * installs the simulated mediator and a host widget, and TearDown undoes them in reverse. Open
 * shows the dialog, adds the instruments and points output into the temporary home. Step moves the
 * feed forward one second per step, and the window's Pump writes what changed. The tests then read
 * the files, the log and the mediator's recorded SHOW lines, or watch what the list and its header
 * draw. A writer hook passed to SetWriter replaces the real file write, so a test can make writes
 * fail.
 */
#include "modulelibs/filesgen/FilesGenModule.h"
#include "modulelibs/filesgen/FilesGenModuleConsumer.h"
#include "platform/base/ColorRef.h"
#include "platform/base/Log.h"
#include "platform/modules/IGlobalSettings.h"
#include "platform/modules/PluginBase.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/ShownPixels.h"
#include "tests/support/ui/TestApplication.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
// Golden files compared name by name and byte by byte in the first test, so any change to the
// written format must show up in these fixtures too.
const QString kGolden = (TestPaths::Fixtures() + QStringLiteral("/filesgen/good"));

// Yields an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; tests that need content check for emptiness first.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FilesGeneratorTest : public ::testing::Test
{
protected:
    // The application has to exist before any widget is made, and the mediator before the consumer
    // is reached.
    void SetUp() override
    {
        TestApplication::Ensure();
        PluginBase::Init(&m_mediator);
        m_view = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        m_view.reset();  // the window goes before the provider it follows
        // The consumer comes from a global accessor and outlives the fixture, so a failing writer
        // installed by one test would otherwise stay for the next.
        Consumer()->SetWriter({});
        PluginBase::NullifyAppMediator();
    }
    // Casts the global interface to the concrete consumer to reach SetWriter, Window and the other
    // members the tests call.
    static FilesGenModuleConsumer* Consumer() { return static_cast<FilesGenModuleConsumer*>(GetAppFilesGeneratorConsumer()); }

    // Steps of the market, a second apart from a fixed morning, so the files never depend on today.
    void Step(int steps)
    {
        // m_steps keeps counting across calls: Step(5) then Step(3) feeds 10:00:00 to 10:00:04,
        // then 10:00:05 to 10:00:07 on 6 May 2024.
        for (int i = 0; i < steps; ++i)
            m_provider.Feed().Step(NDateTime(QDateTime(QDate(2024, 5, 6), QTime(10, 0)).addSecs(m_steps++)));
    }
    FilesGenWindow* Open(const std::vector<Asset>& assets)
    {
        // assets must not be empty, since its front is the instrument the dialog opens with.
        EXPECT_TRUE(Consumer()->ShowFilesGeneratorDlg(m_view.get(), &assets.front(), 0));
        FilesGenWindow* window = Consumer()->Window();
        for (const Asset& asset : assets)
            window->AddAsset(asset);
        // Every write of every test lands below the temporary home.
        window->Generator().SetOutputFolder(Folder());
        return window;
    }
    // Two instruments written a few times, the window shown.
    FilesGenWindow* OpenShown()
    {
        FilesGenWindow* window = Open({m_provider.GetAllAssets().at(0), m_provider.GetAllAssets().at(1)});
        // Five quotes and one Pump fill the list's rows before it is sized and shown for the
        // drawing tests.
        Step(5);
        window->Pump();
        m_view->resize(800, 400);
        m_view->show();
        return window;
    }
    // The folder is not made here; the generator's writes have to create it.
    QString Folder() const { return QDir(m_home.Path()).filePath(QStringLiteral("out/Pliki")); }

    TempHome m_home;
    SimFeedProvider m_provider;  // the default seed
    // Declared after the provider it points to, so it is built after it and destroyed before it.
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    int m_steps = 0;
};
}

TEST_F(FilesGeneratorTest, CurrentAndHistoryFilesOfAFixedSeedMatchTheGoldenFiles)
{
    const std::vector<Asset> assets{m_provider.GetAllAssets().at(0), m_provider.GetAllAssets().at(2)};
    FilesGenWindow* window = Open(assets);
    // Two minutes of quotes; with the fixed date and seed, the current files match the golden ones
    // byte for byte.
    Step(120);
    window->Pump();
    EXPECT_TRUE(window->ErrorText().isEmpty()) << window->ErrorText().toStdString();

    window->Generator().SetHistoryFrom(QDateTime(QDate(2024, 4, 22), QTime(0, 0)));
    window->Generator().SetHistoryTo(QDateTime(QDate(2024, 5, 3), QTime(23, 59)));
    // Once a fetch starts it can be stopped but not started again until it ends.
    ASSERT_TRUE(Consumer()->IfGettingHistoryPossible());
    ASSERT_TRUE(Consumer()->GetHistoryToFiles());
    EXPECT_TRUE(Consumer()->IfStopGettingHistoryPossible());
    EXPECT_FALSE(Consumer()->IfGettingHistoryPossible()) << "one fetch at a time";
    // StepHistory is called once per instrument; after the last one the fetch has ended, so it can
    // no longer be stopped.
    for (std::size_t i = 0; i < assets.size(); ++i)
        window->StepHistory();
    EXPECT_FALSE(Consumer()->IfStopGettingHistoryPossible());

    const QStringList written = QDir(Folder()).entryList(QDir::Files, QDir::Name);
    const QStringList golden = QDir(kGolden).entryList(QDir::Files, QDir::Name);
    // Sorted names are compared first, so an extra or missing file fails here before any content
    // is read.
    ASSERT_EQ(written, golden);
    for (const QString& name : golden)
        EXPECT_EQ(Read(QDir(Folder()).filePath(name)), Read(QDir(kGolden).filePath(name))) << name.toStdString();
}

TEST_F(FilesGeneratorTest, TheFilesSeparateTheirCellsAsTheGeneralSettingsSay)
{
    // Only the CSV separator varies; the rest return fixed values the window may read.
    class Separators : public IGlobalSettings
    {
    public:
        int GetGlobalInteger() const override { return 32; }
        QChar GetValuesListSeparator() const override { return u';'; }
        QChar GetValuesListSeparatorCSV() const override { return csv; }
        int GetCellValueChangeHighlightTime() const override { return 1000; }
        int GetDDEConsumerFormat() const override { return 0; }
        QChar csv;
    } separators;
    class SettingsMediator : public SimFeedMediator
    {
    public:
        using SimFeedMediator::SimFeedMediator;
        // Hands the window the local settings instead of whatever the plain simulated mediator
        // gives.
        IGlobalSettings* GetGlobalSettingsObject() override { return settings; }
        IGlobalSettings* settings = nullptr;
    } mediator(&m_provider);
    mediator.settings = &separators;
    PluginBase::Init(&mediator);

    const Asset asset = m_provider.GetAllAssets().at(0);
    FilesGenWindow* window = Open({asset});
    // The file takes the instrument's short name and ".txt", as at the failed-write test.
    const QString path = QDir(Folder()).filePath(QStringLiteral("KLV.txt"));
    for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t'), QChar(u' ')})
    {
        separators.csv = separator;
        const QString header =
            QStringList{QStringLiteral("Instrument"), QStringLiteral("Data"), QStringLiteral("Czas")}.join(separator);
        // The file is written again with the instrument's next quote.
        QStringList lines;
        // The file on disk keeps the previous separator until the next quote rewrites it, so the
        // loop steps 5 seconds at a time, up to 100 times, until the header uses the current
        // separator.
        for (int tries = 0; tries < 100 && !(lines.size() == 2 && lines[0].startsWith(header)); ++tries)
        {
            Step(5);
            window->Pump();
            lines = QString::fromUtf8(Read(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        ASSERT_TRUE(window->ErrorText().isEmpty()) << window->ErrorText().toStdString();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(header)) << int(separator.unicode());
        // Both the header and the data row split into 14 cells, so none of the four separators
        // occurs inside a value.
        EXPECT_EQ(lines[0].split(separator).size(), 14) << int(separator.unicode());
        EXPECT_EQ(lines[1].split(separator).size(), 14) << int(separator.unicode());
        EXPECT_EQ(lines[1].split(separator).front(), QStringLiteral("KLV"));
    }
    // Puts the fixture's mediator back before the local one goes out of scope.
    PluginBase::Init(&m_mediator);
}

// Each tick tries a failed write again: the log names the first failure of the run and the
// write that ends it, not every tick.
TEST_F(FilesGeneratorTest, AFailedWriteIsShownAndLeavesTheOldFileWhole)
{
    // The log goes into the temporary home, so the counts below see only this test's lines.
    ASSERT_TRUE(Log::Init(QDir(m_home.Path()).filePath(Log::LogFileName())));
    const auto logText = [this] { return QString::fromUtf8(Read(QDir(m_home.Path()).filePath(Log::LogFileName()))); };
    const Asset asset = m_provider.GetAllAssets().at(0);
    // A plain file where a folder's parent should be: no folder below it can be made.
    const QString blocked = QDir(m_home.Path()).filePath(QStringLiteral("zwykly-plik"));
    const struct
    {
        const char* name;
        // The folder to write into, and whether the writer reports a full disk.
        QString folder;
        bool diskFull;
        QString reason;
    } cases[] = {
        {"full disk", Folder(), true, QStringLiteral("Brak miejsca na urządzeniu")},
        {"folder that cannot be made", QDir(blocked).filePath(QStringLiteral("Pliki")), false,
         QStringLiteral("Nie utworzono folderu")},
    };
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    for (const auto& c : cases)
    {
        // The writer reads diskFull by reference on each call, so setting it at 505 switches the
        // writer to failing without installing it again.
        bool diskFull = false;
        Consumer()->SetWriter([&diskFull](const QString& path, const QByteArray& content, QString* errorText) {
            if (diskFull)
            {
                *errorText = QStringLiteral("Brak miejsca na urządzeniu");
                return false;
            }
            QFile out(path);
            // A write succeeds only when every byte went out.
            return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
        });
        FilesGenWindow* window = Open({asset});
        Step(30);
        window->Pump();
        const QString path = QDir(Folder()).filePath(asset.GetShortName() + QStringLiteral(".txt"));
        const QByteArray before = Read(path);
        ASSERT_FALSE(before.isEmpty()) << c.name;

        window->Generator().SetOutputFolder(c.folder);
        diskFull = c.diskFull;
        // The log keeps the lines of earlier cases, so the count is taken as a baseline.
        const qsizetype logged = logText().count(c.reason);
        // Three ticks of 30 seconds each give three failed writes of the instrument's file.
        for (int tick = 0; tick < 3; ++tick)
        {
            Step(30);
            window->Pump();
        }
        EXPECT_TRUE(window->ErrorText().contains(c.reason)) << c.name << ": " << window->ErrorText().toStdString();
        // The full-disk writer never opens the file, and the blocked folder is elsewhere, so the
        // earlier content stays as it was.
        EXPECT_EQ(Read(path), before) << c.name;
        // Three failures add just one line naming the reason.
        EXPECT_EQ(logText().count(c.reason), logged + 1) << c.name;

        // Writing again clears the error.
        window->Generator().SetOutputFolder(Folder());
        diskFull = false;
        Step(30);
        window->Pump();
        EXPECT_TRUE(window->ErrorText().isEmpty()) << c.name;
        EXPECT_NE(Read(path), before) << c.name;
        // The recovery line carries 3, one per failing tick; &c - cases is 0 and then 1, so one
        // such line is expected after the first case and two after the second.
        EXPECT_EQ(logText().count(QStringLiteral("Pliki instrumentów znów są zapisywane. (nieudane próby: 3)")), &c - cases + 1)
            << c.name;
        // Each case opens its own window.
        delete window;
    }
    Log::Close();
}

TEST_F(FilesGeneratorTest, AnInstrumentThatCannotBeWrittenStaysShownAndLoggedOnceWhileOthersAreWritten)
{
    ASSERT_TRUE(Log::Init(QDir(m_home.Path()).filePath(Log::LogFileName())));
    const Asset failing = m_provider.GetAllAssets().at(0);
    const Asset written = m_provider.GetAllAssets().at(1);
    const QString reason = QStringLiteral("Brak dostępu do pliku");
    const QString failingFile = failing.GetShortName() + QStringLiteral(".txt");
    // Fails only the first instrument's file; every other path is written for real.
    Consumer()->SetWriter([&](const QString& path, const QByteArray& content, QString* errorText) {
        if (path.endsWith(failingFile))
        {
            *errorText = reason;
            return false;
        }
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
    });
    FilesGenWindow* window = Open({failing, written});
    Step(30);
    window->Pump();
    ASSERT_TRUE(window->ErrorText().contains(reason)) << window->ErrorText().toStdString();

    // Ticks a second apart: some move only the instrument that is written.
    for (int tick = 0; tick < 60; ++tick)
    {
        Step(1);
        window->Pump();
        // The error stays shown on every tick, including ticks where only the written instrument
        // had a new quote.
        ASSERT_TRUE(window->ErrorText().contains(reason)) << "tick " << tick;
    }
    const QString log = QString::fromUtf8(Read(QDir(m_home.Path()).filePath(Log::LogFileName())));
    // Sixty ticks of a standing failure log the reason once and no recovery line.
    EXPECT_EQ(log.count(reason), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("znów są zapisywane")));
    delete window;
    Log::Close();
}

TEST_F(FilesGeneratorTest, AFailedHistoryWriteEndsTheFetchWithTheReason)
{
    Consumer()->SetWriter([](const QString&, const QByteArray&, QString* errorText) {
        *errorText = QStringLiteral("Brak miejsca na urządzeniu");
        return false;
    });
    FilesGenWindow* window = Open({m_provider.GetAllAssets().at(0), m_provider.GetAllAssets().at(1)});
    Step(3);
    window->Generator().SetHistoryFrom(QDateTime(QDate(2024, 4, 22), QTime(0, 0)));
    window->Generator().SetHistoryTo(QDateTime(QDate(2024, 5, 3), QTime(23, 59)));
    ASSERT_TRUE(Consumer()->GetHistoryToFiles());
    // One step tries the first instrument, whose write fails; that ends the whole fetch.
    window->StepHistory();
    EXPECT_FALSE(Consumer()->IfStopGettingHistoryPossible()) << "the second instrument is not tried";
    EXPECT_TRUE(window->ErrorText().contains(QStringLiteral("Brak miejsca na urządzeniu")));
    // Exactly one message is shown, naming the native path of the file that failed and saying that
    // no file was written.
    EXPECT_EQ(m_mediator.Lines().filter(QStringLiteral("SHOW|")),
              QStringList{QStringLiteral("SHOW|Nie zapisano historii: Nie zapisano pliku \"%1\": Brak miejsca na "
                                         "urządzeniu Nie zapisano żadnego pliku.")
                              .arg(QDir::toNativeSeparators(QDir(Folder()).filePath(QStringLiteral("KLV_historia.txt"))))});
}

TEST_F(FilesGeneratorTest, AFetchTellsWhatItWroteAndWhereOrWhyItWroteNothing)
{
    const std::vector<Asset> assets{m_provider.GetAllAssets().at(0), m_provider.GetAllAssets().at(2)};
    FilesGenWindow* window = Open(assets);
    Step(60);
    const QString folder = QDir::toNativeSeparators(Folder());
    const struct
    {
        const char* name;
        QDate from;
        QDate to;
        int steps;  // -1: every instrument; else stopped after so many
        QString told;
        int files;
    } cases[] = {
        {"written", QDate(2024, 4, 22), QDate(2024, 5, 3), -1,
         QStringLiteral("Zapisano historię notowań z okresu 22.04.2024 – 03.05.2024. Zapisano 2 pliki w folderze "
                        "\"%1\": KLV_historia.txt, WHT_historia.txt.").arg(folder), 2},
        {"a weekend", QDate(2024, 5, 11), QDate(2024, 5, 12), -1,
         QStringLiteral("Nie zapisano historii: w okresie 11.05.2024 – 12.05.2024 nie było sesji."), 0},
        {"stopped", QDate(2024, 4, 22), QDate(2024, 5, 3), 1,
         QStringLiteral("Przerwano pobieranie historii. Zapisano 1 plik w folderze \"%1\": KLV_historia.txt.").arg(folder), 1},
    };
    for (const auto& c : cases)
    {
        // Each case starts from an empty folder, so the file count belongs to that case alone.
        QDir(Folder()).removeRecursively();
        // Only SHOW lines recorded after this count are compared.
        const qsizetype before = m_mediator.Lines().size();
        window->Generator().SetHistoryFrom(QDateTime(c.from, QTime(0, 0)));
        window->Generator().SetHistoryTo(QDateTime(c.to, QTime(23, 59)));
        ASSERT_TRUE(Consumer()->GetHistoryToFiles()) << c.name;
        // With steps -1 the loop runs until the fetch ends; otherwise it takes that many steps and
        // the fetch is stopped at 618. In "stopped", one step writes KLV_historia.txt and the stop
        // message names that one file.
        for (int step = 0; c.steps < 0 ? Consumer()->IfStopGettingHistoryPossible() : step < c.steps; ++step)
            window->StepHistory();
        if (c.steps >= 0)
            Consumer()->StopGettingHistory();
        EXPECT_EQ(m_mediator.Lines().mid(before).filter(QStringLiteral("SHOW|")),
                  QStringList{QStringLiteral("SHOW|") + c.told})
            << c.name;
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files).size(), c.files) << c.name;
    }

    // Five and more take the word's genitive, in Polish letters.
    {
        QDir(Folder()).removeRecursively();
        const std::vector<Asset> all = m_provider.GetAllAssets();
        // The feed must hold at least five instruments for this case.
        ASSERT_GE(all.size(), 5U);
        // Five instruments and no groups, so five history files are expected.
        Consumer()->SetAllAssetsAndAssetsGroupId({all.begin(), all.begin() + 5}, {});
        const qsizetype before = m_mediator.Lines().size();
        ASSERT_TRUE(Consumer()->GetHistoryToFiles());
        while (Consumer()->IfStopGettingHistoryPossible())
            window->StepHistory();
        const QStringList shown = m_mediator.Lines().mid(before).filter(QStringLiteral("SHOW|"));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().contains(QStringLiteral("Zapisano 5 plików w folderze"))) << shown.front().toStdString();
    }

    // Nothing to fetch is said too, and nothing starts.
    const qsizetype before = m_mediator.Lines().size();
    Consumer()->SetAllAssetsAndAssetsGroupId({}, {});
    // With no instruments, the fetch refuses to start and one message says why.
    EXPECT_FALSE(Consumer()->GetHistoryToFiles());
    EXPECT_EQ(m_mediator.Lines().mid(before).filter(QStringLiteral("SHOW|")),
              QStringList{QStringLiteral("SHOW|Nie pobrano historii: okno nie ma instrumentów.")});
}

TEST_F(FilesGeneratorTest, WindowFilesKeepInstrumentsFolderAndLock)
{
    // Instruments added out of the provider's order, so 664 checks that insertion order is kept.
    const std::vector<Asset> assets{m_provider.GetAllAssets().at(3), m_provider.GetAllAssets().at(1)};
    FilesGenWindow* window = Open(assets);
    window->Generator().SetColumnsLocked(true);
    Consumer()->SetAllAssetsAndAssetsGroupId({assets.begin(), assets.end()}, {{QStringLiteral("WIG20")}});
    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("okno.q4fg"));
    ASSERT_TRUE(Consumer()->SaveWindowToFile(window, path, 0, false));
    const QString q5Path = QDir(m_home.Path()).filePath(QStringLiteral("okno.q5fg"));
    // The second format is checked only for naming the first instrument.
    ASSERT_TRUE(Consumer()->SaveWindowToQ5Format(window, q5Path, 0, 0));
    EXPECT_TRUE(QString::fromUtf8(Read(q5Path)).contains(assets.front().GetShortName()));
    delete window;
    // Deleting the window also closes it for the consumer.
    EXPECT_FALSE(Consumer()->IsWndOpened());

    ASSERT_TRUE(Consumer()->OpenWindowFromFile(m_view.get(), path, false));
    const FilesGenOutput& opened = Consumer()->Window()->Generator();
    EXPECT_EQ(opened.Assets(), assets) << "in the order they were added";
    EXPECT_EQ(opened.Groups(), (std::set<AssetsGroupId>{{QStringLiteral("WIG20")}}));
    EXPECT_EQ(opened.OutputFolder(), Folder());
    EXPECT_TRUE(opened.AreColumnsLocked());

    QFile broken(QDir(m_home.Path()).filePath(QStringLiteral("zly.q4fg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<Settings><nie");
    broken.close();
    // A malformed file is refused, and the window opened from the good file keeps its instruments.
    EXPECT_FALSE(Consumer()->OpenWindowFromFile(m_view.get(), broken.fileName(), false));
    EXPECT_EQ(Consumer()->Window()->Generator().Assets(), assets) << "a bad file leaves the window as it was";
}

TEST_F(FilesGeneratorTest, TheColumnHeadersTakeTheThemesHeaderColoursAndTheStylesFont)
{
    FilesGenWindow* window = Open({m_provider.GetAllAssets().at(0)});
    // Colours reach a window's parts once it shows.
    m_view->show();
    // A fresh table style; its odd-row style supplies the font and row colour the window applies.
    const std::shared_ptr<StyleBase> style = StyleKinds::Create(StyleTable::Type);
    ASSERT_NE(style, nullptr);
    const std::shared_ptr<StyleBase> odd = style->GetRelatedStyle(StyleTable::RelationOdd);
    ASSERT_NE(odd, nullptr);
    LogFont font = *odd->GetGdiObject(StyleTextField::ParamFont).Font();
    // A negative height, as in a LOGFONT, is read as a 17-pixel font at 695 and 703.
    font.lfHeight = -17;
    odd->SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
    // Rows far from any theme's header colours.
    odd->SetValue(StyleTextField::ParamBkColor, ColorRef::FromRgb(0x10, 0x20, 0x30).Value());
    window->ApplyStyle(*style);

    const QHeaderView* header = window->findChild<QTableWidget*>()->horizontalHeader();
    EXPECT_TRUE(header->font().bold());
    EXPECT_EQ(header->font().pixelSize(), 17);
    // The captions are painted in their items' fonts.
    const QTableWidget* list = window->findChild<QTableWidget*>();
    // Every header item must carry the header's font, since captions are painted in their items'
    // fonts.
    for (int column = 0; column < list->columnCount(); ++column)
    {
        ASSERT_NE(list->horizontalHeaderItem(column), nullptr);
        EXPECT_EQ(list->horizontalHeaderItem(column)->font(), header->font()) << column;
    }
    EXPECT_EQ(window->findChild<QTableWidget*>()->font().pixelSize(), 17);
    const QPalette original = QApplication::palette();
    // Before any theme change, the header's colours are the application's own.
    EXPECT_EQ(header->palette().color(QPalette::Button), original.color(QPalette::Button));
    EXPECT_EQ(header->palette().color(QPalette::ButtonText), original.color(QPalette::ButtonText));

    // A theme that loads sets the application's colours: the headers follow.
    QPalette theme = original;
    theme.setColor(QPalette::Button, QColor(0x44, 0x55, 0x66));
    theme.setColor(QPalette::ButtonText, QColor(0xEE, 0xDD, 0xCC));
    QApplication::setPalette(theme);
    // Lets the palette change reach the widgets before the header is read.
    QApplication::processEvents();
    EXPECT_EQ(header->palette().color(QPalette::Button), QColor(0x44, 0x55, 0x66));
    EXPECT_EQ(header->palette().color(QPalette::ButtonText), QColor(0xEE, 0xDD, 0xCC));
    // The rows keep the table style's colours.
    EXPECT_EQ(window->findChild<QTableWidget*>()->viewport()->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    // The palette is application-wide and would otherwise leak into later tests.
    QApplication::setPalette(original);
}

TEST_F(FilesGeneratorTest, TheFolderAndTheFailureEndInAnEllipsisWhereTheyAreCut)
{
    FilesGenWindow* window = Open({m_provider.GetAllAssets().at(0)});
    // A file where the folder's parent should be: every write fails, naming the long path.
    const QString blocked = QDir(m_home.Path()).filePath(QStringLiteral("zwykly-plik"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A long path below the plain file, so every write fails with a long message.
    const QString folder = QDir(blocked).filePath(QStringLiteral("notowania/biezace/instrumenty/Pliki_tekstowe_sesji"));
    window->Generator().SetOutputFolder(folder);
    window->AddAsset(m_provider.GetAllAssets().at(1));
    Step(30);
    window->Pump();
    const QString failure = window->ErrorText();
    ASSERT_FALSE(failure.isEmpty());
    const QString shownFolder = QStringLiteral("Folder: ") + QDir::toNativeSeparators(folder);
    // U+2026, the single-character ellipsis that cut text must end with.
    const QChar ellipsis(0x2026);
    m_view->show();

    const struct
    {
        int width;
        bool cut;
    } sizes[] = {{4000, false}, {200, true}};
    for (const auto& size : sizes)
    {
        window->resize(size.width, 500);
        // Activating the layout applies the new width at once, without running the event loop.
        window->layout()->activate();
        const QStringList folderLines = window->ShownFolder();
        ASSERT_EQ(folderLines.size(), 1) << size.width;
        const QStringList errorLines = window->ShownError();
        ASSERT_FALSE(errorLines.isEmpty()) << size.width;
        // The failure wraps at its words, and inside the path where the path is wider than the line.
        QString errorShown = errorLines.join(QString());
        errorShown.remove(QLatin1Char(' '));
        QString errorWhole = failure;
        errorWhole.remove(QLatin1Char(' '));
        if (!size.cut)
        {
            EXPECT_EQ(folderLines.front(), shownFolder);
            EXPECT_EQ(errorLines.size(), 1);
            EXPECT_EQ(errorShown, errorWhole);
            continue;
        }
        EXPECT_TRUE(folderLines.front().endsWith(ellipsis)) << folderLines.front().toStdString();
        // With the ellipsis chopped off, the cut folder line must still be the start of the whole
        // line.
        EXPECT_TRUE(shownFolder.startsWith(folderLines.front().chopped(1))) << folderLines.front().toStdString();
        EXPECT_GT(errorLines.size(), 1);
        // Wrapped over several lines, the failure shows either whole or as a start of itself
        // ending in the ellipsis.
        EXPECT_TRUE(errorShown == errorWhole || (errorShown.endsWith(ellipsis) && errorWhole.startsWith(errorShown.chopped(1))))
            << errorLines.join(QLatin1Char('|')).toStdString();
    }

    // A window too low for the whole failure ends its last line in "…".
    window->resize(200, 120);
    window->layout()->activate();
    const QStringList errorLines = window->ShownError();
    ASSERT_FALSE(errorLines.isEmpty());
    EXPECT_TRUE(errorLines.back().endsWith(ellipsis)) << errorLines.join(QLatin1Char('|')).toStdString();
}

namespace
{
// Keeps where each cell of a column is drawn and the caption each header section is drawn with.
class ListRecordingStyle : public QProxyStyle
{
public:
    // Records each header section's text and rect and every cell rect by column, then draws as
    // usual so the pixels stay real.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option); header && element == CE_Header)
            captions[header->section] = {header->text, header->rect};
        if (const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option); cell && element == CE_ItemViewItem)
            cells[cell->index.column()].push_back(cell->rect);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const; captions keep the last drawing of each section, cells
    // keep every drawing.
    mutable std::map<int, std::pair<QString, QRect>> captions;
    mutable std::map<int, std::vector<QRect>> cells;
};
}

// The price column cut by the list's edge by various amounts: its caption and its cells are drawn
// in the part on view, where the caption and a price show whole or end in "…"; before, they were
// drawn for the whole column and clipped: "48.16" showed as "48.1" and the caption as "Ku".
TEST_F(FilesGeneratorTest, AColumnCutByTheListsEdgeShowsItsCaptionAndCellsFittedToThePartOnView)
{
    FilesGenWindow* window = OpenShown();
    auto* list = window->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    // The price cell of the first row must have text, or there would be nothing to cut.
    ASSERT_FALSE(list->item(0, 1)->text().isEmpty());
    QHeaderView* header = list->horizontalHeader();
    ListRecordingStyle style;
    header->setStyle(&style);
    list->setStyle(&style);
    const QString caption = QStringLiteral("Kurs");
    // Cuts from 4 pixels on view up to 6 pixels short of the whole column.
    for (const int onView : {4, 12, 24, 40, header->sectionSize(1) - 6})
    {
        SCOPED_TRACE(onView);
        // First column, then onView pixels of the price column, both frame edges and 4 pixels of
        // slack.
        window->resize(header->sectionSize(0) + onView + list->frameWidth() * 2 + 4, 300);
        window->layout()->activate();
        QApplication::processEvents();
        const int shown = list->viewport()->width() - header->sectionViewportPosition(1);
        // Guards that the price column really is cut at this width.
        ASSERT_LT(shown, header->sectionSize(1));
        style.captions.clear();
        style.cells.clear();
        // Grabbing paints each viewport now, so the style records this width's drawing.
        header->viewport()->grab();
        list->viewport()->grab();
        const auto& [drawn, section] = style.captions[1];
        // The caption's rect must end inside the header's viewport, not at the column's full
        // width.
        EXPECT_LE(section.right(), header->viewport()->rect().right());
        EXPECT_TRUE(drawn == caption || drawn.isEmpty() ||
                    (drawn.endsWith(QChar(0x2026)) && caption.startsWith(drawn.chopped(1))))
            << drawn.toStdString();
        ASSERT_FALSE(style.cells[1].empty());
        for (const QRect& cell : style.cells[1])
            EXPECT_LE(cell.right(), list->viewport()->rect().right());
    }
}

// Scrolled sideways a step at a time, by arrow, by page and by the thumb, right and back, with a
// row updated between steps, the list's header and cells show after every step what they show
// painted afresh at that offset, the cut captions ending in "…". A list moved by shifting its
// pixels kept captions and cells fitted for an earlier cut: a time read ":07:30" or "10:07:07:32".
TEST_F(FilesGeneratorTest, TheListScrolledSidewaysShowsAtEveryStepWhatAFreshPaintShows)
{
    FilesGenWindow* window = OpenShown();
    auto* list = window->findChild<QTableWidget*>();
    ASSERT_NE(list, nullptr);
    QHeaderView* header = list->horizontalHeader();
    // The window holds the first column and half of the second, so the list can scroll sideways.
    window->resize(header->sectionSize(0) + header->sectionSize(1) / 2, 300);
    window->layout()->activate();
    ListRecordingStyle style;
    header->setStyle(&style);
    QScrollBar* bar = list->horizontalScrollBar();
    // At least two single steps of range, so the arrow steps really move the list.
    ASSERT_GE(bar->maximum(), 2 * bar->singleStep());
    ShownPixels::OnScreen(*list);

    using Slider = QAbstractSlider;
    // Builds a step that triggers one scroll bar action when called.
    const auto arrow = [bar](Slider::SliderAction action) { return [bar, action] { bar->triggerAction(action); }; };
    const std::function<void()> steps[] = {
        arrow(Slider::SliderSingleStepAdd), arrow(Slider::SliderSingleStepAdd), arrow(Slider::SliderSingleStepAdd),
        arrow(Slider::SliderSingleStepSub), arrow(Slider::SliderSingleStepSub), arrow(Slider::SliderSingleStepSub),
        arrow(Slider::SliderPageStepAdd), arrow(Slider::SliderPageStepAdd), arrow(Slider::SliderPageStepSub),
        // The thumb dragged, as the mouse moves it, to the end and back, then let go.
        [bar] {
            // Holding the slider down makes the position changes act as a drag of the thumb.
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->maximum());
        },
        [bar] { bar->setSliderPosition(bar->minimum() + 1); },
        [bar] { bar->setSliderDown(false); },
    };
    int number = 0;
    for (const std::function<void()>& step : steps)
    {
        // A quote moves a row, and the list shows it, before the step.
        Step(1);
        window->Pump();
        ShownPixels::OnScreen(*list);
        const int before = bar->value();
        step();
        SCOPED_TRACE(QStringLiteral("step %1: %2 -> %3").arg(++number).arg(before).arg(bar->value()).toStdString());
        // Only the captions drawn for this step's paint are checked.
        style.captions.clear();
        const QImage shown = ShownPixels::OnScreen(*header->viewport());
        for (const auto& [section, drawn] : style.captions)
        {
            const QString caption = list->horizontalHeaderItem(section)->text();
            EXPECT_TRUE(drawn.first == caption || drawn.first.isEmpty() ||
                        (drawn.first.endsWith(QChar(0x2026)) && caption.startsWith(drawn.first.chopped(1))))
                << drawn.first.toStdString();
        }
        // The header on screen must match the same viewport painted afresh at this offset.
        EXPECT_TRUE(shown == ShownPixels::Afresh(*header->viewport())) << "the header";
        const QImage cells = ShownPixels::OnScreen(*list->viewport());
        // The same comparison for the cells.
        EXPECT_TRUE(cells == ShownPixels::Afresh(*list->viewport())) << "the cells";
    }
}
