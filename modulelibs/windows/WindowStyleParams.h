#pragma once
// The display parameters of one module window, kept on the window's own copy of its style so
// that the ribbon can preview a colour or a font size, cancel it, apply it or go back to the
// style the window follows. Row group g is the style's related text-field style g + 1 (odd
// rows, even rows, then the rising and falling colours of a transaction list); the group past
// the last text field addresses the window style itself. Main thread only.

#include <QString>

#include <cstdint>
#include <memory>

class StyleBase;
class Settings;

class WindowStyleParams
{
public:
    // Special values of ChangeParam.
    static constexpr std::int32_t kStyleValue = 0x7FFFFFFF;
    static constexpr std::int32_t kStepLarger = 0x7FFFFFFE;
    static constexpr std::int32_t kStepSmaller = 0x7FFFFFFD;
    // The parameter code of the font size.
    static constexpr int kFontSize = 12;
    static constexpr int kMinFontPixels = 6;
    static constexpr int kMaxFontPixels = 40;

    // textFieldGroups: the row groups that are text fields; the next group is the style itself.
    WindowStyleParams(std::shared_ptr<StyleBase> style, int textFieldGroups);

    // The window follows this style (a copy is kept; named relations become own copies).
    void Follow(const std::shared_ptr<StyleBase>& style);
    // True while the user has chosen no style for the window and holds no edits of his own in it
    // (a parameter given back to the style by "Domyślny" is none): a theme that loads then gives
    // the window its style.
    bool FollowsTheme() const;
    // The theme's style, while the window follows the theme.
    void FollowTheme(const std::shared_ptr<StyleBase>& style);
    // The id of the followed style; StyleBase::kOwnStyleId for none of the container.
    int FollowedStyleId() const;

    // Changes the working copy (a font size the applied one too); false for an unknown group or
    // parameter. A value is the window's own edit; kStyleValue gives the parameter back to the
    // followed style.
    bool ChangeParam(int group, int param, std::int32_t value);
    // The working copy's value; colours as 0x00BBGGRR, the font size in pixels.
    std::int32_t GetParam(int group, int param) const;
    // Whether the working copy's value is the window's own edit rather than its style's.
    bool IsOwnParam(int group, int param) const;
    void Cancel();
    void Apply();
    // Back to the followed style, edits dropped.
    void Restore();

    // Previews another style in place of the followed one; false when it is of another kind.
    bool PreviewStyle(const std::shared_ptr<StyleBase>& style);
    void CancelPreviewStyle();
    void ApplyPreviewStyle();
    // The style edit mode: the window shows the edited style beneath its own edits (font steps,
    // own colours and choices); kept ("Zapisz"), the window follows that style so. Ended without
    // keeping, CancelPreviewStyle puts back what the window showed before.
    bool ShowEditedStyle(const std::shared_ptr<StyleBase>& style);
    void KeepEditedStyle();
    // A named style saved from the editing of another window: a window that follows it, or a
    // style related to it, follows it anew beneath its own edits. False (nothing changed) else.
    bool FollowSavedStyle(const std::shared_ptr<StyleBase>& saved);

    // What the window paints with.
    const StyleBase& Current() const { return *m_working; }
    const StyleBase* TextField(int group) const;

    // The followed style's id, whether the user left it to the theme, and the own edits as a
    // whole style with their marks.
    void Save(Settings& node) const;
    // Follows the style that resolve gives for the saved id (or keeps the current one), then
    // takes the saved own edits; a node of another kind is ignored. A node that does not say it
    // follows the theme keeps the style it names when a theme loads.
    void Load(const Settings& node, const std::shared_ptr<StyleBase>& followed);

private:
    StyleBase* Target(StyleBase& style, int group) const;
    static std::shared_ptr<StyleBase> OwnCopy(const StyleBase& style);
    // The applied edits over the style: each parameter the window did not make its own takes the
    // style's value.
    std::shared_ptr<StyleBase> OwnEditsOver(const StyleBase& style) const;
    // Follows the style, the applied edits kept over it.
    void FollowBeneathOwnEdits(const std::shared_ptr<StyleBase>& style);

    int m_textFieldGroups;
    std::shared_ptr<StyleBase> m_followed;   // as the followed style is, never edited
    std::shared_ptr<StyleBase> m_committed;  // the followed style with the applied edits
    std::shared_ptr<StyleBase> m_working;    // what the window shows, previews included
    std::shared_ptr<StyleBase> m_previewFollowed;  // a previewed style, until applied or cancelled
    // False once the user chose the window's style.
    bool m_followsTheme = true;
};
