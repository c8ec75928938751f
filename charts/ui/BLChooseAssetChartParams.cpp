/*
 * Holds the asset and chart settings chosen in the choose-asset dialog, remembers the last choice
 * in the user profile and answers the dialog's questions about intervals and ranges. SelectedAsset
 * keeps a copy of the asset only when it has a provider and record or synchro parameters. The
 * other queries read that copy and return empty, 0 or false without it. History is offered only
 * when the asset's parameters set synchro. GetParams hands out copies of what SetParams stored, or
 * builds a default request and shown range from the remembered interval and chart type.
 */
#include "charts/ui/BLChooseAssetChartParams.h"

#include "modulelibs/chart/ChartsDateHelper.h"
#include "platform/base/UserProfile.h"

#include <QSettings>

#include <algorithm>

namespace
{
const QString kGroup = QStringLiteral("ChooseAssetChartParams");

bool IsKnownInterval(int interval)
{
    return interval == DataRequestParams::kTick || interval == DataRequestParams::kMinute
           || interval == DataRequestParams::kDay;
}

int SessionsOf(const QDate& from, const QDate& to)
{
    int count = 0;
    // When the helper fails, the count is 0 rather than whatever it left in count.
    return ChartsDateHelper::GetSessionCountForDates(from, to, count) ? count : 0;
}
}

bool BLChooseAssetChartParams::LoadLastChosenState()
{
    const std::unique_ptr<QSettings> kept = UserProfile::ForReading();
    QSettings& profile = *kept;
    profile.beginGroup(kGroup);
    // Without a stored interval nothing is loaded, the members keep their values and the caller
    // gets false.
    if (!profile.contains(QStringLiteral("Interval")))
        return false;
    const int interval = profile.value(QStringLiteral("Interval")).toInt();
    const int chartType = profile.value(QStringLiteral("ChartType")).toInt();
    const int timeAxisType = profile.value(QStringLiteral("TimeAxisType")).toInt();
    // A profile edited by hand must not give a chart the library refuses.
    m_interval = IsKnownInterval(interval) ? interval : DataRequestParams::kDay;
    // Chart types run from 0 to 3, and a tick chart may not use 2 or 3: a stored kTick with type 3
    // becomes type 0.
    m_chartType = chartType >= 0 && chartType <= 3 ? chartType : 0;
    if (m_interval == DataRequestParams::kTick && (m_chartType == 2 || m_chartType == 3))
        m_chartType = 0;
    m_timeAxisType = timeAxisType >= 0 && timeAxisType <= 2 ? timeAxisType : 0;
    // Negative stored counts are clamped to 0.
    m_multiplicity = std::max(0, profile.value(QStringLiteral("Multiplicity")).toInt());
    m_sessions = std::max(0, profile.value(QStringLiteral("Sessions")).toInt());
    const int button = profile.value(QStringLiteral("RangeButton")).toInt();
    // Any button id other than the two range buttons becomes 0.
    m_rangeButton = button == IDC_RANGE_DATES || button == IDC_RANGE_SESSIONS ? button : 0;
    return true;
}

void BLChooseAssetChartParams::SaveLastChosenState() const
{
    const std::unique_ptr<QSettings> kept = UserProfile::ForWriting();
    // When the profile cannot be opened for writing, nothing is saved and no error is reported.
    if (!kept)
        return;
    QSettings& profile = *kept;
    profile.beginGroup(kGroup);
    profile.setValue(QStringLiteral("Interval"), m_interval);
    profile.setValue(QStringLiteral("ChartType"), m_chartType);
    profile.setValue(QStringLiteral("TimeAxisType"), m_timeAxisType);
    profile.setValue(QStringLiteral("Multiplicity"), m_multiplicity);
    profile.setValue(QStringLiteral("Sessions"), m_sessions);
    profile.setValue(QStringLiteral("RangeButton"), m_rangeButton);
}

bool BLChooseAssetChartParams::SelectedAsset(const Asset& asset)
{
    const std::optional<AssetParams>& params = asset.GetAssetParams();
    // An asset is refused when it is empty, has no provider, has no parameters, or sets neither
    // record nor synchro.
    if (asset.IsEmpty() || !asset.GetProvider() || !params || !(params->IsSetRecord() || params->IsSetSynchro()))
        return false;
    m_asset = std::make_shared<Asset>(asset);
    return true;
}

std::set<EInterval> BLChooseAssetChartParams::GetSetPossibleIntervals() const
{
    if (!m_asset || !m_asset->GetAssetParams())
        return {};
    const AssetParams& params = *m_asset->GetAssetParams();
    if (!params.IsSetRecord() && !params.IsSetSynchro())
        return {};
    // All three intervals are offered as soon as record or synchro is set.
    return {DataRequestParams::kTick, DataRequestParams::kMinute, DataRequestParams::kDay};
}

