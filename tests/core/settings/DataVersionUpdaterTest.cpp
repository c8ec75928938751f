/*
 * Tests for startup handling of the stored data version and for repair of module templates.
 * GlobalSettingsQ4Classic is built with a RecordingGlobalSettingsHost whose updater is a fresh
 * DataVersionUpdater. From the stored DataVersion, the updater decides whether the version
 * changed, whether broken templates are replaced and whether the globals file is rewritten. The
 * helpers write a user's current template and its factory copy. RepairModuleTemplate replaces a
 * broken current template with the factory bytes and keeps the old bytes in a .bak file. Further
 * tests cover the repair order, the file paths for each module and the online provider upgrade.
 */
#include "RecordingGlobalSettingsHost.h"
#include "SettingsFixture.h"

#include "core/settings/ActualizeWndsTemplates.h"
#include "core/settings/DataVersionUpdater.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "core/settings/ModuleDefaultFiles.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace
{
class DataVersionUpdaterTest : public SettingsFixture
{
protected:
    // Tests replace this updater before each construction, so IsVersionChanged reflects only the
    // case at hand.
    DataVersionUpdaterTest() { host.updater = std::make_shared<DataVersionUpdater>(); }

    QString Globals() const { return GetCurrentGlobalsFilePath(); }
    QString CurrentTemplate(int id) const { return GetModuleDefaultFilePath(id, ModuleDefaultFileKind::Current); }
    QString BaseTemplate(int id) const { return GetModuleDefaultFilePath(id, ModuleDefaultFileKind::Base); }

    // The template object path goes under "TemplateObjectNodePath". holdsTemplate adds a
    // DefaultObject subtree, and an empty root means the module's own root name. Another root
    // makes the file unreadable as that module's template.
    void WriteTemplate(const QString& path, int id, const QString& objectPath, const QString& root = QString(),
                       bool holdsTemplate = false)
    {
        Settings node;
        node["TemplateObjectNodePath"] = objectPath;
        if (holdsTemplate)
            node["DefaultObject"]["General"]["BorderVal"] = 30u;
        WriteNode(path, node, root.isEmpty() ? GetModuleDefaultRootName(id) : root);
    }
    // A user's template of the tables that needs repair, and its factory copy.
    void BreakTablesTemplate()
    {
        // An empty object path with no held template makes the user's copy broken. The factory
        // copy names "Factory", so a replacement can be seen afterwards.
        WriteTemplate(CurrentTemplate(6), 6, QString());
        WriteTemplate(BaseTemplate(6), 6, QStringLiteral("Factory"));
    }
    bool TablesTemplateRepaired() const
    {
        // The file is read under module 6's root. It counts as repaired only if it now carries the
        // factory copy's object path.
        const std::optional<Settings> node = ReadNode(CurrentTemplate(6), QStringLiteral("Tables"));
        return node && (*node)["TemplateObjectNodePath"].ToString() == QStringLiteral("Factory");
    }

    RecordingGlobalSettingsHost host;
};
}

// The program's version is 4.2.210.1. An equal stored version changes nothing. A missing key is
// not flagged as a change but still repairs the template and writes the version. A three-part
// version normalises to empty text and so behaves like the empty-text case.
TEST_F(DataVersionUpdaterTest, StoredVersionDecidesWhatHappens)
{
    struct Case
    {
        std::optional<QString> stored;  // nothing: no "DataVersion" key
        bool changed;
        bool repaired;
    };
    const Case cases[] = {
        {QStringLiteral("4.2.210.1"), false, false},
        {QStringLiteral("4.1.0.0"), true, true},   // older
        {QStringLiteral("4.3.0.0"), true, true},   // newer: also a change, the program's version is stored
        {std::nullopt, false, true},               // no version: an installation
        {QStringLiteral("4.1.58.0"), false, true},
        {QStringLiteral("4.2.210"), true, true},   // malformed: normalises to empty text
        {QString(), true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored->toStdString() : std::string("(none)"));
        BreakTablesTemplate();
        Settings globals;
        globals["PulpitTab"] = 3u;
        if (c.stored)
            globals["DataVersion"] = *c.stored;
        WriteNode(Globals(), globals, QStringLiteral("Globals"));
        // This snapshot lets cases that write nothing compare the file byte for byte.
        const QByteArray before = ReadBytes(Globals());

        host.updater = std::make_shared<DataVersionUpdater>();
        GlobalSettingsQ4Classic settings(host);
        EXPECT_EQ(host.updater->IsVersionChanged(), c.changed);
        EXPECT_EQ(TablesTemplateRepaired(), c.repaired);
        if (c.repaired)
        {
            // When repair runs, the globals file is rewritten with the program's version and keeps
            // its other keys, such as PulpitTab.
            const Settings written = ReadNode(Globals(), QStringLiteral("Globals")).value_or(Settings());
            EXPECT_EQ(written["DataVersion"].ToString(), QStringLiteral("4.2.210.1"));
            EXPECT_EQ(written["PulpitTab"].ToUInt(), 3u);
        }
        else
        {
            EXPECT_EQ(ReadBytes(Globals()), before) << "nothing written";
        }
        EXPECT_EQ(settings.GetPulpitTabPosition(), 3u);
    }
}

