/*
 * Runs the local alerts module. Argument values from the sources are forwarded to a worker thread,
 * which updates the argument registry, runs the alerts linked to changed arguments and hands each
 * firing to a GeneratedAlertsAnnouncer. The announcer calls back AnnounceGeneratedAlerts, which
 * writes log lines and history rows, then broadcasts, shows popups, sends mails and plays sounds.
 * Main-thread calls edit the alert list and keep the defined-alerts grid, the window and the
 * observer in step. Removals that touch the history first flush the announcer. Request-id changes
 * are taken from the list and finished on the main thread when the posted change-request message
 * comes back.
 */
#include "alerts/engine/AlertModule.h"

#include "alerts/engine/AlertTexts.h"
#include "alerts/engine/AlertsModuleWorkerThread.h"
#include "alerts/engine/BLGeneratedAlertDescription.h"
#include "alerts/engine/GeneratedAlertTexts.h"
#include "alerts/engine/GeneratedAlertsSoundThread.h"
#include "alerts/engine/IAlertModuleObserver.h"
#include "alerts/engine/MailSenderThread.h"
#include "platform/base/AppPaths.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Log.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/base/UnreadFiles.h"
#include "platform/modules/GeneratedAlertInfo.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>

namespace
{
// Read by Instance() without a lock; atomic so readers on other threads see either null or a whole
// pointer while the constructor or destructor changes it.
std::atomic<AlertModule*> g_instance = nullptr;

QString ModuleName()
{
    // The product name, used as the source of every log entry this module writes.
    return QString::fromLatin1(AppPaths::kProductName);
}
}

AlertModule::AlertModule(IAlertsMediator& mediator)
    : m_mediator(mediator)
    , m_alertLog(mediator)
    , m_arguments(mediator, m_alerts)
    , m_alerts(*this)
{
    // Published before the worker starts, so code reached through the worker already finds the
    // module; withdrawn below if the worker fails.
    g_instance.store(this);
    // Made before the worker can generate anything; each batch it delivers is passed to
    // AnnounceGeneratedAlerts on this module.
    m_announcer = std::make_unique<GeneratedAlertsAnnouncer>(
        [this](GeneratedAlertsAnnouncer::Batch& batch) { AnnounceGeneratedAlerts(batch); });
    auto worker = std::make_unique<AlertsModuleWorkerThread>(*this);
    // A worker that fails to start is destroyed with its unique_ptr and m_worker stays null; every
    // forwarding method then does nothing and GetShedCount reports 0.
    if (worker->Start())
        m_worker = std::move(worker);
    m_soundThread = std::make_unique<GeneratedAlertsSoundThread>(
        mediator.CreateSoundPlayer(), [&mediator](unsigned side) {
            const AlertsGeneralSettingsValues settings = mediator.GetNotificationSettings();
            return side == GeneratedAlertsSoundThread::kBuy ? settings.buySound : settings.sellSound;
        });
    // Without a worker the module stays unpublished and never gets a mail thread, so
    // AnnounceGeneratedAlerts sends no mail and SetupMailSender returns at once.
    if (!m_worker)
    {
        g_instance.store(nullptr);
        Log::WriteError(QStringLiteral("Moduł alertów: nie udało sie zainicjalizować wątku roboczego"), ModuleName(),
                        QStringLiteral("AlertModule::AlertModule"), __LINE__);
        return;
    }
    // The mail thread is configured at once from the current settings.
    m_mailThread = std::make_unique<MailSenderThread>();
    SetupMailSender();
}

AlertModule::~AlertModule()
{
    // Threads are stopped here, while the members they use still exist.
    StopThreads();
    AlertModule* self = this;
    // Clears the instance only if it still points here; if the module never published itself or
    // another was published since, the pointer is left as it is.
    g_instance.compare_exchange_strong(self, nullptr);
}

AlertModule* AlertModule::Instance()
{
    return g_instance.load();
}

// Each IAlertModule delivery is passed to the worker and dropped without one; here only the
// argument's base source id goes along.
void AlertModule::OnUpdateArgRequestId(const AlertExprArgDesc& argument, std::uint32_t requestId)
{
    if (m_worker)
        m_worker->OnUpdateArgRequestId(argument.GetBaseArgumentSourceID(), requestId);
}

