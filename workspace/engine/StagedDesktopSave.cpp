/*
 * Saves a desktop in stages, so that an interrupted save leaves either the old desktop or a save
 * that the next start can finish. Prepare makes a hidden staging folder beside the panel folder
 * with a panels subfolder; the new panel files and window folders go there, and the desktop file
 * goes at DesktopFilePath. Commit checks that the old desktop file may be replaced and drops
 * panels whose file is read-only. It then moves foreign entries aside, carries window backups
 * over, picks the old entries to retire and writes the commit note. Finally it renames everything
 * into place, undoing the renames on failure. Recover and RecoverFolder finish or discard the
 * staging folders left behind.
 */
#include "workspace/engine/StagedDesktopSave.h"

#include "platform/base/AppPaths.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/FileBackup.h"
#include "platform/base/Log.h"
#include "platform/settings/Settings.h"
#include "workspace/engine/DesktopFormat.h"
#include "workspace/engine/PanelFolder.h"
#include "workspace/engine/SafeFileName.h"
#include "workspace/engine/SessionStateReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace
{
// A copy the user may not read cannot be copied again; a second name for it needs no reading,
// and the folder it is in is the same data folder.
bool CarryOver(const QString& from, const QString& to)
{
    // A copy is tried first; failing that, a hard link gives the same file a second name in the
    // new tree.
    return QFile::copy(from, to) || ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

const QString kPlace = QStringLiteral("PulpitFrame::SaveDesktop");
const QString kRecoverPlace = QStringLiteral("PulpitFrame::LoadSession");
// Inside the hidden folder: the new panel files, the entries they replace, the desktop file
// and the note that commits the save.
const QString kPanels = QStringLiteral("panels");
const QString kReplaced = QStringLiteral("old");
const QString kDesktop = QStringLiteral("desktop");
const QString kNote = QStringLiteral("commit");
const QString kNoteRoot = QStringLiteral("DesktopSave");
const QString kNoteFile = QStringLiteral("File");
const QString kNoteRetired = QStringLiteral("Retired");
const QString kNoteName = QStringLiteral("Name");
// Enough of the folder's name to recognise it; the random part makes the name unique.
constexpr qsizetype kNameLength = 64;
constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// A function-local static. Finish calls it before each rename with the count of renames already
// done.
std::function<void(int)>& RenameHook()
{
    static std::function<void(int)> hook;
    return hook;
}

QString ProductName()
{
    return QString::fromLatin1(AppPaths::kProductName);
}

// A dangling link counts as taken: QFileInfo::exists follows links and is false when the target is
// gone, yet the name is still in use.
bool Exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString HiddenPrefix(const QString& panelFolder)
{
    // A panel folder named "Work" gives ".Work.new."; a longer name keeps only its first 64
    // characters.
    return QStringLiteral(".%1.new.").arg(QFileInfo(panelFolder).fileName().left(kNameLength));
}

constexpr qsizetype kUniqueLength = 6;

// A staging folder's name: the hidden prefix and the six letters or digits mkdtemp adds. Read
// at every start, so without a regular expression to build and compile.
bool IsStagingName(const QString& name, const QString& prefix)
{
    const auto letterOrDigit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
    };
    // With prefix ".Work.new.", the name ".Work.new.a1B2c3" matches. ".Work.new.a1B2c" is one
    // character short and ".Work.new.a1-2c3" holds a dash, so neither matches.
    return name.size() == prefix.size() + kUniqueLength && name.startsWith(prefix)
        && std::all_of(name.cbegin() + prefix.size(), name.cend(), letterOrDigit);
}

// The staging folder of a save of any desktop: ".<name>.new." and the six letters or digits.
bool IsAnyStagingName(const QString& name)
{
    static const QString kMark = QStringLiteral(".new.");
    // The prefix is all but the last six characters: ".Work.new.a1B2c3" gives ".Work.new.". The
    // size check asks for more than ".new." plus the dot, so the desktop's name part has at least
    // one character.
    const QString prefix = name.chopped(std::min(name.size(), kUniqueLength));
    return prefix.size() > kMark.size() + 1 && prefix.startsWith(QLatin1Char('.')) && prefix.endsWith(kMark)
        && IsStagingName(name, prefix);
}

bool Rename(const QString& from, const QString& to, QString& error)
{
    // On failure, error names both paths and the system's reason taken from errno.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = QStringLiteral("nie można przenieść \"%1\" do \"%2\": %3")
                .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                     QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(kEverything, QDir::Name);
}
}

