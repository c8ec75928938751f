// "Odrzuć" and Escape leave an edited window in the style and colours it had before the editing
// began, whether the user edited the window's own style ("Styl ...") or another style from a
// right click in the window's style gallery ("Podgląd i edycja stylu ...").

#include "app/ApplicationStylesQ4Classic.h"
#include "app/CmdTargetGeneral.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "charts/ui/ChartCommandIds.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/windows/FeedWindow.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/ui/CmdTarget.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/CmdTargetEditStyleBase.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>

#include <ostream>
#include <vector>

namespace
{
// How the editing began.
enum class Entry
{
    // Both ways are run against the same window, in this order.
    AnotherStyleFromTheGallery,
    OwnStyle,
};

// What a window shows: the id of the style it follows and the colours it paints with.
struct Look
{
    int styleId = 0;
    // Compared position by position, so each reader must list colours in a fixed order.
    std::vector<qint64> colours;

    bool operator==(const Look&) const = default;
};

// Printed by googletest when looks differ: the style id in decimal, the colours in hex, and
// std::dec restores the stream.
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
    // Two slots per relation, background then font. −1 fills both when the relation is missing, so
    // positions stay aligned.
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

class StyleEditDiscardTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<StyledWindowKind>
{
protected:
    // The fixture's setup may fail fatally; the table consumer is only fetched after it succeeds.
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        tables = static_cast<TableModuleConsumer*>(Mediator().GetConsumerManager()->GetTableConsumer());
    }

    // Each kind keeps its style in its own place. Tables use their own style, feed windows the
    // followed style id and the current style's relations 1 and 2, sheets the origin style id,
    // statistics the mediator's statistics interface, and charts element 0 of the chart consumer's
    // active objects.
    Look LookOf(StyledKind kind, ModuleWndBase& window) const
    {
        const auto feed = [](const FeedWindow& shown) {
            const WindowStyleParams& style = shown.StyleParams();
            return Look{style.FollowedStyleId(), ColoursOf(style.Current(), {1, 2})};
        };
        switch (kind)
        {
        case StyledKind::Table:
        {
            const StyleBase& style = *static_cast<QuoteTableWindow&>(window).GetStyle();
            return {style.GetId(), ColoursOf(style, {StyleTable::RelationOdd, StyleTable::RelationEven},
                                             {StyleTable::ParamCursorColor, StyleTable::ParamRowHighlightColor})};
        }
        case StyledKind::Details:
        case StyledKind::Offers:
        case StyledKind::Transactions:
        case StyledKind::Monitor:
        case StyledKind::Linked:
            return feed(static_cast<FeedWindow&>(window));
        case StyledKind::Sheet:
        {
            const OrdersSheetSettings& settings = static_cast<OrderSheetMainDlg&>(window).GetSettings();
            const StyleOrdersSheet& style = *settings.GetStyle();
            return {settings.GetOriginStyleId(),
                    ColoursOf(style, {StyleOrdersSheet::RelationOddRow, StyleOrdersSheet::RelationEvenRow},
                              {StyleOrdersSheet::ParamChartSummPanelBkgColor})};
        }
        case StyledKind::Statistics:
        {
            // Read from the mediator, not from the window passed in.
            const auto* module = dynamic_cast<const ObjectWithStyle*>(Mediator().GetSessionStatisticsInterface());
            return {module->StyleId(true),
                    ColoursOf(*module->Style(), {},
                              {StyleSessionStatistics::ParamOverallBkColor, StyleSessionStatistics::ParamOverallFontColor,
                               StyleSessionStatistics::ParamHighlightColor})};
        }
        case StyledKind::Chart:
        {
            // Read through the chart consumer, not the window: element 0's style id and two chart
            // colours.
            const ActiveObjectsContainer* chart = Mediator().GetConsumerManager()->GetChartConsumer()->GetActiveObjects();
            return {chart->GetActiveElementStyleId(0),
                    {chart->GetCbsParams(0, StyleChartWindow::ParamBkColor),
                     chart->GetCbsParams(0, StyleChartWindow::ParamHeaderFontColor)}};
        }
        }
        return {};
    }

    // The window's "Styl ..." command (its context menu's for a table and a monitor).
    void EditOwnStyle(StyledKind kind)
    {
        // A failing ASSERT here only leaves the lambda, so the caller wraps EditOwnStyle in
        // ASSERT_NO_FATAL_FAILURE.
        const auto command = [this](std::uint32_t id) {
            ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
        };
        switch (kind)
        {
        case StyledKind::Table:
            // Tables start editing through the mediator with the current table's style, not
            // through a command.
            Mediator().ShowTableStylePreview(tables->CurrentTable()->GetStyle());
            return;
        case StyledKind::Details:
            return command(DetailsCmd::ID_EDIT_STYLE);
        case StyledKind::Offers:
            return command(OffersCmd::ID_EDIT_STYLE);
        case StyledKind::Transactions:
            return command(TransListCmd::ID_EDIT_STYLE);
        case StyledKind::Monitor:
        {
            // As its context menu's "Styl..." does: the style the monitor follows.
            const auto* monitor = static_cast<const FeedWindow*>(Frame().GetActiveModuleWnd());
            // The monitor's followed style is looked up by id and monitor type, and editing starts
            // through the handler directly.
            handler->BeginEditStyle(StylesContainer::Instance().FindStyle(monitor->StyleParams().FollowedStyleId(),
                                                                          StyleTransactionsMonitor::Type),
                                    QStringLiteral("Podgląd i edycja stylu monitora transakcji"));
            return;
        }
        case StyledKind::Linked:
            return command(MultiDataCmd::ID_EDIT_STYLE);
        case StyledKind::Sheet:
            return command(OrdersSheetCommandIds::ID_EDIT_STYLE);
        case StyledKind::Statistics:
            return command(CmdTargetGeneral::ID_STATISTICS_STYLE);
        case StyledKind::Chart:
            return command(ChartCommandIds::ID_WINDOW_STYLE);
        }
    }

    // Set in SetUp and used by EditOwnStyle for tables.
    TableModuleConsumer* tables = nullptr;
};
}

// Runs four rounds on one window: each way in, crossed with each way out (the kind's own discard
// command and the common discard-and-leave). Each round records the look, starts editing, copies
// the silver style in, checks the look changed, leaves, and checks the look and the edited style's
// id and name are back.
TEST_P(StyleEditDiscardTest, DiscardingLeavesTheWindowInTheStyleAndColoursItHadBefore)
{
    const StyledWindowKind& entry = GetParam();
    ModuleWndBase* window = OpenStyledWindow(entry.kind, Mediator(), Frame());
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<StyleBase> light = ShippedStyle(entry.type, DefaultStyles::Look::Light);
    const std::shared_ptr<StyleBase> silver = ShippedStyle(entry.type, DefaultStyles::Look::Silver);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(silver, nullptr);
    // Taken before any editing, so the end of the test can compare the gallery style with its
    // shipped state.
    const std::shared_ptr<StyleBase> lightAsShipped = light->Copy();

    for (const Entry how : {Entry::AnotherStyleFromTheGallery, Entry::OwnStyle})
    {
        for (const std::uint32_t leaving : {entry.discard, StyleEditListCmdIds::ID_DISCARD_AND_LEAVE})
        {
            SCOPED_TRACE(testing::Message() << (how == Entry::OwnStyle ? "own style" : "gallery") << ", leaving by "
                                            << leaving);
            // The frame routes commands to the active window, and the monitor's entry reads it, so
            // activation is checked every round.
            window->ForceActivate();
            ASSERT_EQ(Frame().GetActiveModuleWnd(), window);
            // Read afresh each round, so each round is judged against the state the previous
            // discard left.
            const Look before = LookOf(entry.kind, *window);

            if (how == Entry::OwnStyle)
                ASSERT_NO_FATAL_FAILURE(EditOwnStyle(entry.kind));
            else
                ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), entry, light));
            ASSERT_TRUE(handler->IsInEditMode());
            ASSERT_EQ(handler->GetEditedWindow(), window);

            // "Skopiuj z..." the silver style: the edited style changes, and the window shows it.
            auto* target = dynamic_cast<CmdTargetEditStyleBase*>(handler->GetEditedCmdTarget());
            ASSERT_NE(target, nullptr);
            // The edited style's id and name are kept so they can be checked once editing ends.
            const std::shared_ptr<StyleBase> edited = target->GetEditedStyle();
            const int editedId = edited->GetId();
            const QString editedName = edited->GetName();
            // Copying silver in must change the look, else restoring it would pass without testing
            // anything.
            edited->CopyFrom(*silver, false);
            target->OnStyleCopied();
            window->RedrawAfterLayoutMayChanged();
            EXPECT_NE(LookOf(entry.kind, *window), before) << "the window shows the edited style";

            // Leaving goes through the frame like a user command; processEvents lets the queued
            // work run before edit mode is checked.
            ASSERT_TRUE(Frame().OnCmdMsg(leaving, CmdTarget::kCommandCode, nullptr));
            QCoreApplication::processEvents();
            ASSERT_FALSE(handler->IsInEditMode());
            EXPECT_EQ(LookOf(entry.kind, *window), before);
            // Discarding restores the colours but must not change which style was edited or its
            // name.
            EXPECT_EQ(edited->GetId(), editedId);
            EXPECT_EQ(edited->GetName(), editedName);
        }
    }
    // The style edited from the gallery is back as it was shipped.
    for (int parameter = 0; parameter < 20; ++parameter)
        EXPECT_EQ(light->GetValue(parameter), lightAsShipped->GetValue(parameter)) << parameter;
    // The three relations' text-field colours are compared as well as the plain parameters.
    EXPECT_EQ(ColoursOf(*light, {0, 1, 2}), ColoursOf(*lightAsShipped, {0, 1, 2}));
}

// One instance per entry of kStyledWindowKinds, named by its name field.
INSTANTIATE_TEST_SUITE_P(Kinds, StyleEditDiscardTest, ::testing::ValuesIn(kStyledWindowKinds),
                         [](const ::testing::TestParamInfo<StyledWindowKind>& info) { return std::string(info.param.name); });
