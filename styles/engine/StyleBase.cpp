/*
 * Holds what every style kind shares: a name, a guid and an id, the guid of the source it copies,
 * and the ids of the parameters the user changed. It also holds the relations to other styles.
 * Each relation keeps an own copy, made with AddRelation, and a current related style, which is
 * either that own copy or a named style of the container. Settings trees carry styles both ways,
 * and CopyFrom copies by writing the source to a tree and reading it back. A preview image is
 * built lazily and cached until it is invalidated. A process-wide switch lets ConvertFont replace
 * listed faces.
 */
#include "styles/engine/StyleBase.h"

#include "platform/base/Log.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StylesContainer.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>

#include <deque>
#include <utility>

// Written in place of a guid when the style has none. RestoreStyle reads it back as a reference to
// the own copy.
const QString StyleBase::OWN_STYLE_GUID = QStringLiteral("{own-style}");

namespace
{
const QString kTypeKey = QStringLiteral("Type");
const QString kNameKey = QStringLiteral("Name");
const QString kGuidKey = QStringLiteral("StyleGuid");
const QString kIdKey = QStringLiteral("StyleId");
const QString kSourceGuidKey = QStringLiteral("SourceGuid");
const QString kChangedKey = QStringLiteral("ChangedParameters");

// Off until EnableFontConversion turns it on. It is read only by ConvertFont.
bool g_fontConversion = false;

// Faces of the Windows program's styles and the free faces that stand for them.
const std::pair<const char*, const char*> kFontSubstitutes[] = {
    {"Tahoma", "DejaVu Sans"},          {"MS Sans Serif", "DejaVu Sans"},     {"Microsoft Sans Serif", "DejaVu Sans"},
    {"MS Shell Dlg", "DejaVu Sans"},    {"MS Shell Dlg 2", "DejaVu Sans"},    {"Segoe UI", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},         {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

// ConvertFont calls this, so a listed face that is installed is kept.
bool FaceInstalled(const QString& face)
{
    // Without a GUI application the font database cannot be asked; the face then counts as missing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QFontDatabase::hasFamily(face);
}

// The ids come out ascending, so {12, 3} becomes "3;12". An empty set gives an empty string, and
// Serialize skips writing the key in that case.
QString ChangedToText(const std::set<int>& changed)
{
    QStringList ids;
    for (int id : changed)
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(';'));
}

// Empty parts and non-numbers are dropped, and duplicates merge. For example, "3;;x;12;3" becomes
// {3, 12}.
std::set<int> ChangedFromText(const QString& text)
{
    std::set<int> changed;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            changed.insert(id);
    }
    return changed;
}

void WriteWarning(const QString& text, const char* where, int line)
{
    Log::WriteWarning(text, QStringLiteral("Style"), QString::fromLatin1(where), line);
}
}

StyleBase::~StyleBase() = default;

// Returns false when the relation is unknown or the style cannot be found. kOwnStyleId selects the
// own copy. Any other id is looked up in the container together with the kind.
bool StyleBase::SetRelatedStyle(int relationId, int styleId, StyleType kind)
{
    if (m_ownStyles.count(relationId) == 0)
        return false;
    std::shared_ptr<StyleBase> style =
        styleId == kOwnStyleId ? GetOwnStyle(relationId) : StylesContainer::Instance().FindStyle(styleId, kind);
    if (!style)
        return false;
    SetRelatedStyle(relationId, style);
    return true;
}

// An unknown relation is ignored. A null style or the own copy makes the relation use the own
// copy. A style of another type logs a warning and leaves everything unchanged. A named style (id
// above 0) is shared as it is. Any other style, such as a default style with id 0 or another
// object's own style, has its settings and name copied into the own copy, and the relation then
// uses the own copy.
void StyleBase::SetRelatedStyle(int relationId, const std::shared_ptr<StyleBase>& style)
{
    const auto own = m_ownStyles.find(relationId);
    if (own == m_ownStyles.end())
        return;
    if (!style || style == own->second)
    {
        m_related[relationId] = own->second;
    }
    else if (style->GetType() != own->second->GetType())
    {
        WriteWarning(QStringLiteral("Styl \"%1\": styl powiązany %2 jest innego rodzaju (%3) niż oczekiwany (%4).")
                         .arg(m_name)
                         .arg(relationId)
                         .arg(style->GetTypeName(), own->second->GetTypeName()),
                     "StyleBase::SetRelatedStyle", __LINE__);
        return;
    }
    else if (style->GetId() > 0)
    {
        m_related[relationId] = style;
    }
    else
    {
        own->second->CopyFrom(*style, true);
        m_related[relationId] = own->second;
    }
    InvalidatePreview();
}

