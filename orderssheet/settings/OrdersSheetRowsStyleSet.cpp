/*
 * Keeps two maps from row key to entry, one for each action. GetEntry creates an entry on demand,
 * and SetNamedStyle fills its style from a named text-field style in the styles container. An edit
 * runs through BeginEdit, then EndEdit or RestoreEdit: BeginEdit backs up the style, id and
 * origin, EndEdit drops the backup, and RestoreEdit puts them back. Entries left with nothing of
 * their own are pruned through IsUnused. Serialize writes action-0 entries first under their keys,
 * so a key used by both actions sends the action-1 entry to an unnamed child; Unserialize reads
 * both kinds of child back.
 */
#include "orderssheet/settings/OrdersSheetRowsStyleSet.h"

#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

namespace
{
const QString kRowsStylesKey = QStringLiteral("RowsStyles");
const QString kActionKey = QStringLiteral("Action");
const QString kStyleIdKey = QStringLiteral("StyleId");
const QString kStyleOwnKey = QStringLiteral("StyleOwn");
// The key of an entry written as an unnamed child (its key already names the other action's entry).
const QString kRowKeyKey = QStringLiteral("RowKey");

// Null stays null, so an entry without a style or backup copies as one without.
std::shared_ptr<StyleBase> CopyOf(const std::shared_ptr<StyleBase>& style)
{
    return style ? style->Copy() : nullptr;
}

// An entry linked to a named style is always kept. Otherwise its style must be a text field marked
// modified; a null style or one of another type is left out of the file.
bool IsWorthSaving(const OrdersSheetRowsStyleSet::RowStyleSet& entry)
{
    if (entry.originStyle)
        return true;
    const auto* text = dynamic_cast<const StyleTextField*>(entry.style.get());
    return text && text->IsStyleModified();
}

// The action goes into the child itself, so Unserialize can place an entry stored under an unnamed
// child.
void WriteEntry(const OrdersSheetRowsStyleSet::RowStyleSet& entry, unsigned action, Settings& child)
{
    child[kActionKey] = std::uint32_t(action);
    child[kStyleIdKey] = std::int32_t(entry.styleId);
    StyleBase::SafeSerialize(entry.style, child[kStyleOwnKey]);
}
}

// With create, a missing key gets a fresh entry (id 0, no styles). The returned shared pointer
// keeps the entry alive even if a later call erases it from the map.
std::shared_ptr<OrdersSheetRowsStyleSet::RowStyleSet> OrdersSheetRowsStyleSet::GetEntry(int action, const QString& key,
                                                                                       bool create)
{
    Entries& map = Map(action);
    const auto found = map.find(key);
    if (found != map.end())
        return found->second;
    if (!create)
        return nullptr;
    return map.emplace(key, std::make_shared<RowStyleSet>()).first->second;
}

