/*
 * Gathers the program's consumers into one ordered list and runs every broadcast, lookup and state
 * operation over it. Load first loads the libraries the base finds, then calls each library's
 * exported getter, then adds the built-in consumers through the edition's accessors, and last lets
 * the edition register its settings groups. Each list entry pairs a consumer with a command
 * target; only built-in consumers get one, and only when the makeCmdTarget hook is set. The
 * settings groups and the step after the table consumer reach the rest of the application only
 * through the hooks, and an empty hook is skipped.
 */
#include "core/engine/ConsumerManager.h"

#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/PluginApi.h"
#include "platform/modules/TableConsumer.h"
#include "platform/modules/TransListCons.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"

#include <QFileInfo>

#include <utility>

namespace
{
// A consumer whose extension equals this one, in any letter case, is passed over by
// FindModuleByFileExtension.
const QString kDesktopExtension = QStringLiteral(".q4s");
// SerialiseStates writes under this child of the session, while SerialiseStatesToQ5Format spells
// the same name itself.
const QString kConsumersNode = QStringLiteral("Consumers");
}

ConsumerManager::ConsumerManager(BuiltInConsumerAccessors accessors, Hooks hooks)
    : AssembliesManager(QStringLiteral("Consumers"))
    , m_accessors(accessors)
    , m_hooks(std::move(hooks))
{
}

// The consumers live in their libraries, which the base frees after this.
ConsumerManager::~ConsumerManager() = default;

// Dereferencing is sound because consumers are pushed only by ResolveConsumers and AddBuiltIn, and
// both refuse a null consumer.
template <typename Operation>
void ConsumerManager::ForEachConsumer(Operation&& operation) const
{
    for (const Entry& entry : m_consumers)
        operation(*entry.consumer);
}

// The order fixes the list: library consumers come before the built-in ones. The result is true
// whatever the libraries gave.
bool ConsumerManager::Load()
{
    LoadAssemblies(FindLibraries());
    ResolveConsumers();
    AddBuiltInConsumers();
    return true;
}

void ConsumerManager::ResolveConsumers()
{
    // The lambda treats each symbol as the consumer getter. A null consumer or one that refuses
    // returns false and fills the reason; an accepted one is appended and its general settings
    // group goes to the hook.
    Resolve(kConsumerExport, "ConsumerManager::ResolveConsumers",
            [this](const Library& library, void* symbol, QString& reason) {
                ConsumerBase* consumer = reinterpret_cast<GetConsumerFunction>(symbol)();
                if (!consumer)
                {
                    reason = QStringLiteral("nie dała modułu");
                    return false;
                }
                if (!consumer->IsAccepted())
                {
                    reason = QStringLiteral("moduł %1 odmówił pracy").arg(consumer->GetModuleName());
                    return false;
                }
                // Library consumers carry no command target, so GetCmdTarget answers null for
                // them.
                m_consumers.push_back({consumer, nullptr});
                AddSettingsGroup(consumer->GeneralSettingsGroupManager());
                Log::WriteInfo(QStringLiteral("Wczytano moduł %1 z \"%2\".").arg(consumer->GetModuleName(), library.path),
                               QString::fromUtf8(AppPaths::kProductName),
                               QStringLiteral("ConsumerManager::ResolveConsumers"), __LINE__);
                return true;
            });
}

bool ConsumerManager::AddBuiltIn(ConsumerBase* consumer, BuiltInConsumer kind)
{
    if (!consumer || !consumer->IsAccepted())
        return false;
    // Without a makeCmdTarget hook, the entry is added with no command target.
    m_consumers.push_back({consumer, m_hooks.makeCmdTarget ? m_hooks.makeCmdTarget(kind) : nullptr});
    return true;
}