// Returns null for a relation id that was never added.
std::shared_ptr<StyleBase> StyleBase::GetRelatedStyle(int relationId) const
{
    const auto found = m_related.find(relationId);
    return found == m_related.end() ? nullptr : found->second;
}

// Compares pointers: a style with equal contents does not count.
bool StyleBase::HasRelatedStyle(const std::shared_ptr<const StyleBase>& style) const
{
    if (!style)
        return false;
    for (const auto& [relationId, related] : m_related)
    {
        if (related == style)
            return true;
    }
    return false;
}

// The base has no parameters. Reads give 0 or an empty object, and writes are ignored.
qint32 StyleBase::GetValue(int id) const
{
    return 0;
}

void StyleBase::SetValue(int id, qint32 value)
{
}

GdiObject StyleBase::GetGdiObject(int id) const
{
    return {};
}

void StyleBase::SetGdiObject(int id, const GdiObject& object)
{
}

// The type name lets LoadStyle and SafeUnserialize check the kind. The id is not written, and a
// style without a guid is written with OWN_STYLE_GUID.
void StyleBase::Serialize(Settings& node) const
{
    node[kTypeKey] = GetTypeName();
    node[kNameKey] = m_name;
    node[kGuidKey] = GetGuidText();
    if (!m_sourceGuid.isNull())
        node[kSourceGuidKey] = m_sourceGuid.toString();
    if (!m_changed.empty())
        node[kChangedKey] = ChangedToText(m_changed);
}

// The type, guid and id are not read here, so a style that takes in another's tree keeps its own
// identity.
void StyleBase::Unserialize(const Settings& node)
{
    if (node.Exists(kNameKey))
        m_name = node[kNameKey].ToString();
    // The source and the marks describe the stored style as a whole: absent means none.
    m_sourceGuid = QUuid::fromString(node[kSourceGuidKey].ToString());
    m_changed = ChangedFromText(node[kChangedKey].ToString());
    InvalidatePreview();
}

bool StyleBase::IsKindOf(StyleType type) const
{
    return type == GetType();
}

std::shared_ptr<StyleBase> StyleBase::DefaultStyle() const
{
    return StyleKinds::DefaultStyle(GetType());
}

// Only relations whose source has a related style are copied. The copy always lands in the own
// copy, even when this style's relation currently uses a named style.
void StyleBase::CopySettingsFromSelectedStyle(const std::shared_ptr<const StyleBase>& source)
{
    if (!source || source.get() == this)
        return;
    for (const auto& [relationId, own] : m_ownStyles)
    {
        if (std::shared_ptr<const StyleBase> sourceRelated = source->GetRelatedStyle(relationId))
            own->CopySettingsFromSelectedStyle(sourceRelated);
    }
    InvalidatePreview();
}

void StyleBase::UpdateChangedParameter(const StyleBase& source, int id)
{
    UpdateChangedValueParameter(source, id);
}

// An unmarked parameter takes the source's value, and a marked one is left alone.
void StyleBase::UpdateChangedValueParameter(const StyleBase& source, int id)
{
    if (!IsChangedParameter(id))
        SetValue(id, source.GetValue(id));
}

void StyleBase::UpdateChangedParameters(const StyleBase& source)
{
    // Only the relations that use the own copy follow the source; a named related style is shared.
    for (const auto& [relationId, own] : m_ownStyles)
    {
        std::shared_ptr<const StyleBase> sourceRelated = source.GetRelatedStyle(relationId);
        if (sourceRelated && GetRelatedStyle(relationId) == own)
            own->UpdateChangedParameters(*sourceRelated);
    }
    InvalidatePreview();
}

// Descends only into own copies that are in use, and compares each with the matching own copy of
// the earlier style.
void StyleBase::MarkChangedParameters(const StyleBase& before)
{
    for (const auto& [relationId, own] : m_ownStyles)
    {
        const std::shared_ptr<const StyleBase> ownBefore = before.GetOwnStyle(relationId);
        if (ownBefore && GetRelatedStyle(relationId) == own)
            own->MarkChangedParameters(*ownBefore);
    }
}

// By default the preview is 150 by 100, and PreviewSourceSize matches it, so no scaling happens.
QSize StyleBase::PreviewSize() const
{
    return QSize(150, 100);
}

QSize StyleBase::PreviewSourceSize() const
{
    return PreviewSize();
}

void StyleBase::PaintPreview(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), PreviewSourceSize()), Qt::white);
}

// The copy takes the name, parameters and relations through CopyFrom, then the id and guid. That
// makes it the same style by identity. Returns null when the kind cannot be created.
std::shared_ptr<StyleBase> StyleBase::Copy() const
{
    std::shared_ptr<StyleBase> copy = CreateStyleFromType(GetType());
    if (!copy)
        return nullptr;
    copy->CopyFrom(*this, true);
    copy->m_id = m_id;
    copy->m_guid = m_guid;
    return copy;
}

