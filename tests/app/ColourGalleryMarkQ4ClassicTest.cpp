// Every colour gallery of a window kind, opened again after a choice, marks the current colour
// of its own window and element: the chosen swatch, "Domyślny" while the colour is the style's,
// and not a colour chosen on another element or in another window of the kind; the mark stays
// with the element through a theme load and a window file read back, and "Przywróć" gives the
// "Domyślny" mark back. The galleries are opened as the user opens them: in the "Więcej opcji"
// submenu of the ribbon, in the popup of a collapsed ribbon group, under a colour button of a
// ribbon tab and under the orders sheet's colour items; a user's choice is a click on the
// swatch in the gallery the menu shows, a chart's panel, series and drawn object are chosen
// with the mouse.

#include "app/ApplicationStylesQ4Classic.h"
#include "charts/ui/ChartCommandIds.h"
#include "charts/ui/FormationCommandIds.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryWidget.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonLayout.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/IMenuTracker.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/controls/RibbonColorPopupBuilders.h"
#include "ribbon/galleries/ColorMarkers.h"
#include "tests/app/ChartSeriesClick.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/FakeColorDialogService.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QColor>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// "Purple" of the standard colours, which no shipped style shows.
constexpr int kPurple = 0x00A03070;
constexpr int kDefault = ColorMarkers::kDefault;
constexpr int kWaitMs = 4000;
namespace Chart = ChartCommandIds;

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
    // A swatch, then another theme: the swatch stays marked, another element's "Domyślny" too.
    ThemeLoad,
    // A swatch, the window saved to a file and read back: the window read marks the swatch,
    // another element of it "Domyślny".
    ReadBack,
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
    // Whether the window is saved to a file and read back; the selection is made again on the
    // window read.
    bool readBack = true;
    // Where the gallery is reached; empty for the "Więcej opcji" submenu and the collapsed group.
    std::vector<Place> places = {};
};

void SelectCell(ModuleWndBase& window, int column)
{
    auto& table = dynamic_cast<QuoteTableWindow&>(window);
    const auto columns = table.Model().VisibleColumns();
    ASSERT_GT(columns.size(), std::size_t(column));
    table.Model().Select(table.Model().VisibleRows().front()->id, columns[std::size_t(column)]->fieldId);
}

// The chart with its bars drawn, where the user clicks.
ChartWindow& ChartWithBars(ModuleWndBase& window)
{
    auto& chart = dynamic_cast<ChartWindow&>(window);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&chart] {
        return ChartLayout(chart.Document(), chart.Bars(), chart.rect()).ShownCount() > 20;
    }, kWaitMs)) << "the chart's bars";
    return chart;
}

// A click near the top left corner of the chart's panel selects it.
void ClickPanel(ModuleWndBase& window, std::size_t index)
{
    ChartWindow& chart = ChartWithBars(window);
    const ChartLayout layout(chart.Document(), chart.Bars(), chart.rect());
    ASSERT_GT(layout.Views().size(), index);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, layout.Views()[index].rect.topLeft() + QPoint(6, 4));
    ASSERT_EQ(chart.Document().selectedView, layout.Views()[index].viewId);
}

// A click on a series of the price panel (0 the price, 1 its average) where it runs alone selects it.
void ClickSeries(ModuleWndBase& window, std::size_t index)
{
    ChartWindow& chart = ChartWithBars(window);
    ASSERT_GT(chart.Document().series.size(), index);
    ChartSeriesClick::ClickAlone(chart, chart.Document().series[index]);
}

