/*
 * Exercises the chart library through its public classes: ChartBars folding ticks into price bars,
 * ChartDocument saving and loading a window's chart, ChartActiveObjects editing display values,
 * formations, series and views, and ChartLayout placing bars. Each test builds a fresh document
 * with MakeDocument, so no state passes between tests. ChartActiveObjects is given the document
 * and a FakeHost, and its edits are checked by reading the document or the host's counters
 * afterwards. Save and Load go through a Settings node, so a round trip needs no file, and older
 * file layouts are imitated by writing Settings entries by hand.
 */
#include "modulelibs/chart/ChartActiveObjects.h"
#include "modulelibs/chart/ChartBars.h"
#include "modulelibs/chart/ChartDocument.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/IChartHost.h"
#include "platform/settings/Settings.h"
#include "tests/support/GuiTestApplication.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

// Stands in for the chart window: it counts Redraw and ReloadData calls so tests can check when an
// edit asks for a repaint or for new data, and returns fixed answers to the other queries.
class FakeHost : public IChartHost
{
public:
    void Redraw() override { ++redraws; }
    void ReloadData() override { ++reloads; }
    void SelectionChanged() override {}
    // Reports the same 10 to 20 scale for every view index and always succeeds.
    bool CurrentScale(int, double& minimum, double& maximum) const override
    {
        minimum = 10.0;
        maximum = 20.0;
        return true;
    }
    int BarCount() const override { return 1000; }
    // Hands back answer as the user's number and succeeds only when it is positive, so the default
    // 0 acts as a dialog the user cancelled.
    bool AskNumber(const QString&, const QString&, int, int, int, int& result) override
    {
        result = answer;
        return answer > 0;
    }

    // Counters start at zero for each FakeHost, so a test can compare against 0 or against a value
    // it read earlier.
    int redraws = 0;
    int reloads = 0;
    int answer = 0;
};

// Tick times are day counts, so one minute is 1/1440 of a day; for example 45000.0 + 2.5 * kMinute
// lies two and a half minutes into day 45000.
constexpr double kMinute = 1.0 / 1440.0;

// The tests index series[0] to series[2] and views[0] and views[1] of this document, with
// series[2] being the volume series on a view apart from the price.
ChartDocument MakeDocument()
{
    return ChartDocument::Standard(QStringLiteral("Kelvora OnLine"), QStringLiteral("KGHM"), QStringLiteral("GPW"),
                                   DataRequestParams(DataRequestParams::kMinute, 1, 200), ShowedRange(0, 50), 3);
}

}

TEST(ChartBarsTest, TicksFoldIntoTheBarOfTheirInterval)
{
    struct Case
    {
        DataRequestParams request;
        std::vector<double> minutes;  // tick times in minutes after midnight of day 45000
        int bars;
    };
    // Traced: at 1 minute, 0, 0.5 and 0.99 share a bar while 1.0 and 2.5 open two more, giving 3;
    // at 5 minutes, 0 and 4.9 share one bar and 5.0 and 9.0 another, giving 2; a 2-tick bar takes
    // ticks two at a time, so five ticks make 2 + 2 + 1, giving 3; a day bar holds minute 0 and
    // minute 600, and minute 1440 starts the next day, giving 2.
    const Case cases[] = {
        {DataRequestParams(DataRequestParams::kMinute, 1, 0), {0.0, 0.5, 0.99, 1.0, 2.5}, 3},
        {DataRequestParams(DataRequestParams::kMinute, 5, 0), {0.0, 4.9, 5.0, 9.0}, 2},
        {DataRequestParams(DataRequestParams::kTick, 2, 0), {0.0, 0.0, 0.0, 0.0, 0.0}, 3},
        {DataRequestParams(DataRequestParams::kDay, 1, 0), {0.0, 600.0, 1440.0}, 2},
    };
    for (const Case& c : cases)
    {
        ChartBars bars(c.request);
        double price = 10.0;
        for (const double minute : c.minutes)
            bars.AppendTick(45000.0 + minute * kMinute, price += 1.0, 1.0);
        // The streamed interval and multiplicity name the case that failed.
        EXPECT_EQ(bars.Count(), c.bars) << c.request.interval << "x" << c.request.multiplicity;
    }
}

