// While a window's style is edited, a font size and a background colour chosen on one of the
// kind's style tabs show in the window as "Zapisz" will leave them: the window's size, whether
// the colour is on it, and the height of the text in the element edited. The window stays
// centred in its panel and clipped to its whole area, also when it sized itself anew.
// "Odrzuć" gives back the window as it was before the editing.

#include "app/CmdTargetGeneral.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditCmdHelper.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "workspace/ui/PulpitFrame.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>
#include <ostream>

namespace
{
// A blue no shipped style holds, as a COLORREF (0x00BBGGRR).
constexpr std::uint32_t kBlue = 0x00E01030;
const QColor kBlueColour(0x30, 0x10, 0xE0);

struct PreviewCase
{
    const char* name;
    StyledKind kind;
    std::uint32_t tab;
    std::uint32_t fontSize;
    int points;
    std::uint32_t background;
    std::uint32_t save;
    std::uint32_t discard;
    // The object name of the part that paints the element edited; empty for the whole window.
    const char* element = "";
};

void PrintTo(const PreviewCase& entry, std::ostream* out)
{
    *out << entry.name;
}

using namespace SessionStatisticsStyleCmdIds;
namespace Sheet = OrdersSheetStyleCmdIds;
namespace Lists = StyleEditListCmdIds;

// Ids of a statistics text-style block: size at +2, background at +6.
constexpr PreviewCase StatisticsBlock(const char* name, std::uint32_t tab, std::uint32_t block)
{
    return {name, StyledKind::Statistics, tab, block + 2, 14, block + 6, ID_SAVE, ID_DISCARD};
}

const PreviewCase kCases[] = {
    {"SheetPriceRow", StyledKind::Sheet, Sheet::TAB_PRICE_ROW, 500, 14, 173, Sheet::ID_SAVE, Sheet::ID_DISCARD,
     "10000003"},
    {"SheetOddRows", StyledKind::Sheet, Sheet::TAB_ROWS, 195, 14, 204, Sheet::ID_SAVE, Sheet::ID_DISCARD},
    {"SheetEvenRows", StyledKind::Sheet, Sheet::TAB_ROWS, 197, 14, 205, Sheet::ID_SAVE, Sheet::ID_DISCARD},
    StatisticsBlock("StatisticsRises", 33444, ID_RISES_BLOCK),
    StatisticsBlock("StatisticsFalls", 33445, ID_FALLS_BLOCK),
    StatisticsBlock("StatisticsTurnover", 33446, ID_TURNOVER_BLOCK),
    StatisticsBlock("StatisticsTransactions", 33447, ID_TRANSACTIONS_BLOCK),
    {"StatisticsBar", StyledKind::Statistics, 33453, ID_BAR_FONT_SIZE, 14, ID_BAR_BACKGROUND, ID_SAVE, ID_DISCARD},
    {"TableOddRows", StyledKind::Table, 33142, Lists::ID_TABLE_ODD_STYLE + 2, 14, Lists::ID_TABLE_ODD_STYLE + 6,
     Lists::ID_TABLE_SAVE, Lists::ID_TABLE_DISCARD},
    {"TableEvenRows", StyledKind::Table, 33142, Lists::ID_TABLE_EVEN_STYLE + 2, 14, Lists::ID_TABLE_EVEN_STYLE + 6,
     Lists::ID_TABLE_SAVE, Lists::ID_TABLE_DISCARD},
    {"TransactionsFirstRows", StyledKind::Transactions, 33228, Lists::ID_TRANS_FIRST_GROUP + 2, 14,
     Lists::ID_TRANS_FIRST_GROUP + 6, Lists::ID_TRANS_SAVE, Lists::ID_TRANS_DISCARD},
    {"MonitorOddRows", StyledKind::Monitor, 33805, Lists::ID_MONITOR_ODD_FONT + 1, 14, Lists::ID_MONITOR_ODD_FONT + 5,
     Lists::ID_MONITOR_SAVE, Lists::ID_MONITOR_DISCARD},
    {"DetailsOddRows", StyledKind::Details, 33144, 33161, 14, 33165, 33155, 33153},
    {"OffersOddRows", StyledKind::Offers, 33180, 33209, 14, 33213, 33203, 33201},
    {"ChartWindow", StyledKind::Chart, 33309, ChartStyleCmd::ID_HEADER_FONT_SIZE, 14, ChartStyleCmd::ID_BACKGROUND,
     ChartStyleCmd::ID_WINDOW_SAVE, ChartStyleCmd::ID_WINDOW_DISCARD},
};

// What the window shows of an edit: its size, how much of it is painted in the blue, and the
// height of the text of the element.
struct Rendering
{
    QSize size;
    int bluePixels = 0;
    int textHeight = 0;
};

std::ostream& operator<<(std::ostream& out, const Rendering& rendering)
{
    return out << "{" << rendering.size.width() << "x" << rendering.size.height() << ", blue "
               << rendering.bluePixels << ", text " << rendering.textHeight << "}";
}

// The same look: the same size, the blue on both or on neither, text of one size (a pixel of
// rounding apart, as the values shown move on).
void ExpectSameLook(const Rendering& actual, const Rendering& expected)
{
    EXPECT_EQ(actual.size, expected.size);
    EXPECT_EQ(actual.bluePixels > 0, expected.bluePixels > 0) << actual << " / " << expected;
    EXPECT_LE(std::abs(actual.textHeight - expected.textHeight), 1) << actual << " / " << expected;
}

int BluePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == kBlueColour ? 1 : 0;
    return count;
}