void AlertModule::OnUpdateArgValue(const AlertExprArgDesc& argument, const AlertExprArgValue& value)
{
    if (m_worker)
        m_worker->OnUpdateArgValue(argument, value);
}

void AlertModule::OnUpdateArgListValues(std::shared_ptr<const AlertExprArgList> values)
{
    if (m_worker)
        m_worker->OnUpdateArgListValues(std::move(values));
}

void AlertModule::OnArgDestroyed(const AlertExprArgDesc& argument)
{
    if (m_worker)
        m_worker->OnArgDestroyed(argument);
}

std::uint64_t AlertModule::GetShedCount() const
{
    return m_worker ? m_worker->ShedCount() : 0;
}

void AlertModule::GatherAssociatedAlertsInfo(const AlertExprArgDesc& argument, std::vector<BasicAlertInfo>& alerts)
{
    // The result replaces whatever the caller's vector held.
    alerts = m_alerts.GatherAssociatedAlertsInfo(argument);
}

bool AlertModule::IsArgumentSourceAvailable(const AlertExprArgDesc& argument)
{
    // The source is found by the argument's module name; a name the mediator knows no source for
    // counts as unavailable.
    IAlertArgumentSource* source = m_mediator.GetAlertArgumentSource(argument.GetSourceModuleName());
    return source && source->IsArgumentValid(argument);
}

bool AlertModule::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    IAlertArgumentSource* source = m_mediator.GetAlertArgumentSource(argument.GetSourceModuleName());
    // False both when no source is found and when the source refuses the usage.
    return source && source->AddArgumentUsage(argument);
}

void AlertModule::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    // Without a source there is no usage to give back, so nothing happens.
    if (IAlertArgumentSource* source = m_mediator.GetAlertArgumentSource(argument.GetSourceModuleName()))
        source->RemoveArgumentUsage(argument);
}

bool AlertModule::NewAlert()
{
    // CreateNewAlert is called only when an opener is set; the alert lives only in the dialog
    // until AddAlert inserts it.
    return m_definitionDlgOpener && m_definitionDlgOpener(CreateNewAlert());
}

bool AlertModule::EditSelectedAlert()
{
    if (!IsSelectedAlertEditable())
        return false;
    // The row's kind chooses between the cloud owner's edit operation and the local dialog.
    const std::optional<BLAlertsListGrid::RowInfo> row = m_listGrid.GetRowInfo(m_listGrid.GetSelectedRow());
    if (row && row->kind == IAlertListRow::kCloudRow)
        return m_cloudRows.editSelected && m_cloudRows.editSelected();
    if (!m_definitionDlgOpener)
        return false;
    // The dialog edits a clone, so the alert in the list keeps running unchanged until AddAlert
    // puts the edited copy in its place; false when no clone can be made.
    const std::shared_ptr<BLAlert> copy = m_alerts.CloneAlert(GetSelectedAlertId());
    return copy && m_definitionDlgOpener(copy);
}

void AlertModule::SetArgumentDestroyedHandler(ArgumentDestroyedHandler handler)
{
    // An atomically swapped shared_ptr lets OnArgumentDestroyed on the worker load and call a
    // handler while the main thread replaces it; the loaded copy stays alive for the call. An
    // empty function is stored as null.
    m_argumentDestroyedHandler.store(handler ? std::make_shared<const ArgumentDestroyedHandler>(std::move(handler))
                                             : nullptr);
}

std::shared_ptr<BLAlert> AlertModule::CreateNewAlert()
{
    auto alert = std::make_shared<BLAlert>(*this);
    alert->SetNew(true);
    // The name avoids those in the list and those still shown in the history; see GetNewAlertName.
    alert->Properties().SetName(GetNewAlertName());
    return alert;
}