TEST(ChartBarsTest, ABarKeepsOpenHighLowCloseAndVolume)
{
    ChartBars bars(DataRequestParams(DataRequestParams::kMinute, 1, 0));
    // All four ticks fall inside minute 0, so they form one bar, and their volumes of 2 add up to
    // 8.
    for (const double price : {10.0, 12.0, 9.0, 11.0})
        bars.AppendTick(45000.0 + 0.1 * kMinute, price, 2.0);
    // A NaN price in the same minute must change neither the bar count nor any of open, high, low,
    // close or volume; the volume staying 8 shows that its volume of 1 is not added.
    bars.AppendTick(45000.0, std::numeric_limits<double>::quiet_NaN(), 1.0);
    ASSERT_EQ(bars.Count(), 1);
    const PriceBar& bar = bars.At(0);
    EXPECT_EQ(bar.open, 10.0);
    EXPECT_EQ(bar.high, 12.0);
    EXPECT_EQ(bar.low, 9.0);
    EXPECT_EQ(bar.close, 11.0);
    EXPECT_EQ(bar.volume, 8.0);
}

TEST(ChartDocumentTest, AWindowFileKeepsSeriesIntervalRangeFormationsAndStyle)
{
    ChartDocument document = MakeDocument();
    document.request = DataRequestParams(DataRequestParams::kDay, 1, 300);
    document.range = ShowedRange(7, 40);
    document.zoomed = true;
    document.timeAxisType = 2;
    document.series[0].chartType = 2;
    document.series[2].hidden = true;
    document.views[0].fixedScale = true;
    document.views[0].fixedMin = 5.0;
    document.views[0].fixedMax = 9.5;
    // A two-point segment whose flag, style and series binding must survive the round trip along
    // with its first point's value.
    ChartFormation line = ChartFormation::Make(FormationParam::kSegment, {{45000.5, 10.25}, {45003.0, 12.5}});
    line.Set(FormationParam::ExtendToEnd, true);
    line.styleId = 3;
    line.seriesId = 1;
    document.formations.push_back(line);
    // The test expects this entry of the first view to read back through Param(1, 6).
    document.views[0].display[6] = 0x00112233;
    document.series[1].styleId = 17;

    Settings node;
    document.Save(node);
    ChartDocument loaded;
    ASSERT_TRUE(loaded.Load(node));
    EXPECT_EQ(loaded.ticker, QStringLiteral("KGHM"));
    EXPECT_EQ(loaded.request.interval, DataRequestParams::kDay);
    EXPECT_EQ(loaded.request.historyCount, 300);
    EXPECT_EQ(loaded.range.rightOffset, 7);
    EXPECT_EQ(loaded.range.barCount, 40);
    EXPECT_TRUE(loaded.zoomed);
    EXPECT_EQ(loaded.timeAxisType, 2);
    ASSERT_EQ(loaded.series.size(), 3u);
    EXPECT_EQ(loaded.series[0].chartType, 2);
    EXPECT_TRUE(loaded.series[2].hidden);
    EXPECT_TRUE(loaded.views[0].fixedScale);
    EXPECT_EQ(loaded.views[0].fixedMax, 9.5);
    ASSERT_EQ(loaded.formations.size(), 1u);
    EXPECT_EQ(loaded.formations[0].points[0].value, 10.25);
    EXPECT_TRUE(loaded.formations[0].Flag(FormationParam::ExtendToEnd));
    EXPECT_EQ(loaded.formations[0].seriesId, 1);
    EXPECT_EQ(loaded.Param(1, 6), 0x00112233);
    EXPECT_EQ(loaded.series[1].styleId, 17);

    // A tick chart saved in bars draws its prices as a line: ticks have no open, high and low.
    document.request = DataRequestParams(DataRequestParams::kTick, 1, 300);
    Settings tick;
    document.Save(tick);
    ChartDocument tickChart;
    ASSERT_TRUE(tickChart.Load(tick));
    // Although series[0].chartType was set to 2 above, loading a tick chart resets it to 0.
    EXPECT_EQ(tickChart.series[0].chartType, 0);
}

TEST(ChartDocumentTest, ASeriesColourBelongsToTheSeriesItWasSetOnAlsoInOlderFiles)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    const int volume = document.series[2].id;
    document.selectedSeries = volume;
    // GetCbsParams with context 2 reads the selected series, so this records the volume series'
    // colour before any change.
    const int volumeColour = active.GetCbsParams(2, 2);
    document.selectedSeries = document.series[1].id;
    // The colour is changed and applied while series[1] is selected, so it must land on series[1]
    // alone.
    active.ChangeCbsParams(2, 2, 0x00E01030);
    active.ApplyCbsParams();
    document.selectedSeries = volume;
    EXPECT_EQ(active.GetCbsParams(2, 2), volumeColour) << "another series keeps its own";
    EXPECT_EQ(document.SeriesDisplay(document.series[1], 2), 0x00E01030);

    Settings node;
    document.Save(node);
    ChartDocument loaded;
    ASSERT_TRUE(loaded.Load(node));
    EXPECT_EQ(loaded.SeriesDisplay(loaded.series[1], 2), 0x00E01030);
    // A series that never had a value of its own gives a false result from SeriesDisplay.
    EXPECT_FALSE(loaded.SeriesDisplay(loaded.series[2], 2));

    // Files that kept one value for every series give it to the price series alone.
    Settings older;
    MakeDocument().Save(older);
    // An unnamed entry under Style/Params with Context 2 stands for a value that an older file
    // kept for every series.
    Settings& entry = older["Style"]["Params"].AddUnnamed();
    entry["Context"] = 2;
    entry["Parameter"] = 6;
    entry["Value"] = 0x00112233;
    ChartDocument olderChart;
    ASSERT_TRUE(olderChart.Load(older));
    EXPECT_EQ(olderChart.SeriesDisplay(olderChart.series[0], 6), 0x00112233);
    EXPECT_FALSE(olderChart.SeriesDisplay(olderChart.series[2], 6));
    // The older value is moved onto the price series rather than kept as a value for the whole
    // chart.
    EXPECT_FALSE(olderChart.appliedParams.contains({2, 6}));
}

// Each panel keeps its own panel style and values in the window file; a file that kept one panel
// style and one set of panel values for the chart still opens, with them on every panel.
TEST(ChartDocumentTest, EachPanelKeepsItsOwnValuesAndOlderFilesGiveTheirsToEveryPanel)
{
    ChartDocument document = MakeDocument();
    document.views[1].styleId = 7;
    document.views[1].display[6] = 0x00E01030;
    // The axis font size is kept per view, like the colours.
    document.views[1].display[ChartDocument::kAxisFontSize] = 13;
    Settings node;
    document.Save(node);
    ChartDocument loaded;
    ASSERT_TRUE(loaded.Load(node));
    // The untouched first view must not pick up the second view's style or values, so it keeps
    // style 0 and an empty display.
    EXPECT_EQ(loaded.views[0].styleId, 0);
    EXPECT_TRUE(loaded.views[0].display.empty());
    EXPECT_EQ(loaded.views[1].styleId, 7);
    EXPECT_EQ(loaded.views[1].display, document.views[1].display);

    Settings older;
    MakeDocument().Save(older);
    // An older file: one panel style under StyleId1 and a panel value held in Style/Params under
    // kViewContext.
    older["Style"]["StyleId1"] = 5;
    Settings& entry = older["Style"]["Params"].AddUnnamed();
    entry["Context"] = ChartDocument::kViewContext;
    entry["Parameter"] = 6;
    entry["Value"] = 0x00112233;
    ChartDocument olderChart;
    ASSERT_TRUE(olderChart.Load(older));
    for (const ChartView& view : olderChart.views)
    {
        EXPECT_EQ(view.styleId, 5);
        EXPECT_EQ(view.display.at(6), 0x00112233);
    }
    // Once the older style is handed to every view, the chart-wide panel style is left at 0 and
    // the chart-wide value is not kept.
    EXPECT_EQ(olderChart.styleIds[ChartDocument::kViewContext], 0);
    EXPECT_FALSE(olderChart.appliedParams.contains({ChartDocument::kViewContext, 6}));
}

TEST(ChartDocumentTest, AnUnreadableChartLeavesTheDocumentAsItWas)
{
    ChartDocument document = MakeDocument();
    Settings good;
    document.Save(good);

    // Each copy of the good node is spoiled one way: an empty ticker, an interval of 42 that is
    // not one of the intervals, or a node that has only a ticker.
    Settings noTicker = good;
    noTicker["Ticker"] = QStringLiteral("");
    Settings badInterval = good;
    badInterval["Interval"] = 42;
    Settings noViews;
    noViews["Ticker"] = QStringLiteral("KGHM");

    for (const Settings* node : {&noTicker, &badInterval, &noViews, &Settings::InvalidVariable()})
    {
        ChartDocument target = MakeDocument();
        // A distinct ticker shows whether a failed Load wrote anything into the document.
        target.ticker = QStringLiteral("PKN");
        EXPECT_FALSE(target.Load(*node));
        EXPECT_EQ(target.ticker, QStringLiteral("PKN"));
    }
}

TEST(ChartActiveObjectsTest, ADegenerateOrNonFiniteAxisRangeIsIgnored)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Cases: equal ends, reversed ends, a NaN end and an infinite end; every one must be refused
    // without marking the scale changed.
    for (const auto& [minimum, maximum] : {std::pair{5.0, 5.0}, std::pair{6.0, 5.0}, std::pair{nan, 5.0},
                                           std::pair{0.0, std::numeric_limits<double>::infinity()}})
    {
        active.SetMinMaxAxisValue(minimum, maximum);
        EXPECT_FALSE(active.MinOrMaxActiveValueScaleWasChanged()) << minimum << " " << maximum;
    }
    active.SetMinMaxAxisValue(1.0, 2.0);
    EXPECT_TRUE(active.MinOrMaxActiveValueScaleWasChanged());
    // Reverting drops the accepted 1.0 to 2.0 range, so the scale no longer counts as changed.
    active.RevertAxicValueChanges();
    EXPECT_FALSE(active.MinOrMaxActiveValueScaleWasChanged());
}

TEST(ChartActiveObjectsTest, DisplayParametersPreviewApplyCancelAndRestore)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    const int background = active.GetCbsParams(1, 6);

    active.ChangeCbsParams(1, 6, 0x0000FF);
    EXPECT_EQ(active.GetCbsParams(1, 6), 0x0000FF);
    // Cancel drops a change that was only previewed, bringing back the value that was there before
    // it.
    active.CancelCbsParams();
    EXPECT_EQ(active.GetCbsParams(1, 6), background);

    active.ChangeCbsParams(1, 6, 0x0000FF);
    active.ApplyCbsParams();
    // kStyleValue previews the style's own value, which is the original background; cancelling
    // that preview returns to the applied 0x0000FF.
    active.ChangeCbsParams(1, 6, ActiveObjectsContainer::kStyleValue);
    EXPECT_EQ(active.GetCbsParams(1, 6), background);
    active.CancelCbsParams();
    EXPECT_EQ(active.GetCbsParams(1, 6), 0x0000FF);

    const int font = active.GetCbsParams(0, 32);
    // Each kStepLarger raises the font by one, so two steps and an apply leave it at font + 2.
    active.ChangeCbsParams(0, 32, ActiveObjectsContainer::kStepLarger);
    active.ChangeCbsParams(0, 32, ActiveObjectsContainer::kStepLarger);
    active.ApplyCbsParams();
    EXPECT_EQ(active.GetCbsParams(0, 32), font + 2);

    // CbsRestore restores one context only, so the context-0 font keeps its change until
    // CbsRestoreAll.
    active.CbsRestore(1);
    EXPECT_EQ(active.GetCbsParams(1, 6), background);
    EXPECT_EQ(active.GetCbsParams(0, 32), font + 2);
    active.CbsRestoreAll();
    EXPECT_EQ(active.GetCbsParams(0, 32), font);
}

// A colour is the context's own while it is set on the window, the selected panel or the active
// series, previewed or kept; "Domyślny" previewed, a panel or series beside it and a panel only
// showing the window's colour have none.
TEST(ChartActiveObjectsTest, AColourIsOwnOnlyWhereItWasSet)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    constexpr int kBackground = 6;
    constexpr int kLine = 2;
    EXPECT_FALSE(active.IsOwnCbsParams(0, kBackground));
    EXPECT_FALSE(active.IsOwnCbsParams(1, kBackground));

    active.ChangeCbsParams(0, kBackground, 0x00A03070);
    EXPECT_TRUE(active.IsOwnCbsParams(0, kBackground)) << "previewed";
    active.ApplyCbsParams();
    EXPECT_TRUE(active.IsOwnCbsParams(0, kBackground)) << "kept";
    EXPECT_FALSE(active.IsOwnCbsParams(1, kBackground)) << "the panel shows the window's";

    // Context 1 changes the selected view, so one panel is selected before its colour is set.
    document.selectedView = document.views[0].id;
    active.ChangeCbsParams(1, kBackground, 0x0000FF);
    active.ApplyCbsParams();
    EXPECT_TRUE(active.IsOwnCbsParams(1, kBackground));
    active.ChangeCbsParams(1, kBackground, ActiveObjectsContainer::kStyleValue);
    EXPECT_FALSE(active.IsOwnCbsParams(1, kBackground)) << "\"Domyślny\" previewed";
    active.CancelCbsParams();
    document.selectedView = document.views[1].id;
    EXPECT_FALSE(active.IsOwnCbsParams(1, kBackground)) << "the other panel";
    // A selected view of 0 means no panel is selected, and then the panel has no colour of its
    // own.
    document.selectedView = 0;
    EXPECT_FALSE(active.IsOwnCbsParams(1, kBackground)) << "no panel selected";

    document.selectedSeries = document.series[1].id;
    active.ChangeCbsParams(2, kLine, 0x0000FF);
    active.ApplyCbsParams();
    EXPECT_TRUE(active.IsOwnCbsParams(2, kLine));
    document.selectedSeries = document.series[2].id;
    EXPECT_FALSE(active.IsOwnCbsParams(2, kLine)) << "another series";

    // After CbsRestoreAll no context keeps a value of its own, even with the same series selected
    // again.
    active.CbsRestoreAll();
    document.selectedSeries = document.series[1].id;
    EXPECT_FALSE(active.IsOwnCbsParams(0, kBackground));
    EXPECT_FALSE(active.IsOwnCbsParams(2, kLine));
}

TEST(ChartActiveObjectsTest, TheActiveFormationsParametersAndCopies)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    EXPECT_FALSE(active.IsFormationActive());
    // The active context is 1 while no formation is active and 3 once activeFormation names one by
    // its index.
    EXPECT_EQ(active.GetActivateContext(), 1);
    document.formations.push_back(ChartFormation::Make(FormationParam::kSegment, {{45000.0, 10.0}, {45001.0, 11.0}}));
    document.activeFormation = 0;
    EXPECT_EQ(active.GetActivateContext(), 3);

    active.UpdateActiveFormationParameter(FormationParam::Name, QStringLiteral("Opór"));
    active.UpdateActiveFormationParameter(FormationParam::ExtendToBegin, true);
    EXPECT_EQ(active.GetActiveFormationParameter(FormationParam::Name).toString(), QStringLiteral("Opór"));
    EXPECT_TRUE(active.GetActiveFormationParameter(FormationParam::ExtendToBegin).toBool());
    const int redraws = host.redraws;
    // A segment keeps no Angle value: the update is dropped, reads back as invalid and asks for no
    // redraw.
    active.UpdateActiveFormationParameter(FormationParam::Angle, 30.0);
    EXPECT_FALSE(active.GetActiveFormationParameter(FormationParam::Angle).isValid());
    EXPECT_EQ(host.redraws, redraws);

    // Duplicating appends a copy, makes it the active formation and places it below the original,
    // so its first value is under 10.
    active.DuplicateActiveFormation();
    ASSERT_EQ(document.formations.size(), 2u);
    EXPECT_EQ(document.activeFormation, 1);
    EXPECT_LT(document.formations[1].points[0].value, 10.0);
    // Removing the active formation leaves no formation active.
    active.RemoveActiveFormation();
    EXPECT_EQ(document.formations.size(), 1u);
    EXPECT_FALSE(active.IsFormationActive());
    active.RemoveAllFormations();
    EXPECT_FALSE(active.HasFormations());
}

TEST(ChartActiveObjectsTest, HiddenSeriesComeBackInAViewOfTheirOwnThatGoesWithThem)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    document.selectedView = document.views[1].id;
    // Removing the view that held the volume series hides that series instead of deleting it.
    active.RemoveSelectedView();
    EXPECT_EQ(document.views.size(), 1u);
    ASSERT_EQ(active.GetHiddenSeriesCount(), 1);

    const SeriesObj volume = active.GetDataHiddenSeries().front().first;
    // Bringing the series back creates a view for it and returns that view's id, which is
    // non-zero.
    const int view = active.RevertCurrentSeries(volume);
    EXPECT_NE(view, 0);
    EXPECT_EQ(document.views.size(), 2u);
    active.RemoveSeriesFromView(volume);
    // Taking the series off its view and removing the reverted view returns to one view, with the
    // series hidden again.
    active.RemoveRevertedView(view);
    EXPECT_EQ(document.views.size(), 1u);
    EXPECT_EQ(active.GetHiddenSeriesCount(), 1);
}

// A formation is bound to one shown series at a time; without a formation, or for a series the
// chart does not have, nothing changes.
TEST(ChartActiveObjectsTest, TheActiveFormationIsBoundToOneSeries)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    const int price = document.series[0].id;
    const int volume = document.series[2].id;
    // Collects the request ids of the series flagged as bound to the active formation.
    const auto bound = [&active] {
        std::vector<int> series;
        for (const auto& [object, flag] : active.GetListSeriesIdForActiveFormation())
            if (flag)
                series.push_back(object.GetRequestID());
        return series;
    };
    // The list holds every shown series with a flag for the selected view, so its last entry is
    // the volume series even though it is on another view.
    const SeriesObj volumeObject = active.GetListSeriesIdForFirstValidView().back().first;
    ASSERT_EQ(volumeObject.GetRequestID(), volume);
    EXPECT_TRUE(active.GetListSeriesIdForActiveFormation().empty());
    // With no formation active, attaching changes nothing and asks for no redraw.
    active.AttachSerieToActiveFormation(volumeObject);
    EXPECT_EQ(host.redraws, 0);

    document.formations.push_back(ChartFormation::Make(FormationParam::kSegment, {{45000.0, 10.0}, {45001.0, 11.0}}));
    document.formations.back().seriesId = price;
    document.activeFormation = 0;
    // All three shown series are offered, and only the price series is flagged.
    EXPECT_EQ(active.GetListSeriesIdForActiveFormation().size(), 3u);
    EXPECT_EQ(bound(), std::vector<int>{price});
    active.AttachSerieToActiveFormation(volumeObject);
    EXPECT_EQ(document.formations[0].seriesId, volume);
    EXPECT_EQ(bound(), std::vector<int>{volume});
    EXPECT_EQ(host.redraws, 1);

    // A series with the unknown request id 9999 is ignored, so the formation stays bound to the
    // volume.
    active.AttachSerieToActiveFormation(SeriesObj(volumeObject.GetDSProp(), QString(), 9999));
    EXPECT_EQ(document.formations[0].seriesId, volume);
    // A hidden series is not offered.
    document.Series(volume)->hidden = true;
    // Hiding the volume leaves two series on offer.
    EXPECT_EQ(active.GetListSeriesIdForActiveFormation().size(), 2u);
}

