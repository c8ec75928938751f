/*
 * Tests of the session statistics module in the classic application. Each test starts the program
 * through ClassicAppFixture, reaches the module through the AppMediator, and drives it as a user
 * would: toggling the window, using ribbon tab galleries, routing command ids through the
 * PulpitFrame's OnCmdMsg, and going through the style edit mode handler. StylesGallery and
 * GalleryCaptions find a gallery in the popup bar under a tab control that has the same id, and
 * fill it as when the popup opens. Styles live in the StylesContainer singleton and the themes in
 * the application styles container, so the checks follow one shared style object through theme
 * changes, settings saves and edits.
 */
#include "app/ApplicationStylesQ4Classic.h"
#include "app/CmdTargetGeneral.h"
#include "app/SessionStatisticsQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IMainFrame.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/settings/Settings.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "platform/modules/IAlertArgumentSource.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "ribbon/themes/RibbonThemes.h"
#include "sessionstats/ui/RibbonSessionStatisticsQ4Classic.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QWidget>

#include <algorithm>

// Adds to ClassicAppFixture only the lookup of the statistics styles gallery, used by two of the
// tests.
class SessionStatisticsQ4ClassicTest : public ClassicAppFixture
{
protected:
    // The styles gallery in the popup of the statistics tab, that tab selected; null when missing.
    static GalleryControl* StylesGallery(QuorvantaRibbonBar& ribbon)
    {
        auto* tab = dynamic_cast<QuorvantaTab*>(ribbon.FindTab(RibbonSessionStatisticsQ4Classic::ID_TAB_SESSION_STATISTICS));
        // The tab is made current and prepared before its controls are searched. Any failed step
        // returns null, which the callers' ASSERT_NE reports instead of crashing.
        if (!tab || !ribbon.SetCurrentTab(tab) || !tab->Prepare())
            return nullptr;
        // The ribbon control and the gallery in its popup bar share the same id, so one id finds
        // both.
        RibbonControl* control = tab->FindControl(RibbonSessionStatisticsQ4Classic::ID_STYLES_GALLERY);
        RibbonPopupBar* popup = control ? control->GetCommandBar() : nullptr;
        return popup ? dynamic_cast<GalleryControl*>(popup->FindControl(RibbonSessionStatisticsQ4Classic::ID_STYLES_GALLERY))
                     : nullptr;
    }
};

TEST_F(SessionStatisticsQ4ClassicTest, TheMediatorHoldsTheModuleWithItsNameArgumentsAndFiles)
{
    ASSERT_TRUE(Start());
    AppMediator& mediator = Mediator();
    auto* module = dynamic_cast<SessionStatisticsQ4Classic*>(mediator.GetModuleByName(QStringLiteral("SessionStatistics")));
    ASSERT_NE(module, nullptr);
    // The name lookup is case sensitive, so the lowercase spelling finds nothing.
    EXPECT_EQ(mediator.GetModuleByName(QStringLiteral("sessionstatistics")), nullptr);
    // The mediator hands out the module's inner object, the same pointer that GetModule returns.
    EXPECT_EQ(mediator.GetSessionStatisticsInterface(), &module->GetModule());
    EXPECT_EQ(module->GetQ5ModuleName(), QStringLiteral("SessionStatistics"));
    EXPECT_EQ(module->GetQ5FileExtension(), QStringLiteral(".q5SS"));

    std::vector<IGenericModule*> fileModules;
    mediator.GetWindowFileModules(fileModules);
    // The module must be registered among the modules that save windows to files.
    EXPECT_NE(std::find(fileModules.begin(), fileModules.end(), module), fileModules.end());

    IAlertArgumentSource* source = mediator.GetAlertArgumentSourceByName(QStringLiteral("SessionStatistics"));
    // The alert argument source is that same inner object.
    ASSERT_EQ(source, &module->GetModule());
    const auto argument = [](std::uint32_t id) {
        return AlertExprArgDesc(QStringLiteral("SessionStatistics"), id, QString(), QString());
    };
    // Only the id differs between the two arguments: one is accepted and the other rejected.
    EXPECT_TRUE(source->IsArgumentValid(argument(23)));
    EXPECT_FALSE(source->IsArgumentValid(argument(4)));

    // The window is made in the program's panel and shown; a second toggle hides it.
    ISessionStatisticsModule* statistics = mediator.GetSessionStatisticsInterface();
    statistics->ToggleWindow();
    ASSERT_NE(statistics->GetWindow(), nullptr);
    EXPECT_NE(statistics->GetWindow()->parentWidget(), nullptr);
    EXPECT_TRUE(statistics->IsWindowVisible());
    statistics->ToggleWindow();
    EXPECT_FALSE(statistics->IsWindowVisible());

    // Closing the frame window takes the module out of the mediator, so both lookups then give
    // null.
    App().GetPulpitFrame()->GetWindow()->close();
    EXPECT_EQ(mediator.GetSessionStatisticsInterface(), nullptr);
    EXPECT_EQ(mediator.GetModuleByName(QStringLiteral("SessionStatistics")), nullptr);
}

