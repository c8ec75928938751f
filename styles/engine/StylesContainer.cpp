/*
 * Keeps the program's named styles in one process-wide registry keyed by integer ids, also
 * findable by GUID and by name, with GUIDs and names kept unique. Styles arrive from the default
 * set, from a folder of one file per style or from a settings tree, always in two steps. Admit
 * creates or reuses each style and registers it with its id and GUID, then ReadAdmitted reads the
 * data of the whole batch. SaveStyles writes one file per GUID, remembers the files it read or
 * wrote, and on request deletes only those. Undo points are id-keyed copies that
 * RestoreFromUndoPoint writes back.
 */
#include "styles/engine/StylesContainer.h"

#include "platform/base/AppPaths.h"
#include "platform/base/FileBackup.h"
#include "platform/base/FolderNames.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Settings.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleKinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

const QString StylesContainer::kFileExtension = QStringLiteral(".q4style");
const QString StylesContainer::kRootName = QStringLiteral("Q4Style");
const QString StylesContainer::kOwnStyleName = QStringLiteral("Własny");

namespace
{
const QString kModule = QStringLiteral("Style");
const QString kTypeKey = QStringLiteral("Type");
const QString kGuidKey = QStringLiteral("StyleGuid");
const QString kIdKey = QStringLiteral("Id");

// The file name is the GUID without braces plus the extension, so a style keeps the same file
// across renames.
QString StyleFileName(const QUuid& guid)
{
    return guid.toString(QUuid::WithoutBraces) + StylesContainer::kFileExtension;
}
}

std::shared_ptr<StyleBase> StylesContainer::EnableBasicFindStyle::FindStyle(int id, StyleType kind) const
{
    // Forwards to the process-wide container, so a caller finds registered styles without holding
    // the container.
    return StylesContainer::Instance().FindStyle(id, kind);
}

std::shared_ptr<StyleBase> StylesContainer::EnableBasicFindStyle::FindStyle(int id) const
{
    return StylesContainer::Instance().FindStyle(id);
}

StylesContainer& StylesContainer::Instance()
{
    // Built on the first call and kept for the rest of the program.
    static StylesContainer container;
    return container;
}

void StylesContainer::Release()
{
    // Afterwards ids start again at 1 and no file counts as known, so a later save with removal
    // deletes none of the files read before.
    Instance().m_styles.clear();
    Instance().m_nextId = 1;
    Instance().m_knownFiles.clear();
}

int StylesContainer::AddStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return 0;
    // A style that is already held, compared by pointer, returns its id and nothing about it
    // changes.
    for (const auto& [id, held] : m_styles)
    {
        if (held == style)
            return id;
    }
    // A missing GUID, or one another style carries, is replaced, which keeps GUIDs and therefore
    // file names unique.
    if (style->GetGuid().isNull() || FindStyle(style->GetGuid()) != 0)
        style->SetGuid(QUuid::createUuid());
    const int id = m_nextId++;
    style->SetId(id);
    style->SetSourceOriginalGuid(QUuid());
    // An empty, reserved or taken name is replaced by a numbered one from MakeUniqueName.
    if (CheckIfNameExists(style->GetName(), style, kOwnStyleName))
        style->SetName(MakeUniqueName(style->GetName(), style));
    m_styles[id] = style;
    return id;
}

bool StylesContainer::RemoveStyle(int id)
{
    const auto found = m_styles.find(id);
    if (found == m_styles.end())
        return false;
    // The removed style is held here until the loop ends, so related styles can copy its settings
    // after it has left the map.
    const std::shared_ptr<StyleBase> removed = found->second;
    m_styles.erase(found);
    // A style that related to it keeps its look through its own copy, which a later load finds.
    for (const auto& [heldId, held] : m_styles)
    {
        for (int relationId : held->GetRelationIds())
        {
            if (held->GetRelatedStyle(relationId) != removed)
                continue;
            const std::shared_ptr<StyleBase> own = held->GetOwnStyle(relationId);
            own->CopySettingsFromSelectedStyle(removed);
            held->SetRelatedStyle(relationId, own);
        }
    }
    return true;
}

std::shared_ptr<StyleBase> StylesContainer::FindStyle(int id, StyleType kind) const
{
    std::shared_ptr<StyleBase> style = FindStyle(id);
    return style && style->IsKindOf(kind) ? style : nullptr;
}

std::shared_ptr<StyleBase> StylesContainer::FindStyle(int id) const
{
    const auto found = m_styles.find(id);
    return found == m_styles.end() ? nullptr : found->second;
}

int StylesContainer::FindStyle(const QString& name) const
{
    for (const auto& [id, style] : m_styles)
    {
        // Names are compared exactly, untrimmed; the first match found is returned, and 0 means
        // none.
        if (style->GetName() == name)
            return id;
    }
    return 0;
}