std::uint32_t AlertModule::AddAlert(const std::shared_ptr<BLAlert>& alert)
{
    // An edited copy whose original is gone (removed as incomplete or re-bound under a new
    // id) would come back without a row under an id nobody shows.
    if (alert->GetId() != BLAlert::kNoId && !m_alerts.Contains(alert->GetId()))
        alert->SetId(BLAlert::kNoId);
    // Decided after the reset above, so a copy whose original vanished counts as new and gets its
    // own row and OnAlertAdded.
    const bool isNew = alert->GetId() == BLAlert::kNoId;
    // Argument usage is renewed and running allowed before insertion, so the alert is ready when
    // the list takes it.
    alert->RenewArgumentUses();
    alert->SetExecuteAllowed(true);
    const std::uint32_t id = m_alerts.InsertAlert(alert);
    // A new alert gets one added row; an edited alert already has its row, so all rows are
    // refreshed instead.
    if (isNew)
        m_listGrid.AddRow(id);
    else
        m_listGrid.RefreshAllRows();
    RedrawDefinedAlerts();
    if (IAlertModuleObserver* observer = m_observer.load())
    {
        if (isNew)
            observer->OnAlertAdded(id);
        else
            observer->OnAlertsChanged();
    }
    return id;
}

std::shared_ptr<BLAlert> AlertModule::TakeAlertOut(std::uint32_t alertId)
{
    // An unknown id returns null without telling the observer or touching the grid.
    if (!m_alerts.Contains(alertId))
        return nullptr;
    // The observer is told and the grid row removed before the alert is taken from the list.
    if (IAlertModuleObserver* observer = m_observer.load())
        observer->OnAlertRemoved(alertId);
    m_listGrid.RemoveRow(m_listGrid.GetRowIdxForAlert(alertId));
    RedrawDefinedAlerts();
    return m_alerts.TakeAlert(alertId);
}

bool AlertModule::RemoveAlertById(std::uint32_t alertId)
{
    // Out of the list first, so that no row of the alert is announced after its rows went.
    if (!TakeAlertOut(alertId))
        return false;
    // Flushing after the alert has left the list lets announcements already queued for it finish
    // before its history rows are removed.
    WaitForAnnouncements();
    m_history.RemoveAlertRows(alertId);
    return true;
}

void AlertModule::RedrawDefinedAlerts()
{
    // Without a window the redraw is skipped; the grid model has changed all the same.
    if (m_window)
        m_window->RedrawDefinedAlerts();
}

bool AlertModule::RemoveAlert(const QString& name)
{
    // Looked up in the list itself; an unknown name returns false.
    const std::optional<std::uint32_t> id = m_alerts.FindIdByName(name);
    return id && RemoveAlertById(*id);
}

bool AlertModule::RemoveIncompleteAlert(std::uint32_t alertId)
{
    return RemoveAlertById(alertId);
}

const QString AlertModule::kIncompleteRemovedHeading = QStringLiteral(
    "Usunięto alerty, których argumentu nie podaje już żadne okno ani moduł (seria wykresu jest argumentem alertu "
    "tylko do zamknięcia wykresu lub programu):");

void AlertModule::RemoveIncompleteAlertAndLog(std::uint32_t alertId, const AlertExprArgDesc& missing)
{
    // Read before removal, since the alert is gone afterwards; a failed removal writes nothing to
    // any log.
    const QString name = GetAlertName(alertId);
    if (!RemoveIncompleteAlert(alertId))
        return;
    m_alertLog.AddLog(AlertLog::eIncompleteRemoved, QStringLiteral(" - %1").arg(name));
    // For a missing argument "X" on instrument Y the text reads "X" (Y); without an instrument the
    // parenthesis is left out. The same text goes to the program log and, under
    // kIncompleteRemovedHeading, to UnreadFiles.
    QString argument = QStringLiteral("\"%1\"").arg(missing.GetArgumentName());
    if (!missing.GetInstrument().isEmpty())
        argument += QStringLiteral(" (%1)").arg(missing.GetInstrument());
    Log::WriteWarning(QStringLiteral("Moduł alertów: usunięto alert \"%1\": jego argument %2 nie ma już źródła.")
                          .arg(name, argument),
                      ModuleName(), QStringLiteral("AlertModule::RemoveIncompleteAlertAndLog"), __LINE__);
    UnreadFiles::ReportLeftOut(kIncompleteRemovedHeading,
                               QStringLiteral("\"%1\": argument %2 nie ma już źródła").arg(name, argument));
}

