/*
 * Builds the popup bar of the "Więcej opcji" button from kSections and shows that bar as a panel
 * of grouped buttons. AddMoreOptions turns each section into a label followed by its colour items
 * and its commands. OSMoreOptionsManager creates the panel from the bar when the popup is first
 * requested. Before each showing, it lets the ribbon update the bar's controls and then copies
 * their enabled state onto the buttons. The panel reads the bar in order: each label opens a group
 * box, and each control after it becomes a button in that box whose click goes back to the
 * control.
 */
#include "orderssheet/ui/OSMoreOptionsPanel.h"

#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/IRibbonBarSite.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonDefs.h"
#include "platform/toolkit/RibbonImageManager.h"
#include "platform/toolkit/RibbonLayout.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/Images.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonControlPopupEx.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

using namespace OrdersSheetCommandIds;

namespace
{
// Compared with a colour command's parameterId: a command carrying either id belongs to the
// new-orders section, and every other command belongs to its kind's own section.
constexpr int kNewOrderFont = 8;
constexpr int kNewOrderBackground = 9;

// One captioned group of the panel. An empty kinds list adds no colour items, and an empty
// commands list adds no buttons.
struct Section
{
    const char16_t* caption;
    // The colours of these row or cursor kinds; with newOrders only their new-order colours,
    // otherwise all but those.
    std::initializer_list<int> kinds;
    bool newOrders;
    std::initializer_list<std::uint32_t> commands;
};

// This order is the order of the panel's groups, four to a row, so the fifth section starts the
// second row.
const Section kSections[] = {
    {u"Wiersze nieparzyste", {0}, false, {}},
    {u"Wiersze parzyste", {1}, false, {}},
    {u"Nowe zlecenia", {0, 1}, true, {}},
    {u"Czcionka wszystkich wierszy", {}, false, {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE}},
    {u"Kolumna pod kursorem", {2}, false, {ID_COLUMN_FONT_LARGER, ID_COLUMN_FONT_SMALLER, ID_COLUMN_FONT_RESTORE}},
    {u"Wiersz zlecenia pod kursorem", {3}, false, {ID_ROW_FONT_LARGER, ID_ROW_FONT_SMALLER, ID_ROW_FONT_RESTORE}},
    {u"Wiersz aktualnej ceny", {4}, false, {ID_CURR_VALUE_FONT_LARGER, ID_CURR_VALUE_FONT_SMALLER, ID_CURR_VALUE_FONT_RESTORE}},
    {u"Przywracanie", {}, false, {ID_RESTORE_COLUMNS, ID_RESTORE_ORDER_ROWS, ID_RESTORE_CURR_VALUE_ROW, ID_RESTORE_STYLES, ID_RESTORE_ALL}},
};

// Collects ids kind by kind. Within each kind, row colour commands come before cursor colour
// commands, each in table order. Example: the new-orders section {0,1} lists kind 0's new-order
// colours, then kind 1's.
std::vector<std::uint32_t> ColourIds(const Section& section)
{
    std::vector<std::uint32_t> ids;
    for (int kind : section.kinds)
        for (const auto& commands : {std::span<const RowColorCommand>(kRowColorCommands), std::span<const RowColorCommand>(kCursorColorCommands)})
            for (const RowColorCommand& command : commands)
            {
                const bool newOrder = command.parameterId == kNewOrderFont || command.parameterId == kNewOrderBackground;
                if (command.kind == kind && newOrder == section.newOrders)
                    ids.push_back(command.id);
            }
    return ids;
}

// The restores share the caption "Przywróć" on the ribbon; side by side each names what it restores.
QString RestoreCaption(std::uint32_t id)
{
    switch (id)
    {
    case ID_RESTORE_COLUMNS: return QStringLiteral("Przywróć kolumny");
    case ID_RESTORE_ORDER_ROWS: return QStringLiteral("Przywróć wiersze zleceń");
    case ID_RESTORE_CURR_VALUE_ROW: return QStringLiteral("Przywróć wiersz ceny");
    case ID_RESTORE_STYLES: return QStringLiteral("Przywróć style kolumn i wierszy");
    // Any other id, ID_RESTORE_ALL included, keeps its ribbon caption, because AddMoreOptions
    // ignores the empty string.
    default: return {};
    }
}

QIcon IconOf(const RibbonControl& control)
{
    const std::uint32_t id = control.GetID();
    const RibbonBarBase* ribbon = control.GetRibbon();
    const CommandBars* bars = ribbon ? ribbon->GetCommandBars() : nullptr;
    // The ribbon's image manager wins when it has the id in either size, and the small icon is
    // then requested from it.
    if (bars && (bars->GetImageManager().HasIcon(id, RibbonImageManager::kSmall)
                 || bars->GetImageManager().HasIcon(id, RibbonImageManager::kLarge)))
        return bars->GetImageManager().Icon(id, RibbonImageManager::kSmall);
    // Otherwise the global image set supplies the icon, or there is no icon when that set has no
    // name for the id.
    return Images::Instance().IconName(id).isEmpty() ? QIcon() : Images::Instance().Icon(id);
}
}

