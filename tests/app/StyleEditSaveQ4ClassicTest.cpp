// "Zapisz" in the style editing keeps what the window made its own (a font step, an own colour)
// over the saved edit, as the window shows it after the saving, after its window file is read back
// and after a restart; another window of the style shows the saved edit beneath its own too; and
// while a style is edited the function keys open no other window.

#include "app/CmdTargetGeneral.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "sessionstats/ui/CmdTargetSessionStatistics.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/StyleEditLookReadings.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/PaintedTexts.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <utility>

namespace
{
using namespace StyleEditListCmdIds;

// Colours no shipped style holds (0x00BBGGRR): the window's own one and the one the edit saves.
constexpr std::int32_t kOwn = 0x00208040;
constexpr std::int32_t kEdit = 0x002020D0;

QColor Shown(std::int32_t colour)
{
    return ColorRef(quint32(colour)).ToQColor(Qt::white);
}

struct SaveRow
{
    const char* name;
    StyledKind kind;
    std::uint32_t fontLarger;
    // The window's own background of its odd rows; 0 where the window offers none.
    std::uint32_t ownBack;
    // The edit: the background of the even rows (of the falls, or of the bar, for the statistics).
    std::uint32_t editBack;
    // The style-editing tab the edit is made on; 0 where the edit is taken on any.
    std::uint32_t editTab;
    std::uint32_t save;
    bool changed;
};

void PrintTo(const SaveRow& row, std::ostream* out)
{
    *out << row.name;
}

struct KindIds
{
    const char* name;
    StyledKind kind;
    std::uint32_t fontLarger;
    std::uint32_t ownBack;
    std::uint32_t editBack;
    std::uint32_t editTab;
    std::uint32_t save;
};

const KindIds kKinds[] = {
    {"Table", StyledKind::Table, 33716, 33702, ID_TABLE_EVEN_STYLE + 6, 0, ID_TABLE_SAVE},
    {"Details", StyledKind::Details, DetailsCmd::ID_FONT_LARGER, 33869, 33175, 0, 33155},
    {"Offers", StyledKind::Offers, OffersCmd::ID_FONT_LARGER, 33863, 33223, 0, 33203},
    {"Transactions", StyledKind::Transactions, TransListCmd::ID_FONT_LARGER, 33879, ID_TRANS_FIRST_GROUP + 16, 0,
     ID_TRANS_SAVE},
    {"Monitor", StyledKind::Monitor, TransMonitorCmd::ID_FONT_LARGER, 33905, ID_MONITOR_EVEN_FONT + 5, 0,
     ID_MONITOR_SAVE},
    {"Statistics", StyledKind::Statistics, CmdTargetSessionStatistics::ID_FONT_LARGER, 0,
     SessionStatisticsStyleCmdIds::ID_FALLS_BLOCK + 6, 0, SessionStatisticsStyleCmdIds::ID_SAVE},
    // The bar's background: a parameter of the statistics style itself, not of a block's text style.
    {"StatisticsBar", StyledKind::Statistics, CmdTargetSessionStatistics::ID_FONT_LARGER, 0,
     SessionStatisticsStyleCmdIds::ID_BAR_BACKGROUND, 0, SessionStatisticsStyleCmdIds::ID_SAVE},
    {"Sheet", StyledKind::Sheet, OrdersSheetCommandIds::ID_FONT_LARGER, 776, 205, OrdersSheetStyleCmdIds::TAB_ROWS,
     OrdersSheetStyleCmdIds::ID_SAVE},
};

std::vector<SaveRow> AllRows()
{
    std::vector<SaveRow> rows;
    for (const KindIds& kind : kKinds)
        for (const bool changed : {false, true})
            rows.push_back(
                {kind.name, kind.kind, kind.fontLarger, kind.ownBack, kind.editBack, kind.editTab, kind.save, changed});
    return rows;
}

// What the window shows of the test's colours: the height of the rows that show the marker's
// background (a row's height follows its font), and whether its own and the edit's colours show.
struct Reading
{
    double height = 0;
    bool own = false;
    bool edit = false;
};

std::ostream& operator<<(std::ostream& out, const Reading& reading)
{
    return out << "{rows " << reading.height << (reading.own ? ", own" : "") << (reading.edit ? ", edit" : "") << "}";
}

class StyleEditSaveTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<SaveRow>
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    void Command(std::uint32_t id) { ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id; }

