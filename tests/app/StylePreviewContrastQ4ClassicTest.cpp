// Every text of a style's preview reads against what it is written on: in the window whose
// style is previewed and edited ("Podgląd i edycja stylu ...", the window disabled for input
// meanwhile), for every shipped style of the window's kind under every shipped theme, and in
// the preview pictures of the style galleries.

#include "app/ApplicationStylesQ4Classic.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/Quorvanta4FactoryBase.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/ui/CmdTarget.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/ApplicationStyle.h"
#include "styles/engine/ApplicationStylesContainer.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "styles/ui/StylePreviewGalleryHelper.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/PaintedTexts.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>
#include <QPainter>

#include <deque>

namespace
{
constexpr double kLeastContrast = 4.5;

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
};

const Case kCases[] = {
    {"Table", Kind::Table, StyleTable::Type, "tabeli", StyleEditListCmdIds::ID_TABLE_DISCARD},
    {"Details", Kind::Details, StyleDetails::Type, "okna szczegółów", 33153},
    {"Offers", Kind::Offers, StyleOffers::Type, "okna ofert", 33201},
    {"Transactions", Kind::Transactions, StyleTransactionList::Type, "okna transakcji", StyleEditListCmdIds::ID_TRANS_DISCARD},
    {"Monitor", Kind::Monitor, StyleTransactionsMonitor::Type, "monitora transakcji", StyleEditListCmdIds::ID_MONITOR_DISCARD},
    {"Linked", Kind::Linked, StyleDetails::Type, "okna danych wiązanych", 33153},
    {"Sheet", Kind::Sheet, StyleOrdersSheet::Type, "okna pełnego arkusza zleceń", OrdersSheetStyleCmdIds::ID_DISCARD},
    {"Statistics", Kind::Statistics, StyleSessionStatistics::Type, "okna statystyki sesji",
     SessionStatisticsStyleCmdIds::ID_DISCARD},
    {"Chart", Kind::Chart, StyleChartWindow::Type, "okna wykresu", ChartStyleCmd::ID_WINDOW_DISCARD},
};

// Each text painted that reads at less than the least contrast, with its colours.
std::vector<std::string> FaintTexts(const PaintedTexts& painted)
{
    std::vector<std::string> faint;
    for (const PaintedTexts::Text& text : painted.Texts())
    {
        const double contrast = PaintedTexts::Contrast(text.colour, text.background);
        if (contrast < kLeastContrast)
            faint.push_back(QStringLiteral("\"%1\" %2 on %3 (%4:1)")
                                .arg(text.text, text.colour.name(), text.background.name())
                                .arg(contrast, 0, 'f', 2)
                                .toStdString());
    }
    return faint;
}

