/*
 * Holds a window's style choice as an id into the shared styles container, or as kOwnStyleId with
 * a private copy in m_ownStyle, plus an optional preview id that overrides the choice only for
 * display. Resolve turns an id into a style, falling back to the provider's default and then to a
 * cached style made from the kind. Any edit through ChangeDSParam first turns the choice into an
 * own copy; EnterEditStyleMode and LeaveEditStyleMode bracket an edit, snapshotting the copy and
 * marking what changed. The serialise pair writes and reads the id, the GUID and, when own or
 * embedded, the style itself; each change of choice ends in OnStyleChanged, which does nothing
 * here.
 */
#include "styles/engine/ObjectWithStyle.h"

#include "platform/base/ColorRef.h"
#include "platform/base/Log.h"
#include "platform/settings/Settings.h"
#include "styles/engine/IDefaultStyleProvider.h"
#include "styles/engine/StylesContainer.h"

namespace
{
const QString kStyleIdKey = QStringLiteral("StyleId");
const QString kStyleGuidKey = QStringLiteral("StyleGuid");
const QString kStyleOwnKey = QStringLiteral("StyleOwn");
}

ObjectWithStyle::ObjectWithStyle(const IDefaultStyleProvider& defaultStyleProvider, StyleType kind)
    : m_defaultStyleProvider(defaultStyleProvider)
    , m_kind(kind)
{
}

ObjectWithStyle::~ObjectWithStyle() = default;

void ObjectWithStyle::ChangeDSParam(int part, int parameter, qint32 value)
{
    // Every edit first detaches to an own copy, so container styles are not edited through this
    // object.
    if (m_styleId != StyleBase::kOwnStyleId || !m_ownStyle)
        MakeOwnStyle();
    const std::shared_ptr<StyleBase> target = GetStyleToEdit(m_ownStyle, part);
    // Here only part 0 has a style to edit.
    if (!target)
        return;
    const quint32 command = quint32(value);
    // This value resets the parameter: its changed flag is cleared and the value taken again from
    // the source style.
    if (command == ColorRef::kStyleOwnValue)
    {
        target->SetChangedParameter(parameter, false);
        if (const std::shared_ptr<StyleBase> source = GetStyleToEdit(GetSourceStyle(), part))
            target->UpdateChangedParameter(*source, parameter);
    }
    else if (command != ColorRef::kOneStepLarger && command != ColorRef::kOneStepSmaller)
    {
        target->SetValue(parameter, value);
        target->SetChangedParameter(parameter);
    }
}

void ObjectWithStyle::OnStyleChanged()
{
}

std::shared_ptr<StyleBase> ObjectWithStyle::GetStyleToEdit(const std::shared_ptr<StyleBase>& style, int part) const
{
    return part == 0 ? style : nullptr;
}

int ObjectWithStyle::StyleId(bool withPreview) const
{
    // The preview wins only when it is asked for and set.
    return withPreview && m_previewStyleId ? *m_previewStyleId : m_styleId;
}

std::shared_ptr<StyleBase> ObjectWithStyle::Style() const
{
    return Resolve(StyleId(true));
}

std::shared_ptr<StyleBase> ObjectWithStyle::GetSourceStyle() const
{
    // When not own, the source is simply the style the id names.
    if (m_styleId != StyleBase::kOwnStyleId || !m_ownStyle)
        return Resolve(m_styleId);
    const StylesContainer& container = StylesContainer::Instance();
    const std::shared_ptr<StyleBase> source =
        container.FindStyle(container.FindStyle(m_ownStyle->GetSourceOriginalGuid()), m_kind);
    return source ? source : Fallback();
}

