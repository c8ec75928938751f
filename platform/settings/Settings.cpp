/*
 * Implements the settings tree: each node owns its named and unnamed children through shared
 * pointers, keeps a hash index once it has more than twelve named children, and allocates dialog
 * metadata only when some is set. Copies are deep, while moves transfer content and leave the
 * source empty but valid. Loading reads the file through SettingsFile, walks the elements with
 * Markup into a separate tree, and takes that tree over only when the whole root element was read.
 * Saving writes the tree through Markup and AtomicFile in UTF-16LE. Every mutator first checks
 * m_valid, so writes to the shared invalid node are dropped.
 */
#include "platform/settings/Settings.h"

#include "platform/base/AppPaths.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Cipher.h"
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/settings/Markup.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsOptionList.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
// Below this many named children a linear search is faster than a hash.
constexpr std::size_t kIndexThreshold = 12;

// Element and attribute names used in the files; ParseXml fails on any element other than the
// first two, so renaming these makes files written earlier unreadable.
const QString kNamedElem = QStringLiteral("n");
const QString kUnnamedElem = QStringLiteral("u");
const QString kKeyAttrib = QStringLiteral("k");
const QString kValueAttrib = QStringLiteral("v");
const QString kVersionAttrib = QStringLiteral("ver");
const QString kTypeAttrib = QStringLiteral("t");
const QString kDisplayNameAttrib = QStringLiteral("d");

// Logs under the product name, with the calling function's name and source line as the place.
void ReportError(const char* where, int line, const QString& text)
{
    Log::WriteError(text, QString::fromUtf8(AppPaths::kProductName), QString::fromUtf8(where), line);
}

// The message for a file whose root element is named borne instead of rootName.
QString OtherRootText(const QString& path, const QString& borne, const QString& rootName)
{
    return QStringLiteral("Plik ustawień %1 ma element główny <%2> zamiast <%3>.").arg(path, borne, rootName);
}

// Pre-order walk: each child is listed before its own descendants, and depth counts the levels
// taken. With a holding b, followed by c, depth 2 gives a, b, c. A depth of 0 or less still lists
// the direct children, because the loop does not test depth.
template <class Entry, class Node>
void CollectNamed(Node& node, int depth, std::vector<Entry>& out, const auto& namedOf)
{
    for (const auto& child : namedOf(node))
    {
        out.push_back(Entry{child.name, child.node});
        if (depth > 1)
            CollectNamed<Entry>(*child.node, depth - 1, out, namedOf);
    }
}

// The same walk over unnamed children; their entries carry an empty name.
template <class Entry, class Node>
void CollectUnnamed(Node& node, int depth, std::vector<Entry>& out, const auto& unnamedOf)
{
    for (const auto& child : unnamedOf(node))
    {
        out.push_back(Entry{QString(), child});
        if (depth > 1)
            CollectUnnamed<Entry>(*child, depth - 1, out, unnamedOf);
    }
}

// Whole-number text converts like a C cast (so an unsigned value read as signed keeps its
// bits); real-number text is truncated and held within the type's range.
template <class T>
T ReadInteger(const QString& text)
{
    bool ok = false;
    // For a 32-bit type, "-1" read as unsigned gives 4294967295 through the whole-number path,
    // "3.9" fails that path and truncates to 3, "1e12" read as int32 is held at 2147483647, and
    // "abc" gives 0.
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return static_cast<T>(whole);
    const double real = text.toDouble(&ok);
    if (!ok || std::isnan(real))
        return 0;
    return static_cast<T>(std::clamp(std::trunc(real), double(std::numeric_limits<T>::min()),
                                      double(std::numeric_limits<T>::max())));
}
}

// Created only on demand by EditMetadata, so plain nodes carry a null pointer.
struct Settings::Metadata
{
    QString displayName;
    std::shared_ptr<const NodeAdditionalInfo> additionalInfo;
    std::unique_ptr<SettingsOptionList> options;
};

Settings::Settings() = default;

Settings::Settings(InvalidTag) : m_valid(false)
{
}