namespace
{
// The captions of the gallery under the control of the tab, filled as when it opens.
QStringList GalleryCaptions(RibbonTabBase& tab, std::uint32_t id)
{
    RibbonControl* control = tab.FindControl(id);
    RibbonPopupBar* bar = control ? control->GetCommandBar() : nullptr;
    // Unlike StylesGallery, this does not select the tab, so the caller must already have prepared
    // it.
    auto* gallery = bar ? dynamic_cast<DynamicGallery*>(bar->FindControl(id)) : nullptr;
    if (gallery == nullptr)
        return {QStringLiteral("no gallery %1").arg(id)};
    // Items are filled here, as when the popup opens, before they are counted.
    gallery->OnCalcDynamicSize();
    QStringList captions;
    for (int index = 0; index < gallery->GetItemCount(); ++index)
        captions << gallery->GetItem(index)->GetCaption();
    return captions;
}
}

TEST_F(SessionStatisticsQ4ClassicTest, TheStoredStylesAreListedByTheGalleryAndCopyFromAlsoAfterOneWasNamedAndSaved)
{
    ASSERT_TRUE(Start());
    auto* frame = dynamic_cast<PulpitFrame*>(App().GetPulpitFrame());
    ASSERT_NE(frame, nullptr);
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    auto* module = dynamic_cast<ObjectWithStyle*>(statistics);
    ASSERT_NE(module, nullptr);
    // The theme gives the window one of the program's stored statistics styles.
    const std::shared_ptr<StyleBase> style = module->Style();
    ASSERT_NE(style, nullptr);
    // The container holds this very shared object under the statistics style type.
    EXPECT_EQ(StylesContainer::Instance().FindStyle(style->GetId(), StyleSessionStatistics::Type), style);

    auto* tab = dynamic_cast<QuorvantaTab*>(
        frame->GetRibbonBar()->FindTab(RibbonSessionStatisticsQ4Classic::ID_TAB_SESSION_STATISTICS));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->Prepare());
    const QStringList stored = GalleryCaptions(*tab, RibbonSessionStatisticsQ4Classic::ID_STYLES_GALLERY);
    EXPECT_TRUE(stored.contains(QStringLiteral("Jasny - statystyka sesji"))) << stored.join(u',').toStdString();
    EXPECT_TRUE(stored.contains(QStringLiteral("Czarny - statystyka sesji"))) << stored.join(u',').toStdString();

    QStringList others = stored;
    others.removeAll(style->GetName());
    // removeAll drops every match, so a size one smaller proves the window's style name occurred
    // exactly once. For example, 4 stored captions leave 3.
    ASSERT_EQ(others.size(), stored.size() - 1);

    // The user names the window's style and saves it.
    frame->OnActivateApp(true);
    statistics->ToggleWindow();
    auto* window = dynamic_cast<ModuleWndBase*>(statistics->GetWindow());
    ASSERT_NE(window, nullptr);
    // The window is shown and activated before edit mode begins.
    window->ForceActivate();
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    handler->BeginEditStyle(style, QStringLiteral("Podgląd i edycja stylu okna statystyki sesji"));
    ASSERT_TRUE(handler->IsInEditMode());
    RibbonEditControl name(33388);
    name.SetEditText(QStringLiteral("Moje statystyki"));
    NotifyInfo rename(33388, NotifyCodes::Execute, &name);
    // The edit control's Execute notification carries the typed name, and the command after it is
    // expected to end edit mode.
    ASSERT_TRUE(frame->OnCmdMsg(33388, NotifyCodes::Execute, &rename));
    ASSERT_TRUE(frame->OnCmdMsg(33391, CmdTarget::kCommandCode, nullptr));
    EXPECT_FALSE(handler->IsInEditMode());
    // The style pointer taken earlier is the same object as the edited one, so it now carries the
    // new name.
    EXPECT_EQ(style->GetName(), QStringLiteral("Moje statystyki"));

    // Edit mode is entered again so the other tab's gallery is read while a style is being edited.
    handler->BeginEditStyle(style, QStringLiteral("Podgląd i edycja stylu okna statystyki sesji"));
    auto* general = dynamic_cast<QuorvantaTab*>(frame->GetRibbonBar()->FindTab(33380));
    ASSERT_NE(general, nullptr);
    ASSERT_TRUE(general->Prepare());
    const QStringList copyFrom = GalleryCaptions(*general, 33387);
    EXPECT_TRUE(copyFrom.contains(QStringLiteral("Moje statystyki"))) << copyFrom.join(u',').toStdString();
    // Renaming one style must not drop any other stored style from that list.
    for (const QString& other : others)
        EXPECT_TRUE(copyFrom.contains(other)) << other.toStdString() << ": " << copyFrom.join(u',').toStdString();
    handler->LeaveEditStyleMode();
    // GalleryCaptions refills the items, so this shows the statistics tab gallery lists the
    // renamed style once edit mode is left.
    EXPECT_TRUE(GalleryCaptions(*tab, RibbonSessionStatisticsQ4Classic::ID_STYLES_GALLERY)
                    .contains(QStringLiteral("Moje statystyki")));
}