void ObjectWithStyle::UpdateStyle(int styleId)
{
    m_previewStyleId.reset();
    // A positive id naming no style of this kind is logged and becomes 0, the default.
    if (styleId > 0 && !StylesContainer::Instance().FindStyle(styleId, m_kind))
    {
        Log::WriteInfo(QStringLiteral("Nie ma stylu o numerze %1; okno otrzymało styl domyślny.").arg(styleId),
                       QStringLiteral("Style"), QStringLiteral("ObjectWithStyle::UpdateStyle"), __LINE__);
        styleId = 0;
    }
    if (styleId == StyleBase::kOwnStyleId)
    {
        // An existing own copy is kept, so choosing own again keeps its edits.
        if (!m_ownStyle)
            MakeOwnStyle();
    }
    else
    {
        // Any other choice drops the own copy.
        m_ownStyle.reset();
    }
    m_styleId = styleId;
    OnStyleChanged();
}

void ObjectWithStyle::OnPreviewStyleChanged(int styleId)
{
    // Only what is shown changes; m_styleId stays until ApplyPreviewStyle.
    m_previewStyleId = styleId;
    OnStyleChanged();
}

void ObjectWithStyle::ApplyPreviewStyle()
{
    if (m_previewStyleId)
        UpdateStyle(*m_previewStyleId);
}

void ObjectWithStyle::CancelPreviewStyle()
{
    if (!m_previewStyleId)
        return;
    m_previewStyleId.reset();
    OnStyleChanged();
}

void ObjectWithStyle::ApplyDSParam()
{
    if (m_ownStyle)
        StyleBase::InvalidatePreviewForRelatedStyles(m_ownStyle);
}

void ObjectWithStyle::DSRestore()
{
    if (m_styleId != StyleBase::kOwnStyleId || !m_ownStyle)
        return;
    const StylesContainer& container = StylesContainer::Instance();
    const int sourceId = container.FindStyle(m_ownStyle->GetSourceOriginalGuid());
    // Reverts to the style the copy came from when it is still there and of this kind, else to 0.
    UpdateStyle(container.FindStyle(sourceId, m_kind) ? sourceId : 0);
}

void ObjectWithStyle::EnterEditStyleMode()
{
    m_editMode = true;
    const bool own = m_styleId == StyleBase::kOwnStyleId && m_ownStyle;
    // A snapshot is taken only when the choice is own.
    m_ownStyleBeforeEdit = own ? m_ownStyle->Copy() : nullptr;
}

void ObjectWithStyle::LeaveEditStyleMode()
{
    m_editMode = false;
    // Moved out so the snapshot is released on every return below.
    const std::shared_ptr<StyleBase> before = std::move(m_ownStyleBeforeEdit);
    const bool own = m_styleId == StyleBase::kOwnStyleId && m_ownStyle;
    if (own && before)
        m_ownStyle->MarkChangedParameters(*before);
    if (!m_previewStyleId)
        return;
    const int editedId = *m_previewStyleId;
    // Without an own copy the previewed style becomes the real choice.
    if (!own)
    {
        UpdateStyle(editedId);
        return;
    }
    m_previewStyleId.reset();
    // With an own copy, the copy is kept and rebased on the previewed style: its source GUID
    // becomes that style's (empty when it has no container id), then UpdateChangedParameters runs
    // with it.
    if (const std::shared_ptr<StyleBase> edited = Resolve(editedId); edited && edited != m_ownStyle)
    {
        m_ownStyle->SetSourceOriginalGuid(edited->GetId() > 0 ? edited->GetGuid() : QUuid());
        m_ownStyle->UpdateChangedParameters(*edited);
    }
    OnStyleChanged();
}

void ObjectWithStyle::SerialiseStyles(Settings& node, bool embedStyles) const
{
    const bool own = m_styleId == StyleBase::kOwnStyleId && m_ownStyle;
    const std::shared_ptr<StyleBase> shown = own ? m_ownStyle : Resolve(m_styleId);
    // The stored id is the own marker, a positive id, or 0 for anything else.
    node[kStyleIdKey] = std::int32_t(own ? StyleBase::kOwnStyleId : m_styleId > 0 ? m_styleId : 0);
    // The GUID is the own marker, the named style's GUID when the id is positive and resolves, or
    // empty.
    node[kStyleGuidKey] =
        own ? StyleBase::OWN_STYLE_GUID : m_styleId > 0 && shown ? shown->GetGuid().toString() : QString();
    // Embedding also stores a copy of a named style, which UnserialiseStyles shows when that GUID
    // is missing on another computer.
    if ((own || embedStyles) && shown)
    {
        Settings& ownNode = node[kStyleOwnKey];
        // The node is cleared first so children of an earlier style do not remain.
        ownNode.Clear();
        shown->Serialize(ownNode);
    }
}

void ObjectWithStyle::UnserialiseStyles(const Settings& node)
{
    const StylesContainer& container = StylesContainer::Instance();
    const Settings& ownNode = node[kStyleOwnKey];
    QString guidText = node[kStyleGuidKey].ToString();
    // An empty GUID falls back to the one inside the embedded copy.
    if (guidText.isEmpty() && ownNode.IsValid())
        guidText = ownNode[kStyleGuidKey].ToString();

    const auto loadOwn = [&]() -> std::shared_ptr<StyleBase> {
        std::shared_ptr<StyleBase> style = ownNode.IsValid() ? StyleBase::LoadStyle(ownNode) : nullptr;
        // A missing node, a failed load or a copy of another kind gives no own style.
        if (!style || !style->IsKindOf(m_kind))
            return nullptr;
        style->SetId(StyleBase::kOwnStyleId);
        return style;
    };

    int styleId = 0;
    std::shared_ptr<StyleBase> own;
    if (guidText == StyleBase::OWN_STYLE_GUID)
    {
        own = loadOwn();
        if (own)
        {
            const std::shared_ptr<StyleBase> source =
                container.FindStyle(container.FindStyle(own->GetSourceOriginalGuid()), m_kind);
            if (source)
                own->UpdateChangedParameters(*source);
        }
    }
    else
    {
        const QUuid guid = QUuid::fromString(guidText);
        styleId = container.FindStyle(guid);
        // The found style must also be of this kind, or the id becomes 0.
        if (!container.FindStyle(styleId, m_kind))
            styleId = 0;
        // A null GUID, from empty text, leaves the plain default without loading a copy.
        if (styleId == 0 && !guid.isNull())
        {
            // The named style is not here (another computer's file): show the stored copy.
            own = loadOwn();
            if (own)
                own->SetSourceOriginalGuid(guid);
        }
    }
    m_previewStyleId.reset();
    m_ownStyle = own;
    // A loaded own copy wins over any id.
    m_styleId = own ? StyleBase::kOwnStyleId : styleId;
    OnStyleChanged();
}

std::shared_ptr<StyleBase> ObjectWithStyle::Resolve(int styleId) const
{
    // The own id without a copy falls through to the fallback.
    if (styleId == StyleBase::kOwnStyleId && m_ownStyle)
        return m_ownStyle;
    if (styleId > 0)
    {
        if (std::shared_ptr<StyleBase> named = StylesContainer::Instance().FindStyle(styleId, m_kind))
            return named;
    }
    return Fallback();
}

std::shared_ptr<StyleBase> ObjectWithStyle::Fallback() const
{
    std::shared_ptr<StyleBase> style = m_defaultStyleProvider.DefaultStyle();
    if (style && style->IsKindOf(m_kind))
        return style;
    // Made once and kept in a mutable member, so later calls return the same object.
    if (!m_fallbackStyle)
        m_fallbackStyle = StyleBase::CreateStyleFromType(m_kind);
    return m_fallbackStyle;
}

void ObjectWithStyle::MakeOwnStyle()
{
    // The copy is taken from whatever resolves now, fallback included; a style without a positive
    // id leaves the source GUID empty.
    const std::shared_ptr<StyleBase> source = Resolve(m_styleId);
    if (!source)
        return;
    std::shared_ptr<StyleBase> own = source->Copy();
    if (!own)
        return;
    own->SetId(StyleBase::kOwnStyleId);
    own->SetSourceOriginalGuid(source->GetId() > 0 ? source->GetGuid() : QUuid());
    own->ClearChangedParameters();
    own->MakeRelatedStylesOwn();
    m_ownStyle = own;
    m_styleId = StyleBase::kOwnStyleId;
}