// A Fibonacci retracement drawn with its tool, the drawn object active: the tab of its lines shows.
void DrawRetracement(ModuleWndBase& window)
{
    ChartWindow& chart = ChartWithBars(window);
    for (const FormationCommandIds::ToolKind& tool : FormationCommandIds::kToolKinds)
    {
        if (tool.kind == FormationParam::kFiboRetracement)
        {
            ASSERT_TRUE(dynamic_cast<PulpitFrame&>(*AppMediator::Instance()->GetMainFrame())
                            .OnCmdMsg(tool.id, CmdTarget::kCommandCode, nullptr));
        }
    }
    const QRect prices = ChartLayout(chart.Document(), chart.Bars(), chart.rect()).Views().front().rect;
    const QPoint from = prices.center() - QPoint(80, prices.height() / 4);
    const QPoint to = prices.center() + QPoint(80, prices.height() / 4);
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&chart, from + (to - from) * step / 4);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
    const auto formations = static_cast<int>(chart.Document().formations.size());
    ASSERT_GT(formations, 0);
    ASSERT_EQ(chart.Document().activeFormation, formations - 1);
    TestApplication::ProcessEventsUntil([] { return false; }, 50);
}

const Row kRows[] = {
    {"TableRows", StyledKind::Table, {33785, 33702}, {33785, 33708}, {}, {}, 33787},
    {"TableColumn", StyledKind::Table, {33785, 33745}, {33785, 33745}, [](ModuleWndBase& w) { SelectCell(w, 2); },
     [](ModuleWndBase& w) { SelectCell(w, 1); }, 33791},
    {"Details", StyledKind::Details, {33848, 33869}, {33848, 33872}, {}, {}, 33850},
    {"Offers", StyledKind::Offers, {33860, 33863}, {33860, 33866}, {}, {}, 33862},
    {"Transactions", StyledKind::Transactions, {33886, 33879}, {33886, 33881}, {}, {}, 33888},
    {"Monitor", StyledKind::Monitor, {33909, 33905}, {33909, 33904}, {}, {}, 33911},
    // The sheet is one window, kept with the desktop rather than in a window file.
    {"Sheet", StyledKind::Sheet, {33794, 776}, {33794, 777}, {}, {}, 0, false, false, {Place::ItemPopup}},
    {"ChartWindow", StyledKind::Chart, {Chart::ID_WINDOW_MORE, Chart::ID_WINDOW_BACKGROUND},
     {Chart::ID_WINDOW_MORE, Chart::ID_WINDOW_LABELS}, {}, {}, Chart::ID_WINDOW_RESTORE},
    // The price panel's background; the volume panel below keeps its style's.
    {"ChartPanel", StyledKind::Chart, {Chart::ID_VIEW_MORE, Chart::ID_VIEW_BACKGROUND},
     {Chart::ID_VIEW_MORE, Chart::ID_VIEW_BACKGROUND}, [](ModuleWndBase& w) { ClickPanel(w, 1); },
     [](ModuleWndBase& w) { ClickPanel(w, 0); }, Chart::ID_VIEW_RESTORE},
    // The average's line; the price's keeps its style's.
    {"ChartSeries", StyledKind::Chart, {Chart::ID_SERIES_MORE, Chart::ID_SERIES_COLOR_2},
     {Chart::ID_SERIES_MORE, Chart::ID_SERIES_COLOR_2}, [](ModuleWndBase& w) { ClickSeries(w, 0); },
     [](ModuleWndBase& w) { ClickSeries(w, 1); }, Chart::ID_SERIES_RESTORE},
    // The drawn object's lines on its own tab; no "Przywróć" of them is on the ribbon, and the
    // window read back has no active drawn object to show the tab.
    {"ChartLines", StyledKind::Chart, {Chart::ID_BASE_LINE_COLOR, Chart::ID_BASE_LINE_COLOR},
     {Chart::ID_EXTENSION_COLOR, Chart::ID_EXTENSION_COLOR}, {}, DrawRetracement, 0, true, false, {Place::Ribbon}},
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
    case Action::ThemeLoad: return "ThemeLoad";
    case Action::ReadBack: return "ReadBack";
    }
    return "";
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Row& row : kRows)
    {
        const std::vector<Place> places =
            row.places.empty() ? std::vector<Place>{Place::Submenu, Place::CollapsedGroup} : row.places;
        for (Place place : places)
            for (Action action : {Action::Chosen, Action::Default, Action::OtherElement, Action::OtherWindow,
                                  Action::Restore, Action::ThemeLoad, Action::ReadBack})
                if ((action != Action::Restore || row.restore != 0) && (action != Action::OtherWindow || row.secondWindow) &&
                    (action != Action::ReadBack || row.readBack))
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

    std::vector<ModuleWndBase*> ShownWindows() const
    {
        std::vector<PulpitFrame::ShownWindow> shown;
        Frame().GetShownWindows(shown);
        std::vector<ModuleWndBase*> windows;
        for (const PulpitFrame::ShownWindow& one : shown)
            windows.push_back(one.window.data());
        return windows;
    }

    // The window saved to a file and read back, active, with the row's selection made on it.
    ModuleWndBase* ReadBack(ModuleWndBase& window)
    {
        IGenericModule* module = window.GetModule();
        if (!module)
            return nullptr;
        const std::vector<ModuleWndBase*> before = ShownWindows();
        const QString path = QDir(home.Path()).filePath(QStringLiteral("okno") + module->GetFileExtension());
        if (!module->SaveWindowToFile(&window, path, 0, false) || !module->OpenWindowFromFile(ActivePanel(), path, false))
            return nullptr;
        const std::vector<ModuleWndBase*> after = ShownWindows();
        const auto read = std::find_if(after.begin(), after.end(), [&before](ModuleWndBase* one) {
            return one && std::find(before.begin(), before.end(), one) == before.end();
        });
        if (read == after.end())
            return nullptr;
        Activate(**read);
        if (GetParam().row->select)
            GetParam().row->select(**read);
        return *read;
    }

    // Moves the window to the row's other element; the gallery there marks "Domyślny".
    void ExpectOtherElementDefault(ModuleWndBase& window, const char* when)
    {
        const Row& row = *GetParam().row;
        if (row.toOtherElement)
        {
            ASSERT_NO_FATAL_FAILURE(row.toOtherElement(window));
        }
        EXPECT_EQ(MarkOf(row.other), kDefault) << "the other element, " << when;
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
    if (HasFatalFailure())
        return;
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
        ExpectOtherElementDefault(*first, "chosen on one");
        break;
    case Action::OtherWindow:
    {
        ModuleWndBase* second = OpenWindow();
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second, first);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(MarkOf(row.probe), kDefault) << "the second window";
        Activate(*first);
        EXPECT_EQ(MarkOf(row.probe), kPurple) << "the first window again";
        break;
    }
    case Action::Restore:
        ASSERT_NO_FATAL_FAILURE(ChooseCommand(row.probe, row.restore));
        EXPECT_EQ(MarkOf(row.probe), kDefault);
        break;
    case Action::ThemeLoad:
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Srebrny"));
        EXPECT_EQ(MarkOf(row.probe), kPurple) << "after a theme load";
        ExpectOtherElementDefault(*first, "after a theme load");
        break;
    case Action::ReadBack:
    {
        ModuleWndBase* read = ReadBack(*first);
        ASSERT_NE(read, nullptr) << "the window read back";
        if (HasFatalFailure())
            return;
        EXPECT_EQ(MarkOf(row.probe), kPurple) << "read back";
        ExpectOtherElementDefault(*read, "read back");
        break;
    }
    }
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.row->name << Name(c.place) << Name(c.action);
}