// The rows of the image that hold a pixel far from its most common colour (the background),
// leaving out the columns of vertical grid lines, far from it all the way down.
int TextHeight(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QColor background(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first);
    const auto far = [&image, &background](int x, int y) {
        const QColor colour = image.pixelColor(x, y);
        return std::abs(colour.red() - background.red()) + std::abs(colour.green() - background.green()) +
                   std::abs(colour.blue() - background.blue()) > 150;
    };
    std::vector<bool> line(std::size_t(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += far(x, y) ? 1 : 0;
        line[std::size_t(x)] = count * 4 > image.height() * 3;
    }
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!line[std::size_t(x)] && far(x, y))
            {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

class StyleEditPreviewTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<PreviewCase>
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    // Lets the window take a change in: its layout tick, its redraw timer, new data.
    static void Settle() { QTest::qWait(400); }

    Rendering RenderingOf(const ModuleWndBase& window) const
    {
        Rendering rendering;
        rendering.size = window.size();
        // As the panel shows it: clipped by the window's region while edited.
        QWidget* panel = window.parentWidget();
        rendering.bluePixels = BluePixels(panel->grab(window.geometry()).toImage());
        if (*GetParam().element)
        {
            auto* element = window.findChild<QWidget*>(QString::fromLatin1(GetParam().element));
            EXPECT_NE(element, nullptr);
            if (element)
                rendering.textHeight = TextHeight(element->grab().toImage());
        }
        return rendering;
    }

    // The window's own "Styl ..." command, as the user gives it.
    void EnterEditing(ModuleWndBase& window)
    {
        const auto command = [this](std::uint32_t id) {
            ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
        };
        switch (GetParam().kind)
        {
        case StyledKind::Table:
            Mediator().ShowTableStylePreview(static_cast<QuoteTableWindow&>(window).GetStyle());
            break;
        case StyledKind::Details: command(DetailsCmd::ID_EDIT_STYLE); break;
        case StyledKind::Offers: command(OffersCmd::ID_EDIT_STYLE); break;
        case StyledKind::Transactions: command(TransListCmd::ID_EDIT_STYLE); break;
        case StyledKind::Monitor:
            handler->BeginEditStyle(ShippedStyle(StyleTransactionsMonitor::Type, DefaultStyles::Look::Dark),
                                    QStringLiteral("Podgląd i edycja stylu monitora transakcji"));
            break;
        case StyledKind::Linked: command(MultiDataCmd::ID_EDIT_STYLE); break;
        case StyledKind::Sheet: command(OrdersSheetCommandIds::ID_EDIT_STYLE); break;
        case StyledKind::Statistics: command(CmdTargetGeneral::ID_STATISTICS_STYLE); break;
        case StyledKind::Chart: command(ChartCommandIds::ID_WINDOW_STYLE); break;
        }
        ASSERT_TRUE(handler->IsInEditMode());
        ASSERT_EQ(handler->GetEditedWindow(), &window);
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        RibbonTabBase* tab = ribbon->FindTab(GetParam().tab);
        ASSERT_NE(tab, nullptr);
        ribbon->SetCurrentTab(tab);
    }

    // The size chosen in the tab's font-size box.
    void SetSize(int points)
    {
        const std::uint32_t id = GetParam().fontSize;
        RibbonComboBoxControl sizes(id);
        for (const int size : StyleEditCmdHelper::kFontSizes)
            sizes.AddItem(QString::number(size), size);
        const auto* chosen = std::find(StyleEditCmdHelper::kFontSizes.begin(), StyleEditCmdHelper::kFontSizes.end(), points);
        sizes.SetCurSel(int(chosen - StyleEditCmdHelper::kFontSizes.begin()));
        NotifyInfo info(id, NotifyCodes::Execute, &sizes);
        ASSERT_TRUE(Frame().OnCmdMsg(id, NotifyCodes::Execute, &info));
    }

    // The blue hovered, then chosen, in the tab's background gallery.
    void ChooseBlue()
    {
        const std::uint32_t id = GetParam().background;
        GalleryControl colours(id);
        colours.AddItem(kBlue, QStringLiteral("niebieski"));
        colours.SetSelectedItem(0);
        NotifyInfo hovered(id, NotifyCodes::GalleryPreviewChange, &colours);
        ASSERT_TRUE(Frame().OnCmdMsg(id, NotifyCodes::GalleryPreviewChange, &hovered));
        NotifyInfo chosen(id, NotifyCodes::Execute, &colours);
        ASSERT_TRUE(Frame().OnCmdMsg(id, NotifyCodes::Execute, &chosen));
    }

    void Edit()
    {
        ASSERT_NO_FATAL_FAILURE(SetSize(GetParam().points));
        ASSERT_NO_FATAL_FAILURE(ChooseBlue());
    }

    void ExpectCentredAndWhole(const ModuleWndBase& window)
    {
        EXPECT_EQ(window.mask(), QRegion(window.rect()));
        const QPoint centre = window.parentWidget()->rect().center() - window.geometry().center();
        EXPECT_LE(centre.manhattanLength(), 2) << centre.x() << ", " << centre.y();
    }
};
}

