/*
 * Holds a files-generator window's instruments, groups, folder, column lock and history range, and
 * turns quotes and bars into files through FilesGenFormat and the writer. Every write goes through
 * Write, which makes sure the folder exists and records the reason of the latest failure in
 * m_lastError, clearing it on success. History fetching is a small state machine. StartHistory
 * copies the instruments into a queue, each StepHistory fetches and writes one of them, and
 * EndHistory empties the queue, which is all IsFetchingHistory looks at. The per-run results stay
 * until the next start, so HistoryReport can describe a run that has finished.
 */
#include "modulelibs/filesgen/FilesGenOutput.h"

#include "modulelibs/filesgen/FilesGenFormat.h"
#include "modulelibs/windows/AssetRef.h"
#include "platform/base/AtomicFile.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGlobalSettings.h"
#include "platform/modules/MarketClock.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace
{
// "1 plik", "3 pliki", "5 plików", "22 pliki".
QString Files(qsizetype count)
{
    // This follows the Polish plural rule. A count of 1 takes the singular. Counts ending in 2–4,
    // except those ending in 12–14, take the second form, and all others take the third. For
    // example, 22 has ones 2 and tens 22, so it takes the second form. 12 has tens 12, so it takes
    // the third. 101 has ones 1 but is not 1, so it also takes the third.
    const qsizetype tens = count % 100;
    const qsizetype ones = count % 10;
    const char* word = count == 1 ? "plik" : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "pliki" : "plików";
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(word));
}

QString Day(const QDateTime& time)
{
    // Only the date is shown, as day.month.year, for the report's range.
    return time.date().toString(QStringLiteral("dd.MM.yyyy"));
}
}

FilesGenOutput::FilesGenOutput(QString outputFolder, Writer writer)
    : m_outputFolder(std::move(outputFolder))
    , m_writer(std::move(writer))
    , m_historyFrom(QDateTime(MarketClock::Now().date().addDays(-30), QTime(0, 0)))
    , m_historyTo(MarketClock::Now())
{
    // An empty writer is replaced here, so Write can always call m_writer.
    if (!m_writer)
        m_writer = [](const QString& path, const QByteArray& content, QString* errorText) {
            return AtomicFile::Write(path, content, errorText);
        };
}

void FilesGenOutput::SetAssets(const std::set<Asset>& assets, const std::set<AssetsGroupId>& groups)
{
    // Drops the instruments missing from the new set, keeping the survivors' order. AddAsset then
    // refuses the ones already listed and appends the rest in the set's order.
    std::erase_if(m_assets, [&](const Asset& asset) { return !assets.contains(asset); });
    for (const Asset& asset : assets)
        AddAsset(asset);
    // Groups are replaced wholesale and are not checked against the instruments.
    m_groups = groups;
}

bool FilesGenOutput::AddAsset(const Asset& asset)
{
    // A linear search is used because a vector keeps the user's order. Equality of assets decides
    // what counts as a duplicate.
    if (std::find(m_assets.begin(), m_assets.end(), asset) != m_assets.end())
        return false;
    m_assets.push_back(asset);
    return true;
}

bool FilesGenOutput::RemoveAsset(const Asset& asset)
{
    // AddAsset is the only way in and refuses duplicates, so at most one element is erased.
    return std::erase(m_assets, asset) > 0;
}

bool FilesGenOutput::EnsureOutputFolder()
{
    if (m_outputFolder.isEmpty())
    {
        m_lastError = QStringLiteral("Nie podano folderu plików.");
        return false;
    }
    // An existing directory is accepted as it is. Otherwise mkpath creates it together with any
    // missing parents.
    if (QFileInfo(m_outputFolder).isDir() || QDir().mkpath(m_outputFolder))
        return true;
    m_lastError = QStringLiteral("Nie utworzono folderu \"%1\".").arg(QDir::toNativeSeparators(m_outputFolder));
    return false;
}

