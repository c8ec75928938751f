/*
 * Builds the controls of the orders sheet's style tabs. Fillers maps each layout group id to a
 * function that adds that group's controls and icons, returning false as soon as a control cannot
 * be added. The odd, even and price elements each use FillStyleGroup for a hidden gallery group
 * and FillTextGroup for font and colours, taking their ids from kElements. The three summary
 * groups share FillSummaryColours, which picks their buttons from kSummaryColours by group id.
 * Captions come from the string table through Caption.
 */
#include "styles/ui/RibbonStyleOrdersSheetQ4Classic.h"

#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/StringTable.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/controls/RibbonComboBuilders.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditListTabControls.h"

#include <array>

using namespace OrdersSheetStyleCmdIds;
using namespace StyleEditListTabControls;

namespace
{
// Short name for the placeholder id in the icon strip arrays below, where it fills a slot that no
// command of these groups takes.
constexpr std::uint32_t P = StyleEditTabLayouts::kIconPlaceholder;
// The single 16 px icons of an element's colours, in the order of kColourParameters.
constexpr std::array<std::uint32_t, 8> kColourIcons = {901, 900, 899, 911, 898, 897, 896, 913};

// The text after the entry's last line break, or the whole entry when it has none.
QString Caption(std::uint32_t id)
{
    const QString text = StringTable::Instance().Get(id);
    // lastIndexOf gives -1 when there is no line break, so mid starts at 0 and keeps the whole
    // entry. For an entry "a\nb" the caption is "b".
    return text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
}

// The grid lines, then the stored sheet styles to copy from and the style's name.
bool FillGridLines(RibbonGroupBase& group)
{
    // A failure in any grid-line control stops the filling, and the caller gets false.
    if (!AddGridLineControls(group, {ID_HORIZONTAL_GRID, ID_VERTICAL_GRID, ID_GRID_COLOUR, ID_LINE_TYPE, ID_LINE_WIDTH},
                             Caption(IDS_HORIZONTAL), Caption(IDS_VERTICAL)))
        return false;
    RibbonControl* copyFrom = AddStyleGallery(group, ID_COPY_FROM, StyleTypes::OrdersSheet);
    // The null check on copyFrom comes first, so the name edit is added only after the gallery
    // exists. Both must exist before the gallery's look is changed.
    if (copyFrom == nullptr || !AddNameEdit(group, ID_STYLE_NAME))
        return false;
    copyFrom->SetBeginGroup(true);
    ReplaceCaptionUnderscores(copyFrom);
    return true;
}

bool FillDisplayOptions(RibbonGroupBase& group)
{
    RibbonControl* highlighting =
        AddChoicesPopup(group, ID_HIGHLIGHT_CHANGES, {ID_HIGHLIGHT_WHOLE_ROWS, ID_HIGHLIGHT_CELLS});
    RibbonControl* rowHighlight = AddColorPopupButton(&group, ID_ROW_HIGHLIGHT_COLOUR);
    RibbonControl* cursor = AddColorPopupButton(&group, ID_CURSOR_COLOUR);
    RibbonControl* colouring = AddChoicesPopup(group, ID_COLOURING, {ID_COLOUR_COLUMNS, ID_COLOUR_ROWS});
    // The stored style becomes the one new sheet windows show.
    RibbonControl* saveInSettings = AddRibbonButton(&group, ID_SAVE_IN_SETTINGS, true);
    // All five controls are created before any of them is checked, so one failure still leaves the
    // earlier controls in the group.
    if (!highlighting || !rowHighlight || !cursor || !colouring || !saveInSettings)
        return false;
    saveInSettings->SetBeginGroup(true);
    highlighting->SetCaption(Caption(IDS_HIGHLIGHTING));
    // The string table's captions of the two choices speak of a font; the tab names what they do.
    RibbonPopupBar* choices = highlighting->GetCommandBar();
    // Each caption is set only when the popup holds that choice.
    if (RibbonControl* wholeRows = choices->FindControl(ID_HIGHLIGHT_WHOLE_ROWS))
        wholeRows->SetCaption(QStringLiteral("Całe wiersze"));
    if (RibbonControl* cells = choices->FindControl(ID_HIGHLIGHT_CELLS))
        cells->SetCaption(QStringLiteral("Pojedyncze komórki"));
    cursor->SetBeginGroup(true);
    // Each array lists command ids in strip order, with P in the slots between. In every call
    // here, true goes with the large strips and false with the small ones.
    SetBitmapIcons(StyleEditTabLayouts::kLargeStrip, std::array<std::uint32_t, 6>{ID_COPY_FROM, ID_SAVE, P, P, P, P},
                   true);
    SetBitmapIcons(359, std::array<std::uint32_t, 4>{ID_COLOURING, ID_CURSOR_COLOUR, ID_HIGHLIGHT_CHANGES,
                                                     ID_ROW_HIGHLIGHT_COLOUR},
                   true);
    SetBitmapIcons(StyleEditTabLayouts::kSmallStrip,
                   std::array<std::uint32_t, 4>{ID_COPY_FROM, ID_DISCARD, ID_SAVE, ID_SAVE_IN_SETTINGS}, false);
    SetBitmapIcons(358, std::array<std::uint32_t, 5>{ID_COLOURING, ID_CURSOR_COLOUR, ID_HIGHLIGHT_CHANGES,
                                                     ID_ROW_HIGHLIGHT_COLOUR, ID_GRID_COLOUR},
                   false);
    return true;
}

// The element's style gallery and copy-from gallery, in a group that is built but not shown.
bool FillStyleGroup(RibbonGroupBase& group, const ElementIds& ids)
{
    // IsGroupVisible is false for all three style groups, so this group is built but hidden: its
    // galleries exist and can be found, yet are not shown.
    group.SetVisible(RibbonStyleOrdersSheetQ4Classic::IsGroupVisible(group.GetID()));
    RibbonControl* style = AddStyleGallery(group, ids.styleGallery, StyleTextField::Type);
    RibbonControl* copyFrom = AddStyleGallery(group, ids.copyFrom, StyleTextField::Type);
    if (!style || !copyFrom)
        return false;
    style->SetCaption(Caption(IDS_STYLE));
    ReplaceCaptionUnderscores(copyFrom);
    SetBitmapIcons(StyleEditTabLayouts::kLargeStrip, std::array<std::uint32_t, 3>{ids.copyFrom, P, ids.styleGallery},
                   true);
    SetBitmapIcons(StyleEditTabLayouts::kSmallStrip,
                   std::array<std::uint32_t, 5>{ids.copyFrom, P, P, P, ids.styleGallery}, false);
    return true;
}

// The element's font, size and colours; captionId names the group.
bool FillTextGroup(RibbonGroupBase& group, const ElementIds& ids, std::uint32_t captionId)
{
    // captionId is a group id used as a string id. Fillers passes the matching style group's id,
    // so each text group takes that id's caption string.
    group.SetCaption(Caption(captionId));
    if (!AddFontNameCombo(&group, ids.fontName) || !AddFontSizeCombo(&group, ids.fontSize))
        return false;
    for (std::size_t index = 0; index < ids.colours.size(); ++index)
    {
        // A zero id marks a colour slot the element lacks. It is skipped but keeps its index, so
        // the icon and the block start stay tied to the position.
        if (ids.colours[index] == 0)
            continue;
        // With all eight ids present, buttons 0 to 3 form one block and 4 to 7 another.
        // kColourIcons is indexed by the same position, so the icon order follows the colour
        // slots.
        RibbonControl* colour = AddColorPopupButton(&group, ids.colours[index]);
        if (colour == nullptr)
            return false;
        // The font colours and the background colours each begin a block.
        colour->SetBeginGroup(index == 0 || index == 4);
        SetRibbonIcons(ids.colours[index], kColourIcons[index], 0);
    }
    return true;
}

bool FillSummaryColours(RibbonGroupBase& group)
{
    bool first = true;
    for (const SummaryColour& colour : kSummaryColours)
    {
        // Only this group's entries are added, in kSummaryColours order, and the first one added
        // begins a block.
        if (colour.group != group.GetID())
            continue;
        RibbonControl* control = AddColorPopupButton(&group, colour.id);
        if (control == nullptr)
            return false;
        // The icon shows the colour; the tooltip keeps the name.
        control->SetCaption(QString());
        control->SetBeginGroup(first);
        first = false;
    }
    return true;
}
}