TEST_P(StyleEditPreviewTest, TheEditedWindowShowsTheEditAsSavedAndDiscardingGivesItBack)
{
    const PreviewCase& entry = GetParam();
    ModuleWndBase* window = OpenStyledWindow(entry.kind, Mediator(), Frame());
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    Settle();
    const Rendering before = RenderingOf(*window);
    ASSERT_EQ(before.bluePixels, 0);
    if (*entry.element)
    {
        ASSERT_GT(before.textHeight, 0) << "the element shows a text";
    }

    // Edited and discarded: the window as before, size included.
    ASSERT_NO_FATAL_FAILURE(EnterEditing(*window));
    ASSERT_NO_FATAL_FAILURE(Edit());
    Settle();
    ExpectCentredAndWhole(*window);
    ASSERT_TRUE(Frame().OnCmdMsg(entry.discard, CmdTarget::kCommandCode, nullptr));
    Settle();
    ASSERT_FALSE(handler->IsInEditMode());
    ExpectSameLook(RenderingOf(*window), before);

    // Edited and saved: the window as the editing showed it.
    ASSERT_NO_FATAL_FAILURE(EnterEditing(*window));
    ASSERT_NO_FATAL_FAILURE(Edit());
    Settle();
    ExpectCentredAndWhole(*window);
    const Rendering edited = RenderingOf(*window);
    EXPECT_GT(edited.bluePixels, 0) << "the chosen colour shows while edited";
    ASSERT_TRUE(Frame().OnCmdMsg(entry.save, CmdTarget::kCommandCode, nullptr));
    Settle();
    ASSERT_FALSE(handler->IsInEditMode());
    const Rendering saved = RenderingOf(*window);
    ExpectSameLook(edited, saved);

    // Edited again back to 8 points: a window that grew shrinks while edited, as it will saved.
    ASSERT_NO_FATAL_FAILURE(EnterEditing(*window));
    ASSERT_NO_FATAL_FAILURE(SetSize(8));
    Settle();
    ExpectCentredAndWhole(*window);
    const Rendering shrunk = RenderingOf(*window);
    ASSERT_TRUE(Frame().OnCmdMsg(entry.save, CmdTarget::kCommandCode, nullptr));
    Settle();
    ExpectSameLook(shrunk, RenderingOf(*window));
}

INSTANTIATE_TEST_SUITE_P(KindsAndTabs, StyleEditPreviewTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });
