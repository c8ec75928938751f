// What the details', offers' and linked data's style choices and the row font commands show on
// their windows, through the user's whole path: the choice "Koloruj według zmian" paints the
// rises and falls of the rows in their row style's colours, "Bez kolorowania" leaves them plain,
// and a new window starts with the first, checked on the ribbon; the offers' price row shows in
// the price row's style in both layouts; a font command on the rows leaves the header's font.
// Each shows again in a window file read back and after a restart.

#include "core/mediator/AppMediator.h"
#include "modulelibs/windows/FeedWindow.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/MultiDataCmdIds.h"
#include "platform/modules/ProviderBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/ui/StyleEditCmdHelper.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/ShownRows.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using GalleryNotifications::kBlue;
using GalleryNotifications::kBlueColour;
using ShownRows::Element;
using ShownRows::Property;
using Lines = std::vector<ShownRows::Line>;
using Condition = std::function<bool(const Lines&)>;

// A window of rows shows its rises and falls as the quickened feed brings them.
constexpr int kFeedWaitMs = 15000;
// Readings of moving rows over which "Bez kolorowania" must show no change colour.
constexpr int kPlainReadings = 25;
constexpr int kLargePoints = 20;

// The style editing of a kind: the command that begins it, "Zapisz", and what it names.
struct Editing
{
    StyledKind kind;
    std::uint32_t edit;
    std::uint32_t save;
};

const Editing kDetails{StyledKind::Details, DetailsCmd::ID_EDIT_STYLE, 33155};
const Editing kOffers{StyledKind::Offers, OffersCmd::ID_EDIT_STYLE, 33203};
const Editing kLinked{StyledKind::Linked, MultiDataCmd::ID_EDIT_STYLE, 33155};
const Editing kTransactions{StyledKind::Transactions, TransListCmd::ID_EDIT_STYLE, StyleEditListCmdIds::ID_TRANS_SAVE};

class RowLooksFixture : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        QuickenFeed();
        ShowFrame();
    }

    // A share that changes hands several times a second, so that its rises and falls come quickly.
    Asset LiquidInstrument() const
    {
        const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
        const auto liquid = std::find_if(assets.begin(), assets.end(),
                                         [](const Asset& asset) { return asset.GetShortName() == QLatin1String("CZW"); });
        return liquid == assets.end() ? assets.front() : *liquid;
    }

    // The kind's window as the user opens it, on the liquid share, active, with its rows shown.
    ModuleWndBase* Open(StyledKind kind)
    {
        const Asset liquid = LiquidInstrument();
        Mediator().SetActiveAsset(std::make_shared<Asset>(liquid));
        ModuleWndBase* window = OpenStyledWindow(kind, Mediator(), Frame());
        if (!window)
            return nullptr;
        window->ForceActivate();
        if (auto* rows = dynamic_cast<FeedWindow*>(window))
            rows->SetAsset(liquid);
        TestApplication::ProcessEventsUntil([&] { return ShownRows::Read(*window).size() > 4; }, kFeedWaitMs);
        return window;
    }

    void Command(std::uint32_t id) { GalleryNotifications::Command(Frame(), id); }

    // The blue pointed at and clicked in a colour gallery of the style tabs.
    void ChooseBlue(std::uint32_t id)
    {
        ASSERT_NO_FATAL_FAILURE(GalleryNotifications::Point(Frame(), id, kBlue));
        ASSERT_TRUE(GalleryNotifications::Notify(Frame(), id, NotifyCodes::Execute, kBlue)) << id;
    }

    int Checked(std::uint32_t id) const
    {
        CmdUI cmdUI(id);
        Frame().OnCmdMsg(id, CmdTarget::kUpdateCode, &cmdUI);
        return cmdUI.Checked().value_or(-1);
    }

    // The size chosen in a font-size list of the style tabs.
    void ChooseSize(std::uint32_t id, int points)
    {
        GalleryControl gallery(id);
        int chosen = -1;
        for (const int size : StyleEditCmdHelper::kFontSizes)
        {
            if (size == points)
                chosen = gallery.GetItemCount();
            gallery.AddItem(static_cast<std::uint32_t>(size), QString::number(size));
        }
        ASSERT_GE(chosen, 0);
        gallery.SetSelectedItem(chosen);
        for (const int code : {NotifyCodes::GalleryPreviewChange, NotifyCodes::Execute})
        {
            NotifyInfo info(id, code, &gallery);
            ASSERT_TRUE(Frame().OnCmdMsg(id, code, &info)) << id << " " << code;
        }
    }

    // The kind's style edited as `change` does, then saved with "Zapisz".
    void EditAndSave(const Editing& editing, const std::function<void()>& change)
    {
        ASSERT_NO_FATAL_FAILURE(Command(editing.edit));
        ASSERT_TRUE(handler->IsInEditMode());
        change();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(Command(editing.save));
        ASSERT_FALSE(handler->IsInEditMode());
        QCoreApplication::processEvents();
    }

    static bool WaitFor(ModuleWndBase& window, const Condition& condition, int timeoutMs = kFeedWaitMs)
    {
        return TestApplication::ProcessEventsUntil([&] { return condition(ShownRows::Read(window)); }, timeoutMs);
    }

    std::vector<ModuleWndBase*> KindWindows(const QString& module) const
    {
        std::vector<ModuleWndBase*> windows;
        for (ModuleWndBase* window : ActivePanel()->GetModuleWindows())
            if (PanelView::IsOpen(*window) && window->GetModule() && window->GetModule()->GetModuleName() == module)
                windows.push_back(window);
        return windows;
    }

    // The window shows what `check` asks; so does its window file read back, and every window
    // of its kind after a restart.
    void ExpectKept(ModuleWndBase& window, const std::function<void(ModuleWndBase&, const char*)>& check)
    {
        check(window, "saved");
        IGenericModule* module = window.GetModule();
        const QString name = module->GetModuleName();
        const std::vector<ModuleWndBase*> before = KindWindows(name);
        const QString path = QDir(home.Path()).filePath(QStringLiteral("okno") + module->GetFileExtension());
        ASSERT_TRUE(module->SaveWindowToFile(&window, path, 0, false));
        ASSERT_TRUE(module->OpenWindowFromFile(ActivePanel(), path, false));
        std::vector<ModuleWndBase*> after = KindWindows(name);
        const auto read = std::find_if(after.begin(), after.end(), [&before](ModuleWndBase* shown) {
            return std::find(before.begin(), before.end(), shown) == before.end();
        });
        ASSERT_NE(read, after.end());
        check(**read, "read back");

        Exit();
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        ShowFrame();
        after = KindWindows(name);
        ASSERT_EQ(after.size(), 2u);
        for (ModuleWndBase* shown : after)
            check(*shown, "restarted");
    }
};