StagedDesktopSave::StagedDesktopSave(QString desktopPath, QString panelExtension)
    : m_desktopPath(std::move(desktopPath))
    , m_panelFolder(PanelFolder::Of(m_desktopPath))
    , m_panelExtension(std::move(panelExtension))
{
}

StagedDesktopSave::~StagedDesktopSave()
{
    // Undo marks the save committed when it cannot put the old entries back, so in that case the
    // folder and its note stay for the next start to finish.
    if (!m_staging.isEmpty() && !m_committed)
        QDir(m_staging).removeRecursively();
}

bool StagedDesktopSave::Prepare()
{
    if (m_panelFolder.isEmpty())
        return Fail(QStringLiteral("plik pulpitu musi mieć nazwę i rozszerzenie"));
    const QFileInfo folder(m_panelFolder);
    // A file or a link standing where the panel folder belongs stops the save before anything is
    // written.
    if (Exists(m_panelFolder) && (!folder.isDir() || folder.isSymLink()))
        return Fail(QStringLiteral("\"%1\" nie jest katalogiem, a pulpit trzyma w nim swoje panele")
                        .arg(QDir::toNativeSeparators(m_panelFolder)));
    QByteArray pattern = QFile::encodeName(folder.dir().filePath(HiddenPrefix(m_panelFolder) + QStringLiteral("XXXXXX")));
    // mkdtemp replaces the six X characters with a unique suffix and creates the folder; the
    // parent is created first, since it may not exist on a first save.
    if (QDir().mkpath(folder.path()) && ::mkdtemp(pattern.data()) != nullptr)
        m_staging = QFile::decodeName(pattern);
    // The staging folder lies beside the panel folder, so Finish's renames stay on one file
    // system.
    if (m_staging.isEmpty() || !QDir().mkdir(PanelsPath()))
        return Fail(QStringLiteral("nie można utworzyć katalogu obok \"%1\"").arg(QDir::toNativeSeparators(m_panelFolder)));
    return true;
}

QString StagedDesktopSave::PanelsPath() const
{
    return QDir(m_staging).filePath(kPanels);
}

QString StagedDesktopSave::DesktopFilePath() const
{
    return QDir(m_staging).filePath(kDesktop);
}

bool StagedDesktopSave::Commit()
{
    // A Commit without Prepare, or a second one, fails instead of renaming again.
    if (m_staging.isEmpty() || m_committed)
        return Fail(QStringLiteral("brak zapisanego pulpitu"));
    QStringList listedPanels;
    // Also gathers the panel names the current desktop file lists; they decide what
    // EntriesToRetire retires.
    if (!MayReplaceDesktopFile(listedPanels))
        return false;
    LeaveReadOnlyPanels();
    // Foreign entries must be moved aside first: otherwise Finish would move them into the staging
    // folder's "old" folder, which is deleted once the save is done.
    if (!MoveForeignEntriesAside())
        return false;
    CarryOverWindowBackups();
    const QStringList retired = EntriesToRetire(listedPanels);
    // The note is the commit point. Once it is written, an interrupted save is finished at the
    // next start rather than thrown away.
    if (!WriteNote(retired))
        return false;
    std::vector<Move> moves;
    if (!Finish(m_staging, m_desktopPath, retired, moves, m_error))
    {
        Undo(moves);
        return false;
    }
    m_committed = true;
    // The replaced old entries go with the staging folder.
    QDir(m_staging).removeRecursively();
    return true;
}