// A globals file that cannot be read leaves the data version unknown. The factory globals are then
// used, no template is touched, and the damaged file is neither overwritten nor backed up, even
// after a setting is changed in memory.
TEST_F(DataVersionUpdaterTest, AnUnreadableGlobalsFileReplacesNoTemplateAndIsNotWritten)
{
    Settings factory;
    factory["DDEConsumerFormat"] = 1u;
    WriteNode(FactoryFile(QStringLiteral("Quorvanta 4"), QStringLiteral("base_globals.xml")), factory,
              QStringLiteral("Globals"));
    // Plain text, a cut-off start, and well-formed XML with another root element.
    const QByteArray damages[] = {
        QByteArray("not a settings file"),
        QByteArray("\xff\xfe<\x00?\x00x\x00", 8),  // cut off
        QByteArray("<?xml version=\"1.0\"?>\r\n<Desktop/>"),
    };
    for (const QByteArray& damage : damages)
    {
        SCOPED_TRACE(damage.toStdString());
        BreakTablesTemplate();
        const QByteArray userTemplate = ReadBytes(CurrentTemplate(6));
        WriteBytes(Globals(), damage);

        host.updater = std::make_shared<DataVersionUpdater>();
        GlobalSettingsQ4Classic settings(host);
        EXPECT_FALSE(host.updater->IsVersionChanged());
        EXPECT_EQ(settings.GetDDEConsumerFormat(), 1) << "the factory settings are used";
        EXPECT_EQ(ReadBytes(CurrentTemplate(6)), userTemplate) << "the data version is not known";
        EXPECT_EQ(ReadBytes(Globals()), damage);
        EXPECT_FALSE(QFileInfo::exists(Globals() + QStringLiteral(".bak")));
        // The program's own choice of a provider holds for the run and is not written either.
        EXPECT_TRUE(settings.SetDefaultProviderName(QStringLiteral("Inny")));
        EXPECT_EQ(ReadBytes(Globals()), damage);
    }
}