// Relations are remapped after the tree is read. When copyName is false, the name this style had
// before reading is put back.
bool StyleBase::CopyFrom(const StyleBase& source, bool copyName)
{
    if (source.GetType() != GetType())
        return false;
    if (&source == this)
        return true;
    Settings tree;
    source.Serialize(tree);
    const QString name = m_name;
    Unserialize(tree);
    if (!copyName)
        m_name = name;
    // A relation of the source to its own copy becomes one to this style's own copy; a named
    // related style is shared as it is.
    for (int relationId : source.GetRelationIds())
    {
        std::shared_ptr<StyleBase> related = source.GetRelatedStyle(relationId);
        SetRelatedStyle(relationId, related == source.GetOwnStyle(relationId) ? GetOwnStyle(relationId) : related);
    }
    InvalidatePreview();
    return true;
}

// A null style gives 0, the same id the default style uses.
int StyleBase::SafeGetId(const std::shared_ptr<const StyleBase>& style)
{
    return style ? style->GetId() : 0;
}

// Giving a style the own id also clears its guid, so GetGuidText then writes OWN_STYLE_GUID.
void StyleBase::SetId(int id)
{
    m_id = id;
    if (id == kOwnStyleId)
        m_guid = QUuid();
}

QString StyleBase::GetGuidText() const
{
    return m_guid.isNull() ? OWN_STYLE_GUID : m_guid.toString();
}

std::vector<int> StyleBase::GetRelationIds() const
{
    std::vector<int> ids;
    for (const auto& [relationId, own] : m_ownStyles)
        ids.push_back(relationId);
    return ids;
}

std::shared_ptr<StyleBase> StyleBase::GetOwnStyle(int relationId) const
{
    const auto found = m_ownStyles.find(relationId);
    return found == m_ownStyles.end() ? nullptr : found->second;
}

// Keys are cast to quint32. With copy set, each related style is copied deeply through Copy;
// otherwise the map shares the related styles.
void StyleBase::CopyAllRelatedStylesToMap(RelatedStylesMap& map, bool copy) const
{
    for (int relationId : GetRelationIds())
    {
        if (std::shared_ptr<StyleBase> related = GetRelatedStyle(relationId))
            map[quint32(relationId)] = copy ? related->Copy() : related;
    }
}

// Relations that already use their own copy are skipped. For the others, the named style's
// settings go into the own copy, and its guid is recorded as the own copy's source.
void StyleBase::CopyRelatedStyleSettingsToOwn()
{
    for (const auto& [relationId, own] : m_ownStyles)
    {
        std::shared_ptr<StyleBase> related = GetRelatedStyle(relationId);
        if (!related || related == own)
            continue;
        own->CopySettingsFromSelectedStyle(related);
        own->SetSourceOriginalGuid(related->GetGuid());
    }
}

// Every relation ends up on its own copy. SetRelatedStyle takes the own-copy branch, so nothing is
// copied a second time.
void StyleBase::MakeRelatedStylesOwn()
{
    CopyRelatedStyleSettingsToOwn();
    for (const auto& [relationId, own] : m_ownStyles)
        SetRelatedStyle(relationId, own);
}

// Because the marks form a set, marking the same id twice or erasing an id that is not marked does
// nothing.
void StyleBase::SetChangedParameter(int id, bool changed)
{
    if (changed)
        m_changed.insert(id);
    else
        m_changed.erase(id);
}

// Paints at PreviewSourceSize and then scales smoothly to PreviewSize, ignoring the aspect ratio.
// For example, a 300 by 200 source becomes 150 by 100. Both sizes are raised to at least 1 by 1,
// so an empty size still yields an image. The result is reused until InvalidatePreview.
const QImage& StyleBase::Preview() const
{
    if (m_previewValid)
        return m_preview;
    const QSize sourceSize = PreviewSourceSize();
    QImage source(sourceSize.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::white);
    {
        QPainter painter(&source);
        PaintPreview(painter);
    }
    const QSize size = PreviewSize().expandedTo(QSize(1, 1));
    m_preview = source.size() == size ? source
                                      : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_previewValid = true;
    return m_preview;
}

// Reaches only styles that directly relate to the given one. A style that relates to one of those
// is not invalidated.
void StyleBase::InvalidatePreviewForRelatedStyles(const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return;
    style->InvalidatePreview();
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStyles(styles);
    for (const std::shared_ptr<StyleBase>& other : styles)
    {
        if (other->HasRelatedStyle(style))
            other->InvalidatePreview();
    }
}

std::shared_ptr<StyleBase> StyleBase::CreateStyleFromType(StyleType type)
{
    return StyleKinds::Create(type);
}

