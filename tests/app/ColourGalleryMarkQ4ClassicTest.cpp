// Every colour gallery of a window kind, opened again after a choice, marks the current colour
// of its own window and element: the chosen swatch, "Domyślny" while the colour is the style's,
// and not a colour chosen on another element or in another window of the kind. The galleries
// are opened as the user opens them: in the "Więcej opcji" submenu of the ribbon, in the popup
// of a collapsed ribbon group, and under the orders sheet's colour items; a user's choice is a
// click on the swatch in the gallery the menu shows.

#include "charts/ui/ChartCommandIds.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryWidget.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonLayout.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/IMenuTracker.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/galleries/ColorMarkers.h"
#include "styles/engine/StyleTable.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// "Purple" of the standard colours, which no shipped style shows.
constexpr int kPurple = 0x00A03070;
constexpr int kDefault = ColorMarkers::kDefault;

// How the gallery is reached.
enum class Place
{
    // A colour button on a ribbon group, the gallery in its popup.
    Ribbon,
    // "Więcej opcji" on the window's tab, the gallery in its submenu.
    Submenu,
    // The group holding "Więcej opcji" collapsed to a button: one more submenu down.
    CollapsedGroup,
    // The orders sheet's colour item, whose popup opens under it.
    ItemPopup,
};

enum class Action
{
    // A swatch chosen: marked when the gallery opens again.
    Chosen,
    // A swatch, then "Domyślny": the default entry is marked.
    Default,
    // A swatch chosen on one element: the same gallery on another element marks "Domyślny".
    OtherElement,
    // A swatch chosen in one window: a second window of the kind marks "Domyślny", the first
    // its swatch again once active.
    OtherWindow,
    // A swatch, then the group's "Przywróć": "Domyślny" is marked.
    Restore,
};

// Where a gallery is: the control that opens it and the gallery's id.
struct Probe
{
    std::uint32_t opener;
    std::uint32_t gallery;
};

struct Row
{
    const char* name;
    StyledKind kind;
    Probe probe;
    // The same kind of colour on another element: another gallery, or the same one after the
    // step that moves the window to another element.
    Probe other;
    std::function<void(ModuleWndBase&)> toOtherElement;
    // What the user selects in a new window before the gallery applies to it.
    std::function<void(ModuleWndBase&)> select = {};
    // The "Przywróć" that gives the element its style's colours back; 0 for none tried here.
    std::uint32_t restore = 0;
    // Whether a second window of the kind opens beside the first.
    bool secondWindow = true;
    // The chart's colours are its library's; only a chosen swatch is asked of them here.
    bool styleValueMarked = true;
};

void SelectCell(ModuleWndBase& window, int column)
{
    auto& table = dynamic_cast<QuoteTableWindow&>(window);
    const auto columns = table.Model().VisibleColumns();
    ASSERT_GT(columns.size(), std::size_t(column));
    table.Model().Select(table.Model().VisibleRows().front()->id, columns[std::size_t(column)]->fieldId);
}

const Row kRows[] = {
    {"TableRows", StyledKind::Table, {33785, 33702}, {33785, 33708}, {}, {}, 33787},
    {"TableColumn", StyledKind::Table, {33785, 33745}, {33785, 33745}, [](ModuleWndBase& w) { SelectCell(w, 2); },
     [](ModuleWndBase& w) { SelectCell(w, 1); }, 33791},
    {"Details", StyledKind::Details, {33848, 33869}, {33848, 33872}, {}, {}, 33850},
    {"Offers", StyledKind::Offers, {33860, 33863}, {33860, 33866}, {}, {}, 33862},
    {"Transactions", StyledKind::Transactions, {33886, 33879}, {33886, 33881}, {}, {}, 33888},
    {"Monitor", StyledKind::Monitor, {33909, 33905}, {33909, 33904}, {}, {}, 33911},
    {"Sheet", StyledKind::Sheet, {33794, 776}, {33794, 777}, {}, {}, 0, false},
    {"Chart", StyledKind::Chart, {ChartCommandIds::ID_WINDOW_MORE, ChartCommandIds::ID_WINDOW_BACKGROUND},
     {ChartCommandIds::ID_WINDOW_MORE, ChartCommandIds::ID_WINDOW_LABELS}, {}, {}, 0, true, false},
};

struct Case
{
    const Row* row;
    Place place;
    Action action;
};

const char* Name(Place place)
{
    switch (place)
    {
    case Place::Ribbon: return "Ribbon";
    case Place::Submenu: return "Submenu";
    case Place::CollapsedGroup: return "CollapsedGroup";
    case Place::ItemPopup: return "ItemPopup";
    }
    return "";
}