void AlertModule::RemoveAllAlerts()
{
    // The observer is told first, then the grid rows go, then the log line is written.
    if (IAlertModuleObserver* observer = m_observer.load())
        observer->OnAllAlertsRemoved();
    m_listGrid.RemoveAllRows();
    m_alertLog.AddLog(AlertLog::eRemoved, QStringLiteral(" Usunięcie wszystkich alertów."));
    // The list first, so that no row is announced after the history was emptied.
    m_alerts.Clear();
    // ClearAlertsHistory flushes the announcer before emptying the history.
    ClearAlertsHistory();
}

void AlertModule::ClearAlertsHistory()
{
    // Rows queued before the call land before the history is emptied, not after it.
    WaitForAnnouncements();
    m_history.RemoveAllRows();
}

void AlertModule::WaitForAnnouncements()
{
    m_announcer->Flush();
}

void AlertModule::ClearAll()
{
    // The history is cleared here and again inside RemoveAllAlerts, after the list is emptied; the
    // registry and the worker's queued data go last, once no alert is left in the list.
    ClearAlertsHistory();
    RemoveAllAlerts();
    m_arguments.Clear();
    if (m_worker)
        m_worker->ClearData();
}

QString AlertModule::GetAlertName(std::uint32_t alertId) const
{
    return m_alerts.GetAlertStringParam(alertId, AlertsListManager::eName);
}

bool AlertModule::AlertNameAvailable(const QString& name) const
{
    return m_alerts.AlertNameAvailable(name);
}

QString AlertModule::GetNewAlertName() const
{
    // The history keeps the names alerts had when they fired: a name an alert gave up by a
    // rename would otherwise show two alerts there as one.
    QSet<QString> shown;
    for (std::size_t index = 0; index < m_history.GetRowCount(); ++index)
    {
        // Every row's name joins the set of names treated as taken; a null row is skipped.
        if (const std::shared_ptr<IGeneratedAlertListRow> row = m_history.GetRow(index))
            shown.insert(row->GetName());
    }
    return m_alerts.GetNewAlertName(shown);
}

bool AlertModule::LogAlertsState()
{
    const QString folder = QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("AlertsModule"));
    // A folder that cannot be made returns false without logging.
    if (!AppPaths::EnsureFolder(folder))
        return false;
    const QString path = QDir(folder).filePath(QStringLiteral("logAlertsState.txt"));
    // The old file is removed first, so a failed write leaves no earlier state file behind.
    QFile::remove(path);
    QString content = QStringLiteral("AlertsListManager\n");
    m_alerts.LogAlertsState(content);
    QString errorText;
    // Written as UTF-8 in one atomic step; on failure the error text is logged and false returned.
    if (AtomicFile::Write(path, content.toUtf8(), &errorText))
        return true;
    Log::WriteError(errorText, ModuleName(), QStringLiteral("AlertModule::LogAlertsState"), __LINE__);
    return false;
}

void AlertModule::SerialisePanelState(Settings& settings) const
{
    // Only the alert list is written, under the AllAlerts child.
    SerialiseAlerts(settings["AllAlerts"]);
}

void AlertModule::PostUnserialisePanelState(const Settings& settings)
{
    // An invalid tree is logged and the current alerts stay.
    if (!settings.IsValid())
    {
        Log::WriteError(QStringLiteral("Moduł alertów: nie ma nod-a stanu modułu alertów"), ModuleName(),
                        QStringLiteral("AlertModuleBase::PostUnserialisePanelState"), __LINE__);
        return;
    }
    // The desktop's loader has logged that the alerts stay.
    if (StateHoldsAlerts(settings))
        UnserialiseAlerts(settings["AllAlerts"]);
}

bool AlertModule::StateHoldsAlerts(const Settings& settings)
{
    // Iterating the unnamed children of AllAlerts yields zero when the node lists none, and then
    // the loaded alerts are left in place.
    return settings["AllAlerts"].IteratorUnnamed(1).Iterate() != 0;
}

bool AlertModule::SerialiseAlerts(Settings& node) const
{
    return m_alerts.Serialise(node);
}

