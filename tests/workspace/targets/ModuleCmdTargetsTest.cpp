/*
 * Tests the command targets of the details, offers and transaction-list windows against live
 * windows of each module. All three share one set of DisplayParamsCmdTarget services, whose style
 * editor and link check are fakes the fixture controls. Colour galleries are exercised through
 * notifications carrying a one-item gallery, and their effect is read through each consumer's
 * style-parameter getter. kColourCases ties every colour gallery to its target, group and
 * parameter, and several tests walk it. The transaction list also gets session-date services,
 * whose picked date the tests set through m_picked.
 */
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/NotifyCodes.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/targets/CmdTargetDetails.h"
#include "workspace/targets/CmdTargetOffers.h"
#include "workspace/targets/CmdTargetTransList.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
auto* Details() { return static_cast<DetailsModuleConsumer*>(GetDetailsConsumer()); }
auto* Offers() { return static_cast<OffersModuleConsumer*>(GetOffersConsumer()); }
auto* TransList() { return static_cast<TransListModuleConsumer*>(GetTransListConsumer()); }

constexpr std::int32_t kRed = 0x000000FF;

class ModuleCmdTargetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
        DisplayParamsCmdTarget::Services services;
        // Records the style and title instead of opening an editor, so tests can check which style
        // edit was asked for.
        services.beginEditStyle = [this](const std::shared_ptr<StyleBase>& style, const QString& title) {
            m_edited = style;
            m_editTitle = title;
        };
        // Link commands are enabled only while m_tableOpen is set.
        services.canLink = [this] { return m_tableOpen; };
        m_details = std::make_unique<CmdTargetDetails>([] { return GetDetailsConsumer(); }, services);
        m_offers = std::make_unique<CmdTargetOffers>([] { return GetOffersConsumer(); }, services);
        CmdTargetTransList::SessionDateServices dates;
        dates.today = [] { return QDate::currentDate(); };
        // An empty m_picked means no date was picked, which the session-date test expects to leave
        // the date alone.
        dates.pickedDate = [this] { return m_picked; };
        m_transList = std::make_unique<CmdTargetTransList>([] { return GetTransListConsumer(); }, services, dates);
        // Sends each consumer's commands to the matching target.
        m_mediator.targets = {{Details(), m_details.get()}, {Offers(), m_offers.get()}, {TransList(), m_transList.get()}};
        ASSERT_TRUE(Details()->ShowDetailsDlg(m_view.get(), nullptr, 0));
        ASSERT_TRUE(Offers()->ShowNewOffersDlg(m_view.get(), nullptr, 0));
        ASSERT_TRUE(TransList()->ShowNewTransList(m_view.get(), nullptr, 0));
        // Steps the feed and pumps each window, so all three have data before any test runs.
        m_provider.Step(30);
        for (FeedWindow* window : {static_cast<FeedWindow*>(Details()->ActiveWindow()),
                                   static_cast<FeedWindow*>(Offers()->ActiveWindow()),
                                   static_cast<FeedWindow*>(TransList()->ActiveWindow())})
            window->Pump();
    }
    void TearDown() override
    {
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }

    static CmdUI Update(CmdTarget& target, std::uint32_t id, QObject* control = nullptr)
    {
        CmdUI cmdUI(id, control);
        EXPECT_TRUE(target.UpdateCommandUI(cmdUI)) << id;
        return cmdUI;
    }
    // Sends a notification and returns the result the target wrote into it.
    static std::intptr_t Notify(CmdTarget& target, std::uint32_t id, int code, QObject* control = nullptr)
    {
        NotifyInfo info(id, code, control);
        EXPECT_TRUE(target.SendNotify(info)) << id << " " << code;
        return info.result;
    }
    // A gallery with one item, selected.
    static std::unique_ptr<GalleryControl> Gallery(std::uint32_t id, std::int32_t itemId)
    {
        auto gallery = std::make_unique<GalleryControl>(id);
        gallery->AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("x"));
        gallery->SetSelectedItem(0);
        return gallery;
    }

    ScopedFakeDialogs m_dialogs;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<CmdTargetDetails> m_details;
    std::unique_ptr<CmdTargetOffers> m_offers;
    std::unique_ptr<CmdTargetTransList> m_transList;
    std::shared_ptr<StyleBase> m_edited;
    QString m_editTitle;
    bool m_tableOpen = false;
    std::optional<QDate> m_picked;
};