void StagedDesktopSave::Recover(const QString& desktopPath)
{
    const QString panelFolder = PanelFolder::Of(desktopPath);
    if (panelFolder.isEmpty())
        return;
    const QDir folder = QFileInfo(desktopPath).dir();
    const QString prefix = HiddenPrefix(panelFolder);
    // Only hidden, non-link folders in the desktop file's folder with this desktop's prefix and
    // six letters or digits count as its staging.
    for (const QFileInfo& staging : folder.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (IsStagingName(staging.fileName(), prefix) && !staging.isSymLink())
            RecoverStaging(folder, staging);
}

// Unlike Recover, this takes the staging folders of every desktop in the folder. It takes only
// those holding nothing but what a save writes, so another hidden folder that happens to fit the
// name is left alone.
void StagedDesktopSave::RecoverFolder(const QString& folder)
{
    // What a save writes into its hidden folder, and the temporary files of those writes.
    const auto holdsOnlyASave = [](const QFileInfo& staging) {
        const QStringList written = {kPanels, kReplaced, kDesktop, kNote};
        const QStringList entries = Entries(staging.filePath());
        return std::all_of(entries.cbegin(), entries.cend(), [&written](const QString& entry) {
            // A temporary name of one of these writes counts as written, through AtomicFile's
            // mapping back to the target name.
            return written.contains(entry) || written.contains(AtomicFile::TargetOfTemporaryName(entry));
        });
    };
    const QDir desktops(folder);
    for (const QFileInfo& staging : desktops.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (IsAnyStagingName(staging.fileName()) && !staging.isSymLink() && holdsOnlyASave(staging))
            RecoverStaging(desktops, staging);
}

void StagedDesktopSave::RecoverStaging(const QDir& folder, const QFileInfo& staging)
{
    Settings note;
    const QString file =
        note.LoadFromFile(QDir(staging.filePath()).filePath(kNote), kNoteRoot) ? note[kNoteFile].ToString() : QString();
    // No readable note, or a file name that is no safe stem, means the save never reached its
    // commit point or its name cannot be trusted to stay in the folder. The staging is then
    // deleted and the old desktop stays.
    if (file.isEmpty() || !SafeFileName::IsSafeStem(file))
    {
        QDir(staging.filePath()).removeRecursively();
        Log::WriteWarning(QStringLiteral("Usunięto katalog przerwanego zapisu pulpitu %1; pulpit został taki, jaki był.")
                              .arg(staging.filePath()),
                          ProductName(), kRecoverPlace, __LINE__);
        return;
    }
    QStringList retired;
    ConstSettingsIterator entries = static_cast<const Settings&>(note[kNoteRetired]).IteratorUnnamed(1);
    while (entries.Iterate())
        if (const QString entry = entries.Node()[kNoteName].ToString(); SafeFileName::IsSafeStem(entry))
            retired << entry;
    std::vector<Move> moves;
    QString error;
    const QString target = folder.filePath(file);
    if (!Finish(staging.filePath(), target, retired, moves, error))
    {
        Log::WriteError(QStringLiteral("Nie dokończono przerwanego zapisu pulpitu %1: %2").arg(target, error), ProductName(),
                        kRecoverPlace, __LINE__);
        return;
    }
    QDir(staging.filePath()).removeRecursively();
    Log::WriteWarning(QStringLiteral("Dokończono przerwany zapis pulpitu %1.").arg(target), ProductName(), kRecoverPlace,
                      __LINE__);
}

void StagedDesktopSave::SetRenameHook(std::function<void(int done)> hook)
{
    RenameHook() = std::move(hook);
}

bool StagedDesktopSave::Fail(const QString& text)
{
    m_error = text;
    return false;
}

bool StagedDesktopSave::MayReplaceDesktopFile(QStringList& listedPanels)
{
    const QFileInfo file(m_desktopPath);
    // A folder or a link at the desktop path cannot be replaced by the renamed file.
    if (Exists(m_desktopPath) && (!file.isFile() || file.isSymLink()))
        return Fail(QStringLiteral("\"%1\" nie jest plikiem").arg(QDir::toNativeSeparators(m_desktopPath)));
    // The current file counts as readable only when it loads as a desktop; the names of its listed
    // panels are gathered along the way.
    const auto readable = [&listedPanels](const QString& path) {
        SessionStateReader reader;
        if (!reader.Load(path))
            return false;
        ConstSettingsIterator entries = reader.GetDesktopNode().IteratorUnnamed(1);
        while (entries.Iterate())
            listedPanels << entries.Node()[DesktopFormat::kPanelName].ToString();
        return true;
    };
    if (!FileBackup::MayReplace(m_desktopPath, readable, ProductName(), kPlace))
        return Fail(QStringLiteral("pliku \"%1\" nie można zastąpić").arg(QDir::toNativeSeparators(m_desktopPath)));
    return true;
}

void StagedDesktopSave::LeaveReadOnlyPanels()
{
    const QDir panels(PanelsPath());
    for (const QString& entry : Entries(PanelsPath()))
    {
        const QString target = QDir(m_panelFolder).filePath(entry);
        // A panel whose file in the panel folder is read-only keeps its old file and window
        // folder. The staged ones are deleted, and the name is remembered so that EntriesToRetire
        // leaves the old ones in place.
        if (!entry.endsWith(m_panelExtension) || !FileBackup::IsReadOnly(target))
            continue;
        // With extension ".pnl", "Work.pnl" gives "Work", which is also the name of its window
        // folder.
        const QString name = entry.chopped(m_panelExtension.size());
        m_leftPanels << name;
        QFile::remove(panels.filePath(entry));
        QDir(panels.filePath(name)).removeRecursively();
        Log::WriteError(QStringLiteral("Nie zapisano panelu %1: plik jest tylko do odczytu; panel został taki, jaki był.")
                            .arg(target),
                        ProductName(), kPlace, __LINE__);
    }
}

bool StagedDesktopSave::MoveForeignEntriesAside()
{
    for (const QString& entry : Entries(PanelsPath()))
    {
        const QString target = QDir(m_panelFolder).filePath(entry);
        // An entry about to be replaced that is neither a panel file nor a window folder is moved
        // to a backup name and listed in m_movedAside.
        if (!Exists(target) || IsOwnEntry(target))
            continue;
        QString backup;
        if (!FileBackup::MoveAside(target, backup))
            return Fail(QStringLiteral("nie można odsunąć \"%1\"").arg(QDir::toNativeSeparators(target)));
        m_movedAside << QStringLiteral("%1 → %2").arg(QDir::toNativeSeparators(target), QFileInfo(backup).fileName());
        Log::WriteWarning(QStringLiteral("\"%1\" nie był zapisem pulpitu; zachowano go jako \"%2\".").arg(target, backup),
                          ProductName(), kPlace, __LINE__);
    }
    return true;
}

void StagedDesktopSave::CarryOverWindowBackups()
{
    // Matches ".bak" with optional digits at the end, as in "Chart.bak" or "Chart.bak2".
    static const QRegularExpression backupName(QStringLiteral("\\.bak\\d*$"));
    const QDir panels(PanelsPath());
    for (const QString& entry : Entries(PanelsPath()))
    {
        const QString replaced = QDir(m_panelFolder).filePath(entry);
        // Only window folders written by this save whose old counterpart is a real window folder
        // are searched.
        if (!QFileInfo(panels.filePath(entry)).isDir() || !Exists(replaced) || !IsOwnEntry(replaced))
            continue;
        for (const QString& module : Entries(replaced))
        {
            for (const QString& file : Entries(QDir(replaced).filePath(module)))
            {
                const QFileInfo copy(QDir(QDir(replaced).filePath(module)).filePath(file));
                const QString target = QDir(panels.filePath(entry)).filePath(module + QLatin1Char('/') + file);
                // A backup already staged under that name wins; links and non-files are not
                // carried.
                if (!backupName.match(file).hasMatch() || !copy.isFile() || copy.isSymLink() || Exists(target))
                    continue;
                // A failed carry-over is only logged and the save goes on; the old copy then
                // leaves with the replaced folder.
                if (!QDir().mkpath(QFileInfo(target).path()) || !CarryOver(copy.filePath(), target))
                    Log::WriteError(QStringLiteral("Nie przeniesiono kopii \"%1\" do nowego zapisu pulpitu.").arg(copy.filePath()),
                                    ProductName(), kPlace, __LINE__);
            }
        }
    }
}

QStringList StagedDesktopSave::EntriesToRetire(const QStringList& listedPanels) const
{
    const QStringList written = Entries(PanelsPath());
    QStringList retired;
    // A panel the current desktop lists but this save does not write is retired. Both its panel
    // file and its window folder, such as "Work.pnl" and "Work", are retired when they exist and
    // are the desktop's own. Entries written again are left out, since Finish moves them aside
    // itself.
    for (const QString& name : listedPanels)
    {
        if (!SafeFileName::IsSafeStem(name) || m_leftPanels.contains(name))
            continue;
        for (const QString& entry : {name + m_panelExtension, name})
        {
            const QString target = QDir(m_panelFolder).filePath(entry);
            if (!written.contains(entry) && !retired.contains(entry) && Exists(target) && IsOwnEntry(target))
                retired << entry;
        }
    }
    return retired;
}

bool StagedDesktopSave::IsOwnEntry(const QString& path) const
{
    // The extension decides whether the path must pass as a panel file or as a window folder.
    return path.endsWith(m_panelExtension) ? PanelFolder::IsPanelFile(path, m_panelExtension)
                                           : PanelFolder::IsWindowsFolder(path, m_panelExtension);
}

bool StagedDesktopSave::WriteNote(const QStringList& retired)
{
    Settings note;
    // Only the file name is kept; RecoverStaging joins it to the folder in which it finds the
    // staging.
    note[kNoteFile] = QFileInfo(m_desktopPath).fileName();
    Settings& list = note[kNoteRetired];
    for (const QString& entry : retired)
        list.AddUnnamed()[kNoteName] = entry;
    if (!note.SaveToFile(QDir(m_staging).filePath(kNote), kNoteRoot))
        return Fail(QStringLiteral("nie można zapisać pliku w \"%1\"").arg(QDir::toNativeSeparators(m_staging)));
    return true;
}

void StagedDesktopSave::Undo(const std::vector<Move>& moves)
{
    QString error;
    // Newest first, so that for a replaced entry the new one leaves its place before the old one
    // returns to it.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move)
    {
        if (!Rename(move->to, move->from, error))
        {
            // The note stays: the next start finishes the save instead.
            m_committed = true;
            Log::WriteError(QStringLiteral("Nie cofnięto zapisu pulpitu %1: %2").arg(m_desktopPath, error), ProductName(),
                            kPlace, __LINE__);
            return;
        }
    }
}

bool StagedDesktopSave::Finish(const QString& staging, const QString& desktopPath, const QStringList& retired,
                               std::vector<Move>& moves, QString& error)
{
    const QDir panels(QDir(staging).filePath(kPanels));
    const QDir replaced(QDir(staging).filePath(kReplaced));
    const QDir panelFolder(PanelFolder::Of(desktopPath));
    // The "old" folder receives every entry moved out of the panel folder; the panel folder itself
    // may not exist yet.
    if (!QDir().mkpath(replaced.path()) || !QDir().mkpath(panelFolder.path()))
    {
        error = QStringLiteral("nie można utworzyć katalogu \"%1\"").arg(QDir::toNativeSeparators(panelFolder.path()));
        return false;
    }
    const auto move = [&](const QString& from, const QString& to) {
        // A missing source is no error. A second run over a half-finished save finds its earlier
        // renames already done and passes over them.
        if (!Exists(from))
            return true;
        if (RenameHook())
            RenameHook()(static_cast<int>(moves.size()));
        if (!Rename(from, to, error))
            return false;
        // Each rename done is recorded so that Undo can reverse it.
        moves.push_back({from, to});
        return true;
    };
    for (const QString& entry : retired)
        if (!move(panelFolder.filePath(entry), replaced.filePath(entry)))
            return false;
    for (const QString& entry : Entries(panels.path()))
    {
        // An entry still written aside has not taken its place yet: what stands there goes first.
        if (!move(panelFolder.filePath(entry), replaced.filePath(entry)) ||
            !move(panels.filePath(entry), panelFolder.filePath(entry)))
            return false;
    }
    // The desktop file is renamed last, once every panel stands in place.
    return move(QDir(staging).filePath(kDesktop), desktopPath);
}