// Children are copied recursively into new nodes, so nothing is shared with the source except
// additionalInfo. The index is rebuilt, not copied. A copy of the invalid node is itself invalid.
Settings::Settings(const Settings& other)
    : m_value(other.m_value), m_version(other.m_version), m_type(other.m_type), m_valid(other.m_valid)
{
    m_named.reserve(other.m_named.size());
    for (const NamedChild& child : other.m_named)
        m_named.push_back({child.name, std::make_shared<Settings>(*child.node)});
    m_unnamed.reserve(other.m_unnamed.size());
    for (const auto& child : other.m_unnamed)
        m_unnamed.push_back(std::make_shared<Settings>(*child));
    if (other.m_meta)
    {
        m_meta = std::make_unique<Metadata>();
        m_meta->displayName = other.m_meta->displayName;
        // Additional info is immutable and shared between the copies; the option list, by
        // contrast, gets its own copy.
        m_meta->additionalInfo = other.m_meta->additionalInfo;
        if (other.m_meta->options)
            m_meta->options = std::make_unique<SettingsOptionList>(*other.m_meta->options);
    }
    RebuildIndex();
}

// Moving out of the invalid node yields an empty invalid node and leaves the static one untouched.
// A valid source is left empty by TakeContent.
Settings::Settings(Settings&& other) noexcept : m_valid(other.m_valid)
{
    if (other.m_valid)
        TakeContent(std::move(other));
}

// Ignored on the invalid node. The full copy is made before the old children are released, so
// assigning from one of this node's own descendants still works. Assigning the invalid node
// empties this one, and this node stays valid.
Settings& Settings::operator=(const Settings& other)
{
    if (this != &other && m_valid)
    {
        Settings copy(other);
        TakeContent(std::move(copy));
    }
    return *this;
}

// A source that holds this node cannot be moved in, because this node would then own its own
// ancestor. Such a source is copied instead, and it keeps its content.
Settings& Settings::operator=(Settings&& other) noexcept
{
    if (this == &other || !m_valid)
        return *this;
    if (!other.m_valid)
        Clear();
    else if (other.Holds(this))
        *this = static_cast<const Settings&>(other);  // moving an ancestor in would make a cycle
    else
        TakeContent(std::move(other));
    return *this;
}

Settings::~Settings() = default;

// One process-wide node with m_valid false; each mutator returns early on it, so it never changes.
Settings& Settings::InvalidVariable()
{
    static Settings invalid{InvalidTag()};
    return invalid;
}

// m_valid is kept, and the type goes back to VariableContainer.
void Settings::Clear()
{
    if (!m_valid)
        return;
    m_value.clear();
    m_named.clear();
    m_unnamed.clear();
    m_index.reset();
    m_meta.reset();
    m_version = 0;
    m_type = VariableContainer;
}

// On the invalid node this returns the node itself, so a chain such as s["a"]["b"] = 1 ends on the
// invalid node and is ignored. The returned reference stays usable after later appends, since
// children live on the heap and only their pointers move when m_named grows.
Settings& Settings::operator[](const QString& name)
{
    if (!m_valid)
        return *this;
    const int found = FindNamed(name);
    if (found >= 0)
        return *m_named[found].node;
    AppendNamed(name, std::make_shared<Settings>());
    return *m_named.back().node;
}

Settings& Settings::operator[](const char* name)
{
    return (*this)[QString::fromUtf8(name)];
}

// Never creates a child; a missing name gives the invalid node.
const Settings& Settings::operator[](const QString& name) const
{
    const int found = FindNamed(name);
    return found >= 0 ? *m_named[found].node : InvalidVariable();
}

const Settings& Settings::operator[](const char* name) const
{
    return (*this)[QString::fromUtf8(name)];
}

bool Settings::Exists(const QString& name) const
{
    return FindNamed(name) >= 0;
}

// Each call adds a new empty child, even when identical ones exist.
Settings& Settings::AddUnnamed()
{
    if (!m_valid)
        return *this;
    m_unnamed.push_back(std::make_shared<Settings>());
    return *m_unnamed.back();
}

// Entries are gathered when the iterator is made, so children added afterwards are not visited.
SettingsIterator Settings::Iterator(int depth)
{
    std::vector<SettingsIterator::Entry> entries;
    CollectNamed<SettingsIterator::Entry>(*this, depth, entries, [](Settings& node) -> auto& { return node.m_named; });
    return SettingsIterator(std::move(entries));
}

