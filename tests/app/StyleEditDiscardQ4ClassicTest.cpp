// "Odrzuć" and Escape leave an edited window in the style and colours it had before the editing
// began, whether the user edited the window's own style ("Styl ...") or another style from a
// right click in the window's style gallery ("Podgląd i edycja stylu ...").

#include "app/ApplicationStylesQ4Classic.h"
#include "app/CmdTargetGeneral.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/Quorvanta4FactoryBase.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "charts/ui/ChartCommandIds.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "modulelibs/windows/FeedWindow.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/ui/CmdTarget.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/CmdTargetEditStyleBase.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "styles/ui/StylePreviewGalleryHelper.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>

#include <ostream>
#include <vector>

namespace
{
enum class Kind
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

struct Case
{
    const char* name;
    Kind kind;
    StyleType type;
    // The word of the window's style gallery: "Podgląd i edycja stylu <word>".
    const char* galleryWord;
    std::uint32_t discard;
    // While another style is edited the window shows it; the statistics and the charts show
    // their own style meanwhile.
    bool showsAnotherStyle;
};

const Case kCases[] = {
    {"Table", Kind::Table, StyleTable::Type, "tabeli", StyleEditListCmdIds::ID_TABLE_DISCARD, true},
    {"Details", Kind::Details, StyleDetails::Type, "okna szczegółów", 33153, true},
    {"Offers", Kind::Offers, StyleOffers::Type, "okna ofert", 33201, true},
    {"Transactions", Kind::Transactions, StyleTransactionList::Type, "okna transakcji",
     StyleEditListCmdIds::ID_TRANS_DISCARD, true},
    {"Monitor", Kind::Monitor, StyleTransactionsMonitor::Type, "monitora transakcji",
     StyleEditListCmdIds::ID_MONITOR_DISCARD, true},
    {"Linked", Kind::Linked, StyleDetails::Type, "okna danych wiązanych", 33153, true},
    {"Sheet", Kind::Sheet, StyleOrdersSheet::Type, "okna pełnego arkusza zleceń", OrdersSheetStyleCmdIds::ID_DISCARD,
     true},
    {"Statistics", Kind::Statistics, StyleSessionStatistics::Type, "okna statystyki sesji",
     SessionStatisticsStyleCmdIds::ID_DISCARD, false},
    {"Chart", Kind::Chart, StyleChartWindow::Type, "okna wykresu", ChartStyleCmd::ID_WINDOW_DISCARD, false},
};

void PrintTo(const Case& entry, std::ostream* out)
{
    *out << entry.name;
}

// How the editing began.
enum class Entry
{
    AnotherStyleFromTheGallery,
    OwnStyle,
};

// What a window shows: the id of the style it follows and the colours it paints with.
struct Look
{
    int styleId = 0;
    std::vector<qint64> colours;

    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look)
{
    out << "{style " << look.styleId << std::hex;
    for (const qint64 colour : look.colours)
        out << ", " << colour;
    return out << std::dec << "}";
}

// The background and text colours of the text fields of the relations, then of the style's own
// colour parameters.
std::vector<qint64> ColoursOf(const StyleBase& style, std::initializer_list<int> relations, std::initializer_list<int> own = {})
{
    std::vector<qint64> colours;
    for (const int relation : relations)
    {
        const std::shared_ptr<StyleBase> field = style.GetRelatedStyle(relation);
        colours.push_back(field ? field->GetValue(StyleTextField::ParamBkColor) : -1);
        colours.push_back(field ? field->GetValue(StyleTextField::ParamFontColor) : -1);
    }
    for (const int parameter : own)
        colours.push_back(style.GetValue(parameter));
    return colours;
}

std::shared_ptr<StyleBase> ShippedStyle(StyleType type, DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    return styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(type, look)), type);
}

