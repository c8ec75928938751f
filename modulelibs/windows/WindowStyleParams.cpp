/*
 * Keeps several copies of the window's style: the followed style as given, the committed one
 * holding applied edits, the working one shown (previews included), and a previewed candidate.
 * Edits and previews touch the working copy; Apply copies it into committed, Cancel copies it
 * back, and Follow resets every copy from a new style. Every copy is made by OwnCopy, so its
 * related styles are its own. Changed-parameter marks record which values are the window's own
 * edits, and FollowsTheme reads them.
 */
#include "modulelibs/windows/WindowStyleParams.h"

#include "platform/settings/Settings.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

#include <algorithm>
#include <cstdlib>

namespace
{
bool IsColourParam(int param)
{
    // Colour parameters are the contiguous range from ParamFontColor to ParamBkColorFall.
    return param >= StyleTextField::ParamFontColor && param <= StyleTextField::ParamBkColorFall;
}

int FontPixels(const StyleBase& field)
{
    const GdiObject object = field.GetGdiObject(StyleTextField::ParamFont);
    const LogFont* font = object.Font();
    // A missing font or a zero height counts as 13 pixels; otherwise the magnitude is used, so
    // lfHeight -15 gives 15.
    return font && font->lfHeight != 0 ? std::abs(font->lfHeight) : 13;
}

void SetFontPixels(StyleBase& field, int pixels)
{
    const GdiObject object = field.GetGdiObject(StyleTextField::ParamFont);
    LogFont font = object.Font() ? *object.Font() : LogFont{};
    // The size is stored negated, and FontPixels reads it back with abs: 14 pixels becomes -14.
    font.lfHeight = -pixels;
    field.SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
}

bool HasChanges(const StyleBase& style)
{
    // Looks one level deep, at the style's own marks and at each related style's marks.
    if (style.HasChangedParameters())
        return true;
    for (int relationId : style.GetRelationIds())
    {
        const std::shared_ptr<StyleBase> related = style.GetRelatedStyle(relationId);
        if (related && related->HasChangedParameters())
            return true;
    }
    return false;
}

void ClearChanges(StyleBase& style)
{
    style.ClearChangedParameters();
    for (int relationId : style.GetRelationIds())
    {
        if (const std::shared_ptr<StyleBase> related = style.GetRelatedStyle(relationId))
            related->ClearChangedParameters();
    }
}
}

WindowStyleParams::WindowStyleParams(std::shared_ptr<StyleBase> style, int textFieldGroups)
    : m_textFieldGroups(textFieldGroups)
{
    Follow(style);
}

std::shared_ptr<StyleBase> WindowStyleParams::OwnCopy(const StyleBase& style)
{
    // With the copy's related styles made its own, edits to its text fields leave the source's
    // related styles untouched.
    std::shared_ptr<StyleBase> copy = style.Copy();
    if (copy)
        copy->MakeRelatedStylesOwn();
    return copy;
}

void WindowStyleParams::Follow(const std::shared_ptr<StyleBase>& style)
{
    // A null style changes nothing.
    if (!style)
        return;
    m_followed = OwnCopy(*style);
    // What the followed style marks changed is not the window's edit.
    ClearChanges(*m_followed);
    m_committed = OwnCopy(*m_followed);
    m_working = OwnCopy(*m_followed);
    // Following a new style ends any preview.
    m_previewFollowed.reset();
}

void WindowStyleParams::FollowTheme(const std::shared_ptr<StyleBase>& style)
{
    if (FollowsTheme())
        Follow(style);
}

bool WindowStyleParams::FollowsTheme() const
{
    // Any own mark in the committed copy ends theme following. A parameter given back with
    // kStyleValue has its mark cleared and so counts as none.
    return m_followsTheme && !HasChanges(*m_committed);
}

int WindowStyleParams::FollowedStyleId() const
{
    return m_followed ? m_followed->GetId() : StyleBase::kOwnStyleId;
}

StyleBase* WindowStyleParams::Target(StyleBase& style, int group) const
{
    if (group == m_textFieldGroups)
        return &style;
    if (group < 0 || group > m_textFieldGroups)
        return nullptr;
    // With 4 text-field groups, groups 0 to 3 map to related styles 1 to 4, group 4 maps to the
    // style itself, and -1 or 5 map to null.
    return style.GetRelatedStyle(group + 1).get();
}

const StyleBase* WindowStyleParams::TextField(int group) const
{
    if (group < 0 || group >= m_textFieldGroups)
        return nullptr;
    return m_working->GetRelatedStyle(group + 1).get();
}

bool WindowStyleParams::ChangeParam(int group, int param, std::int32_t value)
{
    StyleBase* target = Target(*m_working, group);
    // The fallback comes from the followed style, so kStyleValue restores its value, not the
    // committed one.
    const StyleBase* base = Target(*m_followed, group);
    if (!target || !base)
        return false;
    const bool own = value != kStyleValue;
    if (group == m_textFieldGroups)
    {
        target->SetValue(param, own ? value : base->GetValue(param));
        target->SetChangedParameter(param, own);
        return true;
    }
    // Font size has a meaning only for text-field groups; on the style group, parameter 12 is set
    // like any other value.
    if (param == kFontSize)
    {
        // The font commands have no preview and nothing applies them later: the size is the
        // window's at once, so a window file, a restart and a cancelled colour keep it.
        for (StyleBase* style : {target, Target(*m_committed, group)})
        {
            // Each copy is stepped from its own current size. From 14, kStepLarger gives 15;
            // stepping below 6 clamps to 6; a value of 50 becomes 40. kStyleValue takes the
            // followed size and clears the mark.
            int pixels = FontPixels(*style);
            if (!own)
                pixels = FontPixels(*base);
            else if (value == kStepLarger)
                ++pixels;
            else if (value == kStepSmaller)
                --pixels;
            else
                pixels = value;
            SetFontPixels(*style, std::clamp(pixels, kMinFontPixels, kMaxFontPixels));
            style->SetChangedParameter(StyleTextField::ParamFont, own);
        }
        return true;
    }
    if (!IsColourParam(param))
        return false;
    target->SetValue(param, own ? value : base->GetValue(param));
    target->SetChangedParameter(param, own);
    return true;
}