// ---- The colouring choice ----

struct ChoiceRow
{
    std::string name;
    Editing editing;
    std::uint32_t colourChanges;  // "Koloruj według zmian"
    std::uint32_t keepPlain;      // "Bez kolorowania"
    bool colours;
    // The odd rows' font colour on a rise or on a fall.
    std::uint32_t changeColour;
};

void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<ChoiceRow> ChoiceRows()
{
    struct Kind
    {
        const char* name;
        Editing editing;
        std::uint32_t colourChanges;
        std::uint32_t keepPlain;
        std::uint32_t riseColour;
        std::uint32_t fallColour;
    };
    const Kind kinds[] = {
        {"Details", kDetails, 32951, 32952, 33163, 33164},
        {"Offers", kOffers, 32935, 32936, 33211, 33212},
        {"Linked", kLinked, 32951, 32952, 33163, 33164},
    };
    std::vector<ChoiceRow> rows;
    for (const Kind& kind : kinds)
        for (const bool colours : {true, false})
            for (const bool rise : {true, false})
                rows.push_back({std::string(kind.name) + (colours ? "Coloured" : "Plain") + (rise ? "Rise" : "Fall"),
                                kind.editing, kind.colourChanges, kind.keepPlain, colours,
                                rise ? kind.riseColour : kind.fallColour});
    return rows;
}

class ChangeColouringChoiceTest : public RowLooksFixture, public ::testing::WithParamInterface<ChoiceRow>
{
protected:
    // With the colouring the blue of a rise or fall shows on the rows within the wait; without it
    // the rows move on reading after reading and never show it.
    static void ExpectChoiceShown(ModuleWndBase& window, bool colours, const char* when)
    {
        const auto blue = [](const Lines& lines) { return ShownRows::Shows(lines, Element::AllRows, Property::Colour, kBlueColour); };
        if (colours)
        {
            EXPECT_TRUE(WaitFor(window, blue)) << when;
            return;
        }
        int changes = 0;
        bool shown = false;
        QStringList last;
        WaitFor(window, [&](const Lines& lines) {
            QStringList texts;
            for (const ShownRows::Line& line : lines)
                texts += line.texts;
            changes += texts != last ? 1 : 0;
            last = texts;
            shown = shown || blue(lines);
            return shown || changes > kPlainReadings;
        });
        EXPECT_FALSE(shown) << when;
        EXPECT_GT(changes, kPlainReadings) << when << ": the rows moved";
    }
};
}

TEST_P(ChangeColouringChoiceTest, TheChoiceShowsOnTheRowsAndANewWindowStartsWithTheColouringChecked)
{
    const ChoiceRow& row = GetParam();
    ModuleWndBase* window = Open(row.editing.kind);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(EditAndSave(row.editing, [&] {
        // What a new window starts with is checked.
        EXPECT_EQ(Checked(row.colourChanges), 1);
        EXPECT_EQ(Checked(row.keepPlain), 0);
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(row.changeColour));
        ASSERT_NO_FATAL_FAILURE(Command(row.colours ? row.colourChanges : row.keepPlain));
        EXPECT_EQ(Checked(row.colourChanges), row.colours ? 1 : 0);
        EXPECT_EQ(Checked(row.keepPlain), row.colours ? 0 : 1);
    }));
    ASSERT_NO_FATAL_FAILURE(ExpectKept(*window, [&](ModuleWndBase& shown, const char* when) {
        ExpectChoiceShown(shown, row.colours, when);
    }));
}