bool AlertModule::UnserialiseAlerts(const Settings& node)
{
    // Existing alerts go before reading, so after a failed read they are gone, no grid rows are
    // added and the observer hears nothing.
    RemoveAllAlerts();
    if (!m_alerts.Unserialise(node))
        return false;
    // Rows are added and the observer told in the list's own id order.
    for (const std::uint32_t id : m_alerts.Ids())
        m_listGrid.AddRow(id);
    RedrawDefinedAlerts();
    if (IAlertModuleObserver* observer = m_observer.load())
    {
        for (const std::uint32_t id : m_alerts.Ids())
            observer->OnAlertAdded(id);
    }
    return true;
}

void AlertModule::GenerateAlert(BLAlert& alert, unsigned side)
{
    // An alert without its associated argument (loaded without one, or re-bound after its
    // source went) reports 0 with no decimals and no argument name.
    const AlertExprArgDesc& argument = alert.GetAssociatedArg();
    GeneratedAlertsAnnouncer::Record record;
    record.alertId = alert.GetId();
    record.side = side;
    const Argument* entry = alert.AssociatedEntry();
    // A registered entry gives its value directly; a valid argument without one is looked up in
    // the registry; an invalid argument keeps the record's defaults.
    if (argument.IsValid() && entry && entry->IsRegistered())
    {
        // The registry's entry for the argument, without looking it up there.
        record.value = entry->GetValue();
        record.precision = entry->GetPrecision();
    }
    else if (argument.IsValid())
    {
        record.value = m_arguments.ArgumentValue(argument);
        record.precision = m_arguments.ArgumentPrecision(argument);
    }
    // The time of the value that started this run, set in OnArgValueUpdated or
    // OnArgListValuesUpdated.
    record.time = m_lastUpdateTime;
    // The record points at the alert's texts; texts an alert lets go are kept alive by
    // KeepUntilAnnounced until the announcement.
    record.texts = &alert.GeneratedTexts();
    const AlertProps& properties = alert.Properties();
    record.window = properties.Window();
    record.mail = properties.Mail();
    record.sound = properties.Sound();
    // The worker generates alerts inside the list's lock: no text is made for a silent log.
    if (m_alertLog.IsWriting())
        record.logText = alert.GetDescription(side, m_lastUpdateTime);
    m_announcer->Add(std::move(record), alert);
}

void AlertModule::KeepUntilAnnounced(std::shared_ptr<const GeneratedAlertTexts> texts)
{
    if (m_announcer)
        m_announcer->KeepUntilAnnounced(std::move(texts));
}

void AlertModule::BeginGeneratedAlertsRun()
{
    m_announcer->BeginRun();
}

void AlertModule::PostGeneratedAlerts()
{
    m_announcer->Post();
}

void AlertModule::ReleaseGeneratedAlerts()
{
    m_announcer->Release();
}

void AlertModule::AnnounceGeneratedAlerts(GeneratedAlertsAnnouncer::Batch& batch)
{
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> rows;
    rows.reserve(batch.records.size());
    for (const GeneratedAlertsAnnouncer::Record& record : batch.records)
    {
        if (!record.logText.isEmpty())
            m_alertLog.AddLog(AlertLog::eGenerated, record.logText);
        rows.push_back(std::make_shared<BLGeneratedAlertDescription>(record.texts->Name(),
                                                                     record.texts->ArgumentName(),
                                                                     record.value, record.precision, record.side,
                                                                     record.alertId, record.time));
    }
    // All history rows of a batch are added in one call, before any broadcast or notification, so
    // each row is in place when the libraries hear of its alert.
    m_history.AddRows(rows);
    // Read once per batch, so a whole batch is announced either with or without mail and sound.
    const bool stopping = m_stopping.load();
    // values is one flat array for the batch: each record takes as many as its texts have snapshot
    // arguments, in order. Example: records with 2 and 1 snapshot arguments use values[0] and
    // values[1], then values[2].
    std::size_t value = 0;
    for (const GeneratedAlertsAnnouncer::Record& record : batch.records)
    {
        const GeneratedAlertTexts& texts = *record.texts;
        auto info = std::make_shared<GeneratedAlertInfo>(texts.Name(), record.side, record.alertId, record.time);
        for (const AlertExprArgDesc& argument : texts.SnapshotArguments())
            info->InsertSnapshot(std::make_shared<const AlertExprArgSnapshot>(argument, batch.values[value++]));
        m_mediator.BroadcastGeneratedAlert(info);
        // Passes false where NotifyCloudAlertEvent passes true.
        if (record.window)
            m_mediator.ShowAlertNotification(texts.Name(), texts.ArgumentName(),
                                             AlertTexts::FormatAlertArgumentValue(record.value, record.precision),
                                             record.side, false);
        // No mail without a mail thread or while stopping; the address is read from the settings
        // at each send.
        if (record.mail && m_mailThread && !stopping)
        {
            const QString body = AlertTexts::FormatAlertMailBody(texts.Name(), record.side, texts.Argument(),
                                                                 record.value, record.precision, record.time);
            const QString subject = AlertTexts::FormatAlertMailSubject(texts.Name(), record.side, texts.Argument(),
                                                                       record.value, record.precision);
            m_mailThread->Send(m_mediator.GetNotificationSettings().destinationAddress, subject, body);
        }
        // The sound thread picks the buy or sell sound by side; see the constructor.
        if (record.sound && !stopping)
            m_soundThread->Play(record.side);
    }
}

void AlertModule::SetupMailSender()
{
    if (!m_mailThread)
        return;
    const AlertsGeneralSettingsValues settings = m_mediator.GetNotificationSettings();
    // The encryption setting maps to two flags, SSL/TLS and STARTTLS; any other setting passes
    // both as false.
    m_mailThread->SetupSender(settings.host, settings.user, settings.password, settings.port,
                              settings.encryption == AlertsGeneralSettingsValues::kSslTls,
                              settings.encryption == AlertsGeneralSettingsValues::kStartTls);
}

void AlertModule::NotifyCloudAlertEvent(const QString& name, const QString& instrument, const QString& valueText,
                                        unsigned side, bool window, bool sound)
{
    // A cloud event gets only the popup and the sound: nothing goes to the alert log, the history
    // or the mail.
    if (window)
        m_mediator.ShowAlertNotification(name, instrument, valueText, side, true);
    if (sound)
        m_soundThread->Play(side);
}

std::uint32_t AlertModule::GetSelectedAlertId() const
{
    return m_listGrid.RowSourceAlertId(m_listGrid.GetSelectedRow());
}

bool AlertModule::GetSelectedAlertBoolParam(int selector) const
{
    return m_alerts.GetAlertBoolParam(GetSelectedAlertId(), selector);
}

void AlertModule::ToggleSelectedAlertBoolParam(int selector)
{
    const std::uint32_t id = GetSelectedAlertId();
    // An id the list does not hold changes nothing.
    if (!m_alerts.Contains(id))
        return;
    m_alerts.ToggleAlertBoolParam(id, selector);
    // Only the selected row is refreshed, since only its alert changed.
    m_listGrid.RefreshRow(m_listGrid.GetSelectedRow());
    RedrawDefinedAlerts();
}

QString AlertModule::GetSelectedAlertStringParam() const
{
    return m_alerts.GetAlertStringParam(GetSelectedAlertId(), AlertsListManager::eName);
}

bool AlertModule::SetSelectedAlertStringParam(const QString& name)
{
    // The list refuses a name it cannot take; the grid and the window are then left untouched.
    if (!m_alerts.SetAlertStringParam(GetSelectedAlertId(), name))
        return false;
    m_listGrid.RefreshRow(m_listGrid.GetSelectedRow());
    RedrawDefinedAlerts();
    return true;
}

bool AlertModule::IsSelectedAlertEditable() const
{
    // Local or cloud by the row's kind: a local id may equal a cloud alert's id.
    const std::optional<BLAlertsListGrid::RowInfo> row = m_listGrid.GetRowInfo(m_listGrid.GetSelectedRow());
    if (row && row->kind == IAlertListRow::kCloudRow)
        return m_cloudRows.isEditable && m_cloudRows.isEditable(row->alertId);
    // No selected row, or a row of any other kind, is not editable.
    if (!row || row->kind != IAlertListRow::kLocalRow)
        return false;
    const std::uint32_t id = GetSelectedAlertId();
    // kNoId is never editable.
    return id != BLAlert::kNoId && m_alerts.IsLocalAlertEditable(id);
}

void AlertModule::DeleteSelectedAlert()
{
    // Acts only on the defined-alerts tab of an existing window; with another tab active nothing
    // is removed.
    if (!m_window || m_window->GetActiveTab() != IAlertsInfoWindow::kDefinedAlertsTab)
        return;
    const std::optional<BLAlertsListGrid::RowInfo> row = m_listGrid.GetRowInfo(m_listGrid.GetSelectedRow());
    // A local row is removed with its history rows; a cloud row goes to its owner's delete
    // operation, and only when one is set.
    if (row && row->kind == IAlertListRow::kLocalRow)
        RemoveAlertById(GetSelectedAlertId());
    else if (row && row->kind == IAlertListRow::kCloudRow && m_cloudRows.deleteSelected)
        m_cloudRows.deleteSelected();
}

bool AlertModule::EnsureWindow(QWidget* parent)
{
    // The window goes with the panel it lives in (a desktop closes every panel): a new one is
    // made in the panel given, never looked for among the panels just closed.
    if (m_window && !m_window->GetWindow())
        m_window.reset();
    if (!m_window && m_windowFactory)
        m_window = m_windowFactory(*this, parent);
    return m_window != nullptr;
}

bool AlertModule::ShowAlertsWindow(bool show, QWidget* parent)
{
    // Hiding never creates a window; with none there, false.
    if (show)
        EnsureWindow(parent);
    if (!m_window)
        return false;
    // Visibility is set only when it differs.
    if (m_window->IsVisible() != show)
        m_window->SetVisible(show);
    return m_window->IsVisible();
}

std::shared_ptr<IAlertsInfoWindow> AlertModule::GetVisibleAlertsInfoDlg() const
{
    return m_window && m_window->IsVisible() ? m_window : nullptr;
}

bool AlertModule::SaveWindowToFile(QWidget* window, const QString& path) const
{
    // Applies only when the widget given is this module's window.
    if (!m_window || !window || m_window->GetWindow() != window)
        return false;
    Settings state;
    m_window->SerialiseState(state);
    return state.SaveToFile(path, QStringLiteral("InfoDialog"));
}

bool AlertModule::SaveWindowToQ5Format(QWidget* window, const QString& path) const
{
    if (!m_window || !window || m_window->GetWindow() != window)
        return false;
    Q5Settings state;
    m_window->SerialiseStateToQ5Format(state);
    return state.SaveToFile(path, "AlertModule");
}

bool AlertModule::OpenWindowFromFile(QWidget* parent, const QString& path, bool fromPanel)
{
    // An empty path fails before any file or window work.
    if (path.isEmpty())
        return false;
    Settings state;
    QString fault;
    // The file is read before the window is made, so an unreadable file never creates a window.
    if (!state.LoadFromFile(path, QStringLiteral("InfoDialog"), &fault))
    {
        Log::WriteWarning(QStringLiteral("Nie otwarto okna alertów z pliku \"%1\": %2").arg(path, fault), ModuleName(),
                          QStringLiteral("AlertModule::OpenWindowFromFile"), __LINE__);
        return false;
    }
    if (!EnsureWindow(parent))
    {
        Log::WriteError(QStringLiteral("Nie otwarto okna alertów z pliku \"%1\": okna nie udało się utworzyć.").arg(path),
                        ModuleName(), QStringLiteral("AlertModule::OpenWindowFromFile"), __LINE__);
        return false;
    }
    m_window->UnserialiseState(state, fromPanel);
    return true;
}

void AlertModule::OnArgValueUpdated(const AlertExprArgDesc& argument, const AlertExprArgValue& value)
{
    // The lock covers both the lookup of the links and the run, so the links found cannot change
    // before their alerts execute.
    const SafeAutoLock lock(m_alerts.LinksLock(), "AlertModule::OnArgValueUpdated", "AlertModule");
    OnArgValueUpdated(argument, value, m_alerts.FindLinks(argument));
}

void AlertModule::OnArgValueUpdated(const AlertExprArgDesc& argument, const AlertExprArgValue& value,
                                    AlertsListManager::Links* links)
{
    // With links, StoreLinkedValue answers; with no answer the registry updates the value. A false
    // answer from either path stops here: the time does not move and no alert runs.
    const std::optional<bool> stored = AlertsListManager::StoreLinkedValue(links, value.Precision(), value.Value());
    if (!(stored ? *stored : m_arguments.UpdateArgument(argument, value.Precision(), value.Value())))
        return;
    m_lastUpdateTime = value.Timestamp();
    // Only an argument with links runs alerts.
    if (links)
        m_alerts.ExecuteLinkedAlerts(*links, argument, m_lastUpdateTime);
}