    // Chosen in a colour gallery of the window's tab, or executed in one of a style-editing tab.
    void ChooseColour(std::uint32_t id, std::int32_t colour)
    {
        if (!handler->IsInEditMode())
        {
            ASSERT_NO_FATAL_FAILURE(GalleryNotifications::Choose(Frame(), id, colour));
            return;
        }
        ASSERT_TRUE(GalleryNotifications::Notify(Frame(), id, NotifyCodes::Execute, colour)) << id;
    }

    // The window's own style edited, as its "Styl ..." command (the monitor's context menu) begins it.
    void EditOwnStyle()
    {
        switch (GetParam().kind)
        {
        case StyledKind::Table:
        {
            auto* tables = static_cast<TableModuleConsumer*>(Mediator().GetConsumerManager()->GetTableConsumer());
            Mediator().ShowTableStylePreview(tables->CurrentTable()->GetStyle());
            break;
        }
        case StyledKind::Details: Command(DetailsCmd::ID_EDIT_STYLE); break;
        case StyledKind::Offers: Command(OffersCmd::ID_EDIT_STYLE); break;
        case StyledKind::Transactions: Command(TransListCmd::ID_EDIT_STYLE); break;
        case StyledKind::Monitor:
            ASSERT_TRUE(static_cast<TransMonitorModuleConsumer*>(Mediator().GetConsumerManager()->GetTransactionsMonitorConsumer())
                            ->EditActiveStyle());
            break;
        case StyledKind::Sheet: Command(OrdersSheetCommandIds::ID_EDIT_STYLE); break;
        case StyledKind::Statistics: Command(CmdTargetGeneral::ID_STATISTICS_STYLE); break;
        default: FAIL() << "not a kind of this test";
        }
        ASSERT_TRUE(handler->IsInEditMode());
        if (GetParam().editTab)
        {
            QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
            RibbonTabBase* tab = ribbon->FindTab(GetParam().editTab);
            ASSERT_NE(tab, nullptr);
            ribbon->SetCurrentTab(tab);
        }
    }

    // The height of the rows' texts: those written on the window's own colour where it has one.
    // The quote table writes its texts as glyph runs: its rows' height is read from its pixels.
    double RowsHeight() const
    {
        const SaveRow& row = GetParam();
        if (row.kind == StyledKind::Table)
            return BandHeight(*window, Shown(kOwn));
        PaintedTexts painted(window->size());
        window->render(&painted);
        std::vector<double> heights;
        for (const PaintedTexts::Text& text : painted.Texts())
            if (!row.ownBack || text.background == Shown(kOwn))
                heights.push_back(text.box.height());
        if (heights.size() < 3)
            return 0;
        std::sort(heights.begin(), heights.end());
        return heights[heights.size() / 2];
    }

    // The height most bands of image lines in the colour share: a row's (the area under the last
    // row, in the odd rows' colour too, is one band of its own).
    static double BandHeight(QWidget& shown, const QColor& colour)
    {
        const QImage image = shown.grab().toImage();
        std::map<int, int> bands;
        int band = 0;
        for (int y = 0; y <= image.height(); ++y)
        {
            int pixels = 0;
            for (int x = 0; y < image.height() && x < image.width(); ++x)
                pixels += image.pixelColor(x, y) == colour ? 1 : 0;
            if (pixels * 3 > image.width())
                ++band;
            else if (band > 0)
                ++bands[std::exchange(band, 0)];
        }
        const auto most = std::max_element(bands.begin(), bands.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == bands.end() || most->second < 2 ? 0 : most->first;
    }

    Reading Read() const
    {
        return {RowsHeight(), StyleEditLook::BandsOf(*window, Shown(kOwn), false).count > 0,
                StyleEditLook::BandsOf(*window, Shown(kEdit), false).count > 0};
    }

    bool Kept(const Reading& reading) const
    {
        const SaveRow& row = GetParam();
        return std::abs(reading.height - stepped) < 0.5 && reading.own == (row.ownBack != 0) && reading.edit == row.changed;
    }

    void ExpectKept(const char* when)
    {
        TestApplication::ProcessEventsUntil([&] { return Kept(Read()); }, 15000);
        EXPECT_TRUE(Kept(Read())) << when << ": " << Read() << ", rows of the step " << stepped;
    }

    std::vector<ModuleWndBase*> KindWindows() const
    {
        std::vector<ModuleWndBase*> windows;
        for (ModuleWndBase* shown : ActivePanel()->GetModuleWindows())
            if (PanelView::IsOpen(*shown) && shown->GetModule() && shown->GetModule()->GetModuleName() == module)
                windows.push_back(shown);
        return windows;
    }

    void Activate() { ASSERT_NO_FATAL_FAILURE(Activate(*window)); }

    void Activate(ModuleWndBase& shown)
    {
        shown.ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == &shown; }));
        QTest::qWait(200);
    }

    // The window activated, given its own colour of the odd rows where it has one, then one font step.
    void MakeOwnStepAndColour()
    {
        const SaveRow& row = GetParam();
        ASSERT_NO_FATAL_FAILURE(Activate());
        if (row.ownBack)
        {
            ASSERT_NO_FATAL_FAILURE(ChooseColour(row.ownBack, kOwn));
        }
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Read().height > 0; }, 10000)) << "no rows show";
        const double plain = Read().height;
        ASSERT_NO_FATAL_FAILURE(Command(row.fontLarger));
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Read().height > plain; }))
            << "the step shows no larger rows: " << Read() << ", before " << plain;
        stepped = Read().height;
    }

    // The active window's own style edited, its even rows given the edit's colour when the row
    // changes, and "Zapisz".
    void EditAndSave()
    {
        const SaveRow& row = GetParam();
        ASSERT_NO_FATAL_FAILURE(EditOwnStyle());
        if (row.changed)
        {
            ASSERT_NO_FATAL_FAILURE(ChooseColour(row.editBack, kEdit));
        }
        ASSERT_NO_FATAL_FAILURE(Command(row.save));
        ASSERT_FALSE(handler->IsInEditMode());
    }

    void Restart()
    {
        Exit();
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        ShowFrame();
    }

    QPointer<ModuleWndBase> window;
    QString module;
    double stepped = 0;
};
}

TEST_P(StyleEditSaveTest, SavingKeepsTheWindowsOwnStepAndColourOverTheEditThroughItsFileAndARestart)
{
    const SaveRow& row = GetParam();
    window = OpenStyledWindow(row.kind, Mediator(), Frame());
    ASSERT_NE(window, nullptr);
    module = window->GetModule()->GetModuleName();
    ASSERT_NO_FATAL_FAILURE(MakeOwnStepAndColour());
    ASSERT_NO_FATAL_FAILURE(EditAndSave());
    ExpectKept("saved");
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
    ExpectKept("the theme loaded again");

    // "Zapisz okno..." and the file opened again in place of the window.
    IGenericModule* owner = window->GetModule();
    if (owner->CanSaveWindowToFile())
    {
        const QString path = QDir(home.Path()).filePath(QStringLiteral("okno") + owner->GetFileExtension());
        ASSERT_TRUE(owner->SaveWindowToFile(window, path, 1, false));
        ASSERT_TRUE(qobject_cast<PanelView*>(window->parentWidget())->CloseWindow(*window));
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return KindWindows().empty(); }));
        ASSERT_TRUE(owner->OpenWindowFromFile(Mediator().GetActivePanelView(), path, false));
        ASSERT_EQ(KindWindows().size(), 1u);
        window = KindWindows().front();
        ASSERT_NO_FATAL_FAILURE(Activate());
        ExpectKept("the window file read back");
    }

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(KindWindows().size(), 1u);
    window = KindWindows().front();
    ASSERT_NO_FATAL_FAILURE(Activate());
    ExpectKept("restarted");
}

INSTANTIATE_TEST_SUITE_P(KindsSavedWithAndWithoutAChange, StyleEditSaveTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<SaveRow>& info) {
                             return std::string(info.param.name) + (info.param.changed ? "Changed" : "Unchanged");
                         });