INSTANTIATE_TEST_SUITE_P(WindowKinds, ColourGalleryMarkTest, ::testing::ValuesIn(Cases()), CaseName);

}

// The style-editing tabs' colour buttons sit on the ribbon: each gallery marks the edited style's
// colour, and no swatch for a colour it lacks.
class StyleTabColourMarkTest : public ColourMenusFixture, public ::testing::WithParamInterface<StyledWindowKind>
{
protected:
    void SetUp() override
    {
        ColourMenusFixture::SetUp();
        m_previousDialog = DialogServices::SetColorDialog(colourDialog);
    }

    void TearDown() override
    {
        DialogServices::SetColorDialog(m_previousDialog);
        ColourMenusFixture::TearDown();
    }

    // The colour buttons on the shown tabs, those in their groups' popups too, that are enabled.
    std::set<std::uint32_t> ShownColourButtons() const
    {
        std::set<std::uint32_t> ids;
        const std::function<void(const std::vector<std::unique_ptr<RibbonControl>>&)> walk =
            [&](const std::vector<std::unique_ptr<RibbonControl>>& controls) {
                for (const auto& control : controls)
                {
                    RibbonPopupBar* bar = control->GetCommandBar();
                    if (!bar)
                        continue;
                    if ((control->GetFlags() & RibbonColorPopupIds::kColorButtonFlag) && control->GetEnabled() &&
                        qobject_cast<GalleryControl*>(bar->FindControl(control->GetID())))
                        ids.insert(control->GetID());
                    walk(bar->GetControls());
                }
            };
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        for (int index = 0; index < ribbon->GetTabCount(); ++index)
        {
            auto* tab = dynamic_cast<QuorvantaTab*>(ribbon->GetTab(index));
            if (tab && tab->IsVisible() && tab->Prepare())
                for (const auto& group : tab->GetGroups())
                    walk(group->GetControls());
        }
        return ids;
    }