// One colour gallery: the target that owns it, its command id, and the style group and parameter
// it writes.
struct ColourCase
{
    int target;  // 0 details, 1 offers, 2 transaction list
    std::uint32_t id;
    int group;
    int param;
};

// Details and offers use parameters 2, 4 and 6 and parameters 3, 5 and 7 in groups 0 and 1; the
// transaction list uses parameters 2 and 3 across groups 0 to 5.
const ColourCase kColourCases[] = {
    {0, 33839, 0, 2}, {0, 33840, 0, 4}, {0, 33841, 0, 6}, {0, 33890, 1, 2}, {0, 33843, 1, 4}, {0, 33844, 1, 6},
    {0, 33869, 0, 3}, {0, 33870, 0, 5}, {0, 33871, 0, 7}, {0, 33872, 1, 3}, {0, 33873, 1, 5}, {0, 33874, 1, 7},
    {1, 33851, 0, 2}, {1, 33852, 0, 4}, {1, 33853, 0, 6}, {1, 33889, 1, 2}, {1, 33855, 1, 4}, {1, 33856, 1, 6},
    {1, 33863, 0, 3}, {1, 33864, 0, 5}, {1, 33865, 0, 7}, {1, 33866, 1, 3}, {1, 33867, 1, 5}, {1, 33868, 1, 7},
    {2, 33875, 0, 2}, {2, 33877, 1, 2}, {2, 33879, 0, 3}, {2, 33881, 1, 3}, {2, 33896, 2, 2}, {2, 33878, 3, 2},
    {2, 33876, 4, 2}, {2, 33891, 5, 2}, {2, 33897, 2, 3}, {2, 33898, 3, 3}, {2, 33880, 4, 3}, {2, 33882, 5, 3},
};
}

TEST_F(ModuleCmdTargetsTest, EachColourGalleryPreviewsAndReportsItsOwnParameter)
{
    for (const ColourCase& c : kColourCases)
    {
        SCOPED_TRACE(c.id);
        CmdTarget& target = c.target == 0   ? static_cast<CmdTarget&>(*m_details)
                            : c.target == 1 ? static_cast<CmdTarget&>(*m_offers)
                                            : static_cast<CmdTarget&>(*m_transList);
        const std::function<int(int, int)> get = c.target == 0   ? [](int g, int p) { return Details()->GetDdsParams(g, p); }
                                                 : c.target == 1 ? [](int g, int p) { return Offers()->GetOdsParams(g, p); }
                                                                 : [](int g, int p) { return TransList()->GetTldsParams(g, p); };
        // A colour unique to each id; for 33839 it is 0x00010000 + 0x842F = 0x0001842F.
        const std::int32_t colour = 0x00010000 + static_cast<std::int32_t>(c.id);
        const auto gallery = Gallery(c.id, colour);
        Notify(target, c.id, NotifyCodes::GalleryPreviewChange, gallery.get());
        EXPECT_EQ(get(c.group, c.param), colour);
        EXPECT_EQ(Notify(target, c.id, NotifyCodes::CheckedItemQuery), colour);
        // Cancel drops an unapplied preview, so the parameter must differ from the previewed
        // colour again.
        Notify(target, c.id, NotifyCodes::GalleryPreviewCancel);
        EXPECT_NE(get(c.group, c.param), colour);
        Notify(target, c.id, NotifyCodes::GalleryPreviewChange, gallery.get());
        // Once a colour is applied, a later cancel no longer reverts it.
        Notify(target, c.id, NotifyCodes::GalleryPreviewApply);
        Notify(target, c.id, NotifyCodes::GalleryPreviewCancel);
        EXPECT_EQ(get(c.group, c.param), colour) << "applied colours survive a later cancel";
    }
}