bool RibbonStyleOrdersSheetQ4Classic::IsGroupVisible(std::uint32_t groupId)
{
    // Every other group id, including ids this class never fills, counts as visible.
    return groupId != GROUP_ODD_STYLE && groupId != GROUP_EVEN_STYLE && groupId != GROUP_PRICE_STYLE;
}

std::map<std::uint32_t, RibbonStyleEditTabs::GroupFiller> RibbonStyleOrdersSheetQ4Classic::Fillers()
{
    // Elements are captured by value in the lambdas, so each filler keeps its own ids.
    const ElementIds& odd = kElements[0];
    const ElementIds& even = kElements[1];
    const ElementIds& price = kElements[2];
    return {
        {GROUP_GRID_LINES, FillGridLines},
        {GROUP_DISPLAY_OPTIONS, FillDisplayOptions},
        {GROUP_ODD_STYLE, [odd](RibbonGroupBase& g) { return FillStyleGroup(g, odd); }},
        {GROUP_ODD_TEXT, [odd](RibbonGroupBase& g) { return FillTextGroup(g, odd, GROUP_ODD_STYLE); }},
        {GROUP_EVEN_STYLE, [even](RibbonGroupBase& g) { return FillStyleGroup(g, even); }},
        {GROUP_EVEN_TEXT, [even](RibbonGroupBase& g) { return FillTextGroup(g, even, GROUP_EVEN_STYLE); }},
        {GROUP_PRICE_STYLE, [price](RibbonGroupBase& g) { return FillStyleGroup(g, price); }},
        {GROUP_PRICE_TEXT, [price](RibbonGroupBase& g) { return FillTextGroup(g, price, GROUP_PRICE_STYLE); }},
        {GROUP_VALUES, FillSummaryColours},
        {GROUP_CHART, FillSummaryColours},
        {GROUP_INDICATORS, FillSummaryColours},
    };
}