int StylesContainer::FindStyle(const QUuid& guid) const
{
    // The null GUID never matches, so a style without a GUID is never found this way.
    if (guid.isNull())
        return 0;
    for (const auto& [id, style] : m_styles)
    {
        if (style->GetGuid() == guid)
            return id;
    }
    return 0;
}

int StylesContainer::FindStyleByGuidOrName(const QString& text) const
{
    // Text that parses as a GUID after trimming is looked up by GUID. Anything else, including a
    // malformed GUID, is looked up by name as given.
    const QUuid guid = QUuid::fromString(text.trimmed());
    return guid.isNull() ? FindStyle(text) : FindStyle(guid);
}

QString StylesContainer::GetStyleGuid(int id) const
{
    const std::shared_ptr<StyleBase> style = FindStyle(id);
    // Empty for an unknown id. The GUID is in Qt's default string form, which keeps the braces,
    // unlike the file name.
    return style ? style->GetGuid().toString() : QString();
}

void StylesContainer::GetAllStylesOfKind(StyleType kind, std::deque<std::shared_ptr<StyleBase>>& styles) const
{
    for (const auto& [id, style] : m_styles)
    {
        if (style->IsKindOf(kind))
            styles.push_back(style);
    }
}

void StylesContainer::GetAllStyles(std::deque<std::shared_ptr<StyleBase>>& styles) const
{
    for (const auto& [id, style] : m_styles)
        styles.push_back(style);
}

std::vector<StyleType> StylesContainer::GetKinds() const
{
    std::set<StyleType> kinds;
    for (const auto& [id, style] : m_styles)
        kinds.insert(style->GetType());
    return std::vector<StyleType>(kinds.begin(), kinds.end());
}

bool StylesContainer::CheckIfNameExists(const QString& name, const std::shared_ptr<const StyleBase>& style,
                                        const QString& reservedName) const
{
    const QString trimmed = name.trimmed();
    // An empty or whitespace-only name and the reserved name count as taken, so callers that
    // rename on a clash never keep them.
    if (trimmed.isEmpty() || (!reservedName.isEmpty() && trimmed == reservedName.trimmed()))
        return true;
    for (const auto& [id, held] : m_styles)
    {
        // The style itself, matched by pointer or by its positive id, is skipped, so keeping its
        // own name is no clash. Names are compared trimmed, so "A " clashes with "A".
        if (style && (held == style || (style->GetId() > 0 && style->GetId() == id)))
            continue;
        if (held->GetName().trimmed() == trimmed)
            return true;
    }
    return false;
}

QString StylesContainer::MakeUniqueName(const QString& name, const std::shared_ptr<const StyleBase>& style) const
{
    const QString base = name.trimmed().isEmpty() ? kOwnStyleName : name.trimmed();
    if (!CheckIfNameExists(base, style, kOwnStyleName))
        return base;
    // Numbers count up from 2 until a name is free. An empty name becomes the reserved name, which
    // is always taken, so it ends as "Własny (2)" or the next free number.
    for (int number = 2;; ++number)
    {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(number);
        if (!CheckIfNameExists(candidate, style, kOwnStyleName))
            return candidate;
    }
}

void StylesContainer::CreateUndoPoint(const std::shared_ptr<StyleBase>& style, UndoPoint& undoPoint) const
{
    if (!style)
        return;
    // Only the first copy for each id is kept, so repeated calls before a restore keep the
    // earliest state.
    if (undoPoint.count(style->GetId()) == 0)
        undoPoint.emplace(style->GetId(), style->Copy());
    for (int relationId : style->GetRelationIds())
    {
        const std::shared_ptr<StyleBase> related = style->GetRelatedStyle(relationId);
        // An own copy travels inside the style's copy; a named one is recorded by itself.
        if (related && related->GetId() > 0 && undoPoint.count(related->GetId()) == 0)
            undoPoint.emplace(related->GetId(), related->Copy());
    }
}

void StylesContainer::RestoreFromUndoPoint(const UndoPoint& undoPoint, const std::shared_ptr<StyleBase>& style) const
{
    for (const auto& [id, saved] : undoPoint)
    {
        if (!saved)
            continue;
        // For its own id the passed object is restored, even if the registry holds another object
        // under that id. Other ids go to the registered style, and ids no longer held are skipped.
        std::shared_ptr<StyleBase> target = style && style->GetId() == id ? style : FindStyle(id);
        if (target)
            target->CopyFrom(*saved, true);
    }
    // Previews of styles related to the restored one are invalidated, so they reflect the restored
    // settings.
    StyleBase::InvalidatePreviewForRelatedStyles(style);
}