TEST_F(ModuleCmdTargetsTest, AutomaticColourAndAMissingSelection)
{
    const std::int32_t own = Details()->GetDdsParams(0, 2);
    Notify(*m_details, 33839, NotifyCodes::GalleryPreviewChange, Gallery(33839, kRed).get());
    Notify(*m_details, 33839, NotifyCodes::GalleryPreviewApply);
    ASSERT_EQ(Details()->GetDdsParams(0, 2), kRed);
    // Item -2 drops the window's own colour, bringing back the value read before red was applied.
    Notify(*m_details, 33839, NotifyCodes::GalleryPreviewChange, Gallery(33839, -2).get());
    EXPECT_EQ(Details()->GetDdsParams(0, 2), own);

    // A gallery with no items and a missing control are both ignored.
    GalleryControl empty(33839);
    Notify(*m_details, 33839, NotifyCodes::GalleryPreviewChange, &empty);
    Notify(*m_details, 33839, NotifyCodes::GalleryPreviewChange, nullptr);
    EXPECT_EQ(Details()->GetDdsParams(0, 2), own);
}

// "Domyślny" after a colour of the window's own gives the parameter back to the theme's style:
// the window shows that style's colour, keeps it through a window file and takes the next
// theme's, as a window without edits does.
TEST_F(ModuleCmdTargetsTest, DefaultColourGivesTheTransListsParameterBackToTheThemesStyle)
{
    StylesContainer& styles = StylesContainer::Instance();
    const std::shared_ptr<StyleBase> first = StyleKinds::Create(TransListWindow::kStyleType);
    first->SetName(QStringLiteral("Motyw A - transakcje"));
    const std::shared_ptr<StyleBase> second = StyleKinds::Create(TransListWindow::kStyleType);
    second->SetName(QStringLiteral("Motyw B - transakcje"));
    // Flips the top bit of each byte in parameters 2 to 9 of every related style, so each colour
    // of the second theme differs from the first theme's.
    for (int relationId : second->GetRelationIds())
    {
        const std::shared_ptr<StyleBase> field = second->GetRelatedStyle(relationId);
        for (int param = 2; param <= 9; ++param)
            field->SetValue(param, field->GetValue(param) ^ 0x808080);
    }
    const int themes[] = {styles.AddStyle(first), styles.AddStyle(second)};
    // Finds the style, then signals a theme change so that windows following the theme pick it up.
    const auto loadTheme = [](int styleId) {
        TransList()->FindWindowStyle(styleId);
        TransList()->OnThemeChanged();
    };
    std::vector<ColourCase> cases;
    for (const ColourCase& c : kColourCases)
    {
        if (c.target == 2)
            cases.push_back(c);
    }
    const auto shown = [&] {
        std::vector<int> colours;
        for (const ColourCase& c : cases)
            colours.push_back(TransList()->GetTldsParams(c.group, c.param));
        return colours;
    };
    const auto choose = [&](const ColourCase& c, std::int32_t itemId) {
        Notify(*m_transList, c.id, NotifyCodes::GalleryPreviewChange, Gallery(c.id, itemId).get());
        Notify(*m_transList, c.id, NotifyCodes::GalleryPreviewApply);
    };
    // Loads the second theme first to record its colours, then leaves the first theme loaded for
    // the rest of the test.
    loadTheme(themes[1]);
    const std::vector<int> secondColours = shown();
    loadTheme(themes[0]);
    const std::vector<int> firstColours = shown();

    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].id);
        ASSERT_NE(firstColours[i], secondColours[i]);
        // An own colour unlike either theme's; for a first-theme colour of 0x000000FF it is
        // 0x004040BF.
        const std::int32_t own = firstColours[i] ^ 0x404040;
        choose(cases[i], own);
        EXPECT_EQ(TransList()->GetTldsParams(cases[i].group, cases[i].param), own);
        // The automatic item must give the parameter back to the theme, so the first theme's
        // colour shows again.
        choose(cases[i], DisplayParamsCmdTarget::kAutomaticColourItem);
        EXPECT_EQ(TransList()->GetTldsParams(cases[i].group, cases[i].param), firstColours[i]);
    }

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("transakcje.q4tl"));
    // Saving and reopening checks that the restored window still shows the theme's colours.
    ASSERT_TRUE(TransList()->SaveWindowToFile(TransList()->ActiveWindow(), path, 1, false));
    ASSERT_TRUE(TransList()->OpenWindowFromFile(m_view.get(), path, false));
    EXPECT_EQ(shown(), firstColours);

    // Switching themes now must change every window, which shows that none kept a fixed colour.
    loadTheme(themes[1]);
    EXPECT_EQ(shown(), secondColours);
    for (TransListWindow* window : TransList()->Windows())
        EXPECT_TRUE(window->StyleParams().FollowsTheme());

    // Loads style 0 so that no window is left on the styles removed next.
    loadTheme(0);
    for (int id : themes)
        styles.RemoveStyle(id);
}