ConstSettingsIterator Settings::Iterator(int depth) const
{
    std::vector<ConstSettingsIterator::Entry> entries;
    CollectNamed<ConstSettingsIterator::Entry>(*this, depth, entries,
                                               [](const Settings& node) -> auto& { return node.m_named; });
    return ConstSettingsIterator(std::move(entries));
}

SettingsIterator Settings::IteratorUnnamed(int depth)
{
    std::vector<SettingsIterator::Entry> entries;
    CollectUnnamed<SettingsIterator::Entry>(*this, depth, entries,
                                            [](Settings& node) -> auto& { return node.m_unnamed; });
    return SettingsIterator(std::move(entries));
}

ConstSettingsIterator Settings::IteratorUnnamed(int depth) const
{
    std::vector<ConstSettingsIterator::Entry> entries;
    CollectUnnamed<ConstSettingsIterator::Entry>(*this, depth, entries,
                                                 [](const Settings& node) -> auto& { return node.m_unnamed; });
    return ConstSettingsIterator(std::move(entries));
}

// The subtree is shared, not copied, and may also stay attached elsewhere. Holds only looks below
// this node, so a subtree that is this node itself needs its own check. A replaced child keeps its
// position.
bool Settings::AttachNamedNode(const QString& name, std::shared_ptr<Settings> subtree)
{
    if (!m_valid || !subtree || !subtree->m_valid || subtree.get() == this || subtree->Holds(this))
        return false;
    const int found = FindNamed(name);
    if (found >= 0)
        m_named[found].node = std::move(subtree);
    else
        AppendNamed(name, std::move(subtree));
    return true;
}

// Erasing shifts the later children, so the index is rebuilt; it is dropped once twelve or fewer
// named children remain.
std::shared_ptr<Settings> Settings::DetachNamedNode(const QString& name)
{
    const int found = FindNamed(name);
    if (!m_valid || found < 0)
        return nullptr;
    std::shared_ptr<Settings> node = std::move(m_named[found].node);
    m_named.erase(m_named.begin() + found);
    RebuildIndex();
    return node;
}

Settings& Settings::operator=(const QString& value)
{
    SetValue(value);
    return *this;
}

Settings& Settings::operator=(const char* value)
{
    SetValue(QString::fromUtf8(value));
    return *this;
}

Settings& Settings::operator=(bool value)
{
    // Booleans are stored as "1" and "0", which ToBool reads back through its numeric path.
    SetValue(value ? QStringLiteral("1") : QStringLiteral("0"));
    return *this;
}

Settings& Settings::operator=(std::int32_t value)
{
    SetValue(QString::number(value));
    return *this;
}

Settings& Settings::operator=(std::uint32_t value)
{
    SetValue(QString::number(value));
    return *this;
}

Settings& Settings::operator=(double value)
{
    // Shortest text that reads back as the same double, in the C locale regardless of the user's
    // locale.
    SetValue(QString::number(value, 'g', QLocale::FloatingPointShortest));
    return *this;
}

Settings& Settings::operator=(const Rect& value)
{
    SetValue(value.ToString());
    return *this;
}

Settings& Settings::operator=(const Size& value)
{
    SetValue(value.ToString());
    return *this;
}

Settings& Settings::operator=(const OleDate& value)
{
    SetValue(value.ToString());
    return *this;
}

// "TRUE" and "true" give true, as does any non-zero number such as "0.5"; "0", "yes" and empty
// text give false.
bool Settings::ToBool() const
{
    if (m_value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double number = m_value.toDouble(&ok);
    return ok && number != 0.0;
}

std::int32_t Settings::ToInt() const
{
    return ReadInteger<std::int32_t>(m_value);
}

std::uint32_t Settings::ToUInt() const
{
    return ReadInteger<std::uint32_t>(m_value);
}

double Settings::ToDouble() const
{
    bool ok = false;
    const double number = m_value.toDouble(&ok);
    return ok ? number : 0.0;
}

Rect Settings::ToRect() const
{
    return Rect::FromString(m_value).value_or(Rect());
}

Size Settings::ToSize() const
{
    return Size::FromString(m_value).value_or(Size());
}

OleDate Settings::ToOleDate() const
{
    // An empty value gives a default date without parsing; other text is left to
    // OleDate::FromString.
    return m_value.isEmpty() ? OleDate() : OleDate::FromString(m_value);
}

void Settings::Version(unsigned version)
{
    if (m_valid)
        m_version = version;
}

QString Settings::GetDisplayName() const
{
    return m_meta ? m_meta->displayName : QString();
}

std::shared_ptr<const Settings::NodeAdditionalInfo> Settings::AdditionalInfo() const
{
    return m_meta ? m_meta->additionalInfo : nullptr;
}

void Settings::AdditionalInfo(std::shared_ptr<const NodeAdditionalInfo> info)
{
    if (m_valid)
        EditMetadata().additionalInfo = std::move(info);
}

SettingsOptionList& Settings::OptionList()
{
    // On the invalid node this returns the frozen shared list; otherwise a list is created on
    // first use.
    if (!m_valid)
        return SettingsOptionList::Frozen();
    Metadata& meta = EditMetadata();
    if (!meta.options)
        meta.options = std::make_unique<SettingsOptionList>();
    return *meta.options;
}

const SettingsOptionList& Settings::OptionList() const
{
    return m_meta && m_meta->options ? *m_meta->options : SettingsOptionList::Frozen();
}

bool Settings::LoadFromFile(const QString& path, const QString& rootName, QString* errorText)
{
    QString detail;
    switch (Load(path, rootName, detail))
    {
    case FileLoad::Loaded:
        return true;
    case FileLoad::Faulty:
        if (errorText)
            *errorText = detail;
        else
            ReportError("Settings::LoadFromFile", __LINE__, detail);
        return false;
    case FileLoad::OtherRoot:
        // A caller that asked why hears it; one that did not may be trying the roots of several
        // layouts, and another root is no fault to it.
        if (errorText)
            *errorText = OtherRootText(path, detail, rootName);
        return false;
    // A missing file is silent: errorText is not touched and nothing is logged.
    case FileLoad::Missing:
        break;
    }
    return false;
}

Settings::FileLoad Settings::Load(const QString& path, const QString& rootName, QString& detail)
{
    // The invalid node loads nothing and reports the outcome as a missing file, so no error text
    // is produced.
    if (!m_valid)
        return FileLoad::Missing;
    QString text;
    QString reason;
    switch (SettingsFile::ReadText(path, text, reason))
    {
    case SettingsFile::ReadStatus::Missing:
        return FileLoad::Missing;
    case SettingsFile::ReadStatus::Unreadable:
        detail = QStringLiteral("Nie można odczytać pliku ustawień %1: %2").arg(path, reason);
        return FileLoad::Faulty;
    case SettingsFile::ReadStatus::Ok:
        break;
    }
    Markup markup;
    markup.SetDoc(text);
    // Another root is an answer, not a fault: readers try the roots of older layouts in turn.
    const bool found = markup.FindElem(rootName);
    // A root that is found but fails to parse is a fault and not another root. ParseXml leaves an
    // error in markup for the message below.
    if (found && ParseXml(markup))
        return FileLoad::Loaded;
    if (!found && !markup.HasError())
    {
        detail = markup.ElemName().toString();
        return FileLoad::OtherRoot;
    }
    detail = QStringLiteral("Plik ustawień %1 jest uszkodzony: %2").arg(path, markup.GetError());
    return FileLoad::Faulty;
}

// Any Markup error, such as an invalid node or a tree that is too deep, skips the write, and the
// error is logged.
bool Settings::SaveToFile(const QString& path, const QString& rootName) const
{
    Markup markup;
    markup.SetDoc(QString::fromUtf16(SettingsFile::kPrologue));
    markup.AddElem(rootName);
    FillXml(markup);
    const QString text = markup.GetDoc();
    QString reason = markup.GetError();
    if (reason.isEmpty() && AtomicFile::Write(path, SettingsFile::ToUtf16Le(text), &reason))
        return true;
    ReportError("Settings::SaveToFile", __LINE__,
                QStringLiteral("Nie udało się zapisać pliku ustawień %1: %2").arg(path, reason));
    return false;
}

QString Settings::CryptValue(const QString& plain)
{
    // Empty text maps to empty text without creating a Cipher, so no key is needed for a user who
    // stores no password.
    if (plain.isEmpty())
        return QString();
    QString reason;
    if (const std::optional<QString> enciphered = Cipher().Encrypt(plain, &reason))
        return *enciphered;
    ReportError("Settings::CryptValue", __LINE__, QStringLiteral("Nie udało się zaszyfrować hasła: %1").arg(reason));
    return QString();
}

QString Settings::DecryptValue(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    QString reason;
    const Cipher cipher;
    if (const std::optional<QString> plain = cipher.Decrypt(stored, &reason))
        return *plain;
    ReportError("Settings::DecryptValue", __LINE__, QStringLiteral("Nie udało się odszyfrować hasła: %1").arg(reason));
    // A key file that cannot be read takes every stored password with it: the user hears of it
    // with the other files the start could not read, not only from the log.
    if (!cipher.IsReady())
        UnreadFiles::Report(cipher.KeyFilePath(), UnreadFiles::PasswordsKeyLeft());
    return QString();
}

// Uses an explicit stack of open nodes instead of recursion. Child enters a new element under the
// innermost open node, and End closes the innermost one; the End that closes the root element
// completes the parse.
bool Settings::ParseXml(Markup& markup)
{
    if (!m_valid)
        return false;
    // Filled aside and taken over only when the whole element was good.
    Settings parsed;
    if (!parsed.ReadAttributes(markup))
        return false;
    // The raw pointers stay valid because parsed is a local object and every child is owned by a
    // shared pointer in its parent.
    std::vector<Settings*> open{&parsed};
    for (;;)
    {
        switch (markup.Next())
        {
        case Markup::Step::Child:
        {
            Settings& parent = *open.back();
            auto child = std::make_shared<Settings>();
            if (markup.ElemName() == kNamedElem)
            {
                const std::optional<QString> name = markup.GetTextAttrib(kKeyAttrib);
                if (!name)
                {
                    markup.Fail(QStringLiteral("węzeł bez nazwy"));
                    return false;
                }
                // A repeated name would be unreachable through FindNamed, so it is rejected rather
                // than merged.
                if (parent.FindNamed(*name) >= 0)
                {
                    markup.Fail(QStringLiteral("powtórzona nazwa węzła \"%1\"").arg(*name));
                    return false;
                }
                // The child is attached before its attributes are read, so the tree already owns
                // it when the parse fails.
                parent.AppendNamed(*name, child);
            }
            else if (markup.ElemName() == kUnnamedElem)
                parent.m_unnamed.push_back(child);
            else
            {
                markup.Fail(QStringLiteral("nieznany element \"%1\"").arg(markup.ElemName()));
                return false;
            }
            if (!child->ReadAttributes(markup))
                return false;
            open.push_back(child.get());
            break;
        }
        case Markup::Step::End:
            open.pop_back();
            if (open.empty())
            {
                TakeContent(std::move(parsed));
                return true;
            }
            break;
        case Markup::Step::Error:
            return false;
        }
    }
}

// Writes into the element that is current in markup; the caller has already added it.
bool Settings::FillXml(Markup& markup) const
{
    if (!m_valid)
    {
        markup.Fail(QStringLiteral("nieprawidłowy węzeł"));
        return false;
    }
    WriteAttributes(markup);
    return FillChildren(markup, 1);
}

// Returns the position in m_named, or -1 when the name is missing.
int Settings::FindNamed(const QString& name) const
{
    if (m_index)
        return m_index->value(name, -1);
    for (std::size_t i = 0; i < m_named.size(); ++i)
        if (m_named[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The index is first built when the 13th named child is added; after that, each append inserts
// into it directly.
void Settings::AppendNamed(const QString& name, std::shared_ptr<Settings> node)
{
    m_named.push_back({name, std::move(node)});
    if (m_index)
        m_index->insert(name, static_cast<int>(m_named.size() - 1));
    else if (m_named.size() > kIndexThreshold)
        RebuildIndex();
}

void Settings::RebuildIndex()
{
    if (m_named.size() <= kIndexThreshold)
    {
        m_index.reset();
        return;
    }
    m_index = std::make_unique<QHash<QString, int>>();
    m_index->reserve(static_cast<qsizetype>(m_named.size()));
    for (std::size_t i = 0; i < m_named.size(); ++i)
        m_index->insert(m_named[i].name, static_cast<int>(i));
}

// An iterative depth-first search over both kinds of children, so deep trees do not grow the call
// stack. It returns false for this node itself.
bool Settings::Holds(const Settings* node) const
{
    std::vector<const Settings*> pending{this};
    while (!pending.empty())
    {
        const Settings* current = pending.back();
        pending.pop_back();
        for (const NamedChild& child : current->m_named)
        {
            if (child.node.get() == node)
                return true;
            pending.push_back(child.node.get());
        }
        for (const auto& child : current->m_unnamed)
        {
            if (child.get() == node)
                return true;
            pending.push_back(child.get());
        }
    }
    return false;
}

// m_valid is not moved, so the target keeps its own validity. other is left empty and valid, or is
// left untouched if it is invalid.
void Settings::TakeContent(Settings&& other)
{
    m_value = std::move(other.m_value);
    m_named = std::move(other.m_named);
    m_unnamed = std::move(other.m_unnamed);
    m_index = std::move(other.m_index);
    m_meta = std::move(other.m_meta);
    m_version = other.m_version;
    m_type = other.m_type;
    other.Clear();
}

void Settings::SetValue(QString value)
{
    if (m_valid)
        m_value = std::move(value);
}

void Settings::SetDisplayNameAndType(const QString& displayName, EVariableTypes type)
{
    if (!m_valid)
        return;
    EditMetadata().displayName = displayName;
    m_type = type;
}

Settings::Metadata& Settings::EditMetadata()
{
    if (!m_meta)
        m_meta = std::make_unique<Metadata>();
    return *m_meta;
}

// Attributes that are absent keep the defaults of a new node. A version or type that does not
// parse is stored as 0 and flagged on markup. The result is false for any error markup holds,
// including errors from earlier steps.
bool Settings::ReadAttributes(Markup& markup)
{
    if (std::optional<QString> value = markup.GetTextAttrib(kValueAttrib))
        m_value = std::move(*value);
    if (std::optional<QString> displayName = markup.GetTextAttrib(kDisplayNameAttrib))
        EditMetadata().displayName = std::move(*displayName);
    if (const std::optional<QString> version = markup.GetAttrib(kVersionAttrib))
    {
        bool ok = false;
        m_version = version->toUInt(&ok);
        if (!ok)
            markup.Fail(QStringLiteral("błędna wersja węzła \"%1\"").arg(*version));
    }
    if (const std::optional<QString> type = markup.GetAttrib(kTypeAttrib))
    {
        bool ok = false;
        m_type = static_cast<EVariableTypes>(type->toInt(&ok));
        if (!ok)
            markup.Fail(QStringLiteral("błędny typ węzła \"%1\"").arg(*type));
    }
    return !markup.HasError();
}

// Default values are omitted, and ReadAttributes restores those same defaults, so a node survives
// a save and reload unchanged.
void Settings::WriteAttributes(Markup& markup) const
{
    if (!m_value.isEmpty())
        markup.AddTextAttrib(kValueAttrib, m_value);
    if (m_version != 0)
        markup.AddAttrib(kVersionAttrib, QString::number(m_version));
    if (m_type != VariableContainer)
        markup.AddAttrib(kTypeAttrib, QString::number(static_cast<int>(m_type)));
    if (m_meta && !m_meta->displayName.isEmpty())
        markup.AddTextAttrib(kDisplayNameAttrib, m_meta->displayName);
}

// The root is at depth 1, and a node at depth kMaxDepth may not have children, so the written
// elements nest at most kMaxDepth deep. Named children are written before unnamed ones. A failure
// stops the write part-way, and the error left in markup stops SaveToFile from writing the file.
bool Settings::FillChildren(Markup& markup, int depth) const
{
    if (depth >= Markup::kMaxDepth && !(m_named.empty() && m_unnamed.empty()))
    {
        markup.Fail(QStringLiteral("drzewo głębsze niż %1 poziomów").arg(Markup::kMaxDepth));
        return false;
    }
    for (const NamedChild& child : m_named)
    {
        markup.AddElem(kNamedElem);
        markup.AddTextAttrib(kKeyAttrib, child.name);
        child.node->WriteAttributes(markup);
        if (!child.node->FillChildren(markup, depth + 1))
            return false;
        markup.OutOfElem();
    }
    for (const auto& child : m_unnamed)
    {
        markup.AddElem(kUnnamedElem);
        child->WriteAttributes(markup);
        if (!child->FillChildren(markup, depth + 1))
            return false;
        markup.OutOfElem();
    }
    return true;
}
