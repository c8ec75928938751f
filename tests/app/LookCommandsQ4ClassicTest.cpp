// Every ribbon command that changes how a window of rows looks shows its change on the window: a
// colour gallery's colour pointed at shows on the element it names and leaves the element beside
// it, leaving the gallery gives the look back, and choosing it keeps it; the automatic colour,
// "Przywróć" and "Przywróć czcionkę" give back what an earlier command changed; the font steps
// change the height of the element's texts and not their colours; a style chosen in the kind's
// gallery colours the rows. What was chosen shows the same in a window file read back and after a
// restart, and a chosen style stays through a theme load.

#include "app/CmdTargetGeneral.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/windows/FeedWindow.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TransListCons.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "platform/ui/CmdTarget.h"
#include "sessionstats/ui/CmdTargetSessionStatistics.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/ShownRows.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <ostream>
#include <vector>

namespace
{
using ShownRows::Element;
using ShownRows::Property;

using GalleryNotifications::kBlue;
using GalleryNotifications::kBlueColour;
using GalleryNotifications::kAutomaticItem;
// The transaction list's colouring mode and its tendency mode.
constexpr int kColouringGroup = 6;
constexpr int kColouringMode = 9;
constexpr int kTendencyMode = 2;
// A window of rows shows its rises and falls as the feed brings them; the monitor shows a
// rise or fall once an instrument trades a second time at a large value.
constexpr int kFeedWaitMs = 15000;

enum class Action
{
    // The blue pointed at, left, pointed at again and chosen in a colour gallery.
    Colour,
    // The automatic colour chosen in a gallery where the blue was chosen before.
    Automatic,
    FontLarger,
    FontSmaller,
    // A command that gives back what `undone` changed (the blue chosen in its gallery, a larger font).
    FontRestore,
    Restore,
    // A style of the light look pointed at, left, and chosen in the kind's style gallery.
    Style,
};

struct LookRow
{
    std::string name;
    StyledKind kind;
    std::uint32_t id;
    Action action;
    Element element;
    Property property;
    // The element the command must not change, and in what; no property: in the same.
    Element other;
    std::uint32_t undone = 0;
    std::optional<Property> otherProperty = std::nullopt;
    // The transaction list colours its rows by their tendency (colouring mode 2).
    bool tendency = false;