TEST_F(ModuleCmdTargetsTest, MoreColoursTakesTheDialogsColourOrCancels)
{
    struct Case
    {
        CmdTarget* target;
        std::uint32_t id;
        std::function<int()> value;
    };
    const Case cases[] = {{m_details.get(), 33844, [] { return Details()->GetDdsParams(1, 6); }},
                          {m_offers.get(), 33856, [] { return Offers()->GetOdsParams(1, 6); }},
                          {m_transList.get(), 33877, [] { return TransList()->GetTldsParams(1, 2); }}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const int before = c.value();
        // No answer stands for a cancelled colour dialog; item -3 opens the dialog, and the
        // parameter must stay as it was.
        m_dialogs.ColorDialog().SetAnswer(std::nullopt);
        Notify(*c.target, c.id, NotifyCodes::GalleryPreviewChange, Gallery(c.id, -3).get());
        Notify(*c.target, c.id, NotifyCodes::GalleryPreviewApply);
        EXPECT_EQ(c.value(), before);

        m_dialogs.ColorDialog().SetAnswer(QColor(0x12, 0x34, 0x56));
        Notify(*c.target, c.id, NotifyCodes::GalleryPreviewChange, Gallery(c.id, -3).get());
        Notify(*c.target, c.id, NotifyCodes::GalleryPreviewApply);
        // The dialog's colour is applied and a later cancel keeps it; 0x00563412 is QColor(0x12,
        // 0x34, 0x56) with red in the low byte.
        Notify(*c.target, c.id, NotifyCodes::GalleryPreviewCancel);
        EXPECT_EQ(c.value(), 0x00563412) << "the chosen colour was applied";
        ASSERT_FALSE(m_dialogs.ColorDialog().Opened().empty());
        // The dialog opened on the parameter's previous colour, converted through ColorRef with
        // Qt::white passed.
        EXPECT_EQ(m_dialogs.ColorDialog().Opened().back(), ColorRef(static_cast<quint32>(before)).ToQColor(Qt::white));
    }
}

TEST_F(ModuleCmdTargetsTest, LocksToggleAndShowTheirState)
{
    struct Case
    {
        CmdTarget* target;
        std::uint32_t id;
        std::function<bool()> state;
    };
    // Three column-width locks plus the transaction list's scroll-bar option; each starts off,
    // turns on together with its check mark, and turns off again.
    const Case cases[] = {{m_details.get(), 32942, [] { return Details()->IsActiveDetailsColumnWidthLocked(); }},
                          {m_offers.get(), 32937, [] { return Offers()->IsActiveOffersColumnWidthLocked(); }},
                          {m_transList.get(), 32928, [] { return TransList()->IsActiveTranslistColumnWidthLocked(); }},
                          {m_transList.get(), 32955, [] { return TransList()->IsActiveTranslistScrollHidden(); }}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(c.state());
        EXPECT_EQ(Update(*c.target, c.id).Checked(), 0);
        EXPECT_TRUE(c.target->ExecuteCommand(c.id));
        EXPECT_TRUE(c.state());
        EXPECT_EQ(Update(*c.target, c.id).Checked(), 1);
        EXPECT_EQ(Update(*c.target, c.id).Enabled(), true);
        c.target->ExecuteCommand(c.id);
        EXPECT_FALSE(c.state());
    }
}

