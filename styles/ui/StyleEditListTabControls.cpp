/*
 * Builds the ribbon controls of the style-edit groups on the list tab: grid-line check boxes with
 * colour, line type and line width; buttons that open a popup of plain choices; style galleries;
 * text-field font and colour controls; and the name edit. Each adder returns false or nullptr as
 * soon as one control cannot be made, and the controls added before that stay in the group. Icons
 * are bound to command ids afterwards, either one by one or through the shared bitmap strips of
 * StyleEditTabLayouts, where a strip position is the icon's index.
 */
#include "styles/ui/StyleEditListTabControls.h"

#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonDefs.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/StringTable.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/controls/RibbonComboBuilders.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/StyleEditTabLayouts.h"
#include "styles/ui/StyleTabControls.h"

#include <array>

namespace
{
// The colour buttons' single 16 px icons, in the order of a group's colours.
constexpr std::array<std::uint32_t, 6> kColourIcons = {901, 900, 899, 898, 897, 896};
// Short name for the layouts' placeholder, used to fill strip positions that no command of this
// group takes.
constexpr std::uint32_t P = StyleEditTabLayouts::kIconPlaceholder;
}

bool StyleEditListTabControls::AddGridLineControls(RibbonGroupBase& group, const GridLineIds& ids,
                                                   const QString& horizontalCaption, const QString& verticalCaption)
{
    // All five controls are created before any check, so a failure leaves the ones already made in
    // the group.
    RibbonControl* horizontal = AddRibbonControl(&group, RibbonControlCheckBox, ids.horizontal);
    RibbonControl* vertical = AddRibbonControl(&group, RibbonControlCheckBox, ids.vertical);
    RibbonControl* colour = AddColorPopupButton(&group, ids.colour);
    RibbonControl* lineType = AddLineTypeCombo(&group, ids.lineType, false);
    RibbonControl* lineWidth = AddLineWidthCombo(&group, ids.lineWidth);
    if (!horizontal || !vertical || !colour || !lineType || !lineWidth)
        return false;
    // An empty caption keeps the caption the control already has.
    if (!horizontalCaption.isEmpty())
        horizontal->SetCaption(horizontalCaption);
    if (!verticalCaption.isEmpty())
        vertical->SetCaption(verticalCaption);
    // The colour, type and width controls each start a new block after the two check boxes.
    for (RibbonControl* control : {colour, lineType, lineWidth})
        control->SetBeginGroup(true);
    return true;
}

// A button whose popup bar holds one button per choice id, each captioned from the string table by
// that same id.
RibbonControl* StyleEditListTabControls::AddChoicesPopup(RibbonGroupBase& group, std::uint32_t id,
                                                         std::initializer_list<std::uint32_t> choices)
{
    RibbonControl* control = AddRibbonControl(&group, RibbonControlButtonPopup, id);
    if (control == nullptr)
        return nullptr;
    auto popup = std::make_unique<RibbonPopupBar>();
    for (const std::uint32_t choice : choices)
    {
        // A failed add drops the popup and returns nullptr, while the popup button itself stays in
        // the group.
        if (popup->Add(RibbonControlButton, choice, StringTable::Instance().Caption(choice)) == nullptr)
            return nullptr;
    }
    // The control takes ownership of the popup bar.
    control->SetCommandBar(std::move(popup));
    return control;
}

RibbonControl* StyleEditListTabControls::AddStyleGallery(RibbonGroupBase& group, std::uint32_t id, int styleKind)
{
    // No edit entry: a style cannot be edited while another one is.
    return AddStylePopupControl(&group, id, styleKind, QString());
}

bool StyleEditListTabControls::AddTextFieldControls(RibbonGroupBase& group,
                                                    const CmdTargetEditGridStyleBase::TextFieldGroup& ids,
                                                    bool colourCaptions, bool copyFromIcon)
{
    if (!AddStyleGallery(group, ids.gallery, StyleTextField::Type) || !AddFontNameCombo(&group, ids.font) ||
        !AddFontSizeCombo(&group, ids.size))
        return false;
    // ids.colours may hold at most six ids, because kColourIcons is indexed by the same position.
    for (std::size_t index = 0; index < ids.colours.size(); ++index)
    {
        RibbonControl* colour = AddColorPopupButton(&group, ids.colours[index]);
        if (colour == nullptr)
            return false;
        // The font colour and the background colour begin their blocks.
        colour->SetBeginGroup(index == 0 || index == 3);
        if (!colourCaptions)
            colour->SetCaption(QString());
        SetRibbonIcons(ids.colours[index], kColourIcons[index], 0);
    }
    if (AddStyleGallery(group, ids.copyFrom, StyleTextField::Type) == nullptr)
        return false;
    // Without copyFromIcon the copy-from command gets no position in either strip, so these strips
    // give it no bitmap.
    const std::uint32_t copyFrom = copyFromIcon ? ids.copyFrom : P;
    // The gallery's icon is the third bitmap of the large strip and the fifth of the small one.
    const std::array<std::uint32_t, 3> large = {copyFrom, P, ids.gallery};
    const std::array<std::uint32_t, 5> small = {copyFrom, P, P, P, ids.gallery};
    SetBitmapIcons(StyleEditTabLayouts::kLargeStrip, large, true);
    SetBitmapIcons(StyleEditTabLayouts::kSmallStrip, small, false);
    return true;
}

bool StyleEditListTabControls::AddNameEdit(RibbonGroupBase& group, std::uint32_t id)
{
    return StyleTabControls::AddNameEdit(group, id);
}