class StylePreviewContrastTest : public ClassicAppFixture, public ::testing::WithParamInterface<Case>
{
protected:
    ~StylePreviewContrastTest() override { StylesContainer::Release(); }

    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
        ASSERT_NE(handler, nullptr);
    }

    void TearDown() override { Exit(); }

    ModuleWndBase* Open(Kind kind)
    {
        ConsumerManager& consumers = *Mediator().GetConsumerManager();
        QWidget* view = Mediator().GetActivePanelView();
        const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
        switch (kind)
        {
        case Kind::Table:
        {
            auto* tables = static_cast<TableModuleConsumer*>(consumers.GetTableConsumer());
            return tables->ShowNewTable(view) ? tables->CurrentTable() : nullptr;
        }
        case Kind::Details:
        {
            auto* details = static_cast<DetailsModuleConsumer*>(consumers.GetDetailsConsumer());
            return details->ShowDetailsDlg(view, &asset, 0) ? details->ActiveWindow() : nullptr;
        }
        case Kind::Offers:
        {
            auto* offers = static_cast<OffersModuleConsumer*>(consumers.GetOffersConsumer());
            return offers->ShowNewOffersDlg(view, &asset, 0) ? offers->ActiveWindow() : nullptr;
        }
        case Kind::Transactions:
        {
            auto* transactions = static_cast<TransListModuleConsumer*>(consumers.GetTransListConsumer());
            return transactions->ShowNewTransList(view, &asset, 0) ? transactions->ActiveWindow() : nullptr;
        }
        case Kind::Monitor:
            return consumers.GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(view, 0)
                       ? Frame().GetActiveModuleWnd()
                       : nullptr;
        case Kind::Linked:
        {
            auto* linked = static_cast<MultiDataModuleConsumer*>(consumers.GetMultiDataConsumer());
            return linked->ShowNewMultiDataWindow(view) ? linked->ActiveWindow() : nullptr;
        }
        case Kind::Sheet:
        {
            auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
            return sheets && sheets->ShowOrdersSheetWindow(view) ? sheets->GetOrdersSheetDlg() : nullptr;
        }
        case Kind::Statistics:
        {
            ISessionStatisticsModule* statistics = Mediator().GetSessionStatisticsInterface();
            statistics->ToggleWindow();
            return dynamic_cast<ModuleWndBase*>(statistics->GetWindow());
        }
        case Kind::Chart:
        {
            ChartConsumer* charts = consumers.GetChartConsumer();
            if (!charts->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}))
                return nullptr;
            ModuleWndBase* chart = nullptr;
            charts->ListAllRunningCharts([&](QWidget* window) { chart = qobject_cast<ModuleWndBase*>(window); });
            return chart;
        }
        }
        return nullptr;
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
};

class StyleGalleryPictureTest : public ClassicAppFixture
{
protected:
    ~StyleGalleryPictureTest() override { StylesContainer::Release(); }
};

std::shared_ptr<StyleBase> ShippedStyle(StyleType type, DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    return styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(type, look)), type);
}
}

TEST_P(StylePreviewContrastTest, EveryTextOfTheEditedWindowReadsUnderEveryTheme)
{
    const Case& entry = GetParam();
    ModuleWndBase* window = Open(entry.kind);
    ASSERT_NE(window, nullptr);
    std::deque<std::shared_ptr<ApplicationStyle>> themes;
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().GetStyles(themes);
    ASSERT_GE(themes.size(), 3u);
    for (const std::shared_ptr<ApplicationStyle>& theme : themes)
    {
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(theme->GetName());
        for (const DefaultStyles::Look look : DefaultStyles::kLooks)
        {
            const std::shared_ptr<StyleBase> style = ShippedStyle(entry.type, look);
            ASSERT_NE(style, nullptr);
            SCOPED_TRACE(testing::Message() << "theme " << theme->GetName().toStdString() << ", style "
                                            << style->GetName().toStdString());
            window->ForceActivate();
            ASSERT_NO_FATAL_FAILURE(EditFromGallery(entry, style));
            ASSERT_TRUE(handler->IsInEditMode());
            ASSERT_EQ(handler->GetEditedWindow(), window);
            QCoreApplication::processEvents();

            PaintedTexts painted(window->size());
            window->render(&painted);
            EXPECT_FALSE(painted.Texts().empty());
            EXPECT_EQ(FaintTexts(painted), std::vector<std::string>{});

            ASSERT_TRUE(Frame().OnCmdMsg(entry.discard, CmdTarget::kCommandCode, nullptr));
            QCoreApplication::processEvents();
            ASSERT_FALSE(handler->IsInEditMode());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StylePreviewContrastTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(StyleGalleryPictureTest, EveryTextOfEveryStylesGalleryPictureReads)
{
    ASSERT_TRUE(Start());
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStyles(styles);
    int pictures = 0;
    for (const std::shared_ptr<StyleBase>& style : styles)
    {
        // The gallery's picture is painted on white.
        PaintedTexts painted(style->PreviewSourceSize(), Qt::white);
        {
            QPainter painter(&painted);
            style->PaintPreview(painter);
        }
        if (painted.Texts().empty())
            continue;
        ++pictures;
        EXPECT_EQ(FaintTexts(painted), std::vector<std::string>{}) << style->GetName().toStdString();
    }
    EXPECT_GT(pictures, 0);
    Exit();
}