bool BLChooseAssetChartParams::SupportHistry() const
{
    return m_asset && m_asset->GetAssetParams() && m_asset->GetAssetParams()->IsSetSynchro();
}

unsigned BLChooseAssetChartParams::GetKindData() const
{
    if (!m_asset || !m_asset->GetAssetParams())
        return 0;
    const unsigned kinds = m_asset->GetAssetParams()->Kinds();
    // The history bit is added to the asset's own kinds only when synchro is set.
    return SupportHistry() ? kinds | kHistory : kinds;
}

bool BLChooseAssetChartParams::GetMaxDaysCount(EInterval interval, std::int64_t& days) const
{
    // Only intervals ordered below kDay get a cap, namely kMaxIntradaySessions.
    if (!SupportHistry() || interval >= DataRequestParams::kDay)
        return false;
    days = kMaxIntradaySessions;
    return true;
}

bool BLChooseAssetChartParams::GetMaxDatesRange(QDate& minimum, QDate& maximum) const
{
    if (!SupportHistry())
        return false;
    maximum = QDate::currentDate();
    // The minimum is found by counting kMaxIntradaySessions sessions back from today; the helper's
    // success is the result.
    return ChartsDateHelper::GetDateForGivenSessionCount(kMaxIntradaySessions, minimum, maximum);
}

bool BLChooseAssetChartParams::GetDafaultRangeDaysForInterval(bool start, EInterval interval, int& days) const
{
    if (!SupportHistry() || !IsKnownInterval(interval))
        return false;
    // At the start the remembered count wins when it still fits the interval.
    const int limit = interval < DataRequestParams::kDay ? kMaxIntradaySessions : 0x7FFFFFFF;
    if (start && m_sessions > 0 && m_sessions <= limit)
        days = m_sessions;
    else
        days = interval == DataRequestParams::kTick ? 1 : interval == DataRequestParams::kMinute ? 5 : kDaySessions;
    return true;
}

bool BLChooseAssetChartParams::GetDafaultRangeDateForInterval(bool start, EInterval interval, QDate& from, QDate& to) const
{
    int days = 0;
    if (!GetDafaultRangeDaysForInterval(start, interval, days))
        return false;
    to = QDate::currentDate();
    // The range ends today and begins the given number of sessions earlier.
    return ChartsDateHelper::GetDateForGivenSessionCount(days, from, to);
}

void BLChooseAssetChartParams::AddLiveKinds(const AssetParams& asset, Params& params)
{
    // Each live kind the asset sets is added to the request.
    if (asset.IsSetRecord())
        params.AddKindData(AssetParams::kRecord);
    if (asset.IsSetSynchro())
        params.AddKindData(AssetParams::kSynchro);
    if (asset.IsSetCurrentState())
        params.AddKindData(AssetParams::kCurrentState);
}

void BLChooseAssetChartParams::SetParams(std::shared_ptr<DataRequestParams> request, std::shared_ptr<ShowedRange> range)
{
    m_request = std::move(request);
    m_range = std::move(range);
}

bool BLChooseAssetChartParams::GetParams(std::shared_ptr<Asset>& asset, std::shared_ptr<DataRequestParams>& request,
                                         std::shared_ptr<ShowedRange>& range, int& chartType, int& timeAxisType) const
{
    if (!m_asset)
        return false;
    asset = std::make_shared<Asset>(*m_asset);
    // Both a stored request and a stored range are needed; if either is missing, a default is
    // built.
    if (m_request && m_range)
    {
        request = std::make_shared<DataRequestParams>(*m_request);
        range = std::make_shared<ShowedRange>(*m_range);
        chartType = m_chartType;
        timeAxisType = m_timeAxisType;
        return true;
    }
    // A tick chart shows today's session, a daily chart a year of sessions where there is history.
    const QDate today = QDate::currentDate();
    QDate from = today;
    // For ticks, or without history, from stays today, so the range is one day and no history kind
    // is asked for.
    if (m_interval != DataRequestParams::kTick && SupportHistry())
        ChartsDateHelper::GetDateForGivenSessionCount(kDaySessions, from, today);
    auto made = std::make_shared<DataRequestParams>();
    made->interval = m_interval;
    made->multiplicity = 1;
    if (from < today)
        made->AddKindData(kHistory);
    if (m_asset->GetAssetParams())
        AddLiveKinds(*m_asset->GetAssetParams(), *made);
    made->SetDateRange(from, today);
    auto shown = std::make_shared<ShowedRange>(*made);
    shown->rangeType = ShowedRange::kSessions;
    // At least one session is shown, even when the count fails or comes out as 0.
    shown->sessionsCount = std::max(1, SessionsOf(from, today));
    shown->currentSessionsCount = shown->sessionsCount;
    request = std::move(made);
    range = std::move(shown);
    chartType = m_chartType;
    // The default always uses time axis 0, not the remembered one.
    timeAxisType = 0;
    return true;
}