namespace
{
class StyleEditSaveOtherWindowTest : public StyleEditSaveTest
{
};

// The kinds of which more than one window opens (one session statistics and one orders sheet
// show at a time), each saved with a change.
std::vector<SaveRow> ChangedRowsOfManyWindows()
{
    std::vector<SaveRow> rows;
    for (const SaveRow& row : AllRows())
        if (row.changed && row.kind != StyledKind::Statistics && row.kind != StyledKind::Sheet)
            rows.push_back(row);
    return rows;
}
}

// Two windows of a kind on one style: the edit saved from the first shows in the second too,
// beneath the second's own font step and colour, also after the theme loads again and a restart.
TEST_P(StyleEditSaveOtherWindowTest, ASavedEditShowsInTheOtherWindowOfTheStyleBeneathItsOwnStepAndColour)
{
    const SaveRow& row = GetParam();
    const QPointer<ModuleWndBase> edited = OpenStyledWindow(row.kind, Mediator(), Frame());
    ASSERT_NE(edited, nullptr);
    window = OpenStyledWindow(row.kind, Mediator(), Frame());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window, edited);
    module = window->GetModule()->GetModuleName();
    ASSERT_NO_FATAL_FAILURE(MakeOwnStepAndColour());

    ASSERT_NO_FATAL_FAILURE(Activate(*edited));
    ASSERT_NO_FATAL_FAILURE(EditAndSave());
    ExpectKept("the other window, saved");
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
    ExpectKept("the other window, the theme loaded again");

    ASSERT_NO_FATAL_FAILURE(Restart());
    const std::vector<ModuleWndBase*> restarted = KindWindows();
    ASSERT_EQ(restarted.size(), 2u);
    const auto kept = std::find_if(restarted.begin(), restarted.end(), [&](ModuleWndBase* one) {
        window = one;
        return TestApplication::ProcessEventsUntil([&] { return Kept(Read()); }, 5000);
    });
    EXPECT_NE(kept, restarted.end()) << "restarted: no window shows its own step and colour over the edit";
}

INSTANTIATE_TEST_SUITE_P(KindsSavedWithAChange, StyleEditSaveOtherWindowTest,
                         ::testing::ValuesIn(ChangedRowsOfManyWindows()),
                         [](const ::testing::TestParamInfo<SaveRow>& info) { return std::string(info.param.name); });

namespace
{
class StyleEditKeysTest : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    // The windows of the active panel shown now.
    std::vector<ModuleWndBase*> Shown() const
    {
        std::vector<ModuleWndBase*> windows;
        for (ModuleWndBase* window : ActivePanel()->GetModuleWindows())
            if (PanelView::IsOpen(*window) && window->isVisible())
                windows.push_back(window);
        return windows;
    }

    void Press(Qt::Key key)
    {
        QTest::keyClick(&Frame(), key);
        QTest::qWait(300);
    }
};
}

TEST_F(StyleEditKeysTest, FunctionKeysOpenNoWindowWhileAStyleIsEdited)
{
    ModuleWndBase* table = OpenStyledWindow(StyledKind::Table, Mediator(), Frame());
    ASSERT_NE(table, nullptr);
    table->ForceActivate();
    auto* tables = static_cast<TableModuleConsumer*>(Mediator().GetConsumerManager()->GetTableConsumer());
    Mediator().ShowTableStylePreview(tables->CurrentTable()->GetStyle());
    ASSERT_TRUE(handler->IsInEditMode());
    ASSERT_EQ(Shown(), std::vector<ModuleWndBase*>{table});

    for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F9})
    {
        Press(key);
        EXPECT_EQ(Shown(), std::vector<ModuleWndBase*>{table}) << "key " << int(key);
        EXPECT_TRUE(handler->IsInEditMode());
    }
    EXPECT_FALSE(Mediator().GetSessionStatisticsInterface()->IsWindowVisible());

    // Left, the keys open their windows again.
    ASSERT_TRUE(Frame().OnCmdMsg(ID_TABLE_DISCARD, CmdTarget::kCommandCode, nullptr));
    ASSERT_FALSE(handler->IsInEditMode());
    Press(Qt::Key_F7);
    EXPECT_EQ(Shown().size(), 2u);
    Press(Qt::Key_F9);
    EXPECT_TRUE(Mediator().GetSessionStatisticsInterface()->IsWindowVisible());
}