TEST_F(ModuleCmdTargetsTest, FontCommandsStepTheFontOfEveryRowGroupTheyOwn)
{
    const auto size = [](int group) { return TransList()->GetTldsParams(group, 12); };
    const int base = size(0);
    // Outside the tendency mode, the font step raises groups 0 and 1 only.
    m_transList->ExecuteCommand(33883);
    EXPECT_EQ(size(0), base + 1);
    EXPECT_EQ(size(1), base + 1);
    EXPECT_EQ(size(2), base) << "outside the tendency mode the rise colours keep their font";

    // Setting parameter 9 of group 6 to 2 turns on the tendency mode, as the gallery test below
    // also shows. The next step raises all six groups, so groups 0 and 1 reach base + 2 and the
    // others base + 1.
    TransList()->ChangeTldsParams(6, 9, 2);
    m_transList->ExecuteCommand(33883);
    for (int group = 0; group < 6; ++group)
        EXPECT_EQ(size(group), base + (group < 2 ? 2 : 1)) << group;
    // 33885 resets every group to the starting size.
    m_transList->ExecuteCommand(33885);
    for (int group = 0; group < 6; ++group)
        EXPECT_EQ(size(group), base) << group;

    const int details = Details()->GetDdsParams(1, 12);
    // 33846 lowers the details font of both groups by one.
    m_details->ExecuteCommand(33846);
    EXPECT_EQ(Details()->GetDdsParams(0, 12), details - 1);
    EXPECT_EQ(Details()->GetDdsParams(1, 12), details - 1);
    m_offers->ExecuteCommand(33857);
    // 33857 leaves the offers' group 1 font equal to group 0's.
    EXPECT_EQ(Offers()->GetOdsParams(1, 12), Offers()->GetOdsParams(0, 12));
}

TEST_F(ModuleCmdTargetsTest, TheTendencyModeSwitchesWhichTransListGalleriesAreEnabled)
{
    const std::uint32_t plain[] = {33875, 33877, 33879, 33881};
    const std::uint32_t tendency[] = {33896, 33878, 33876, 33891, 33897, 33898, 33880, 33882};
    // Mode 0 enables only the four plain galleries, and mode 2 enables only the eight tendency
    // ones.
    for (int mode : {0, 2})
    {
        TransList()->ChangeTldsParams(6, 9, mode);
        for (std::uint32_t id : plain)
            EXPECT_EQ(Update(*m_transList, id).Enabled(), mode != 2) << id;
        for (std::uint32_t id : tendency)
            EXPECT_EQ(Update(*m_transList, id).Enabled(), mode == 2) << id;
    }
}

TEST_F(ModuleCmdTargetsTest, SessionDateAndSynchronise)
{
    TransListWindow* window = TransList()->ActiveWindow();
    EXPECT_EQ(Update(*m_transList, 32908).Enabled(), true);
    EXPECT_EQ(Update(*m_transList, 33690).Enabled(), true);

    m_picked = QDate::currentDate().addDays(-3);
    // The 0xFFCD notification takes the session date from the picked-date service.
    Notify(*m_transList, 32908, 0xFFCD);
    EXPECT_EQ(window->SessionDate(), *m_picked);
    EXPECT_EQ(Update(*m_transList, 33690).Enabled(), false) << "no synchronising while history shows";

    m_picked.reset();
    Notify(*m_transList, 32908, 0xFFCD);
    EXPECT_EQ(window->SessionDate(), QDate::currentDate().addDays(-3)) << "no picker, no change";

    // The Execute notification sets the session date back to today.
    Notify(*m_transList, 32908, NotifyCodes::Execute);
    EXPECT_EQ(window->SessionDate(), QDate::currentDate());
    // With history showing again, synchronising returns the window to the current session.
    TransList()->SetActiveTransListSessionDate(QDate::currentDate().addDays(-1));
    m_transList->ExecuteCommand(33690);
    EXPECT_FALSE(window->ShowsHistory());
}