class StyleEditDiscardTest : public ClassicAppFixture, public ::testing::WithParamInterface<Case>
{
protected:
    ~StyleEditDiscardTest() override { StylesContainer::Release(); }

    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
        handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
        ASSERT_NE(handler, nullptr);
        ConsumerManager& consumers = *Mediator().GetConsumerManager();
        tables = static_cast<TableModuleConsumer*>(consumers.GetTableConsumer());
        details = static_cast<DetailsModuleConsumer*>(consumers.GetDetailsConsumer());
        offers = static_cast<OffersModuleConsumer*>(consumers.GetOffersConsumer());
        transactions = static_cast<TransListModuleConsumer*>(consumers.GetTransListConsumer());
        monitors = consumers.GetTransactionsMonitorConsumer();
        linked = static_cast<MultiDataModuleConsumer*>(consumers.GetMultiDataConsumer());
        sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
        ASSERT_NE(sheets, nullptr);
    }

    void TearDown() override { Exit(); }

    ModuleWndBase* Open(Kind kind)
    {
        QWidget* view = Mediator().GetActivePanelView();
        const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
        switch (kind)
        {
        case Kind::Table:
            return tables->ShowNewTable(view) ? tables->CurrentTable() : nullptr;
        case Kind::Details:
            return details->ShowDetailsDlg(view, &asset, 0) ? details->ActiveWindow() : nullptr;
        case Kind::Offers:
            return offers->ShowNewOffersDlg(view, &asset, 0) ? offers->ActiveWindow() : nullptr;
        case Kind::Transactions:
            return transactions->ShowNewTransList(view, &asset, 0) ? transactions->ActiveWindow() : nullptr;
        case Kind::Monitor:
            return monitors->ShowNewTransactionsMonitorWindow(view, 0) ? Frame().GetActiveModuleWnd() : nullptr;
        case Kind::Linked:
            return linked->ShowNewMultiDataWindow(view) ? linked->ActiveWindow() : nullptr;
        case Kind::Sheet:
            return sheets->ShowOrdersSheetWindow(view) ? sheets->GetOrdersSheetDlg() : nullptr;
        case Kind::Statistics:
        {
            ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
            statistics->ToggleWindow();
            return dynamic_cast<ModuleWndBase*>(statistics->GetWindow());
        }
        case Kind::Chart:
        {
            ChartConsumer* charts = Mediator().GetConsumerManager()->GetChartConsumer();
            if (!charts->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}))
                return nullptr;
            ModuleWndBase* chart = nullptr;
            charts->ListAllRunningCharts([&](QWidget* window) { chart = qobject_cast<ModuleWndBase*>(window); });
            return chart;
        }
        }
        return nullptr;
    }

    Look LookOf(Kind kind, ModuleWndBase& window) const
    {
        const auto feed = [](const FeedWindow& shown) {
            const WindowStyleParams& style = shown.StyleParams();
            return Look{style.FollowedStyleId(), ColoursOf(style.Current(), {1, 2})};
        };
        switch (kind)
        {
        case Kind::Table:
        {
            const StyleBase& style = *static_cast<QuoteTableWindow&>(window).GetStyle();
            return {style.GetId(), ColoursOf(style, {StyleTable::RelationOdd, StyleTable::RelationEven},
                                             {StyleTable::ParamCursorColor, StyleTable::ParamRowHighlightColor})};
        }
        case Kind::Details:
        case Kind::Offers:
        case Kind::Transactions:
        case Kind::Monitor:
        case Kind::Linked:
            return feed(static_cast<FeedWindow&>(window));
        case Kind::Sheet:
        {
            const OrdersSheetSettings& settings = static_cast<OrderSheetMainDlg&>(window).GetSettings();
            const StyleOrdersSheet& style = *settings.GetStyle();
            return {settings.GetOriginStyleId(),
                    ColoursOf(style, {StyleOrdersSheet::RelationOddRow, StyleOrdersSheet::RelationEvenRow},
                              {StyleOrdersSheet::ParamChartSummPanelBkgColor})};
        }
        case Kind::Statistics:
        {
            const auto* module = dynamic_cast<const ObjectWithStyle*>(Mediator().GetSessionStatisticsInterface());
            return {module->StyleId(true),
                    ColoursOf(*module->Style(), {},
                              {StyleSessionStatistics::ParamOverallBkColor, StyleSessionStatistics::ParamOverallFontColor,
                               StyleSessionStatistics::ParamHighlightColor})};
        }
        case Kind::Chart:
        {
            const ActiveObjectsContainer* chart = Mediator().GetConsumerManager()->GetChartConsumer()->GetActiveObjects();
            return {chart->GetActiveElementStyleId(0),
                    {chart->GetCbsParams(0, StyleChartWindow::ParamBkColor),
                     chart->GetCbsParams(0, StyleChartWindow::ParamHeaderFontColor)}};
        }
        }
        return {};
    }

    // The window's "Styl ..." command (its context menu's for a table and a monitor).
    void EditOwnStyle(Kind kind)
    {
        const auto command = [this](std::uint32_t id) {
            ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
        };
        switch (kind)
        {
        case Kind::Table:
            Mediator().ShowTableStylePreview(tables->CurrentTable()->GetStyle());
            return;
        case Kind::Details:
            return command(DetailsCmd::ID_EDIT_STYLE);
        case Kind::Offers:
            return command(OffersCmd::ID_EDIT_STYLE);
        case Kind::Transactions:
            return command(TransListCmd::ID_EDIT_STYLE);
        case Kind::Monitor:
        {
            // As its context menu's "Styl..." does: the style the monitor follows.
            const auto* monitor = static_cast<const FeedWindow*>(Frame().GetActiveModuleWnd());
            handler->BeginEditStyle(StylesContainer::Instance().FindStyle(monitor->StyleParams().FollowedStyleId(),
                                                                          StyleTransactionsMonitor::Type),
                                    QStringLiteral("Podgląd i edycja stylu monitora transakcji"));
            return;
        }
        case Kind::Linked:
            return command(MultiDataCmd::ID_EDIT_STYLE);
        case Kind::Sheet:
            return command(OrdersSheetCommandIds::ID_EDIT_STYLE);
        case Kind::Statistics:
            return command(CmdTargetGeneral::ID_STATISTICS_STYLE);
        case Kind::Chart:
            return command(ChartCommandIds::ID_WINDOW_STYLE);
        }
    }

    // A right click on the style in the window's style gallery, then "Podgląd i edycja stylu ...".
    void EditFromGallery(const Case& entry, const std::shared_ptr<StyleBase>& style)
    {
        ScopedFakeDialogs dialogs;
        const std::shared_ptr<IDynamicGalleryHelper> helper(
            Mediator().GetFactory()->CreateStylePreviewGalleryHelperWithArgs(entry.type, QString::fromUtf8(entry.galleryWord)));
        DynamicGallery gallery(helper, 1);
        gallery.OnCalcDynamicSize();
        int index = -1;
        for (int item = 0; item < gallery.GetItemCount(); ++item)
        {
            if (gallery.GetItem(item)->GetID() == static_cast<std::uint32_t>(style->GetId()))
                index = item;
        }
        ASSERT_GE(index, 0) << style->GetName().toStdString();
        gallery.SetSelectedItem(index);
        dialogs.MenuTracker().Choose(StylePreviewGalleryHelper::ID_EDIT_STYLE);
        ASSERT_TRUE(gallery.OnRButtonUp(QPoint()));
    }

    StyleEditModeHandler* handler = nullptr;
    TableModuleConsumer* tables = nullptr;
    DetailsModuleConsumer* details = nullptr;
    OffersModuleConsumer* offers = nullptr;
    TransListModuleConsumer* transactions = nullptr;
    TransactionsMonitorConsumer* monitors = nullptr;
    MultiDataModuleConsumer* linked = nullptr;
    OrdersSheetManagerQ4Classic* sheets = nullptr;
};
}

