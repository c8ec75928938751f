/*
 * Builds the ribbon's style menu as a menu table of one popup with Polish captions, using the
 * theme ids from RibbonCommandIds.
 */
#include "ribbon/RibbonMenus.h"

#include "ribbon/RibbonCommandIds.h"

using namespace RibbonCommandIds;

MenuTable RibbonMenus::StyleMenu()
{
    // The popup holds the 2007 look and its four colours, a separator, then the 2010 look and its
    // three colours; only the two look commands pass true as the third argument.
    return {MenuItem::Popup(QStringLiteral("Motywy"),
                            {
                                MenuItem::Command(ID_THEME_OFFICE2007, QStringLiteral("Wygląd 2007"), true),
                                MenuItem::Command(ID_THEME_2007_BLUE, QStringLiteral("Niebieski")),
                                MenuItem::Command(ID_THEME_2007_BLACK, QStringLiteral("Czarny")),
                                MenuItem::Command(ID_THEME_2007_SILVER, QStringLiteral("Srebrny")),
                                MenuItem::Command(ID_THEME_2007_AQUA, QStringLiteral("Turkusowy")),
                                MenuItem::Separator(),
                                MenuItem::Command(ID_THEME_OFFICE2010, QStringLiteral("Wygląd 2010"), true),
                                MenuItem::Command(ID_THEME_2010_BLUE, QStringLiteral("Niebieski")),
                                MenuItem::Command(ID_THEME_2010_BLACK, QStringLiteral("Czarny")),
                                MenuItem::Command(ID_THEME_2010_SILVER, QStringLiteral("Srebrny")),
                            })};
}