const char* Name(Action action)
{
    switch (action)
    {
    case Action::Chosen: return "Chosen";
    case Action::Default: return "Default";
    case Action::OtherElement: return "OtherElement";
    case Action::OtherWindow: return "OtherWindow";
    case Action::Restore: return "Restore";
    }
    return "";
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Row& row : kRows)
    {
        const std::vector<Place> places = row.kind == StyledKind::Sheet
                                              ? std::vector<Place>{Place::ItemPopup}
                                              : std::vector<Place>{Place::Submenu, Place::CollapsedGroup};
        const std::vector<Action> actions = row.styleValueMarked
                                                ? std::vector<Action>{Action::Chosen, Action::Default,
                                                                      Action::OtherElement, Action::OtherWindow,
                                                                      Action::Restore}
                                                : std::vector<Action>{Action::Chosen};
        for (Place place : places)
            for (Action action : actions)
                if ((action != Action::Restore || row.restore != 0) && (action != Action::OtherWindow || row.secondWindow))
                    cases.push_back({&row, place, action});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.row->name) + Name(info.param.place) + Name(info.param.action);
}

// The item a gallery shows checked; none when no item is.
std::optional<int> Marked(const GalleryControl& gallery)
{
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        if (gallery.IsItemChecked(*gallery.GetItem(index)))
            return static_cast<int>(gallery.GetItem(index)->GetID());
    return std::nullopt;
}

// Stands for the user at a shown menu: reads what every gallery in it and its submenus marks,
// then clicks the swatch it was asked to, or closes the menu.
class UserAtMenu : public IMenuTracker
{
public:
    QAction* Exec(QMenu& menu, const QPoint&) override
    {
        marks.clear();
        for (GalleryWidget* view : menu.findChildren<GalleryWidget*>())
            if (GalleryControl* gallery = view->GetGallery())
                marks[gallery->GetID()] = Marked(*gallery);
        if (const std::optional<std::uint32_t> id = std::exchange(command, std::nullopt))
        {
            for (QAction* action : menu.findChildren<QAction*>())
                if (action->data().isValid() && action->data().toUInt() == *id)
                    return action;
            return nullptr;
        }
        if (!click)
            return nullptr;
        const auto [galleryId, itemId] = *std::exchange(click, std::nullopt);
        for (GalleryWidget* view : menu.findChildren<GalleryWidget*>())
        {
            GalleryControl* gallery = view->GetGallery();
            if (!gallery || gallery->GetID() != galleryId)
                continue;
            for (int index = 0; index < gallery->GetItemCount(); ++index)
                if (!gallery->GetItem(index)->IsLabel() && static_cast<int>(gallery->GetItem(index)->GetID()) == itemId)
                {
                    gallery->HoverItem(index);
                    gallery->ChooseItem(index);
                    clicked = true;
                }
        }
        return nullptr;
    }

    std::map<std::uint32_t, std::optional<int>> marks;
    std::optional<std::pair<std::uint32_t, int>> click;
    // A command of the menu to choose instead.
    std::optional<std::uint32_t> command;
    bool clicked = false;
};

// The program on screen, with the user at its menus.
class ColourMenusFixture : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        m_user = std::make_shared<UserAtMenu>();
        m_previousTracker = DialogServices::SetMenuTracker(m_user);
    }

    void TearDown() override
    {
        DialogServices::SetMenuTracker(m_previousTracker);
        StyleEditingAppFixture::TearDown();
    }

    void Activate(ModuleWndBase& window)
    {
        window.ForceActivate();
        TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == &window; });
    }

    // The opener of the gallery on a shown tab of the active window, that tab selected.
    RibbonControl* Opener(const Probe& probe, RibbonGroupBase*& group)
    {
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        for (int index = 0; index < ribbon->GetTabCount(); ++index)
        {
            auto* tab = dynamic_cast<QuorvantaTab*>(ribbon->GetTab(index));
            if (!tab || !tab->IsVisible() || !tab->Prepare())
                continue;
            for (const auto& owned : tab->GetGroups())
            {
                RibbonControl* control = owned->FindControl(probe.opener);
                if (control && control->GetCommandBar() && control->GetCommandBar()->FindControl(probe.gallery))
                {
                    ribbon->SetCurrentTab(tab);
                    group = owned.get();
                    return control;
                }
            }
        }
        return nullptr;
    }

    // Opens the gallery's menu as the place has it, the user doing what was asked.
    void Open(Place place, const Probe& probe)
    {
        auto* view = dynamic_cast<RibbonBarView*>(Frame().GetRibbonBar()->GetSite());
        ASSERT_NE(view, nullptr);
        RibbonGroupBase* group = nullptr;
        RibbonControl* opener = Opener(probe, group);
        ASSERT_NE(opener, nullptr) << probe.opener << " on a shown tab";
        m_user->marks.clear();
        switch (place)
        {
        case Place::Ribbon:
        case Place::Submenu:
            view->TrackPopup(*opener);
            break;
        case Place::CollapsedGroup:
        {
            RibbonLayout::GroupItem collapsed;
            collapsed.group = group;
            view->TrackGroupPopup(collapsed);
            break;
        }
        case Place::ItemPopup:
        {
            RibbonControl* item = opener->GetCommandBar() ? opener->GetCommandBar()->FindControl(probe.gallery) : nullptr;
            ASSERT_NE(item, nullptr);
            view->TrackPopupAt(*item, QRect());
            break;
        }
        }
        ASSERT_TRUE(m_user->marks.contains(probe.gallery)) << "the menu shows gallery " << probe.gallery;
    }

    std::optional<int> MarkOf(Place place, const Probe& probe)
    {
        Open(place, probe);
        return m_user->marks[probe.gallery];
    }

    // The command chosen in the gallery's menu, as the user chooses "Przywróć" there.
    void ChooseCommand(Place place, const Probe& probe, std::uint32_t id)
    {
        m_user->command = id;
        ASSERT_NO_FATAL_FAILURE(Open(place, probe));
    }

    void Choose(Place place, const Probe& probe, int item)
    {
        m_user->click = {probe.gallery, item};
        m_user->clicked = false;
        ASSERT_NO_FATAL_FAILURE(Open(place, probe));
        ASSERT_TRUE(m_user->clicked) << "item " << item << " of gallery " << probe.gallery;
    }