TEST_P(StyleEditDiscardTest, DiscardingLeavesTheWindowInTheStyleAndColoursItHadBefore)
{
    const Case& entry = GetParam();
    ModuleWndBase* window = Open(entry.kind);
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<StyleBase> light = ShippedStyle(entry.type, DefaultStyles::Look::Light);
    const std::shared_ptr<StyleBase> silver = ShippedStyle(entry.type, DefaultStyles::Look::Silver);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(silver, nullptr);
    const std::shared_ptr<StyleBase> lightAsShipped = light->Copy();

    for (const Entry how : {Entry::AnotherStyleFromTheGallery, Entry::OwnStyle})
    {
        for (const std::uint32_t leaving : {entry.discard, StyleEditListCmdIds::ID_DISCARD_AND_LEAVE})
        {
            SCOPED_TRACE(testing::Message() << (how == Entry::OwnStyle ? "own style" : "gallery") << ", leaving by "
                                            << leaving);
            window->ForceActivate();
            ASSERT_EQ(Frame().GetActiveModuleWnd(), window);
            const Look before = LookOf(entry.kind, *window);

            if (how == Entry::OwnStyle)
                ASSERT_NO_FATAL_FAILURE(EditOwnStyle(entry.kind));
            else
                ASSERT_NO_FATAL_FAILURE(EditFromGallery(entry, light));
            ASSERT_TRUE(handler->IsInEditMode());
            ASSERT_EQ(handler->GetEditedWindow(), window);

            // "Skopiuj z..." the silver style: the edited style changes, and the window shows it.
            auto* target = dynamic_cast<CmdTargetEditStyleBase*>(handler->GetEditedCmdTarget());
            ASSERT_NE(target, nullptr);
            const std::shared_ptr<StyleBase> edited = target->GetEditedStyle();
            const int editedId = edited->GetId();
            const QString editedName = edited->GetName();
            edited->CopyFrom(*silver, false);
            target->OnStyleCopied();
            window->RedrawAfterLayoutMayChanged();
            if (how == Entry::OwnStyle || entry.showsAnotherStyle)
            {
                EXPECT_NE(LookOf(entry.kind, *window), before) << "the window shows the edited style";
            }

            ASSERT_TRUE(Frame().OnCmdMsg(leaving, CmdTarget::kCommandCode, nullptr));
            QCoreApplication::processEvents();
            ASSERT_FALSE(handler->IsInEditMode());
            EXPECT_EQ(LookOf(entry.kind, *window), before);
            EXPECT_EQ(edited->GetId(), editedId);
            EXPECT_EQ(edited->GetName(), editedName);
        }
    }
    // The style edited from the gallery is back as it was shipped.
    for (int parameter = 0; parameter < 20; ++parameter)
        EXPECT_EQ(light->GetValue(parameter), lightAsShipped->GetValue(parameter)) << parameter;
    EXPECT_EQ(ColoursOf(*light, {0, 1, 2}), ColoursOf(*lightAsShipped, {0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StyleEditDiscardTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