OSMoreOptionsPanel::OSMoreOptionsPanel(RibbonPopupBar& bar, QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    // Stays null until the first label, so controls that come before any label get no button.
    QVBoxLayout* items = nullptr;
    for (const auto& owned : bar.GetControls())
    {
        RibbonControl& control = *owned;
        const QString caption = RibbonLayout::DisplayText(control.GetCaption());
        if (control.GetType() == RibbonControlLabel)
        {
            // The grid cell comes from the section index: with four sections to a row, section 5
            // goes to row 1, column 1.
            const int section = int(m_sections.size());
            auto* box = new QGroupBox(caption, this);
            items = new QVBoxLayout(box);
            items->setContentsMargins(4, 4, 4, 4);
            items->setSpacing(0);
            grid->addWidget(box, section / kSectionsPerRow, section % kSectionsPerRow, Qt::AlignTop);
            m_sections.push_back(caption);
            continue;
        }
        if (!items)
            continue;
        auto* button = new QToolButton(this);
        button->setText(caption);
        button->setIcon(IconOf(control));
        button->setToolTip(control.GetDescription());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Controls that carry a command bar are the colour items; Activate opens their popup
        // instead of executing them.
        if (control.GetCommandBar())
            button->setPopupMode(QToolButton::InstantPopup);
        items->addWidget(button);
        // The lambda captures a copy of the item, not a reference into m_items, because later
        // push_backs can reallocate the vector.
        m_items.push_back({&control, button, int(m_sections.size()) - 1});
        const Item item = m_items.back();
        connect(button, &QToolButton::clicked, this, [this, item] { Activate(item); });
    }
}

void OSMoreOptionsPanel::Activate(const Item& item)
{
    // A disabled control ignores the click even if its button is still enabled from the last
    // Refresh.
    if (!item.control->GetEnabled())
        return;
    if (!item.control->GetCommandBar())
    {
        // A plain command runs through its ribbon control, so the sheet's command handling treats
        // it as a ribbon click, and the panel stays open.
        item.control->OnExecute();
        return;
    }
    // A colour item opens its colour popup as the ribbon opens it, under the item.
    RibbonBarBase* ribbon = item.control->GetRibbon();
    if (IRibbonBarSite* site = ribbon ? ribbon->GetSite() : nullptr)
        site->TrackPopupAt(*item.control, QRect(item.button->mapToGlobal(QPoint(0, 0)), item.button->size()));
}

void OSMoreOptionsPanel::Refresh()
{
    for (const Item& item : m_items)
        item.button->setEnabled(item.control->GetEnabled());
}

QStringList OSMoreOptionsPanel::SectionCaptions() const
{
    return m_sections;
}

// A section index with no items, or one past the last section, gives an empty list.
QStringList OSMoreOptionsPanel::ItemTexts(int section) const
{
    QStringList texts;
    for (const Item& item : m_items)
        if (item.section == section)
            texts.push_back(item.button->text());
    return texts;
}

QAbstractButton* OSMoreOptionsPanel::ItemOf(std::uint32_t id) const
{
    // Returns the button of the first item whose control has the id.
    for (const Item& item : m_items)
        if (item.control->GetID() == id)
            return item.button;
    return nullptr;
}

OSMoreOptionsManager::OSMoreOptionsManager(RibbonControlPopupEx& control)
    : m_control(control)
{
}

QWidget* OSMoreOptionsManager::CreatePopupWindow(QWidget* host)
{
    RibbonPopupBar* bar = m_control.GetCommandBar();
    // Without a command bar there is no panel, and m_panel stays null, so UpdatePopupWindow
    // refreshes nothing.
    if (!bar)
        return nullptr;
    // The host becomes the panel's Qt parent and owns it; m_panel only points to it.
    m_panel = new OSMoreOptionsPanel(*bar, host);
    return m_panel;
}

void OSMoreOptionsManager::UpdatePopupWindow()
{
    RibbonPopupBar* bar = m_control.GetCommandBar();
    // The ribbon updates the bar's controls first, so Refresh reads their current enabled state.
    if (RibbonBarBase* ribbon = m_control.GetRibbon(); ribbon && bar)
        ribbon->OnPopupOpening(*bar);
    if (m_panel)
        m_panel->Refresh();
}

RibbonControl* OSMoreOptions::AddMoreOptions(RibbonGroupBase* group)
{
    auto more = std::make_unique<RibbonControlPopupEx>(ID_MORE_OPTIONS);
    more->LoadStrings();
    more->SetStyle(RibbonControlStyle::Large);
    auto bar = std::make_unique<RibbonPopupBar>();
    for (const Section& section : kSections)
    {
        // Each section adds its label first, because the panel starts a new group at every label.
        bar->Add(RibbonControlLabel, 0, QString::fromUtf16(section.caption));
        for (std::uint32_t id : ColourIds(section))
            if (!AddColorPopupItemWithDefault(*bar, id))
                return nullptr;
        for (std::uint32_t id : section.commands)
        {
            RibbonControl* command = bar->Add(RibbonControlButton, id);
            if (!command)
                return nullptr;
            if (const QString caption = RestoreCaption(id); !caption.isEmpty())
                command->SetCaption(caption);
        }
    }
    // The bar and the window manager are handed to the button, and the button is then handed to
    // the group.
    more->SetCommandBar(std::move(bar));
    more->SetPopupWindowManager(std::make_unique<OSMoreOptionsManager>(*more));
    return AddRibbonControlObject(group, std::move(more), ID_MORE_OPTIONS);
}
