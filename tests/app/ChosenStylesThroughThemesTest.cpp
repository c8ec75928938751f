// A style the user chose through a window kind's style gallery is the window's own, whichever it
// is: the current theme's, the next theme's or neither's. It stays through the themes "Czarny",
// "Srebrny" and "Jasny", a window file saved and read back, and a restart; a window never styled
// follows each theme.

#include "app/ApplicationStylesQ4Classic.h"
#include "app/CmdTargetGeneral.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/windows/FeedWindow.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/TableCommandIds.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/ApplicationStyle.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace
{
enum class Choice
{
    None,
    Current,
    Next,
    Neither,
};

struct ChoiceCase
{
    const char* name;
    Choice choice;
};

const ChoiceCase kChoices[] = {
    {"NeverStyled", Choice::None},
    {"TheCurrentThemes", Choice::Current},
    {"TheNextThemes", Choice::Next},
    {"Neithers", Choice::Neither},
};

struct Theme
{
    const char* name;
    DefaultStyles::Look look;
};

// Loaded in turn after the choice, made under "Jasny".
const Theme kThemes[] = {
    {"Czarny", DefaultStyles::Look::Dark},
    {"Srebrny", DefaultStyles::Look::Silver},
    {"Jasny", DefaultStyles::Look::Light},
};

std::optional<DefaultStyles::Look> ChosenLook(Choice choice)
{
    switch (choice)
    {
    case Choice::Current:
        return DefaultStyles::Look::Light;
    case Choice::Next:
        return DefaultStyles::Look::Dark;
    case Choice::Neither:
        return DefaultStyles::Look::Silver;
    case Choice::None:
        break;
    }
    return std::nullopt;
}

// The kind's style gallery on the ribbon; 0 for the linked data, whose tab has none.
std::uint32_t StyleGallery(StyledKind kind)
{
    switch (kind)
    {
    case StyledKind::Table:
        return TableCommandIds::ID_TABLE_STYLE_GALLERY;
    case StyledKind::Details:
        return DetailsCmd::ID_STYLE_GALLERY;
    case StyledKind::Offers:
        return OffersCmd::ID_STYLE_GALLERY;
    case StyledKind::Transactions:
        return TransListCmd::ID_STYLE_GALLERY;
    case StyledKind::Monitor:
        return TransMonitorCmd::ID_STYLE_GALLERY;
    case StyledKind::Sheet:
        return OrdersSheetCommandIds::ID_SHEET_STYLE;
    case StyledKind::Statistics:
        return CmdTargetGeneral::ID_STATISTICS_STYLES_GALLERY;
    case StyledKind::Chart:
        return ChartCommandIds::ID_WINDOW_STYLE_GALLERY;
    case StyledKind::Linked:
        break;
    }
    return 0;
}

class ChosenStylesThroughThemesTest
    : public ClassicAppFixture,
      public ::testing::WithParamInterface<std::tuple<StyledWindowKind, ChoiceCase>>
{
protected:
    ~ChosenStylesThroughThemesTest() override { StylesContainer::Release(); }

    const StyledWindowKind& Kind() const { return std::get<0>(GetParam()); }
    Choice TheChoice() const { return std::get<1>(GetParam()).choice; }

    // Chosen in the application styles gallery, so the next start loads it too.
    static void LoadTheme(const char* name)
    {
        ApplicationStylesContainer& themes = ApplicationStylesQ4Classic::Instance()->GetApplicationStyles();
        std::deque<std::shared_ptr<ApplicationStyle>> styles;
        themes.GetStyles(styles);
        const auto theme = std::find_if(styles.begin(), styles.end(), [&](const auto& style) {
            return style->GetName() == QString::fromUtf8(name);
        });
        ASSERT_NE(theme, styles.end()) << name;
        ASSERT_TRUE(themes.SelectStyle((*theme)->GetIndex()));
    }

    // The user points at the style in the kind's gallery, then clicks it.
    void ChooseInGallery(ModuleWndBase& window, const StyleBase& style)
    {
        window.ForceActivate();
        const std::uint32_t id = StyleGallery(Kind().kind);
        if (id == 0)
        {
            MultiDataConsumer* linked = Mediator().GetConsumerManager()->GetMultiDataConsumer();
            ASSERT_TRUE(linked->OnActiveMultiDataPreviewStyleChanged(style.GetId()));
            linked->ApplyActiveMultiDataPreviewStyle();
            return;
        }
        GalleryControl gallery(id);
        gallery.AddItem(static_cast<std::uint32_t>(style.GetId()), style.GetName());
        gallery.SetSelectedItem(0);
        for (int code : {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewApply})
        {
            NotifyInfo info(id, code, &gallery);
            ASSERT_TRUE(Frame().OnCmdMsg(id, code, &info)) << code;
        }
    }

    // The id of the stored style the window shows (its own copy of it for the sheet, with the
    // colours of its rows).
    int ShownStyleId(ModuleWndBase& window) const
    {
        if (auto* table = qobject_cast<QuoteTableWindow*>(&window))
            return table->GetStyle()->GetId();
        if (auto* feed = qobject_cast<FeedWindow*>(&window))
            return feed->StyleParams().FollowedStyleId();
        if (auto* chart = qobject_cast<ChartWindow*>(&window))
            return chart->ActiveObjects().GetAutoStyle(0)->GetId();
        if (auto* sheet = qobject_cast<OrderSheetMainDlg*>(&window))
        {
            const int origin = sheet->GetSettings().GetOriginStyleId();
            const auto odd = [](const StyleBase& style) {
                return style.GetRelatedStyle(StyleOrdersSheet::RelationOddRow)->GetValue(StyleTextField::ParamBkColor);
            };
            const std::shared_ptr<StyleBase> named = StylesContainer::Instance().FindStyle(origin, StyleOrdersSheet::Type);
            EXPECT_TRUE(named && odd(*named) == odd(*sheet->GetSettings().GetStyle())) << "the rows show the style";
            return origin;
        }
        auto* statistics = dynamic_cast<ObjectWithStyle*>(Mediator().GetSessionStatisticsInterface());
        return statistics ? statistics->Style()->GetId() : 0;
    }

    // The open windows of the kind in the screen.
    std::vector<ModuleWndBase*> KindWindows() const
    {
        std::vector<ModuleWndBase*> windows;
        for (ModuleWndBase* window : ActivePanel()->GetModuleWindows())
            if (PanelView::IsOpen(*window) && window->GetModule() && window->GetModule()->GetModuleName() == m_module)
                windows.push_back(window);
        return windows;
    }

    // Every window of the kind shows the chosen style, or the theme's when none was chosen.
    void ExpectShown(DefaultStyles::Look theme, const char* when)
    {
        const std::optional<DefaultStyles::Look> chosen = ChosenLook(TheChoice());
        const int expected = ShippedStyle(Kind().type, chosen.value_or(theme))->GetId();
        const std::vector<ModuleWndBase*> windows = KindWindows();
        ASSERT_FALSE(windows.empty()) << when;
        for (ModuleWndBase* window : windows)
            EXPECT_EQ(ShownStyleId(*window), expected) << when;
    }

    void LoadEachTheme(const char* when)
    {
        for (const Theme& theme : kThemes)
        {
            LoadTheme(theme.name);
            ExpectShown(theme.look, (std::string(when) + ", " + theme.name).c_str());
        }
    }

    QString m_module;
};

TEST_P(ChosenStylesThroughThemesTest, TheChosenStyleStaysAndANeverStyledWindowFollowsEachTheme)
{
    ASSERT_TRUE(Start());
    // The ribbon's commands reach the active window of an active program.
    Frame().OnActivateApp(true);
    LoadTheme("Jasny");
    ModuleWndBase* opened = OpenStyledWindow(Kind().kind, Mediator(), Frame());
    ASSERT_NE(opened, nullptr);
    IGenericModule* module = opened->GetModule();
    m_module = module->GetModuleName();
    if (const std::optional<DefaultStyles::Look> look = ChosenLook(TheChoice()))
    {
        ASSERT_NO_FATAL_FAILURE(ChooseInGallery(*opened, *ShippedStyle(Kind().type, *look)));
    }
    ExpectShown(DefaultStyles::Look::Light, "chosen");
    LoadEachTheme("loaded");

    // Saved to a window file and read back (a second window, or the kind's one window again).
    const QString path = QDir(home.Path()).filePath(QStringLiteral("okno") + module->GetFileExtension());
    ASSERT_TRUE(module->SaveWindowToFile(opened, path, 0, false));
    ASSERT_TRUE(module->OpenWindowFromFile(ActivePanel(), path, false));
    TestApplication::ProcessEventsUntil([] { return false; }, 200);
    ExpectShown(DefaultStyles::Look::Light, "read back");
    LoadEachTheme("read back");

    Exit();
    ASSERT_TRUE(Start());
    ExpectShown(DefaultStyles::Look::Light, "restarted");
    LoadEachTheme("restarted");
    Exit();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<StyledWindowKind, ChoiceCase>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChosenStylesThroughThemesTest,
                         ::testing::Combine(::testing::ValuesIn(kStyledWindowKinds), ::testing::ValuesIn(kChoices)),
                         CaseName);
}