// Connecting a series puts it on the selected view; disconnecting the one on it gives it a view
// of its own; a hidden or unknown series, or no selected view, changes nothing.
TEST(ChartActiveObjectsTest, SeriesAreConnectedWithTheSelectedValueScale)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    const int priceView = document.views[0].id;
    const int volume = document.series[2].id;
    // The default DSProp serves for every call; the series is named by its id.
    const DSProp none;
    const auto connected = [&active] {
        int count = 0;
        for (const auto& entry : active.GetListSeriesIdForFirstValidView())
            count += entry.second ? 1 : 0;
        return count;
    };
    // At first two series are on the selected price view.
    EXPECT_EQ(connected(), 2);
    active.ConnectSeriesWithActiveValueScale(none, volume, true);
    EXPECT_EQ(document.Series(volume)->viewId, priceView);
    EXPECT_EQ(connected(), 3);
    EXPECT_EQ(host.redraws, 1);

    const std::size_t views = document.views.size();
    // Disconnecting the volume from the view it is on gives it a new view of its own, adding one
    // view.
    active.ConnectSeriesWithActiveValueScale(none, volume, false);
    EXPECT_NE(document.Series(volume)->viewId, priceView);
    EXPECT_EQ(document.views.size(), views + 1);
    EXPECT_EQ(connected(), 2);
    // Disconnecting a series that is not on the selected view leaves it where it is.
    const int ownView = document.Series(volume)->viewId;
    active.ConnectSeriesWithActiveValueScale(none, volume, false);
    EXPECT_EQ(document.Series(volume)->viewId, ownView);
    EXPECT_EQ(document.views.size(), views + 1);

    const int redraws = host.redraws;
    // An unknown id, a hidden series and no selected view each leave the series where it is and
    // ask for no redraw.
    active.ConnectSeriesWithActiveValueScale(none, 9999, true);
    document.Series(volume)->hidden = true;
    active.ConnectSeriesWithActiveValueScale(none, volume, true);
    EXPECT_EQ(document.Series(volume)->viewId, ownView);
    document.Series(volume)->hidden = false;
    document.selectedView = 0;
    active.ConnectSeriesWithActiveValueScale(none, volume, true);
    EXPECT_EQ(document.Series(volume)->viewId, ownView);
    // With no view selected the list of series for the first valid view is empty.
    EXPECT_TRUE(active.GetListSeriesIdForFirstValidView().empty());
    EXPECT_EQ(host.redraws, redraws);
}

TEST(ChartActiveObjectsTest, AChosenIntervalRequestsTheDataAgainOnlyWhenItChanges)
{
    ChartDocument document = MakeDocument();
    FakeHost host;
    ChartActiveObjects active(document, host);
    // Called before any interval is chosen, and again after choosing the document's own minute
    // interval, it does not reload.
    active.ChangeRangeAndIntervalForRightRequests();
    active.SetChosenInterval(DataRequestParams::kMinute);
    active.ChangeRangeAndIntervalForRightRequests();
    EXPECT_EQ(host.reloads, 0);
    active.SetChosenInterval(DataRequestParams::kDay);
    active.ChangeRangeAndIntervalForRightRequests();
    // Choosing a day interval reloads once and writes the interval into the document's request.
    EXPECT_EQ(host.reloads, 1);
    EXPECT_EQ(document.request.interval, DataRequestParams::kDay);
}

TEST(ChartLayoutTest, TheNewestBarStaysWhollyInsideThePlot)
{
    // The header's height comes from its font.
    GuiTestApplication::Ensure();
    const ChartDocument document = MakeDocument();
    ChartBars bars(DataRequestParams(DataRequestParams::kMinute, 1, 0));
    for (int minute = 0; minute < 120; ++minute)
        bars.AppendTick(45000.0 + minute * kMinute, 10.0 + minute % 7, 1.0);
    // Narrow, middle and wide windows, one of odd width, so rounding of the bar positions is
    // covered too.
    for (const int width : {300, 640, 1601})
    {
        const ChartLayout layout(document, bars, QRect(0, 0, width, 400));
        ASSERT_FALSE(layout.Views().empty());
        const int plotRight = layout.Views().front().rect.right();
        // The newest bar reaches half its width to the right of its centre x, and that edge must
        // lie left of the plot's right edge.
        const double newestRight = layout.BarX(layout.LastBar()) + layout.BarWidth() / 2;
        EXPECT_LT(newestRight, plotRight) << width;
    }
}