std::int32_t WindowStyleParams::GetParam(int group, int param) const
{
    const StyleBase* target = Target(*m_working, group);
    if (!target)
        return 0;
    if (group != m_textFieldGroups && param == kFontSize)
        return FontPixels(*target);
    return target->GetValue(param);
}

bool WindowStyleParams::IsOwnParam(int group, int param) const
{
    const StyleBase* target = Target(*m_working, group);
    // Font size edits are marked on ParamFont, so the mark is read from there.
    const int marked = group != m_textFieldGroups && param == kFontSize ? int(StyleTextField::ParamFont) : param;
    return target && target->IsChangedParameter(marked);
}

void WindowStyleParams::Cancel()
{
    m_working = OwnCopy(*m_committed);
}

void WindowStyleParams::Apply()
{
    m_committed = OwnCopy(*m_working);
}

void WindowStyleParams::Restore()
{
    m_committed = OwnCopy(*m_followed);
    m_working = OwnCopy(*m_followed);
}

bool WindowStyleParams::PreviewStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style || style->GetType() != m_followed->GetType())
        return false;
    m_previewFollowed = style;
    // A preview shows the style plainly, without the window's own edits, unlike ShowEditedStyle.
    m_working = OwnCopy(*style);
    return true;
}

void WindowStyleParams::CancelPreviewStyle()
{
    m_previewFollowed.reset();
    m_working = OwnCopy(*m_committed);
}

void WindowStyleParams::ApplyPreviewStyle()
{
    // The move leaves no preview behind. Without a preview nothing happens, and theme following is
    // left as it was.
    if (const std::shared_ptr<StyleBase> chosen = std::move(m_previewFollowed))
    {
        Follow(chosen);
        m_followsTheme = false;
    }
}

std::shared_ptr<StyleBase> WindowStyleParams::OwnEditsOver(const StyleBase& style) const
{
    std::shared_ptr<StyleBase> shown = OwnCopy(*m_committed);
    // Per the header, each parameter the committed copy does not mark as own takes the given
    // style's value.
    shown->UpdateChangedParameters(style);
    return shown;
}

bool WindowStyleParams::ShowEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style || style->GetType() != m_followed->GetType())
        return false;
    m_previewFollowed = style;
    m_working = OwnEditsOver(*style);
    return true;
}

void WindowStyleParams::KeepEditedStyle()
{
    const std::shared_ptr<StyleBase> edited = std::move(m_previewFollowed);
    if (!edited)
        return;
    FollowBeneathOwnEdits(edited);
    m_followsTheme = false;
}

bool WindowStyleParams::FollowSavedStyle(const std::shared_ptr<StyleBase>& saved)
{
    const int followedId = FollowedStyleId();
    // Only positive ids are looked up, so a window on its own style answers false.
    const std::shared_ptr<StyleBase> named =
        followedId > 0 ? StylesContainer::Instance().FindStyle(followedId, m_followed->GetType()) : nullptr;
    if (!saved || !named || (named != saved && !named->HasRelatedStyle(saved)))
        return false;
    FollowBeneathOwnEdits(named);
    return true;
}

void WindowStyleParams::FollowBeneathOwnEdits(const std::shared_ptr<StyleBase>& style)
{
    // The applied edits are held here before Follow replaces m_committed, then laid back over the
    // new followed style.
    const std::shared_ptr<StyleBase> own = m_committed;
    Follow(style);
    m_committed = OwnCopy(*own);
    m_committed->UpdateChangedParameters(*m_followed);
    m_working = OwnCopy(*m_committed);
}

void WindowStyleParams::Save(Settings& node) const
{
    node["StyleId"] = static_cast<std::int32_t>(FollowedStyleId());
    node["FollowsTheme"] = m_followsTheme;
    Settings& own = node["OwnStyle"];
    // Clearing first drops keys left by an earlier save.
    own.Clear();
    m_committed->Serialize(own);
}

void WindowStyleParams::Load(const Settings& node, const std::shared_ptr<StyleBase>& followed)
{
    if (followed)
        Follow(followed);
    // A node without the key gives false, so the window keeps its named style when a theme loads.
    m_followsTheme = node.Exists(QStringLiteral("FollowsTheme")) && node["FollowsTheme"].ToBool();
    const Settings& own = node["OwnStyle"];
    // On a missing node or one of another type, the copies stay as Follow left them.
    if (!own.IsValid() || own["Type"].ToString() != m_committed->GetTypeName())
        return;
    StyleBase::SafeUnserialize(m_committed, own);
    // The loaded style's related styles are made its own, as every other copy's are.
    m_committed->MakeRelatedStylesOwn();
    m_working = OwnCopy(*m_committed);
}