INSTANTIATE_TEST_SUITE_P(KindsChoicesAndTrends, ChangeColouringChoiceTest, ::testing::ValuesIn(ChoiceRows()),
                         [](const ::testing::TestParamInfo<ChoiceRow>& info) { return info.param.name; });

// ---- The offers' price row ----

namespace
{
class OffersPriceRowTest : public RowLooksFixture, public ::testing::WithParamInterface<bool>
{
protected:
    // The price row ("Kurs") on the blue, and no other line.
    static bool PriceRowBlue(const Lines& lines)
    {
        int blueLines = 0;
        bool priceRow = false;
        for (const ShownRows::Line& line : lines)
        {
            const bool blue = std::count(line.backgrounds.begin(), line.backgrounds.end(), kBlueColour) > 0;
            blueLines += blue ? 1 : 0;
            priceRow = priceRow || (blue && line.texts.contains(QStringLiteral("Kurs")));
        }
        return priceRow && blueLines == 1;
    }
};
}

TEST_P(OffersPriceRowTest, ThePriceRowShowsInItsStyleInTheLayout)
{
    const bool stacked = GetParam();
    ModuleWndBase* window = Open(StyledKind::Offers);
    ASSERT_NE(window, nullptr);
    if (stacked)
        ASSERT_NO_FATAL_FAILURE(Command(OffersCmd::ID_LAYOUT));
    // "Kolor tła" of "Styl wiersza ceny".
    ASSERT_NO_FATAL_FAILURE(EditAndSave(kOffers, [&] {
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(33188));
    }));
    ASSERT_NO_FATAL_FAILURE(ExpectKept(*window, [](ModuleWndBase& shown, const char* when) {
        EXPECT_TRUE(WaitFor(shown, PriceRowBlue)) << when;
    }));
}

INSTANTIATE_TEST_SUITE_P(Layouts, OffersPriceRowTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Stacked" : "SideBySide");
                         });

// ---- The row fonts and the header ----

namespace
{
struct FontRow
{
    std::string name;
    Editing editing;
    // A font step of the kind's ribbon tab, or else a font size of the odd rows' style group.
    std::uint32_t ribbonStep;
    std::uint32_t oddSize;
};

void PrintTo(const FontRow& row, std::ostream* out)
{
    *out << row.name;
}

const FontRow kFontRows[] = {
    {"DetailsLarger", kDetails, DetailsCmd::ID_FONT_LARGER, 0},
    {"OffersLarger", kOffers, OffersCmd::ID_FONT_LARGER, 0},
    {"TransactionsLarger", kTransactions, TransListCmd::ID_FONT_LARGER, 0},
    {"DetailsOddSize", kDetails, 0, 33161},
    {"OffersOddSize", kOffers, 0, 33209},
    {"TransactionsOddSize", kTransactions, 0, StyleEditListCmdIds::ID_TRANS_FIRST_GROUP + 2},
};

class RowFontsTest : public RowLooksFixture, public ::testing::WithParamInterface<FontRow>
{
protected:
    // The height most of the element's lines show (the offers' price row keeps its own).
    static double Height(const Lines& lines, Element element)
    {
        std::map<double, int> counts;
        for (double height : ShownRows::Heights(lines, element))
            ++counts[height];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == counts.end() ? 0 : most->first;
    }
};
}

TEST_P(RowFontsTest, TheRowsTextsGrowAndTheHeaderKeepsItsFont)
{
    const FontRow& row = GetParam();
    ModuleWndBase* window = Open(row.editing.kind);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor(*window, [](const Lines& lines) { return lines.size() > 6; }));
    const Lines before = ShownRows::Read(*window);
    const double header = Height(before, Element::Header);
    const double odd = Height(before, Element::OddRows);
    const double even = Height(before, Element::EvenRows);
    ASSERT_GT(header, 0);
    if (row.ribbonStep)
    {
        for (int step = 0; step < 4; ++step)
            ASSERT_NO_FATAL_FAILURE(Command(row.ribbonStep));
    }
    else
    {
        ASSERT_NO_FATAL_FAILURE(EditAndSave(row.editing, [&] { ChooseSize(row.oddSize, kLargePoints); }));
    }
    const bool evenGrows = row.ribbonStep != 0;
    ASSERT_NO_FATAL_FAILURE(ExpectKept(*window, [&](ModuleWndBase& shown, const char* when) {
        EXPECT_TRUE(WaitFor(shown, [&](const Lines& lines) {
            return lines.size() > 4 && Height(lines, Element::OddRows) > odd &&
                   (Height(lines, Element::EvenRows) > even) == evenGrows;
        })) << when;
        EXPECT_EQ(Height(ShownRows::Read(shown), Element::Header), header) << when;
    }));
}

INSTANTIATE_TEST_SUITE_P(RibbonAndStyleTabs, RowFontsTest, ::testing::ValuesIn(kFontRows),
                         [](const ::testing::TestParamInfo<FontRow>& info) { return info.param.name; });