TEST_F(SessionStatisticsQ4ClassicTest, MoreOptionsTicksTheViewFlagsAndANewThemeSetsThemAllAgain)
{
    ASSERT_TRUE(Start());
    auto* frame = dynamic_cast<PulpitFrame*>(App().GetPulpitFrame());
    ASSERT_NE(frame, nullptr);
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    statistics->ToggleWindow();
    auto* tab = dynamic_cast<QuorvantaTab*>(
        frame->GetRibbonBar()->FindTab(RibbonSessionStatisticsQ4Classic::ID_TAB_SESSION_STATISTICS));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->Prepare());
    CmdUI more(RibbonSessionStatisticsQ4Classic::ID_MORE_OPTIONS);
    // An update query fills the CmdUI, and an Enabled state left unset counts as disabled.
    ASSERT_TRUE(frame->OnCmdMsg(more.Id(), CmdTarget::kUpdateCode, &more));
    EXPECT_TRUE(more.Enabled().value_or(false));

    RibbonControl* control = tab->FindControl(RibbonSessionStatisticsQ4Classic::ID_MORE_OPTIONS);
    ASSERT_NE(control, nullptr);
    auto* gallery = dynamic_cast<CheckBoxGalleryControl*>(
        control->GetCommandBar()->FindControl(RibbonSessionStatisticsQ4Classic::ID_MORE_OPTIONS));
    ASSERT_NE(gallery, nullptr);
    gallery->OnCalcDynamicSize();
    // The gallery has one item per view flag, and every item starts checked.
    ASSERT_EQ(gallery->GetItemCount(), ISessionStatisticsModule::kViewFlagCount);
    EXPECT_EQ(gallery->GetCheckedItems().size(), std::size_t(ISessionStatisticsModule::kViewFlagCount));
    for (int flag = 0; flag < ISessionStatisticsModule::kViewFlagCount; ++flag)
    {
        gallery->SetSelectedItem(flag);
        // Executing a selected item toggles its flag off, so after the loop no item is checked.
        gallery->OnExecute();
        EXPECT_FALSE(statistics->IsViewFlagSet(flag)) << flag;
    }
    EXPECT_TRUE(gallery->GetCheckedItems().empty());

    // Applying a ribbon theme turns every view flag back on.
    ASSERT_TRUE(ApplyRibbonTheme(0));
    for (int flag = 0; flag < ISessionStatisticsModule::kViewFlagCount; ++flag)
        EXPECT_TRUE(statistics->IsViewFlagSet(flag)) << flag;
}

