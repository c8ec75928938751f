/*
 * Supplies the module side of saving and loading a desktop, mostly by forwarding to the
 * application mediator and the consumers it manages. BeginDesktopLoad gets alerts and charts ready
 * for incoming state, and EndDesktopLoad and AfterDesktopLoaded refresh connected windows, tables
 * and alerts. NotifySessionLoaded tells the consumer manager first and then each session module.
 * Links between windows and quote tables are found and made through the table consumer's
 * connected-window data. Without a table or chart consumer, the queries answer false or null.
 */
#include "workspace/ui/MediatorDesktopModules.h"

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IInProcessAlertModule.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ConnectWindowEvent.h"
#include "platform/modules/DataForConnectedWindow.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/TableConsumer.h"
#include "platform/settings/Settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

MediatorDesktopModules::MediatorDesktopModules(AppMediator& mediator)
    : m_mediator(mediator)
{
}

IGenericModule* MediatorDesktopModules::GetModuleByName(const QString& name) const
{
    return m_mediator.GetModuleByName(name);
}

void MediatorDesktopModules::SerialiseModulesStates(Settings& session)
{
    m_mediator.SerialiseModulesStates(session);
}

void MediatorDesktopModules::SerialiseModulesStatesToQ5Format(Q5Settings& session)
{
    m_mediator.SerialiseModulesStatesToQ5Format(session);
}

void MediatorDesktopModules::UnserialiseModulesStates(const Settings& consumers, const Settings& modulesStates)
{
    m_mediator.UnserialiseModulesStates(consumers, modulesStates);
}

void MediatorDesktopModules::PostUnserialiseModulesStates(const Settings& consumers, const Settings& modulesStates,
                                                          QWidget* activeView)
{
    m_mediator.PostUnserialiseModulesStates(consumers, modulesStates, activeView);
}

void MediatorDesktopModules::BeginDesktopLoad(const Settings& modulesStates)
{
    // A desktop of an older layout, or one saved before any alert existed, holds no alerts:
    // the module keeps its own rather than lose them for good at the next save.
    if (IInProcessAlertModule* alerts = m_mediator.GetAlertModule())
    {
        // Alerts are cleared only when the incoming state holds some. Loading a desktop without
        // alerts writes a log entry and keeps the current alerts.
        if (alerts->StateHoldsAlerts(modulesStates[alerts->GetModuleName()]))
            alerts->ClearAll();
        else
            Log::WriteInfo(QStringLiteral("Wczytywany pulpit nie zawiera alertów: zdefiniowane alerty pozostają bez zmian."),
                           QString::fromLatin1(AppPaths::kProductName), QStringLiteral("MediatorDesktopModules::BeginDesktopLoad"),
                           __LINE__);
    }
    // The chart consumer's unserialisation-request change is reset before any module state
    // arrives.
    if (ChartConsumer* charts = m_mediator.GetConsumerManager()->GetChartConsumer())
        charts->ResetUnserializationRequestChange();
}

void MediatorDesktopModules::EndDesktopLoad()
{
    m_mediator.UpdateConnectedWindowsData();
}

void MediatorDesktopModules::AfterDesktopLoaded()
{
    // Tables are refreshed first, and only then are incomplete alerts removed.
    if (TableConsumer* tables = m_mediator.GetConsumerManager()->GetTableConsumer())
        tables->Refresh();
    if (IInProcessAlertModule* alerts = m_mediator.GetAlertModule())
        alerts->RemoveIncompleteAlerts();
}

void MediatorDesktopModules::NotifySessionLoaded(QWidget* activeView)
{
    // The consumer manager hears first, then each module in the order SessionModules gives.
    m_mediator.GetConsumerManager()->NotifySessionLoaded(activeView);
    for (IGenericModule* module : m_mediator.SessionModules())
        module->OnSessionLoaded(activeView);
}

bool MediatorDesktopModules::IsQuoteTable(QWidget* window) const
{
    const TableConsumer* tables = m_mediator.GetConsumerManager()->GetTableConsumer();
    // False when there is no table consumer or the window is null.
    return tables && window && tables->IsPtrTableWindow(window);
}

QWidget* MediatorDesktopModules::GetLinkedTable(QWidget* window) const
{
    const TableConsumer* tables = m_mediator.GetConsumerManager()->GetTableConsumer();
    if (!tables)
        return nullptr;
    // The first connected entry wins. A window with no connected entry gives null.
    for (const DataForConnectedWindow& table : tables->GetInfoForConnectedWindow(window))
        if (table.IsConnected())
            return table.GetTableHandle();
    return nullptr;
}

bool MediatorDesktopModules::LinkToTable(QWidget* window, QWidget* table)
{
    const TableConsumer* tables = m_mediator.GetConsumerManager()->GetTableConsumer();
    if (!tables || !window || !table)
        return false;
    // The table must be one of the candidates offered for this window. Otherwise nothing is sent
    // and the call returns false.
    const std::vector<DataForConnectedWindow> candidates = tables->GetInfoForConnectedWindow(window);
    if (std::none_of(candidates.begin(), candidates.end(),
                     [table](const DataForConnectedWindow& candidate) { return candidate.GetTableHandle() == table; }))
        return false;
    // Sent, not posted: the window follows the table before the desktop's windows are activated
    // and before the session counts as loaded, as it did when it was saved.
    ConnectWindowEvent link(ConnectWindowEvent::kConnect, ConnectWindowEvent::WindowIdOf(window), window);
    QCoreApplication::sendEvent(table, &link);
    // Success is checked by asking again, so false also covers a table that ignored the event.
    return GetLinkedTable(window) == table;
}

bool MediatorDesktopModules::CanSavePanelSettingsToQ5Format() const
{
    const ChartConsumer* charts = m_mediator.GetConsumerManager()->GetChartConsumer();
    // False when there is no chart consumer, and SavePanelSettingsToQ5Format does the same.
    return charts && charts->CanSavePanelSettingsToQ5Format();
}

bool MediatorDesktopModules::SavePanelSettingsToQ5Format(Q5Settings& node)
{
    ChartConsumer* charts = m_mediator.GetConsumerManager()->GetChartConsumer();
    return charts && charts->SavePanelSettingsToQ5Format(node);
}