// A good object path is kept. An empty path is also kept when the file holds its own
// DefaultObject. An empty path with no template is replaced, and so is any file under another
// root. RepairModuleTemplate returns true in every case.
TEST_F(DataVersionUpdaterTest, TemplatesAreKeptOrReplaced)
{
    struct Case
    {
        const char* name;
        QString objectPath;
        QString root;  // empty: the module's own
        bool holdsTemplate;
        bool replaced;
    };
    const Case cases[] = {
        {"good template", QStringLiteral("Arkusz"), QString(), false, false},
        {"a template held in the file, as the factory copy has it", QString(), QString(), true, false},
        {"no template object", QString(), QString(), false, true},
        {"another root", QStringLiteral("Arkusz"), QStringLiteral("Settings"), true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clearing the previous case's copy lets the kept cases check that no copy was made.
        QFile::remove(CurrentTemplate(1) + QStringLiteral(".bak"));
        WriteTemplate(CurrentTemplate(1), 1, c.objectPath, c.root, c.holdsTemplate);
        WriteTemplate(BaseTemplate(1), 1, QStringLiteral("Factory"));
        const QByteArray before = ReadBytes(CurrentTemplate(1));

        EXPECT_TRUE(ActualizeWndsTemplates::RepairModuleTemplate(1));
        if (c.replaced)
        {
            EXPECT_EQ(ReadBytes(CurrentTemplate(1)), ReadBytes(BaseTemplate(1)));
            EXPECT_EQ(ReadBytes(CurrentTemplate(1) + QStringLiteral(".bak")), before);
        }
        else
        {
            EXPECT_EQ(ReadBytes(CurrentTemplate(1)), before);
            EXPECT_FALSE(QFileInfo::exists(CurrentTemplate(1) + QStringLiteral(".bak")));
        }
    }
}

// With no current file, nothing is created and the repair succeeds. With a current file but no
// factory copy, the repair fails, leaves the file as it was and logs the missing factory path.
TEST_F(DataVersionUpdaterTest, MissingFilesAreNeitherCreatedNorReplaced)
{
    WriteTemplate(BaseTemplate(2), 2, QStringLiteral("Factory"));
    EXPECT_TRUE(ActualizeWndsTemplates::RepairModuleTemplate(2));
    EXPECT_FALSE(QFileInfo::exists(CurrentTemplate(2)));

    WriteTemplate(CurrentTemplate(4), 4, QString());
    const QByteArray before = ReadBytes(CurrentTemplate(4));
    EXPECT_FALSE(ActualizeWndsTemplates::RepairModuleTemplate(4));
    EXPECT_EQ(ReadBytes(CurrentTemplate(4)), before);
    EXPECT_TRUE(LogText().contains(BaseTemplate(4)));
}

TEST_F(DataVersionUpdaterTest, TemplatesAreRepairedInModuleOrder)
{
    // Templates for all seven module IDs are broken before Update runs.
    for (int id : {1, 2, 4, 5, 6, 7, 8})
    {
        WriteTemplate(CurrentTemplate(id), id, QString());
        WriteTemplate(BaseTemplate(id), id, QStringLiteral("Factory"));
    }
    ActualizeWndsTemplates().Update();
    const QString log = LogText();
    // Starting at -1 means a message missing from the log, where indexOf returns -1, fails the
    // check. Each later message must also appear after the one before it.
    qsizetype previous = -1;
    for (int id : ActualizeWndsTemplates::kRepairOrder)
    {
        const qsizetype at = log.indexOf(QStringLiteral("Niepoprawny szablon ") + CurrentTemplate(id));
        EXPECT_GT(at, previous) << id;
        previous = at;
    }
}

TEST_F(DataVersionUpdaterTest, TemplateFilesByModule)
{
    EXPECT_EQ(CurrentTemplate(1), UserFile(QStringLiteral("Arkusz zlecen"), QStringLiteral("current_Default.q4sOS")));
    EXPECT_EQ(BaseTemplate(1), FactoryFile(QStringLiteral("Arkusz zlecen"), QStringLiteral("base_Default.q4sOS")));
    EXPECT_EQ(CurrentTemplate(7), UserFile(QStringLiteral("TransactionList"), QStringLiteral("current_Default.q4sTL")));
    EXPECT_EQ(BaseTemplate(8), FactoryFile(QStringLiteral("TransactionsMonitor"), QStringLiteral("base_default.q4sTM")));
    EXPECT_EQ(GetModuleDefaultRootName(8), QStringLiteral("TransactionsMonitorGeneralSettings"));
    // These IDs have no template. They get an empty path, the file check reports false, and repair
    // succeeds with nothing to do.
    for (int id : {0, 3, 9})
    {
        EXPECT_EQ(CurrentTemplate(id), QString()) << id;
        EXPECT_FALSE(CheckModuleDefaultFile(id)) << id;
        EXPECT_TRUE(ActualizeWndsTemplates::RepairModuleTemplate(id)) << id;
    }
}

// IPCluster2 is added only when the provider name matches exactly; a name that differs only in
// letter case is rejected. Rejected names leave the node without the key, and
// UpdateProviderSettings also returns false for them.
TEST_F(DataVersionUpdaterTest, OnLineProviderSettingsAreUpgradedOnlyForTheOnLineProvider)
{
    DataVersionUpdater updater;
    Settings node;
    EXPECT_TRUE(updater.UpdateOnLineProviderSettings(node, QStringLiteral("Kelvora OnLine")));
    EXPECT_EQ(node["IPCluster2"].ToString(), QStringLiteral("127.0.0.1"));

    for (const QString& name : {QStringLiteral("kelvora online"), QStringLiteral("Inny"), QString()})
    {
        Settings other;
        EXPECT_FALSE(updater.UpdateOnLineProviderSettings(other, name)) << name.toStdString();
        EXPECT_FALSE(std::as_const(other).Exists(QStringLiteral("IPCluster2")));
        EXPECT_FALSE(updater.UpdateProviderSettings(other, name));
    }
}