    const std::shared_ptr<FakeColorDialogService> colourDialog = std::make_shared<FakeColorDialogService>();

private:
    std::shared_ptr<IColorDialogService> m_previousDialog;
};

TEST_P(StyleTabColourMarkTest, EveryColourButtonMarksTheEditedStylesColour)
{
    const StyledWindowKind& entry = GetParam();
    ModuleWndBase* window = OpenStyledWindow(entry.kind, Mediator(), Frame());
    ASSERT_NE(window, nullptr);
    Activate(*window);
    const std::set<std::uint32_t> windowButtons = ShownColourButtons();
    const std::shared_ptr<StyleBase> style = ShippedStyle(entry.type, DefaultStyles::Look::Dark);
    ASSERT_NE(style, nullptr);
    ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), entry, style));
    ASSERT_TRUE(handler->IsInEditMode());
    // The colour dialog answers a colour none of the galleries offers.
    colourDialog->SetAnswer(QColor(0x01, 0x02, 0x03));

    std::set<std::uint32_t> styleButtons;
    std::ranges::set_difference(ShownColourButtons(), windowButtons, std::inserter(styleButtons, styleButtons.end()));
    ASSERT_FALSE(styleButtons.empty()) << "colour buttons on the style's tabs";
    for (const std::uint32_t id : styleButtons)
    {
        SCOPED_TRACE(testing::Message() << "colour button " << id);
        const Probe button{id, id};
        ASSERT_NO_FATAL_FAILURE(Choose(Place::Ribbon, button, kPurple));
        EXPECT_EQ(MarkOf(Place::Ribbon, button), kPurple);
        ASSERT_NO_FATAL_FAILURE(Choose(Place::Ribbon, button, 0x0000FF));
        EXPECT_EQ(MarkOf(Place::Ribbon, button), 0x0000FF) << "red, the next choice";
        ASSERT_NO_FATAL_FAILURE(Choose(Place::Ribbon, button, ColorMarkers::kMore));
        EXPECT_EQ(MarkOf(Place::Ribbon, button), std::nullopt) << "a colour from the dialog";
    }
    EXPECT_TRUE(Frame().OnCmdMsg(entry.discard, CmdTarget::kCommandCode, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StyleTabColourMarkTest, ::testing::ValuesIn(kStyledWindowKinds),
                         [](const ::testing::TestParamInfo<StyledWindowKind>& info) { return std::string(info.param.name); });