    Property OtherProperty() const { return otherProperty.value_or(property); }
};

void PrintTo(const LookRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr Element kOdd = Element::OddRows;
constexpr Element kEven = Element::EvenRows;
constexpr Element kAll = Element::AllRows;
constexpr Element kRising = Element::RisingRows;
constexpr Element kFalling = Element::FallingRows;
constexpr Property kFont = Property::Colour;
constexpr Property kBack = Property::Background;
constexpr Property kHeight = Property::Height;

struct Gallery
{
    const char* name;
    std::uint32_t id;
    Element element;
    Property property;
};

// The kind's ribbon commands that change its look.
struct KindCommands
{
    const char* name;
    StyledKind kind;
    std::vector<Gallery> colours;
    // Galleries whose automatic colour is tried, by name.
    std::vector<const char*> automatic;
    std::uint32_t larger;
    std::uint32_t smaller;
    std::uint32_t fontRestore;
    std::vector<std::uint32_t> restores;
    // The gallery whose blue a restore gives back.
    std::uint32_t restored;
    std::uint32_t styles;
    // The kind's commands in its tendency colouring mode: galleries and font steps.
    std::vector<Gallery> tendencyColours = {};
    std::vector<const char*> tendencyAutomatic = {};
};

Element Beside(Element element)
{
    switch (element)
    {
    case Element::OddRows:
        return kEven;
    case Element::EvenRows:
        return kOdd;
    case Element::RisingRows:
        return kFalling;
    case Element::FallingRows:
        return kRising;
    default:
        return Element::Header;
    }
}

void AddGalleryRows(std::vector<LookRow>& rows, const KindCommands& kind, const std::vector<Gallery>& galleries,
                    const std::vector<const char*>& automatic, bool tendency)
{
    const std::string prefix = std::string(kind.name) + (tendency ? "Tendency" : "");
    for (const Gallery& gallery : galleries)
        rows.push_back({prefix + gallery.name, kind.kind, gallery.id, Action::Colour, gallery.element, gallery.property,
                        Beside(gallery.element), 0, std::nullopt, tendency});
    for (const char* name : automatic)
        for (const Gallery& gallery : galleries)
            if (std::string(gallery.name) == name)
                rows.push_back({prefix + gallery.name + "Automatic", kind.kind, gallery.id, Action::Automatic,
                                gallery.element, gallery.property, Beside(gallery.element), 0, std::nullopt, tendency});
}

std::vector<LookRow> Rows(const KindCommands& kind)
{
    std::vector<LookRow> rows;
    const std::string prefix = kind.name;
    AddGalleryRows(rows, kind, kind.colours, kind.automatic, false);
    rows.push_back({prefix + "FontLarger", kind.kind, kind.larger, Action::FontLarger, kAll, kHeight, kAll});
    rows.push_back({prefix + "FontSmaller", kind.kind, kind.smaller, Action::FontSmaller, kAll, kHeight, kAll});
    rows.push_back({prefix + "FontRestore", kind.kind, kind.fontRestore, Action::FontRestore, kAll, kHeight, kAll,
                    kind.larger});
    for (std::size_t index = 0; index < kind.restores.size(); ++index)
        rows.push_back({prefix + "Restore" + (index ? std::to_string(index + 1) : std::string()), kind.kind,
                        kind.restores[index], Action::Restore, kOdd, kBack, kEven, kind.restored});
    rows.push_back({prefix + "StyleGallery", kind.kind, kind.styles, Action::Style, kOdd, kBack, Element::Header});
    if (kind.tendencyColours.empty())
        return rows;
    // In the tendency mode the font steps also change the rises' and falls' texts.
    AddGalleryRows(rows, kind, kind.tendencyColours, kind.tendencyAutomatic, true);
    rows.push_back({prefix + "TendencyFontLarger", kind.kind, kind.larger, Action::FontLarger, kRising, kHeight, kRising,
                    0, std::nullopt, true});
    rows.push_back({prefix + "TendencyFontSmaller", kind.kind, kind.smaller, Action::FontSmaller, kFalling, kHeight,
                    kFalling, 0, std::nullopt, true});
    return rows;
}

// The odd and even rows' font and background, in the order font odd, font even, background odd,
// background even.
std::vector<Gallery> RowGalleries(const std::array<std::uint32_t, 4>& ids)
{
    return {{"FontOdd", ids[0], kOdd, kFont},
            {"FontEven", ids[1], kEven, kFont},
            {"BackOdd", ids[2], kOdd, kBack},
            {"BackEven", ids[3], kEven, kBack}};
}

// The same rows' font and background when their value rose and when it fell, in the order font
// rise, font fall, background rise, background fall of the odd rows, then of the even rows.
std::vector<Gallery> TrendGalleries(const std::array<std::uint32_t, 8>& ids)
{
    return {{"FontOddRise", ids[0], kOdd, kFont},   {"FontOddFall", ids[1], kOdd, kFont},
            {"BackOddRise", ids[2], kOdd, kBack},   {"BackOddFall", ids[3], kOdd, kBack},
            {"FontEvenRise", ids[4], kEven, kFont}, {"FontEvenFall", ids[5], kEven, kFont},
            {"BackEvenRise", ids[6], kEven, kBack}, {"BackEvenFall", ids[7], kEven, kBack}};
}

std::vector<Gallery> Join(std::vector<Gallery> first, const std::vector<Gallery>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<const char*> kAutomatic{"FontOdd", "BackEven", "FontOddRise", "BackEvenFall"};

std::vector<LookRow> AllRows()
{
    const KindCommands kinds[] = {
        {"Details", StyledKind::Details,
         Join(RowGalleries({33839, 33890, 33869, 33872}),
              TrendGalleries({33840, 33841, 33870, 33871, 33843, 33844, 33873, 33874})),
         kAutomatic, DetailsCmd::ID_FONT_LARGER, DetailsCmd::ID_FONT_SMALLER, DetailsCmd::ID_FONT_RESTORE,
         {DetailsCmd::ID_RESTORE}, 33869, DetailsCmd::ID_STYLE_GALLERY},
        {"Offers", StyledKind::Offers,
         Join(RowGalleries({33851, 33889, 33863, 33866}),
              TrendGalleries({33852, 33853, 33864, 33865, 33855, 33856, 33867, 33868})),
         kAutomatic, OffersCmd::ID_FONT_LARGER, OffersCmd::ID_FONT_SMALLER, OffersCmd::ID_FONT_RESTORE,
         {OffersCmd::ID_RESTORE}, 33863, OffersCmd::ID_STYLE_GALLERY},
        // The monitor's odd and even backgrounds set its rises' and falls' backgrounds too.
        {"Monitor", StyledKind::Monitor,
         Join(RowGalleries({33899, 33900, 33905, 33904}),
              TrendGalleries({33916, 33915, 33914, 33913, 33901, 33902, 33912, 33903})),
         kAutomatic, TransMonitorCmd::ID_FONT_LARGER, TransMonitorCmd::ID_FONT_SMALLER,
         TransMonitorCmd::ID_FONT_RESTORE, {TransMonitorCmd::ID_RESTORE, TransMonitorCmd::ID_RESTORE_ALL}, 33905,
         TransMonitorCmd::ID_STYLE_GALLERY},
        // The transaction list's rises and falls take two colours each, in turn.
        {"Transactions", StyledKind::Transactions, RowGalleries({33875, 33877, 33879, 33881}), kAutomatic,
         TransListCmd::ID_FONT_LARGER, TransListCmd::ID_FONT_SMALLER, TransListCmd::ID_FONT_RESTORE,
         {TransListCmd::ID_RESTORE}, 33879, TransListCmd::ID_STYLE_GALLERY,
         {{"FontRiseFirst", 33896, kRising, kFont},
          {"FontRiseSecond", 33878, kRising, kFont},
          {"FontFallFirst", 33876, kFalling, kFont},
          {"FontFallSecond", 33891, kFalling, kFont},
          {"BackRiseFirst", 33897, kRising, kBack},
          {"BackRiseSecond", 33898, kRising, kBack},
          {"BackFallFirst", 33880, kFalling, kBack},
          {"BackFallSecond", 33882, kFalling, kBack}},
         {"FontRiseFirst", "BackFallSecond"}},
    };
    std::vector<LookRow> rows;
    for (const KindCommands& kind : kinds)
    {
        const std::vector<LookRow> own = Rows(kind);
        rows.insert(rows.end(), own.begin(), own.end());
    }
    // The statistics' font steps change its grids' and its bar's texts; both its restores give
    // back their size.
    using Statistics = CmdTargetSessionStatistics;
    const StyledKind statistics = StyledKind::Statistics;
    rows.push_back({"StatisticsFontLarger", statistics, Statistics::ID_FONT_LARGER, Action::FontLarger, kAll, kHeight, kAll});
    rows.push_back({"StatisticsFontSmaller", statistics, Statistics::ID_FONT_SMALLER, Action::FontSmaller, kAll, kHeight, kAll});
    rows.push_back({"StatisticsFontRestore", statistics, Statistics::ID_FONT_RESTORE, Action::FontRestore, kAll,
                    kHeight, kAll, Statistics::ID_FONT_LARGER});
    rows.push_back({"StatisticsRestore", statistics, CmdTargetGeneral::ID_STATISTICS_RESTORE, Action::FontRestore,
                    kAll, kHeight, kAll, Statistics::ID_FONT_LARGER});
    rows.push_back({"StatisticsRestoreAll", statistics, CmdTargetGeneral::ID_STATISTICS_RESTORE_ALL,
                    Action::FontRestore, kAll, kHeight, kAll, Statistics::ID_FONT_LARGER});
    // The chart's texts are its header and its axes' labels, written on its background.
    namespace Chart = ChartCommandIds;
    const StyledKind chart = StyledKind::Chart;
    rows.push_back({"ChartBackground", chart, Chart::ID_WINDOW_BACKGROUND, Action::Colour, kAll, kBack, kAll, 0, kFont});
    rows.push_back({"ChartBackgroundAutomatic", chart, Chart::ID_WINDOW_BACKGROUND, Action::Automatic, kAll, kBack,
                    kAll, 0, kFont});
    rows.push_back({"ChartFontLarger", chart, Chart::ID_WINDOW_FONT_LARGER, Action::FontLarger, kAll, kHeight, kAll});
    rows.push_back({"ChartFontSmaller", chart, Chart::ID_WINDOW_FONT_SMALLER, Action::FontSmaller, kAll, kHeight, kAll});
    rows.push_back({"ChartFontRestore", chart, Chart::ID_WINDOW_FONT_RESTORE, Action::FontRestore, kAll, kHeight, kAll,
                    Chart::ID_WINDOW_FONT_LARGER});
    rows.push_back({"ChartRestore", chart, Chart::ID_WINDOW_RESTORE, Action::Restore, kAll, kBack, kAll,
                    Chart::ID_WINDOW_BACKGROUND, kFont});
    rows.push_back({"ChartRestoreAll", chart, Chart::ID_RESTORE_ALL, Action::Restore, kAll, kBack, kAll,
                    Chart::ID_WINDOW_BACKGROUND, kFont});
    rows.push_back({"ChartStyleGallery", chart, Chart::ID_WINDOW_STYLE_GALLERY, Action::Style, kAll, kBack,
                    Element::Header, 0, kHeight});
    rows.push_back({"StatisticsStyleGallery", statistics, CmdTargetGeneral::ID_STATISTICS_STYLES_GALLERY, Action::Style,
                    kOdd, kBack, Element::Header});
    return rows;
}

StyleType TypeOf(StyledKind kind)
{
    for (const StyledWindowKind& entry : kStyledWindowKinds)
        if (entry.kind == kind)
            return entry.type;
    return StyleType{};
}

using Condition = std::function<bool(const std::vector<ShownRows::Line>&)>;

class LookCommandsTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<LookRow>
{
protected:
    // A window file of the window read back shows what the condition asks.
    void ExpectReadBack(ModuleWndBase& window, const Condition& kept);

    void SetUp() override
    {
        QuickenFeed();
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    // The feed trades every instrument many times a second, so that a window of one instrument's
    // transactions fills, and its rises and falls show, within the wait. The monitor shows the
    // trades of a large value, and the quicker the feed the smaller each trade: it keeps the
    // feed's own pace.
    static void QuickenFeed()
    {
        if (GetParam().kind == StyledKind::Monitor)
            return;
        SettingsManager store(QStringLiteral("Kelvora OnLine"));
        ::Settings& feed = *store.GetSettings(QStringLiteral("Feed"), false);
        feed[QStringLiteral("TickIntervalMs")] = QStringLiteral("50");
        feed[QStringLiteral("TicksPerStep")] = QStringLiteral("40");
        ASSERT_TRUE(store.Save(QStringLiteral("Feed")));
    }

    // A share that changes hands several times a second and whose price moves by many of its
    // steps in a session, so that its rises and falls come quickly.
    Asset LiquidInstrument() const
    {
        const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
        const auto liquid = std::find_if(assets.begin(), assets.end(),
                                         [](const Asset& asset) { return asset.GetShortName() == QLatin1String("CZW"); });
        return liquid == assets.end() ? assets.front() : *liquid;
    }

    // The window as the program opened it, with rows of the element to show and the feed let in.
    ModuleWndBase* Open()
    {
        const LookRow& row = GetParam();
        ModuleWndBase* window = OpenStyledWindow(row.kind, Mediator(), Frame());
        if (!window)
            return nullptr;
        window->ForceActivate();
        if (auto* feedWindow = dynamic_cast<FeedWindow*>(window); feedWindow && row.kind != StyledKind::Monitor)
            feedWindow->SetAsset(LiquidInstrument());
        if (row.tendency)
        {
            TransListCons* transactions = Mediator().GetConsumerManager()->GetTransListConsumer();
            transactions->ChangeTldsParams(kColouringGroup, kColouringMode, kTendencyMode);
            transactions->ApplyTldsParams();
        }
        // The statistics show their grids' headers before their figures come.
        const std::size_t shownLines = row.kind == StyledKind::Statistics ? 8 : 3;
        WaitFor(*window, [&row, shownLines](const auto& lines) {
            return lines.size() > shownLines && !ShownRows::Colours(lines, row.element, Property::Colour).empty() &&
                   !ShownRows::Colours(lines, row.other, Property::Colour).empty();
        });
        return window;
    }

    // Lets the feed in until the window shows what the condition asks; answers the condition.
    static bool WaitFor(ModuleWndBase& window, const Condition& condition)
    {
        return TestApplication::ProcessEventsUntil([&] { return condition(ShownRows::Read(window)); }, kFeedWaitMs);
    }

    void Point(std::uint32_t id, std::int32_t item) { GalleryNotifications::Point(Frame(), id, item); }
    void Leave(std::uint32_t id) { GalleryNotifications::Leave(Frame(), id); }
    void Choose(std::uint32_t id, std::int32_t item) { GalleryNotifications::Choose(Frame(), id, item); }
    void Command(std::uint32_t id) { GalleryNotifications::Command(Frame(), id); }

    // The height most of the element's lines show: the statistics' headers keep their font.
    static double Height(const std::vector<ShownRows::Line>& lines, Element element)
    {
        std::map<double, int> counts;
        for (double height : ShownRows::Heights(lines, element))
            ++counts[height];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second <= b.second; });
        return most == counts.end() ? 0 : most->first;
    }

    // The one check a row's command leaves for its window wherever it shows: the blue shown on
    // the element and not beside it, or shown nowhere; the height of the texts; the style's colour.
    Condition Kept(double height, const QColor& styleColour) const
    {
        const LookRow& row = GetParam();
        switch (row.action)
        {
        case Action::Colour:
            return [row](const auto& lines) {
                return ShownRows::Shows(lines, row.element, row.property, kBlueColour) &&
                       !ShownRows::Shows(lines, row.other, row.OtherProperty(), kBlueColour);
            };
        case Action::Automatic:
        case Action::Restore:
            return [row](const auto& lines) {
                return lines.size() > 3 && !ShownRows::Shows(lines, kAll, row.property, kBlueColour);
            };
        case Action::FontLarger:
        case Action::FontSmaller:
        case Action::FontRestore:
            return [row, height](const auto& lines) { return lines.size() > 3 && Height(lines, row.element) == height; };
        case Action::Style:
            return [row, styleColour](const auto& lines) {
                return ShownRows::Shows(lines, row.element, row.property, styleColour);
            };
        }
        return {};
    }

    std::vector<ModuleWndBase*> KindWindows(const QString& module) const
    {
        std::vector<ModuleWndBase*> windows;
        for (ModuleWndBase* window : ActivePanel()->GetModuleWindows())
            if (PanelView::IsOpen(*window) && window->GetModule() && window->GetModule()->GetModuleName() == module)
                windows.push_back(window);
        return windows;
    }
};
}

TEST_P(LookCommandsTest, TheCommandShowsItsChangeOnTheElementItNamesOnly)
{
    const LookRow& row = GetParam();
    ModuleWndBase* window = Open();
    ASSERT_NE(window, nullptr);
    const std::vector<ShownRows::Line> first = ShownRows::Read(*window);
    ASSERT_GT(first.size(), 3u) << "the window shows rows";
    const double firstHeight = Height(first, row.element);
    QColor styleColour;

    switch (row.action)
    {
    case Action::Colour:
    {
        // Pointed at: the element shows the blue, its neighbour not; left: as before.
        ASSERT_NO_FATAL_FAILURE(Point(row.id, kBlue));
        EXPECT_TRUE(WaitFor(*window, Kept(0, {}))) << "pointed at";
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        const std::vector<ShownRows::Line> left = ShownRows::Read(*window);
        EXPECT_FALSE(ShownRows::Shows(left, kAll, row.property, kBlueColour)) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kBlue));
        EXPECT_TRUE(WaitFor(*window, Kept(0, {}))) << "chosen";
        break;
    }
    case Action::Automatic:
    {
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kBlue));
        ASSERT_TRUE(WaitFor(*window, [&row](const auto& lines) {
            return ShownRows::Shows(lines, row.element, row.property, kBlueColour);
        })) << "the blue chosen first";
        const std::vector<ShownRows::Line> blue = ShownRows::Read(*window);
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kAutomaticItem));
        const std::vector<ShownRows::Line> automatic = ShownRows::Read(*window);
        EXPECT_FALSE(ShownRows::Shows(automatic, kAll, row.property, kBlueColour));
        EXPECT_EQ(ShownRows::Colours(automatic, row.other, row.OtherProperty()),
                  ShownRows::Colours(blue, row.other, row.OtherProperty()))
            << "beside it";
        break;
    }
    case Action::Restore:
    {
        ASSERT_NO_FATAL_FAILURE(Choose(row.undone, kBlue));
        ASSERT_TRUE(WaitFor(*window, [&row](const auto& lines) {
            return ShownRows::Shows(lines, row.element, row.property, kBlueColour);
        })) << "the blue chosen first";
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        EXPECT_FALSE(ShownRows::Shows(ShownRows::Read(*window), kAll, row.property, kBlueColour));
        break;
    }
    case Action::FontLarger:
    case Action::FontSmaller:
    case Action::FontRestore:
    {
        if (row.action == Action::FontRestore)
        {
            ASSERT_NO_FATAL_FAILURE(Command(row.undone));
        }
        const std::vector<ShownRows::Line> before = ShownRows::Read(*window);
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const std::vector<ShownRows::Line> after = ShownRows::Read(*window);
        const double height = Height(after, row.element);
        if (row.action == Action::FontLarger)
            EXPECT_GT(height, Height(before, row.element));
        else if (row.action == Action::FontSmaller)
            EXPECT_LT(height, Height(before, row.element));
        else
            EXPECT_EQ(height, firstHeight);
        // The font's size, not its colours.
        EXPECT_EQ(ShownRows::Colours(after, kAll, Property::Colour), ShownRows::Colours(before, kAll, Property::Colour));
        EXPECT_EQ(ShownRows::Colours(after, kAll, Property::Background),
                  ShownRows::Colours(before, kAll, Property::Background));
        break;
    }
    case Action::Style:
    {
        const std::shared_ptr<StyleBase> light = ShippedStyle(TypeOf(row.kind), DefaultStyles::Look::Light);
        ASSERT_NE(light, nullptr);
        const std::vector<ShownRows::Line> before = ShownRows::Read(*window);
        const QColor dark = ShownRows::MostShown(before, row.element, row.property);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, light->GetId()));
        const std::vector<ShownRows::Line> pointed = ShownRows::Read(*window);
        styleColour = ShownRows::MostShown(pointed, row.element, row.property);
        EXPECT_NE(styleColour.name(), dark.name()) << "pointed at";
        if (row.OtherProperty() == kHeight)
        {
            EXPECT_EQ(ShownRows::Heights(pointed, row.other), ShownRows::Heights(before, row.other));
        }
        else
        {
            EXPECT_EQ(ShownRows::Colours(pointed, row.other, row.OtherProperty()),
                      ShownRows::Colours(before, row.other, row.OtherProperty()));
        }
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_EQ(ShownRows::MostShown(ShownRows::Read(*window), row.element, row.property).name(), dark.name()) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, light->GetId()));
        EXPECT_TRUE(WaitFor(*window, Kept(0, styleColour))) << "chosen";
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Srebrny"));
        EXPECT_TRUE(WaitFor(*window, Kept(0, styleColour))) << "after a theme load";
        break;
    }
    }
    if (HasFailure())
        return;
    const double height = Height(ShownRows::Read(*window), row.element);
    const auto kept = Kept(height, styleColour);

    // Saved to a window file and read back: a window of the kind more.
    IGenericModule* module = window->GetModule();
    const QString name = module->GetModuleName();
    if (module->CanSaveWindowToFile())
    {
        ASSERT_NO_FATAL_FAILURE(ExpectReadBack(*window, kept));
    }
    Exit();
    ASSERT_TRUE(Start());
    Frame().OnActivateApp(true);
    ShowFrame();
    const std::vector<ModuleWndBase*> after = KindWindows(name);
    ASSERT_FALSE(after.empty());
    for (ModuleWndBase* shown : after)
        EXPECT_TRUE(WaitFor(*shown, kept)) << "restarted";
}

void LookCommandsTest::ExpectReadBack(ModuleWndBase& window, const Condition& kept)
{
    IGenericModule* module = window.GetModule();
    const QString name = module->GetModuleName();
    const std::vector<ModuleWndBase*> before = KindWindows(name);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("okno") + module->GetFileExtension());
    ASSERT_TRUE(module->SaveWindowToFile(&window, path, 0, false));
    ASSERT_TRUE(module->OpenWindowFromFile(ActivePanel(), path, false));
    const std::vector<ModuleWndBase*> after = KindWindows(name);
    const auto read = std::find_if(after.begin(), after.end(), [&before](ModuleWndBase* shown) {
        return std::find(before.begin(), before.end(), shown) == before.end();
    });
    ASSERT_NE(read, after.end());
    EXPECT_TRUE(WaitFor(**read, kept)) << "read back";
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, LookCommandsTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<LookRow>& info) { return info.param.name; });
