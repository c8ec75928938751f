/*
 * Builders for the style controls shared by table and transaction tabs. Each creates a large popup
 * button in the group, fills a RibbonPopupBar, attaches it, and returns the button, or null when a
 * step fails.
 */
#include "ribbon/tables/TableStyleRibbonControls.h"

#include "platform/modules/StyleType.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonDefs.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/controls/RibbonGlobals.h"

#include <memory>

QString TableStyleRibbonControls::TextFieldKindText()
{
    return QStringLiteral("pola tekstowego");
}

RibbonControl* TableStyleRibbonControls::AddElementStylePopup(RibbonGroupBase* group, std::uint32_t buttonId,
                                                              std::uint32_t galleryId)
{
    // Null when the group does not take the button; nothing else is built then.
    RibbonControl* popup = AddRibbonControl(group, RibbonControlPopup, buttonId);
    if (!popup)
        return nullptr;
    popup->SetStyle(RibbonControlStyle::Large);
    popup->SetCommandBar(std::make_unique<RibbonPopupBar>());
    // The gallery always lists text-field styles, whatever element the button is for; only its id
    // differs from call to call.
    if (!AddDynamicGallery(popup, nullptr, CreateStylePreviewGalleryHelper(StyleTypes::TextField, TextFieldKindText()),
                           galleryId))
        return nullptr;
    return popup;
}

RibbonControl* TableStyleRibbonControls::AddMoreOptions(RibbonGroupBase* group, std::initializer_list<ColorSection> sections,
                                                        std::initializer_list<std::uint32_t> fonts,
                                                        std::initializer_list<std::uint32_t> restores,
                                                        std::uint32_t id)
{
    RibbonControl* more = AddRibbonControl(group, RibbonControlPopup, id);
    if (!more)
        return nullptr;
    more->SetStyle(RibbonControlStyle::Large);
    // The bar is filled first and handed to the button only after every item is in it.
    auto popup = std::make_unique<RibbonPopupBar>();
    for (const ColorSection& section : sections)
    {
        // A null header adds no label; a label is added with id 0.
        if (section.header)
            popup->Add(RibbonControlLabel, 0, QString::fromUtf16(section.header));
        for (const std::uint32_t id : section.colors)
            if (!AddColorPopupItemWithDefault(*popup, id))
                return nullptr;
    }
    // Only the first font command begins a group, so the fonts form one block after the colours;
    // the restores do the same after the fonts. For fonts {a, b, c}, a starts the group and b and
    // c follow it.
    bool first = true;
    for (const std::uint32_t id : fonts)
    {
        RibbonControl* font = popup->Add(RibbonControlButton, id);
        if (!font)
            return nullptr;
        font->SetBeginGroup(first);
        first = false;
    }
    first = true;
    for (const std::uint32_t id : restores)
    {
        RibbonControl* restore = popup->Add(RibbonControlButton, id);
        if (!restore)
            return nullptr;
        restore->SetBeginGroup(first);
        first = false;
    }
    more->SetCommandBar(std::move(popup));
    return more;
}