// A style chosen in "Style statystyki" stays while the user goes to another ribbon tab or opens
// "Definicja alertu", until another is chosen.
TEST_F(SessionStatisticsQ4ClassicTest, AChosenStyleStaysAcrossRibbonTabsAndTheAlertDefinition)
{
    ASSERT_TRUE(Start());
    auto* frame = dynamic_cast<PulpitFrame*>(App().GetPulpitFrame());
    ASSERT_NE(frame, nullptr);
    frame->OnActivateApp(true);
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    auto* module = dynamic_cast<ObjectWithStyle*>(statistics);
    ASSERT_NE(module, nullptr);
    statistics->ToggleWindow();
    auto* window = dynamic_cast<ModuleWndBase*>(statistics->GetWindow());
    ASSERT_NE(window, nullptr);
    window->ForceActivate();

    QuorvantaRibbonBar* ribbon = frame->GetRibbonBar();
    auto* gallery = dynamic_cast<DynamicGallery*>(StylesGallery(*ribbon));
    ASSERT_NE(gallery, nullptr);
    // StylesGallery has just selected the statistics tab, so this is that tab, kept so the loop
    // below can skip it.
    RibbonTabBase* tab = ribbon->GetSelectedTab();
    gallery->OnCalcDynamicSize();
    const QString shown = module->Style()->GetName();
    int chosen = -1;
    // Takes the first item that is neither a label nor the shown style. If there is none, chosen
    // stays -1 and the assert stops the test.
    for (int index = 0; index < gallery->GetItemCount() && chosen < 0; ++index)
        if (gallery->GetItem(index)->GetCaption() != shown && !gallery->GetItem(index)->IsLabel())
            chosen = index;
    ASSERT_GE(chosen, 0);
    const QString name = gallery->GetItem(chosen)->GetCaption();

    // Pointed at, then clicked, as the mouse does it.
    gallery->HoverItem(chosen);
    gallery->ChooseItem(chosen);
    // The chosen item's caption must now be the window's style name.
    ASSERT_EQ(module->Style()->GetName(), name);

    const auto stillChosen = [&](const char* after) {
        // The predicate never holds, so events run for the full 400 ms, letting any delayed
        // preview handling happen before the checks.
        TestApplication::ProcessEventsUntil([] { return false; }, 400);
        EXPECT_EQ(module->Style()->GetName(), name) << after;
        EXPECT_EQ(module->StyleId(true), module->StyleId(false)) << after << ": no preview is left over";
    };
    // Visits every visible tab other than the statistics one, checking after each switch.
    for (int index = 0; index < ribbon->GetTabCount(); ++index)
        if (RibbonTabBase* other = ribbon->GetTab(index); other != tab && other->IsVisible())
        {
            ribbon->SetCurrentTab(other);
            stillChosen("another tab");
        }
    // The command's return value is not checked; only the style that remains afterwards is.
    frame->OnCmdMsg(CmdTargetGeneral::ID_NEW_ALERT, CmdTarget::kCommandCode, nullptr);
    stillChosen("Definicja alertu");
    Exit();
}

TEST_F(SessionStatisticsQ4ClassicTest, TheOpenWindowNamesTheStoredStyleItShowsForATheme)
{
    ASSERT_TRUE(Start());
    IGenericModule* module = Mediator().GetModuleByName(QStringLiteral("SessionStatistics"));
    ASSERT_NE(module, nullptr);
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    auto* styled = dynamic_cast<ObjectWithStyle*>(statistics);
    ASSERT_NE(styled, nullptr);
    // With no window open, no named style is reported.
    EXPECT_EQ(module->GetFirstNamedWindowStyleId(), StyleBase::kOwnStyleId) << "no window open";

    statistics->ToggleWindow();
    ASSERT_TRUE(statistics->IsWindowVisible());
    // Following the theme, the window shows the theme's stored statistics style.
    EXPECT_EQ(styled->StyleId(false), 0);
    EXPECT_EQ(module->GetFirstNamedWindowStyleId(), styled->Style()->GetId());
    EXPECT_GT(module->GetFirstNamedWindowStyleId(), 0);

    // The statistics' styles gallery checks the theme's style the window shows, also once
    // another theme loads.
    auto* frame = dynamic_cast<PulpitFrame*>(App().GetPulpitFrame());
    ASSERT_NE(frame, nullptr);
    QuorvantaRibbonBar* ribbon = frame->GetRibbonBar();
    GalleryControl* gallery = StylesGallery(*ribbon);
    ASSERT_NE(gallery, nullptr);
    RibbonPopupBar* popup = gallery->GetParentBar();
    ASSERT_NE(popup, nullptr);
    for (const char* theme : {"Jasny", "Czarny"})
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(theme));
        // Opening the popup refreshes which item the gallery shows checked.
        ribbon->OnPopupOpening(*popup);
        EXPECT_EQ(gallery->GetCheckedItem(), static_cast<std::uint32_t>(styled->Style()->GetId())) << theme;
        EXPECT_EQ(module->GetFirstNamedWindowStyleId(), styled->Style()->GetId()) << theme;
    }
    // A font step makes the window a style of its own from the shown one, which stays checked.
    const auto shown = static_cast<std::uint32_t>(styled->Style()->GetId());
    ASSERT_TRUE(frame->OnCmdMsg(956, CmdTarget::kCommandCode, nullptr));
    // After the command, the window holds a style of its own.
    ASSERT_EQ(styled->StyleId(false), StyleBase::kOwnStyleId);
    ribbon->OnPopupOpening(*popup);
    // The id captured before the command is still the checked item.
    EXPECT_EQ(gallery->GetCheckedItem(), shown) << "after a font step";

    // Setting the window's own style directly makes the module report no named style.
    styled->UpdateStyle(StyleBase::kOwnStyleId);
    EXPECT_EQ(module->GetFirstNamedWindowStyleId(), StyleBase::kOwnStyleId) << "a style of its own names none";
    Exit();
}