bool FilesGenOutput::Write(const QString& fileName, const QByteArray& content)
{
    if (!EnsureOutputFolder())
        return false;
    const QString path = QDir(m_outputFolder).filePath(fileName);
    QString reason;
    if (!m_writer(path, content, &reason))
    {
        m_lastError = QStringLiteral("Nie zapisano pliku \"%1\": %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    // Cleared only on success, so LastError tells whether the most recent write or folder check
    // failed. Pump reads it right after each write.
    m_lastError.clear();
    return true;
}

bool FilesGenOutput::WriteCurrent(const Asset& asset, const CurrentState& state)
{
    // The separator is read from the global settings on every write, so a change there applies
    // from the next quote on.
    return Write(FilesGenFormat::CurrentFileName(asset), FilesGenFormat::CurrentData(asset, state, Separator()));
}

bool FilesGenOutput::WriteHistory(const Asset& asset, const std::vector<PriceBar>& bars)
{
    return Write(FilesGenFormat::HistoryFileName(asset),
                 FilesGenFormat::History(asset, bars, m_historyFrom, m_historyTo, Separator()));
}

QChar FilesGenOutput::Separator()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const IGlobalSettings* settings = mediator ? mediator->GetGlobalSettingsObject() : nullptr;
    // With no mediator or global settings, the cells use the default ';'.
    return settings ? settings->GetValuesListSeparatorCSV() : FilesGenFormat::kDefaultSeparator;
}

bool FilesGenOutput::CanStartHistory() const
{
    return WhyHistoryCannotStart().isEmpty();
}

QString FilesGenOutput::WhyHistoryCannotStart() const
{
    // When several reasons apply, this order decides which single reason the user sees.
    if (IsFetchingHistory())
        return QStringLiteral("historia jest już pobierana.");
    if (m_assets.empty())
        return QStringLiteral("okno nie ma instrumentów.");
    // An invalid end of the range, or a start at or after the end, counts as empty. This includes
    // from equal to to.
    if (!m_historyFrom.isValid() || !m_historyTo.isValid() || m_historyFrom >= m_historyTo)
        return QStringLiteral("zakres dat jest pusty.");
    return {};
}

bool FilesGenOutput::StartHistory(HistorySource source)
{
    if (!CanStartHistory() || !source)
        return false;
    m_historySource = std::move(source);
    // The queue is a copy, so adding or removing instruments during a fetch does not change what
    // this run writes.
    m_historyQueue = m_assets;
    m_historyNext = 0;
    // The per-run results are reset only here, so after a run ends HistoryReport still describes
    // that run.
    m_historyFiles.clear();
    m_historyWithoutSessions.clear();
    m_historyQueued = m_historyQueue.size();
    m_historyFailure.clear();
    m_historyStopped = false;
    return true;
}

bool FilesGenOutput::StepHistory()
{
    if (!IsFetchingHistory())
        return false;
    const Asset& asset = m_historyQueue[m_historyNext++];
    // Daily bars back from the market's day far enough to reach the start of the range.
    const qint64 days = std::max<qint64>(1, m_historyFrom.date().daysTo(MarketClock::Now().date()) + 1);
    std::vector<PriceBar> bars;
    bool done = false;
    // When the source fails, done stays false with m_lastError set, and that ends the whole fetch
    // below.
    if (!m_historySource(asset, static_cast<int>(days), bars))
        m_lastError = QStringLiteral("Dostawca danych nie ma historii instrumentu %1.").arg(asset.GetShortName());
    else if (!FilesGenFormat::HasBarsWithin(bars, m_historyFrom, m_historyTo))
    {
        // An instrument that has bars but none in the range is listed rather than treated as a
        // failure, and the fetch goes on.
        m_historyWithoutSessions << asset.GetShortName();
        done = true;
    }
    else if (WriteHistory(asset, bars))
    {
        m_historyFiles << FilesGenFormat::HistoryFileName(asset);
        done = true;
    }
    // Any failure ends the run: the remaining instruments are not fetched, and the reason is kept
    // for the report.
    if (!done)
    {
        m_historyFailure = m_lastError;
        EndHistory();
    }
    // Returns true while instruments remain, so the caller's timer keeps stepping.
    return IsFetchingHistory();
}

void FilesGenOutput::StopHistory()
{
    // A stop is recorded only when a run was active.
    m_historyStopped = IsFetchingHistory();
    EndHistory();
}

void FilesGenOutput::EndHistory()
{
    // Emptying the queue is what makes IsFetchingHistory return false.
    m_historyQueue.clear();
    m_historyNext = 0;
    m_historySource = nullptr;
}

QString FilesGenOutput::HistoryReport() const
{
    const QString folder = QDir::toNativeSeparators(m_outputFolder);
    const QString range = QStringLiteral("%1 – %2").arg(Day(m_historyFrom), Day(m_historyTo));
    QString written;
    if (!m_historyFiles.isEmpty())
        written = QStringLiteral("Zapisano %1 w folderze \"%2\": %3.")
                      .arg(Files(m_historyFiles.size()), folder, m_historyFiles.join(QStringLiteral(", ")));
    QString report;
    // The first sentence follows the outcome, checked in this order: a failure, a user's stop, no
    // files at all, then success. The no-files case returns at once, without the sentences added
    // below.
    if (!m_historyFailure.isEmpty())
        report = QStringLiteral("Nie zapisano historii: %1").arg(m_historyFailure);
    else if (m_historyStopped)
        report = QStringLiteral("Przerwano pobieranie historii.");
    else if (m_historyFiles.isEmpty())
        return QStringLiteral("Nie zapisano historii: w okresie %1 nie było sesji.").arg(range);
    else
        report = QStringLiteral("Zapisano historię notowań z okresu %1.").arg(range);
    // The list of written files is added when there are any. A failed or stopped run that wrote
    // none says so explicitly.
    if (!written.isEmpty())
        report += QLatin1Char(' ') + written;
    else if (!m_historyFailure.isEmpty() || m_historyStopped)
        report += QStringLiteral(" Nie zapisano żadnego pliku.");
    // Instruments with no session in the range are listed last, whatever the outcome.
    if (!m_historyWithoutSessions.isEmpty())
        report += QStringLiteral(" Bez sesji w tym okresie, bez pliku: %1.").arg(m_historyWithoutSessions.join(QStringLiteral(", ")));
    return report;
}

bool FilesGenOutput::HistoryWentWrong() const
{
    // A run that wrote no file counts as gone wrong even if it was only stopped, so the user gets
    // a warning.
    return !m_historyFailure.isEmpty() || m_historyFiles.isEmpty();
}

void FilesGenOutput::Save(Settings& node) const
{
    node["OutputFolder"] = m_outputFolder;
    node["ColumnsLocked"] = m_columnsLocked;
    // Instruments are stored through AssetRef as unnamed children, and groups as unnamed children
    // holding their id.
    Settings& assets = node["Instruments"];
    for (const Asset& asset : m_assets)
        AssetRef::Save(asset, assets.AddUnnamed());
    Settings& groups = node["Groups"];
    for (const AssetsGroupId& group : m_groups)
        groups.AddUnnamed() = group.id;
}

void FilesGenOutput::Load(const Settings& node)
{
    // A file without a folder keeps the current one, which is the default folder for a new window.
    if (node.Exists(QStringLiteral("OutputFolder")))
        m_outputFolder = node["OutputFolder"].ToString();
    m_columnsLocked = node["ColumnsLocked"].ToBool();
    m_assets.clear();
    // AddAsset also drops any instrument listed twice in the file.
    for (ConstSettingsIterator child = node["Instruments"].IteratorUnnamed(1); child.Iterate();)
        if (const std::optional<Asset> asset = AssetRef::Resolve(child.Node()))
            AddAsset(*asset);
    m_groups.clear();
    for (ConstSettingsIterator child = node["Groups"].IteratorUnnamed(1); child.Iterate();)
        m_groups.insert({child.Node().ToString()});
}