void ConsumerManager::AddBuiltInConsumers()
{
    // A consumer that is missing or refuses stays null, so nothing asks it later.
    auto take = [this](auto accessor, BuiltInConsumer kind) -> decltype(accessor()) {
        // The return type follows the accessor, so each member keeps its concrete type. For
        // example, take(m_accessors.chart, …) yields a ChartConsumer* or null. A null accessor
        // counts as a consumer that is not there.
        auto* consumer = accessor ? accessor() : nullptr;
        return AddBuiltIn(consumer, kind) ? consumer : nullptr;
    };
    // Besides its general group, the chart also registers its inspector group.
    if ((m_chart = take(m_accessors.chart, BuiltInConsumer::Chart)))
    {
        AddSettingsGroup(m_chart->GeneralSettingsGroupManager());
        AddSettingsGroup(m_chart->InspectorGeneralsettingsGroupObj());
    }
    if ((m_table = take(m_accessors.table, BuiltInConsumer::Table)))
        AddSettingsGroup(m_table->GeneralSettingsGroupManager());
    // The hook runs after the table's turn, whether or not a table consumer was added, and before
    // the other built-ins are taken.
    if (m_hooks.afterTableConsumer)
        m_hooks.afterTableConsumer();
    m_transList = take(m_accessors.transList, BuiltInConsumer::TransList);
    m_details = take(m_accessors.details, BuiltInConsumer::Details);
    m_offers = take(m_accessors.offers, BuiltInConsumer::Offers);
    m_filesGenerator = take(m_accessors.filesGenerator, BuiltInConsumer::FilesGenerator);
    m_transactionsMonitor = take(m_accessors.transactionsMonitor, BuiltInConsumer::TransactionsMonitor);
    m_multiData = take(m_accessors.multiData, BuiltInConsumer::MultiData);
    // Runs after every built-in member has been set, so the edition's override sees the final
    // getters.
    RegisterEditionSettingsGroups();
}

// A null group is skipped, as is everything when no addSettingsGroup hook was given.
void ConsumerManager::AddSettingsGroup(const std::shared_ptr<GeneralSettingsGroupManagerBase>& group) const
{
    if (group && m_hooks.addSettingsGroup)
        m_hooks.addSettingsGroup(group);
}

void ConsumerManager::StopWork()
{
    ForEachConsumer([](ConsumerBase& consumer) { consumer.StopWork(); });
}

void ConsumerManager::ShutDown()
{
    ForEachConsumer([](ConsumerBase& consumer) { consumer.ShutDown(); });
}

void ConsumerManager::NotifyFrameStarted(QWidget* frame)
{
    // With a null frame, no consumer is told anything.
    if (frame)
        ForEachConsumer([frame](ConsumerBase& consumer) { consumer.OnFrameStarted(frame); });
}