void StylesContainer::MakeAllRelatedStylesAsOwn()
{
    for (const auto& [id, style] : m_styles)
        style->MakeRelatedStylesOwn();
}

void StylesContainer::CopyRelatedStylesToOwn()
{
    for (const auto& [id, style] : m_styles)
        style->CopyRelatedStyleSettingsToOwn();
}

bool StylesContainer::LoadStyles(const QString& folder, bool defaults)
{
    // Defaults whose GUID is already held are skipped, so loading the defaults again adds no
    // duplicates.
    if (defaults)
    {
        for (const std::shared_ptr<StyleBase>& style : DefaultStyles::Create())
        {
            if (FindStyle(style->GetGuid()) == 0)
                AddStyle(style);
        }
    }
    // An empty or absent folder is not an error; there is simply nothing to read.
    if (folder.isEmpty() || !QDir(folder).exists())
        return true;
    QDir dir(folder);
    if (!dir.isReadable())
    {
        Log::WriteError(QStringLiteral("Nie można odczytać folderu stylów \"%1\".").arg(folder), kModule,
                        QStringLiteral("StylesContainer::LoadStyles"), __LINE__);
        return false;
    }
    bool allRead = true;
    // The trees are kept here because the loaded entries point into them until ReadAdmitted has
    // read them.
    std::vector<std::unique_ptr<Settings>> trees;
    std::vector<LoadedStyle> loaded;
    const QFileInfoList files = FolderNames::MatchingEntries(dir, u"", kFileExtension, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
    {
        auto tree = std::make_unique<Settings>();
        std::shared_ptr<StyleBase> style;
        QString fault;
        if (tree->LoadFromFile(file.filePath(), kRootName, &fault))
            style = Admit(*tree, file.filePath());
        // A file that fails to load or to be admitted is skipped and reported. It is not recorded
        // as known, so stale-file removal in SaveStyles never deletes it.
        if (!style)
        {
            allRead = false;
            Log::WriteWarning(QStringLiteral("Pominięto plik stylu \"%1\": %2")
                                  .arg(file.filePath(),
                                       fault.isEmpty() ? QStringLiteral("nie jest poprawnym plikiem stylu.") : fault),
                              kModule, QStringLiteral("StylesContainer::LoadStyles"), __LINE__);
            UnreadFiles::Report(file.filePath(), QStringLiteral("styl pominięto; plik nie zostanie usunięty ani zastąpiony bez kopii z "
                                                                   "końcówką \".bak\""));
            continue;
        }
        m_knownFiles.insert(file.absoluteFilePath());
        loaded.push_back({style, tree.get(), file.filePath()});
        trees.push_back(std::move(tree));
    }
    // Reading starts only once every file is admitted, so each style of the folder can already be
    // found by id and GUID while the others read. False means at least one file was skipped; the
    // rest are loaded.
    ReadAdmitted(loaded);
    return allRead;
}

bool StylesContainer::SaveStyles(const QString& folder, bool removeStale) const
{
    if (folder.isEmpty() || !AppPaths::EnsureFolder(folder))
    {
        Log::WriteError(QStringLiteral("Nie zapisano stylów: nie ma folderu \"%1\".").arg(folder), kModule,
                        QStringLiteral("StylesContainer::SaveStyles"), __LINE__);
        return false;
    }
    const QDir dir(folder);
    QSet<QString> written;
    bool allWritten = true;
    for (const auto& [id, style] : m_styles)
    {
        Settings tree;
        WriteStyleTree(*style, tree);
        const QString fileName = StyleFileName(style->GetGuid());
        const auto readable = [](const QString& path) {
            Settings file;
            return file.LoadFromFile(path, kRootName);
        };
        // A file is written only when FileBackup::MayReplace allows it, given a check of whether
        // the current file loads as a style. Its path counts as known once written.
        if (FileBackup::MayReplace(dir.filePath(fileName), readable, kModule, QStringLiteral("StylesContainer::SaveStyles")) &&
            tree.SaveToFile(dir.filePath(fileName), kRootName))
        {
            written.insert(fileName);
            m_knownFiles.insert(QFileInfo(dir.filePath(fileName)).absoluteFilePath());
        }
        else
        {
            allWritten = false;
        }
    }
    // Any failed write stops here, before stale files are removed, so no old file is deleted in an
    // incomplete save.
    if (!allWritten)
    {
        Log::WriteError(QStringLiteral("Nie zapisano wszystkich stylów w \"%1\"; poprzednie pliki stylów zostały.")
                            .arg(folder),
                        kModule, QStringLiteral("StylesContainer::SaveStyles"), __LINE__);
        return false;
    }
    if (!removeStale)
        return true;
    bool allRemoved = true;
    for (const QFileInfo& file : FolderNames::MatchingEntries(dir, u"", kFileExtension, QDir::Files))
    {
        const QString path = file.absoluteFilePath();
        // Only files that this container read or wrote earlier, and did not write now, are
        // removed, such as those of removed styles. Other files with the extension stay.
        if (written.contains(file.fileName()) || !m_knownFiles.contains(path))
            continue;
        if (QFile::remove(path))
        {
            m_knownFiles.remove(path);
            continue;
        }
        allRemoved = false;
        Log::WriteWarning(QStringLiteral("Nie usunięto pliku usuniętego stylu \"%1\".").arg(path),
                          kModule, QStringLiteral("StylesContainer::SaveStyles"), __LINE__);
    }
    return allRemoved;
}

void StylesContainer::Serialize(Settings& node) const
{
    for (const auto& [id, style] : m_styles)
        WriteStyleTree(*style, node.AddUnnamed());
}

bool StylesContainer::Unserialize(const Settings& node, bool defaults)
{
    if (defaults)
        LoadStyles(QString(), true);
    bool allRead = true;
    std::vector<LoadedStyle> loaded;
    std::vector<ConstSettingsIterator> walks;
    // Both unnamed and named children are read; the name only labels the source in log messages.
    walks.push_back(node.IteratorUnnamed(1));
    walks.push_back(node.Iterator(1));
    for (ConstSettingsIterator& walk : walks)
    {
        while (walk.Iterate())
        {
            const QString source = QStringLiteral("Styles/%1").arg(walk.Name());
            if (std::shared_ptr<StyleBase> style = Admit(walk.Node(), source))
                loaded.push_back({style, &walk.Node(), source});
            else
                allRead = false;
        }
    }
    ReadAdmitted(loaded);
    return allRead;
}

std::shared_ptr<StyleBase> StylesContainer::Admit(const Settings& tree, const QString& source)
{
    const QString typeName = tree[kTypeKey].ToString();
    std::shared_ptr<StyleBase> style = StyleKinds::Create(typeName);
    const QUuid guid = QUuid::fromString(tree[kGuidKey].ToString());
    // An unknown type name or a missing or unparsable GUID rejects the entry.
    if (!style || guid.isNull())
    {
        Log::WriteWarning(QStringLiteral("Styl z \"%1\" pominięto: nieznany rodzaj \"%2\" albo brak identyfikatora GUID.")
                              .arg(source, typeName),
                          kModule, QStringLiteral("StylesContainer::Admit"), __LINE__);
        return nullptr;
    }
    // If a style with this GUID is already held and its kind matches, that style is reused and
    // ReadAdmitted then reads over it. A different kind is rejected, so one GUID never names two
    // kinds.
    if (const std::shared_ptr<StyleBase> held = FindStyle(FindStyle(guid)))
    {
        if (held->GetType() == style->GetType())
            return held;
        Log::WriteWarning(QStringLiteral("Styl z \"%1\" pominięto: jego GUID nosi już styl innego rodzaju.").arg(source),
                          kModule, QStringLiteral("StylesContainer::Admit"), __LINE__);
        return nullptr;
    }
    bool ok = false;
    int id = tree[kIdKey].ToString().toInt(&ok);
    // The stored id is kept when it is a free positive integer; otherwise the next id is used, and
    // m_nextId then moves past it. For example, a stored 7 with m_nextId 3 stays 7 and m_nextId
    // becomes 8; a stored 2 already held becomes 3 and m_nextId becomes 4.
    if (!ok || id <= 0 || m_styles.count(id) != 0)
        id = m_nextId;
    style->SetId(id);
    style->SetGuid(guid);
    m_styles[id] = style;
    m_nextId = std::max(m_nextId, id + 1);
    return style;
}

void StylesContainer::ReadAdmitted(const std::vector<LoadedStyle>& loaded)
{
    for (const LoadedStyle& entry : loaded)
    {
        entry.style->Unserialize(*entry.tree);
        const QString name = entry.style->GetName();
        // Names are checked after reading, in batch order, so the earlier style keeps a shared
        // name and the later one is renamed and logged.
        if (!CheckIfNameExists(name, entry.style, kOwnStyleName))
            continue;
        entry.style->SetName(MakeUniqueName(name, entry.style));
        Log::WriteInfo(QStringLiteral("Styl z \"%1\" nosi nazwę \"%2\", którą ma już inny styl; nazwano go \"%3\".")
                           .arg(entry.source, name, entry.style->GetName()),
                       kModule, QStringLiteral("StylesContainer::ReadAdmitted"), __LINE__);
    }
}

void StylesContainer::WriteStyleTree(const StyleBase& style, Settings& tree)
{
    // The id goes in before the style's own data; Admit reads it back, so the style keeps its id
    // across a save and a load.
    tree[kIdKey] = std::int32_t(style.GetId());
    style.Serialize(tree);
}