// A reference holds the guid text and the id. A null style is written as OWN_STYLE_GUID with id 0.
void StyleBase::SerializeStyle(const std::shared_ptr<const StyleBase>& style, Settings& node)
{
    node[kGuidKey] = style ? style->GetGuidText() : OWN_STYLE_GUID;
    node[kIdKey] = std::int32_t(SafeGetId(style));
}

// The style's body is embedded when embedStyles is set or the style is an own style. ownNode is
// cleared first so keys from an earlier body do not linger. Otherwise ownNode is left as it was.
void StyleBase::SerializeStyle(const std::shared_ptr<const StyleBase>& style, Settings& idNode, Settings& ownNode,
                               bool embedStyles)
{
    idNode = std::int32_t(SafeGetId(style));
    if (style && (embedStyles || style->GetId() == kOwnStyleId))
    {
        ownNode.Clear();
        style->Serialize(ownNode);
    }
}

void StyleBase::SafeSerialize(const std::shared_ptr<const StyleBase>& style, Settings& node)
{
    if (style)
        style->Serialize(node);
}

// An invalid node is ignored. A stored type that differs from the style's type is skipped with a
// warning, and a node with no type is accepted.
void StyleBase::SafeUnserialize(const std::shared_ptr<StyleBase>& style, const Settings& node)
{
    if (!style || !node.IsValid())
        return;
    const QString typeName = node[kTypeKey].ToString();
    if (!typeName.isEmpty() && typeName != style->GetTypeName())
    {
        WriteWarning(QStringLiteral("Pominięto zapisany styl rodzaju \"%1\" w miejscu stylu rodzaju \"%2\".")
                         .arg(typeName, style->GetTypeName()),
                     "StyleBase::SafeUnserialize", __LINE__);
        return;
    }
    style->Unserialize(node);
}

// The stored type name picks the kind to create. An unknown type logs a warning and returns null.
std::shared_ptr<StyleBase> StyleBase::LoadStyle(const Settings& node)
{
    const QString typeName = node[kTypeKey].ToString();
    std::shared_ptr<StyleBase> style = StyleKinds::Create(typeName);
    if (!style)
    {
        WriteWarning(QStringLiteral("Nieznany rodzaj stylu \"%1\"; styl nie został wczytany.").arg(typeName),
                     "StyleBase::LoadStyle", __LINE__);
        return nullptr;
    }
    style->Unserialize(node);
    return style;
}

// Any guid text other than OWN_STYLE_GUID is looked up in the container by guid and kind. When
// nothing is found, the own copy is used, with an info log only when the text was not empty.
void StyleBase::RestoreStyle(int relationId, const Settings& referenceNode, StyleType kind)
{
    const QString guidText = referenceNode[kGuidKey].ToString();
    std::shared_ptr<StyleBase> named;
    if (guidText != OWN_STYLE_GUID)
    {
        const StylesContainer& container = StylesContainer::Instance();
        named = container.FindStyle(container.FindStyle(QUuid::fromString(guidText)), kind);
        if (!named && !guidText.isEmpty())
            Log::WriteInfo(QStringLiteral("Styl \"%1\": nie ma stylu %2 powiązanego pod numerem %3; użyto kopii własnej.")
                               .arg(m_name, guidText)
                               .arg(relationId),
                           QStringLiteral("Style"), QStringLiteral("StyleBase::RestoreStyle"), __LINE__);
    }
    SetRelatedStyle(relationId, named ? named : GetOwnStyle(relationId));
}

void StyleBase::EnableFontConversion(bool enable)
{
    g_fontConversion = enable;
}

bool StyleBase::IsFontConversionEnabled()
{
    return g_fontConversion;
}

// A null own copy is ignored. A new relation starts on its own copy, and adding an id again
// replaces both entries.
void StyleBase::AddRelation(int relationId, const std::shared_ptr<StyleBase>& ownStyle)
{
    if (!ownStyle)
        return;
    m_ownStyles[relationId] = ownStyle;
    m_related[relationId] = ownStyle;
}

// Only when the switch is on, a face that matches a listed face (ignoring case) and is not
// installed is replaced with its substitute. Every other field is kept, and faces that are not
// listed pass through unchanged.
LogFont StyleBase::ConvertFont(const LogFont& font)
{
    if (!g_fontConversion)
        return font;
    const QString face = font.FaceName();
    for (const auto& [windowsFace, freeFace] : kFontSubstitutes)
    {
        if (face.compare(QLatin1String(windowsFace), Qt::CaseInsensitive) == 0 && !FaceInstalled(face))
        {
            LogFont converted = font;
            converted.SetFaceName(QString::fromLatin1(freeFace));
            return converted;
        }
    }
    return font;
}