void AlertModule::OnArgListValuesUpdated(const AlertExprArgList& values)
{
    // The values the registry took run their alerts even when another value of the list was
    // refused. A source sends every argument in use in one list, so an argument that falls out
    // of use between the making of a list and its storing here would otherwise keep every
    // other alert of the list from its test, and a crossing that only this list carries would
    // never fire. A refused argument has no alerts left to run.
    std::vector<const AlertExprArgDesc*> accepted;
    accepted.reserve(values.ArgumentsCount());
    const OleDate* time = nullptr;
    for (std::size_t i = 0; i < values.ArgumentsCount(); ++i)
    {
        const AlertExprArgValue& value = values.ArgValue(i);
        if (!m_arguments.UpdateArgument(values.ArgDescription(i), value.Precision(), value.Value()))
            continue;
        accepted.push_back(&values.ArgDescription(i));
        // Only the first accepted value's time is kept. Example: A refused, B at t2 and C at t3
        // accepted: the time becomes t2 and the alerts of B and C run together.
        if (!time)
            time = &value.Timestamp();
    }
    if (accepted.empty())
        return;
    // Not null here, since a non-empty accepted list set it.
    m_lastUpdateTime = *time;
    m_alerts.ExecuteLinkedAlerts(accepted, m_lastUpdateTime);
}

void AlertModule::OnArgumentDestroyed(const AlertExprArgDesc& argument)
{
    // Every row is refreshed, because the rows using the argument are not singled out.
    m_alerts.DeactivateArgUsage(argument);
    m_listGrid.RefreshAllRows();
    if (IAlertModuleObserver* observer = m_observer.load())
        observer->OnArgumentDestroyed(argument);
    // Loaded once and called through the loaded copy.
    if (const std::shared_ptr<const ArgumentDestroyedHandler> handler = m_argumentDestroyedHandler.load())
        (*handler)(argument);
}

void AlertModule::QueueChangeRequest(std::uint32_t baseSourceId, std::uint32_t newSourceId)
{
    // The request waits in the list; a message lost for want of a frame is made good by the next.
    m_mediator.PostToMainFrame(kChangeRequestMessage);
}

bool AlertModule::ProcessChangeRequests(unsigned message)
{
    if (message != kChangeRequestMessage)
        return false;
    // Requests are taken out of the list in one go, so each is processed once.
    for (const AlertsListManager::ChangeRequest& request : m_alerts.TakeChangeRequests())
    {
        for (const std::shared_ptr<BLAlert>& copy : m_alerts.CopyAlertsOfRequest(request.baseSourceId))
        {
            // The copy is re-bound and allowed to run, then replaces its original; with kNoId,
            // AddAlert gives it a new id, a new row and OnAlertAdded.
            copy->UpdateRequestId(request.baseSourceId, request.newSourceId);
            copy->SetExecuteAllowed(true);
            const std::shared_ptr<BLAlert> original = TakeAlertOut(copy->GetId());
            // An original removed meanwhile stays removed.
            if (!original)
                continue;
            // The worker may have fired the original since it was copied.
            copy->TakeFiringState(*original);
            copy->SetId(BLAlert::kNoId);
            AddAlert(copy);
        }
    }
    return true;
}

void AlertModule::StopThreads()
{
    // The worker stops first so nothing new is generated, then the announcer drains, then the mail
    // and sound threads stop.
    m_stopping.store(true);
    if (m_worker)
        m_worker->Stop();
    m_announcer->Stop();
    if (m_mailThread)
        m_mailThread->StopSending();
    m_soundThread->Stop();
    m_stopping.store(false);
    // The list is emptied only once the worker is stopped.
    m_alerts.Clear();
    if (m_window)
    {
        // The window is destroyed and forgotten, so a later EnsureWindow makes a new one.
        m_window->Destroy();
        m_window.reset();
    }
}