// "Opcje..." saved applies the ribbon theme again, which leaves the style the user chose, named or
// his own, and the items he hid; so does a theme that loads.
TEST_F(SessionStatisticsQ4ClassicTest, AChosenStyleStaysThroughASettingsSaveAndALoadedTheme)
{
    ASSERT_TRUE(Start());
    ApplicationStylesContainer& themes = ApplicationStylesQ4Classic::Instance()->GetApplicationStyles();
    // Jasny is loaded first, so light is the Jasny statistics style.
    themes.SelectStyleByName(QStringLiteral("Jasny"));
    ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
    auto* module = dynamic_cast<ObjectWithStyle*>(statistics);
    ASSERT_NE(module, nullptr);
    statistics->ToggleWindow();
    const std::shared_ptr<StyleBase> light = module->Style();
    StylesContainer& styles = StylesContainer::Instance();
    const std::shared_ptr<StyleBase> dark =
        styles.FindStyle(styles.FindStyle(QStringLiteral("Czarny - statystyka sesji")), StyleSessionStatistics::Type);
    ASSERT_NE(dark, nullptr);
    ASSERT_NE(dark, light);
    auto* globals = dynamic_cast<GlobalSettingsQ4Classic*>(Mediator().GetGlobalSettingsObject());
    ASSERT_NE(globals, nullptr);
    statistics->ToggleViewFlag(ISessionStatisticsModule::TurnoverItemFlag);
    // The turnover item is hidden before the loop so each pass can check that it stays hidden.
    ASSERT_FALSE(statistics->IsViewFlagSet(ISessionStatisticsModule::TurnoverItemFlag));

    const struct
    {
        const char* name;
        int styleId;
    } choices[] = {{"a named style", dark->GetId()}, {"his own style", StyleBase::kOwnStyleId}};
    for (const auto& choice : choices)
    {
        SCOPED_TRACE(choice.name);
        // His own style is a copy of the dark one, made by the font command.
        module->UpdateStyle(dark->GetId());
        if (choice.styleId == StyleBase::kOwnStyleId)
        {
            module->ChangeDSParam(0, StyleSessionStatistics::ParamOverallFontCommand, qint32(0x7FFFFFFE));
            // The font change turns the window's style into its own, as this assert requires.
            ASSERT_EQ(module->StyleId(false), StyleBase::kOwnStyleId);
        }
        // Kept to check later that the very same style object stays, not just an equal id.
        const std::shared_ptr<StyleBase> chosen = module->Style();

        auto changed = std::make_shared<::Settings>();
        (*changed)["CellValueChangHighlightTime"] = 2u;
        // Saving a settings group is what the options dialog does, and it applies the ribbon theme
        // again.
        ASSERT_TRUE(globals->SaveGroup(changed));
        EXPECT_EQ(module->StyleId(false), choice.styleId);
        // Both the id and the style object must come through the save unchanged.
        EXPECT_EQ(module->Style(), chosen);
        // The hidden turnover item stays hidden after the save.
        EXPECT_FALSE(statistics->IsViewFlagSet(ISessionStatisticsModule::TurnoverItemFlag));

        // Loading the theme again must leave the chosen style in place as well.
        themes.SelectStyleByName(QStringLiteral("Jasny"));
        EXPECT_EQ(module->StyleId(false), choice.styleId);
        EXPECT_EQ(module->Style(), chosen);
    }
    Exit();
}
