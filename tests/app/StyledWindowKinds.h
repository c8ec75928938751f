#pragma once
// The window kinds whose style is edited on the ribbon, as the style-editing tests of the whole
// program open them and enter their editing from a right click in their style gallery.

#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleBase.h"

#include <cstdint>
#include <memory>
#include <ostream>

class AppMediator;
class ModuleWndBase;
class PulpitFrame;

enum class StyledKind
{
    Table,
    Details,
    Offers,
    Transactions,
    Monitor,
    Linked,
    Sheet,
    Statistics,
    Chart,
};

struct StyledWindowKind
{
    const char* name;
    StyledKind kind;
    StyleType type;
    // The word of the window's style gallery: "Podgląd i edycja stylu <word>".
    const char* galleryWord;
    // The style-editing tab's "Odrzuć".
    std::uint32_t discard;
};

extern const StyledWindowKind kStyledWindowKinds[9];

void PrintTo(const StyledWindowKind& entry, std::ostream* out);

// A new window of the kind in the active panel, on the feed's first instrument; null when none opened.
ModuleWndBase* OpenStyledWindow(StyledKind kind, AppMediator& mediator, PulpitFrame& frame);

// A right click on the style in the kind's style gallery, then "Podgląd i edycja stylu ...".
void EditStyleFromGallery(AppMediator& mediator, const StyledWindowKind& entry, const std::shared_ptr<StyleBase>& style);

std::shared_ptr<StyleBase> ShippedStyle(StyleType type, DefaultStyles::Look look);