ConsumerBase* ConsumerManager::FindModuleByName(const QString& name) const
{
    // The first match in the order added wins, so a library consumer shadows a built-in one of the
    // same name.
    for (const Entry& entry : m_consumers)
        if (entry.consumer->GetModuleName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.consumer;
    return nullptr;
}

ConsumerBase* ConsumerManager::FindModuleByFileExtension(const QString& path) const
{
    // Only the file name counts: a folder named like another module's extension must not decide.
    const QString fileName = QFileInfo(path).fileName();
    ConsumerBase* found = nullptr;
    qsizetype foundLength = 0;
    // Suppose there are extensions ".tbl" and ".set.tbl" and the file "prices.set.tbl". Both end
    // the name, and length 8 beats 4. The match is case-sensitive, and on equal lengths the
    // earlier consumer stays.
    for (const Entry& entry : m_consumers)
    {
        const QString extension = entry.consumer->GetFileExtension();
        // An empty extension would end every file name, so it is skipped.
        if (extension.isEmpty() || extension.compare(kDesktopExtension, Qt::CaseInsensitive) == 0)
            continue;
        if (fileName.endsWith(extension) && extension.size() > foundLength)
        {
            found = entry.consumer;
            foundLength = extension.size();
        }
    }
    return found;
}

void ConsumerManager::InitAllSeries(const std::set<DSProp>& allSeries)
{
    ForEachConsumer([&allSeries](ConsumerBase& consumer) { consumer.InitAllSeries(allSeries); });
}

void ConsumerManager::BroadcastGeneratedAlert(const std::shared_ptr<GeneratedAlertInfo>& alert)
{
    ForEachConsumer([&alert](ConsumerBase& consumer) { consumer.OnAlertGenerated(alert); });
}

void ConsumerManager::SerialiseStates(Settings& session)
{
    Settings& consumers = session[kConsumersNode];
    ForEachConsumer([&consumers](ConsumerBase& consumer) { consumer.SerialisePanelState(consumers[consumer.GetModuleName()]); });
}

void ConsumerManager::SerialiseStatesToQ5Format(Q5Settings& node)
{
    Q5Settings& consumers = node["Consumers"];
    ForEachConsumer([&consumers](ConsumerBase& consumer) {
        consumer.SerialisePanelStateToQ5Format(consumers[consumer.GetModuleName().toUtf8().toStdString()]);
    });
}

void ConsumerManager::UnserialiseStates(const Settings& consumers)
{
    // PostUnserialiseStates makes no such check and passes the children of whatever node it gets.
    if (!consumers.IsValid())
        return;
    ForEachConsumer([&consumers](ConsumerBase& consumer) { consumer.UnserialisePanelState(consumers[consumer.GetModuleName()]); });
}

void ConsumerManager::PostUnserialiseStates(const Settings& consumers, QWidget* activeView)
{
    ForEachConsumer([&consumers, activeView](ConsumerBase& consumer) {
        consumer.PostUnserialisePanelState(consumers[consumer.GetModuleName()], activeView);
    });
}

void ConsumerManager::NotifySessionLoaded(QWidget* activeView)
{
    ForEachConsumer([activeView](ConsumerBase& consumer) { consumer.OnSessionLoaded(activeView); });
}

void ConsumerManager::NotifyThemeChanged()
{
    ForEachConsumer([](ConsumerBase& consumer) { consumer.OnThemeChanged(); });
}

void ConsumerManager::NotifyGlobalSettingsChanged()
{
    ForEachConsumer([](ConsumerBase& consumer) { consumer.OnGlobalSettingsChanged(); });
}

void ConsumerManager::NotifyEscapeCommand()
{
    ForEachConsumer([](ConsumerBase& consumer) { consumer.OnEscapeCommand(); });
}

void ConsumerManager::CollectWindowsData(std::vector<ConnectedWindowData>& windows) const
{
    // Only the non-table built-ins report, in this fixed order; null members are skipped.
    if (m_chart)
        m_chart->CollectWindowsData(windows);
    if (m_transList)
        m_transList->CollectWindowsData(windows);
    if (m_details)
        m_details->CollectWindowsData(windows);
    if (m_offers)
        m_offers->CollectWindowsData(windows);
    if (m_filesGenerator)
        m_filesGenerator->CollectWindowsData(windows);
    if (m_transactionsMonitor)
        m_transactionsMonitor->CollectWindowsData(windows);
    if (m_multiData)
        m_multiData->CollectWindowsData(windows);
}

CmdTarget* ConsumerManager::GetCmdTarget(const ConsumerBase* consumer) const
{
    // This is a linear search by pointer identity. The returned pointer stays owned by the entry's
    // shared pointer.
    for (const Entry& entry : m_consumers)
        if (entry.consumer == consumer)
            return entry.cmdTarget.get();
    return nullptr;
}

std::vector<ConsumerBase*> ConsumerManager::GetConsumers() const
{
    std::vector<ConsumerBase*> consumers;
    // The copy holds the same order as the list. The consumers themselves stay owned by their
    // libraries.
    for (const Entry& entry : m_consumers)
        consumers.push_back(entry.consumer);
    return consumers;
}