private:
    std::shared_ptr<UserAtMenu> m_user;
    std::shared_ptr<IMenuTracker> m_previousTracker;
};

class ColourGalleryMarkTest : public ColourMenusFixture, public ::testing::WithParamInterface<Case>
{
protected:
    ModuleWndBase* OpenWindow()
    {
        ModuleWndBase* window = OpenStyledWindow(GetParam().row->kind, Mediator(), Frame());
        if (!window)
            return nullptr;
        Activate(*window);
        if (GetParam().row->select)
            GetParam().row->select(*window);
        return window;
    }

    std::optional<int> MarkOf(const Probe& probe) { return ColourMenusFixture::MarkOf(GetParam().place, probe); }
    void Choose(const Probe& probe, int item) { ColourMenusFixture::Choose(GetParam().place, probe, item); }
    void ChooseCommand(const Probe& probe, std::uint32_t id) { ColourMenusFixture::ChooseCommand(GetParam().place, probe, id); }
};

TEST_P(ColourGalleryMarkTest, TheShownGalleryMarksTheCurrentColour)
{
    const Row& row = *GetParam().row;
    ModuleWndBase* first = OpenWindow();
    ASSERT_NE(first, nullptr);
    if (row.styleValueMarked)
        EXPECT_EQ(MarkOf(row.probe), kDefault) << "a new window's colour is its style's";

    ASSERT_NO_FATAL_FAILURE(Choose(row.probe, kPurple));
    switch (GetParam().action)
    {
    case Action::Chosen:
        EXPECT_EQ(MarkOf(row.probe), kPurple);
        break;
    case Action::Default:
        ASSERT_NO_FATAL_FAILURE(Choose(row.probe, kDefault));
        EXPECT_EQ(MarkOf(row.probe), kDefault);
        break;
    case Action::OtherElement:
        if (row.toOtherElement)
            ASSERT_NO_FATAL_FAILURE(row.toOtherElement(*first));
        EXPECT_EQ(MarkOf(row.other), kDefault);
        break;
    case Action::OtherWindow:
    {
        ModuleWndBase* second = OpenWindow();
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second, first);
        EXPECT_EQ(MarkOf(row.probe), kDefault) << "the second window";
        Activate(*first);
        EXPECT_EQ(MarkOf(row.probe), kPurple) << "the first window again";
        break;
    }
    case Action::Restore:
        ASSERT_NO_FATAL_FAILURE(ChooseCommand(row.probe, row.restore));
        EXPECT_EQ(MarkOf(row.probe), kDefault);
        break;
    }
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.row->name << Name(c.place) << Name(c.action);
}

INSTANTIATE_TEST_SUITE_P(WindowKinds, ColourGalleryMarkTest, ::testing::ValuesIn(Cases()), CaseName);

// The style-editing tabs' colour buttons sit on the ribbon: their galleries mark the edited
// style's colour.
using StyleTabColourMarkTest = ColourMenusFixture;

TEST_F(StyleTabColourMarkTest, TheEditedStylesColourIsMarkedOnTheRibbon)
{
    ModuleWndBase* table = OpenStyledWindow(StyledKind::Table, Mediator(), Frame());
    ASSERT_NE(table, nullptr);
    Activate(*table);
    const std::shared_ptr<StyleBase> style = ShippedStyle(StyleTable::Type, DefaultStyles::Look::Dark);
    ASSERT_NE(style, nullptr);
    ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), kStyledWindowKinds[0], style));
    ASSERT_TRUE(handler->IsInEditMode());
    const Probe highlight{StyleEditListCmdIds::ID_TABLE_HIGHLIGHT_COLOUR, StyleEditListCmdIds::ID_TABLE_HIGHLIGHT_COLOUR};

    ASSERT_NO_FATAL_FAILURE(Choose(Place::Ribbon, highlight, kPurple));
    EXPECT_EQ(MarkOf(Place::Ribbon, highlight), kPurple);
    ASSERT_NO_FATAL_FAILURE(Choose(Place::Ribbon, highlight, 0x0000FF));
    EXPECT_EQ(MarkOf(Place::Ribbon, highlight), 0x0000FF) << "red, the next choice";
}
}
