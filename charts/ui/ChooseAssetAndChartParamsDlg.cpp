/*
 * Builds the new-chart dialog: the asset pane on top, then a group with tick and day radios beside
 * four chart-type buttons, then OK and Anuluj. Every radio or type click writes straight into
 * BLChooseAssetChartParams, so the business object holds interval and type even if the dialog is
 * rejected. Only the asset is written, and only on OK or a direct pick in the pane. The
 * constructor restores the last interval and chart type from the params, and each interval change
 * enables just the chart types that interval allows.
 */
#include "charts/ui/ChooseAssetAndChartParamsDlg.h"

#include "charts/ui/AssetChoicePane.h"
#include "charts/ui/BLChooseAssetChartParams.h"
#include "charts/ui/ChartTypeButtons.h"
#include "modulelibs/chart/ChartIntervals.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

ChooseAssetAndChartParamsDlg::ChooseAssetAndChartParamsDlg(BLChooseAssetChartParams& params, AssetChoiceServices services)
    : m_params(params)
    , m_services(std::move(services))
    , m_pane(new AssetChoicePane(m_services, this))
    , m_tick(new QRadioButton(ChartIntervals::Caption(ChartIntervals::kOffered[0]), this))
    , m_day(new QRadioButton(ChartIntervals::Caption(ChartIntervals::kOffered[1]), this))
{
    setWindowTitle(QStringLiteral("Nowy wykres"));
    // The window icon is set only when a plugin mediator exists; otherwise the dialog keeps Qt's
    // default.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetAppIcon(this);

    auto* chartGroup = new QGroupBox(QStringLiteral("Typ wykresu"), this);
    auto* chartLayout = new QGridLayout(chartGroup);
    chartLayout->addWidget(m_tick, 0, 0);
    chartLayout->addWidget(m_day, 1, 0);
    // Create fills all four entries of m_chartTypes; the loops below dereference each one.
    ChartTypeButtons::Create(chartGroup, m_chartTypes);
    for (int type = 0; type < 4; ++type)
    {
        // Each type button spans both radio rows, in columns 1 to 4 next to the radio column.
        chartLayout->addWidget(m_chartTypes[type], 0, 1 + type, 2, 1);
        // The type is captured by value, so each button's lambda keeps its own index 0 to 3.
        connect(m_chartTypes[type], &QToolButton::clicked, this, [this, type] { OnChartType(type); });
    }
    connect(m_tick, &QRadioButton::clicked, this, &ChooseAssetAndChartParamsDlg::OnTick);
    connect(m_day, &QRadioButton::clicked, this, &ChooseAssetAndChartParamsDlg::OnDay);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ChooseAssetAndChartParamsDlg::OnOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pane, 1);
    layout->addWidget(chartGroup);
    layout->addWidget(buttons);

    // A direct pick in the pane runs the same OnOk as the OK button, so it can close the dialog
    // with Accepted.
    connect(m_pane, &AssetChoicePane::AssetPickedDirectly, this, &ChooseAssetAndChartParamsDlg::OnOk);
    // Any last interval other than tick, including one never set, starts the dialog on the daily
    // chart.
    if (m_params.GetLastChosenInterval() == DataRequestParams::kTick)
        OnTick();
    else
        OnDay();
    // A saved type outside 0..3 falls back to 0 (line); for example, a saved 7 becomes 0. The
    // restore happens only when that button is enabled for the interval just set. Otherwise the
    // type OnTick or OnDay left stays.
    const int chartType = m_params.GetLastChosenChartType();
    if (m_chartTypes[chartType >= 0 && chartType < 4 ? chartType : 0]->isEnabled())
        OnChartType(chartType >= 0 && chartType < 4 ? chartType : 0);
}

ChooseAssetAndChartParamsDlg::~ChooseAssetAndChartParamsDlg() = default;

void ChooseAssetAndChartParamsDlg::OnTick()
{
    // Checking the radio here matters because the constructor calls OnTick directly, not only
    // through a click.
    m_tick->setChecked(true);
    m_params.SetInterval(ChartIntervals::kOffered[0].interval);
    EnableChartTypes();
    // Every switch to tick resets the chart type to line. The constructor may then override it
    // with the saved type.
    OnChartType(0);
}

void ChooseAssetAndChartParamsDlg::OnDay()
{
    m_day->setChecked(true);
    m_params.SetInterval(ChartIntervals::kOffered[1].interval);
    EnableChartTypes();
}

void ChooseAssetAndChartParamsDlg::EnableChartTypes()
{
    for (int type = 0; type < 4; ++type)
        m_chartTypes[type]->setEnabled(ChartIntervals::AllowsChartType(m_params.GetInterval(), type));
}

void ChooseAssetAndChartParamsDlg::OnChartType(int chartType)
{
    for (int type = 0; type < 4; ++type)
        m_chartTypes[type]->setChecked(type == chartType);
    m_params.SetChartType(chartType);
}

void ChooseAssetAndChartParamsDlg::OnOk()
{
    QString message;
    // When the pane yields no asset the dialog stays open, and the message the pane filled is not
    // shown here.
    if (std::shared_ptr<Asset> chosen = m_pane->TakeChosenAsset(message))
    {
        // The params get a fresh Asset copied from the pane's choice, not the pane's own shared
        // object.
        m_params.SetAsset(std::make_shared<Asset>(*chosen));
        accept();
    }
}