// A const lookup that never creates. The raw pointer is valid only until the map changes.
const OrdersSheetRowsStyleSet::RowStyleSet* OrdersSheetRowsStyleSet::Find(int action, const QString& key) const
{
    const Entries& map = GetEntries(action);
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

// An entry opened for editing on a row that had no id (savedStyleId 0) counts as unstyled until
// EndEdit. Callers such as the sheet's cell style lookup then fall back to the column or sheet
// style.
std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::GetStyle(int action, const QString& key) const
{
    const RowStyleSet* entry = Find(action, key);
    if (!entry || (entry->editing && entry->savedStyleId == 0))
        return nullptr;
    return entry->style;
}

// This leaves an entry even when the row had none. RemoveUnusedEntry drops it again if nothing
// gets changed.
std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::GetStyleForPaint(int action, const QString& key)
{
    const std::shared_ptr<RowStyleSet> entry = GetEntry(action, key, true);
    if (!entry->style)
        entry->style = StyleTextField::CreateInstance();
    return entry->style;
}

// While a backup exists (between BeginEdit and EndEdit/RestoreEdit), the id at BeginEdit is
// reported. For example, a user browsing named styles changes styleId, but this keeps returning
// the id the row started with.
int OrdersSheetRowsStyleSet::GetStyleId(int action, const QString& key) const
{
    const RowStyleSet* entry = Find(action, key);
    if (!entry)
        return StyleBase::SafeGetId(nullptr);
    return entry->backupStyle ? entry->savedStyleId : entry->styleId;
}

// BeginEdit needs both objects before it copies the style into the backup.
void OrdersSheetRowsStyleSet::EnsureStyles(RowStyleSet& entry)
{
    if (!entry.style)
        entry.style = StyleTextField::CreateInstance();
    if (!entry.backupStyle)
        entry.backupStyle = StyleTextField::CreateInstance();
}

// The own id changes only the id: the style and origin style stay as they are. Any other id looks
// up the named style (the origin may be null when the container lacks it) and applies its settings
// to the entry's style, creating that style first if needed.
void OrdersSheetRowsStyleSet::SetNamedStyle(RowStyleSet& entry, int styleId)
{
    if (styleId == kOwnStyleId)
    {
        entry.styleId = kOwnStyleId;
        return;
    }
    entry.originStyle = StylesContainer::Instance().FindStyle(styleId, StyleTextField::Type);
    if (!entry.style)
        entry.style = StyleTextField::CreateInstance();
    entry.style->CopySettingsFromSelectedStyle(entry.originStyle);
    entry.styleId = styleId;
}

// Only entries whose id still equals their origin's id take part. A row switched to its own style
// (-2), or one being edited, keeps its settings.
void OrdersSheetRowsStyleSet::FollowOriginStyles()
{
    for (Entries* entries : {&m_action0, &m_action1})
    {
        for (const auto& [key, entry] : *entries)
        {
            if (!entry->editing && entry->style && entry->originStyle && entry->styleId == entry->originStyle->GetId())
                entry->style->UpdateChangedParameters(*entry->originStyle);
        }
    }
}

// The entry is created when missing, so choosing a style for a new row key works in one call.
void OrdersSheetRowsStyleSet::SetStyle(int action, const QString& key, int styleId)
{
    SetNamedStyle(*GetEntry(action, key, true), styleId);
}

// A missing key is a no-op.
void OrdersSheetRowsStyleSet::RemoveEntry(int action, const QString& key)
{
    Map(action).erase(key);
}

// The source is looked up by the entry's id. When the container has no text-field style under that
// id, only the parameter's changed mark is cleared. A style is created only when there is a source
// to copy from.
void OrdersSheetRowsStyleSet::CopyParameter(RowStyleSet& entry, int parameterId)
{
    const std::shared_ptr<StyleBase> source = StylesContainer::Instance().FindStyle(entry.styleId, StyleTextField::Type);
    if (source && !entry.style)
        entry.style = StyleTextField::CreateInstance();
    if (!entry.style)
        return;
    if (source)
        StyleOrdersSheet::CopyTextFieldParameter(*source, *entry.style, parameterId);
    StyleOrdersSheet::ClearTextFieldChanged(*entry.style, parameterId);
}

void OrdersSheetRowsStyleSet::CopyParameter(int action, int parameterId)
{
    Entries& map = Map(action);
    // The iterator from erase keeps the loop valid while unused entries are dropped.
    for (auto position = map.begin(); position != map.end();)
    {
        CopyParameter(*position->second, parameterId);
        position = IsUnused(*position->second) ? map.erase(position) : std::next(position);
    }
}

// An absent key does nothing: no entry is created just to be reset.
void OrdersSheetRowsStyleSet::CopyParameter(int action, const QString& key, int parameterId)
{
    if (const std::shared_ptr<RowStyleSet> entry = GetEntry(action, key, false))
    {
        CopyParameter(*entry, parameterId);
        RemoveUnusedEntry(action, key);
    }
}

// The ids 0 and -2 count as unnamed. For example, an entry with id -2, no origin and no changed
// parameter is unused, because the row would paint exactly like an untouched one.
bool OrdersSheetRowsStyleSet::IsUnused(const RowStyleSet& entry)
{
    const bool named = entry.styleId != 0 && entry.styleId != kOwnStyleId;
    return !entry.editing && !named && !entry.originStyle && !(entry.style && entry.style->HasChangedParameters());
}

void OrdersSheetRowsStyleSet::RemoveUnusedEntry(int action, const QString& key)
{
    Entries& map = Map(action);
    if (const auto found = map.find(key); found != map.end() && IsUnused(*found->second))
        map.erase(found);
}

// Entries being edited survive, so a later EndEdit or RestoreEdit still finds them.
void OrdersSheetRowsStyleSet::KeepOnlyKeys(int action, const QSet<QString>& keys)
{
    Entries& map = Map(action);
    for (auto position = map.begin(); position != map.end();)
        position = keys.contains(position->first) || position->second->editing ? std::next(position) : map.erase(position);
}

// The backup is a full copy of the live style, and the id and origin are saved alongside so
// RestoreEdit can put all three back.
void OrdersSheetRowsStyleSet::BeginEdit(int action, const QString& key)
{
    const std::shared_ptr<RowStyleSet> entry = GetEntry(action, key, true);
    EnsureStyles(*entry);
    entry->backupStyle->CopyFrom(*entry->style, true);
    entry->savedStyleId = entry->styleId;
    entry->savedOriginStyle = entry->originStyle;
    entry->editing = true;
}

// Dropping the backup makes GetStyleId report the live id again.
void OrdersSheetRowsStyleSet::EndEdit(int action, const QString& key)
{
    if (const std::shared_ptr<RowStyleSet> entry = GetEntry(action, key, false))
    {
        entry->editing = false;
        entry->backupStyle.reset();
        entry->savedOriginStyle.reset();
    }
}

// Without an entry there is nothing to restore.
void OrdersSheetRowsStyleSet::RestoreEdit(int action, const QString& key)
{
    const std::shared_ptr<RowStyleSet> entry = GetEntry(action, key, false);
    if (!entry)
        return;
    entry->editing = false;
    entry->styleId = entry->savedStyleId;
    entry->originStyle = std::move(entry->savedOriginStyle);
    if (!entry->style)
        entry->style = StyleTextField::CreateInstance();
    // The backup is the row exactly as it was, colours changed on the row itself included.
    if (entry->backupStyle)
        entry->style->CopyFrom(*entry->backupStyle, true);
    else
        entry->style->CopySettingsFromSelectedStyle(entry->originStyle);
    entry->backupStyle.reset();
}

// The self check matters: clearing this map first would otherwise destroy the source. The struct
// copy shares originStyle and savedOriginStyle with the other set; only style and backupStyle are
// replaced through Copy.
void OrdersSheetRowsStyleSet::CopyFrom(const OrdersSheetRowsStyleSet& other)
{
    if (&other == this)
        return;
    for (int action : {0, 1})
    {
        Entries& map = Map(action);
        map.clear();
        for (const auto& [key, entry] : other.GetEntries(action))
        {
            auto copy = std::make_shared<RowStyleSet>(*entry);
            copy->style = CopyOf(entry->style);
            copy->backupStyle = CopyOf(entry->backupStyle);
            map.emplace(key, std::move(copy));
        }
    }
}

// Clearing first removes rows deleted since the last save. Action 0 is written first and claims
// the plain keys. For example, "10.500000" under both actions gives rows["10.500000"] for action 0
// and an unnamed child carrying RowKey "10.500000" for action 1.
void OrdersSheetRowsStyleSet::Serialize(Settings& node) const
{
    Settings& rows = node[kRowsStylesKey];
    rows.Clear();
    for (const auto& [key, entry] : m_action0)
    {
        if (IsWorthSaving(*entry))
            WriteEntry(*entry, 0, rows[key]);
    }
    for (const auto& [key, entry] : m_action1)
    {
        if (!IsWorthSaving(*entry))
            continue;
        if (!rows.Exists(key))
        {
            WriteEntry(*entry, 1, rows[key]);
            continue;
        }
        Settings& child = rows.AddUnnamed();
        child[kRowKeyKey] = key;
        WriteEntry(*entry, 1, child);
    }
}

// Both maps are emptied only when the node holds "RowsStyles". Each child's Action decides its
// map, and any nonzero action goes to map 1. A stored style is kept only when it is a text field.
// An id the container does not know leaves the entry at id 0, still holding its own style. Unnamed
// children are read after named ones, so for a key repeated within one action the later child
// replaces the earlier.
void OrdersSheetRowsStyleSet::Unserialize(const Settings& node)
{
    if (!node.Exists(kRowsStylesKey))
        return;
    const Settings& rows = node[kRowsStylesKey];
    m_action0.clear();
    m_action1.clear();
    auto read = [this](const QString& key, const Settings& child) {
        auto entry = std::make_shared<RowStyleSet>();
        const int action = child[kActionKey].ToInt();
        if (child[kStyleOwnKey].IsValid())
        {
            std::shared_ptr<StyleBase> own = StyleBase::LoadStyle(child[kStyleOwnKey]);
            if (own && own->GetType() == StyleTextField::Type)
                entry->style = std::move(own);
        }
        const int styleId = child[kStyleIdKey].ToInt();
        if (styleId == kOwnStyleId)
            entry->styleId = kOwnStyleId;
        else if (const std::shared_ptr<StyleBase> named = StylesContainer::Instance().FindStyle(styleId, StyleTextField::Type))
            SetNamedStyle(*entry, named->GetId());
        Map(action == 0 ? 0 : 1)[key] = std::move(entry);
    };
    for (ConstSettingsIterator child = rows.Iterator(1); child.Iterate();)
        read(child.Name(), child.Node());
    for (ConstSettingsIterator child = rows.IteratorUnnamed(1); child.Iterate();)
        read(child.Node()[kRowKeyKey].ToString(), child.Node());
}