TEST_F(ModuleCmdTargetsTest, StyleEditingStyleGalleryAndRestore)
{
    const struct
    {
        CmdTarget* target;
        std::uint32_t edit;
        const char* title;
    } edits[] = {{m_details.get(), 33071, "Podgląd i edycja stylu okna informacji szczegółowych"},
                 {m_offers.get(), 33075, "Podgląd i edycja stylu okna ofert"},
                 {m_transList.get(), 33073, "Podgląd i edycja stylu okna transakcji"}};
    for (const auto& e : edits)
    {
        m_edited.reset();
        // Each edit command must pass a style and its window's title to beginEditStyle.
        EXPECT_TRUE(e.target->ExecuteCommand(e.edit));
        EXPECT_TRUE(m_edited);
        EXPECT_EQ(m_editTitle, QString::fromUtf8(e.title));
    }

    GalleryControl styles(33074);
    // Updating the style gallery checks the active transaction-list style.
    EXPECT_EQ(Update(*m_transList, 33074, &styles).Enabled(), true);
    EXPECT_EQ(styles.GetCheckedItem(), static_cast<std::uint32_t>(TransList()->GetActiveTransListStyleID()));
    const std::intptr_t description = Notify(*m_transList, 33074, NotifyCodes::SpecialStylesRequest);
    // The notification result is the address of the target's gallery description.
    ASSERT_EQ(description, reinterpret_cast<std::intptr_t>(m_transList->GalleryDescription().get()));
    EXPECT_TRUE(m_transList->GalleryDescription()->firstStyle);
    // A style the container does not hold is no preview; cancel and apply leave the window as it was.
    Notify(*m_transList, 33074, NotifyCodes::GalleryPreviewChange, Gallery(33074, 987654).get());
    Notify(*m_transList, 33074, NotifyCodes::GalleryPreviewCancel);
    Notify(*m_transList, 33074, NotifyCodes::GalleryPreviewApply);
    EXPECT_EQ(styles.GetCheckedItem(), static_cast<std::uint32_t>(TransList()->GetActiveTransListStyleID()));

    // Changes a colour and applies it; the restore command 33888 must take it back.
    TransList()->ChangeTldsParams(0, 2, kRed);
    TransList()->ApplyTldsParams();
    m_transList->ExecuteCommand(33888);
    EXPECT_NE(TransList()->GetTldsParams(0, 2), kRed);
}

TEST_F(ModuleCmdTargetsTest, RowsLayoutAndLinks)
{
    const std::vector<ESeriesID> order = Details()->ActiveWindow()->RowOrder();
    // 32954 moves the first row down one place, and 32953 restores the starting order.
    m_details->ExecuteCommand(32954);
    EXPECT_EQ(Details()->ActiveWindow()->RowOrder()[1], order[0]);
    m_details->ExecuteCommand(32953);
    EXPECT_EQ(Details()->ActiveWindow()->RowOrder(), order);

    EXPECT_FALSE(Offers()->ActiveWindow()->IsStacked());
    // 33689 stacks the offers window.
    m_offers->ExecuteCommand(33689);
    EXPECT_TRUE(Offers()->ActiveWindow()->IsStacked());

    for (bool open : {false, true})
    {
        // Each link command's enabled state follows canLink.
        m_tableOpen = open;
        EXPECT_EQ(Update(*m_details, 33678).Enabled(), open);
        EXPECT_EQ(Update(*m_offers, 33679).Enabled(), open);
        EXPECT_EQ(Update(*m_transList, 33680).Enabled(), open);
    }
    for (auto [target, id] : {std::pair<CmdTarget*, std::uint32_t>{m_transList.get(), 33037},
                              {m_transList.get(), 33038}, {m_transList.get(), 33886}, {m_details.get(), 33848},
                              {m_offers.get(), 33860}})
        EXPECT_EQ(Update(*target, id).Enabled(), true) << id;
}

TEST_F(ModuleCmdTargetsTest, WithoutAWindowTheCommandsDoNothing)
{
    // With the parent view gone, the commands still report handled, the date command is disabled,
    // and details parameter 2 reads 0.
    m_view.reset();
    for (std::uint32_t id : {32942u, 32953u, 33845u, 33850u})
        EXPECT_TRUE(m_details->ExecuteCommand(id));
    EXPECT_EQ(Update(*m_transList, 32908).Enabled(), false);
    EXPECT_EQ(Details()->GetDdsParams(0, 2), 0);
}
