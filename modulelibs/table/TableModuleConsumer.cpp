/*
 * Manages the quote table windows: it makes them in a panel, opens and saves them as files, and
 * runs the application's table commands on one of them. Windows are held through QPointer, so
 * Tables() and CurrentTable() pass over any window already deleted. Opening a file reads the
 * settings tree into a separate model, resolving each stored instrument against the providers, and
 * builds a window only after that load succeeds. Table commands go to the active module window
 * when it is one of these tables, and otherwise to the table activated last. Alert argument calls
 * are passed on to the TableAlertArguments member.
 */
#include "modulelibs/table/TableModuleConsumer.h"

#include "modulelibs/table/QuoteTableFieldsWnd.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TablesStateLog.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGlobalSettings.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StylesContainer.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace
{
// The root element of the settings file; a file whose root differs fails to load.
constexpr const char* kRootName = "Settings";
constexpr const char* kQ5RootName = "Table";
// The pixel size of a new table; MakeWindow shrinks it to fit its panel.
constexpr int kNewTableWidth = 900;
constexpr int kNewTableHeight = 480;

// The style a table file names: the kept style of that id, else the style stored in the file;
// empty for a file without one, which leaves the window's default.
std::shared_ptr<StyleBase> SavedTableStyle(const Settings& tree)
{
    // A kept style of the saved id wins over the copy embedded in the file, so a table naming a
    // stored style shows that stored object itself.
    if (std::shared_ptr<StyleBase> kept = StylesContainer::Instance().FindStyle(tree["StyleId"].ToInt(), StyleTable::Type))
        return kept;
    const Settings& own = tree["OwnStyle"];
    // An embedded style that is missing or of another type yields null, and the caller then keeps
    // the window's default.
    if (!own.IsValid() || own["Type"].ToString() != StyleTable::TypeName)
        return nullptr;
    return StyleBase::LoadStyle(own);
}
}

TableModuleConsumer::TableModuleConsumer()
    : ModuleConsumer({QStringLiteral("Table"), QStringLiteral(".q4t"),
                      QStringLiteral("Pliki tabel notowań (*.q4t)|*.q4t"), QStringLiteral("Tabela"),
                      QStringLiteral(".q5t"), QStringLiteral("tabeli notowań")})
    , m_alertArguments(GetModuleName(), InstrumentAlertArguments::Services::OfApplication())
{
}

TableModuleConsumer::~TableModuleConsumer()
{
    // The windows stop following their provider before the consumer goes.
    for (QuoteTableWindow* table : Tables())
        delete table;
    // Deleting a null pointer does nothing, so this also covers a fields window that was never
    // made or is already gone.
    delete m_fieldsWnd.data();
}

// Windows

QuoteTableWindow* TableModuleConsumer::MakeWindow(QWidget* view)
{
    // A file given on the command line comes before any panel is active: the current one takes it.
    if (IAppMediator* mediator = PluginBase::GetAppMediator(); !view && mediator)
        view = mediator->GetCurrentPanelView();
    // The panel view becomes the parent, so the window lives inside that panel.
    auto* window = new QuoteTableWindow(*this, view);
    Adopt(window);
    if (view)
    {
        const QRect area = view->rect();
        // The window sits 8 pixels in and leaves an 8-pixel margin, within fixed bounds: for a
        // 600x300 panel it is max(240, min(900, 584)) = 584 by max(160, min(480, 284)) = 284, and
        // for a 200x100 panel it grows to the 240x160 minimum.
        window->setGeometry(8, 8, std::max(240, std::min(kNewTableWidth, area.width() - 16)),
                            std::max(160, std::min(kNewTableHeight, area.height() - 16)));
    }
    else
        window->resize(kNewTableWidth, kNewTableHeight);
    return window;
}

// Every adopted window becomes current at once. The connection uses the window as its context, so
// it ends when the window is destroyed, and each later activation makes that window current and
// refreshes the fields window.
void TableModuleConsumer::Adopt(QuoteTableWindow* window)
{
    m_tables.push_back(window);
    m_current = window;
    QObject::connect(window, &QuoteTableWindow::Activated, window, [this](QuoteTableWindow* activated) {
        m_current = activated;
        UpdateFieldsWnd();
    });
}

// Null when there is no mediator.
ProviderBase* TableModuleConsumer::RunningProvider() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetDefaultProvider() : nullptr;
}

bool TableModuleConsumer::ShowNewTable(QWidget* view)
{
    // Without a running provider no window is made and only a warning is written.
    ProviderBase* provider = RunningProvider();
    if (!provider)
    {
        WriteWarning(QStringLiteral("ShowNewTable"), __LINE__,
                     QStringLiteral("Nie otwarto okna tabeli notowań: żaden dostawca danych nie działa."));
        return false;
    }
    QuoteTableWindow* window = MakeWindow(view);
    // A new table shows every instrument of that provider.
    window->SetInstruments(provider->GetAllAssets());
    window->show();
    window->ForceActivate();
    UpdateFieldsWnd();
    return true;
}

std::optional<Asset> TableModuleConsumer::Resolve(const Asset& stored) const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    std::vector<ProviderBase*> providers;
    if (mediator)
        mediator->GetProviders(providers);
    // The running provider goes first when the mediator's list lacks it, so it is still searched
    // when there is no mediator.
    if (ProviderBase* running = RunningProvider(); running && std::find(providers.begin(), providers.end(), running) == providers.end())
        providers.insert(providers.begin(), running);
    for (ProviderBase* provider : providers)
    {
        for (const Asset& asset : provider->GetAllAssets())
        {
            // A stored ISIN decides alone: only an instrument stored without an ISIN is matched by
            // short name and market, so a stored ISIN never falls back to the ticker.
            const bool sameIsin = !stored.GetIsin().isEmpty() && asset.GetIsin() == stored.GetIsin();
            const bool sameTicker = stored.GetIsin().isEmpty() && asset.GetShortName() == stored.GetShortName()
                                    && asset.GetMarket() == stored.GetMarket();
            // The first match in provider order wins, and nullopt is returned when nothing
            // matches.
            if (sameIsin || sameTicker)
                return asset;
        }
    }
    return std::nullopt;
}

QuoteTableWindow* TableModuleConsumer::OwnWindow(QWidget* window) const
{
    for (const QPointer<QuoteTableWindow>& table : m_tables)
    {
        // A null window never matches, since only live tables are compared.
        if (table && table == window)
            return table;
    }
    return nullptr;
}

bool TableModuleConsumer::SaveWindowToFile(QWidget* window, const QString& path, int flags, bool embedStyles)
{
    QuoteTableWindow* table = OwnWindow(window);
    // Windows of other modules go to the base implementation.
    if (!table)
        return ModuleConsumer::SaveWindowToFile(window, path, flags, embedStyles);
    Settings tree;
    table->Model().Save(tree);
    // The style is written as its id and its OwnStyle copy, with embedStyles passed on;
    // SavedTableStyle reads both back.
    StyleBase::SerializeStyle(table->GetStyle(), tree["StyleId"], tree["OwnStyle"], embedStyles);
    tree["FollowsTheme"] = table->FollowsTheme();
    if (!tree.SaveToFile(path, QString::fromLatin1(kRootName)))
    {
        WriteWarning(QStringLiteral("SaveWindowToFile"), __LINE__,
                     QStringLiteral("Nie zapisano tabeli notowań do pliku \"%1\".").arg(path));
        return false;
    }
    return true;
}

bool TableModuleConsumer::SaveWindowToQ5Format(QWidget* window, const QString& path, int flags, int reserved)
{
    QuoteTableWindow* table = OwnWindow(window);
    if (!table)
        return ModuleConsumer::SaveWindowToQ5Format(window, path, flags, reserved);
    Q5Settings tree;
    table->Model().SaveToQ5Format(tree);
    // The Q5 format keeps only the model, without the style or the theme flag.
    return tree.SaveToFile(path, kQ5RootName);
}

bool TableModuleConsumer::OpenWindowFromFile(QWidget* parent, const QString& path, bool fromPanel)
{
    Settings tree;
    QString error;
    QuoteTableModel model;
    // Loading into a local model first means a bad file leaves no half-made window.
    if (!tree.LoadFromFile(path, QString::fromLatin1(kRootName), &error)
        || !model.Load(tree, [this](const Asset& stored) { return Resolve(stored); }, &error))
    {
        // The reason is a sentence of its own when the file bears another root.
        const QString reason = error.endsWith(QLatin1Char('.')) ? error : error + QLatin1Char('.');
        const QString text = QStringLiteral("Nie otwarto tabeli notowań z pliku \"%1\": %2").arg(path, reason);
        WriteWarning(QStringLiteral("OpenWindowFromFile"), __LINE__, text);
        // Every failure is logged, but the error dialog is left out when the file was opened from
        // a panel.
        if (IAppMediator* mediator = PluginBase::GetAppMediator(); mediator && !fromPanel)
            mediator->ShowError(mediator->GetProductName(), text);
        return false;
    }
    QuoteTableWindow* window = MakeWindow(parent);
    // The loaded model replaces the one the window was built with.
    window->Model() = std::move(model);
    const std::shared_ptr<StyleBase> style = SavedTableStyle(tree);
    // With no saved style the window's own style is passed again; ShowEditedStyle sets the style
    // on the model, so this hands it to the model just moved in.
    window->ShowEditedStyle(style ? style : window->GetStyle());
    // Fitting runs after the style is set, because it measures at the table's font, which that
    // style gives.
    window->FitOldDefaultWidths();
    // A file that does not say its table follows the theme keeps the style it names.
    window->SetFollowsTheme(!style || (tree.Exists(QStringLiteral("FollowsTheme")) && tree["FollowsTheme"].ToBool()));
    // Subscribing needs the loaded model in place, since it follows each of that model's
    // instruments.
    window->Subscribe();
    window->SetRowCursor(window->Model().GetSettings().rowCursor);
    window->ShowScrollbar(window->Model().GetSettings().scrollBarShown);
    window->UpdateCaption();
    window->show();
    window->ForceActivate();
    UpdateFieldsWnd();
    return true;
}

// The windows are deleted before the list is cleared and the alert arguments stop following, and
// the base shutdown runs last.
void TableModuleConsumer::ShutDown()
{
    for (QuoteTableWindow* table : Tables())
        delete table;
    m_tables.clear();
    delete m_fieldsWnd.data();
    m_alertArguments.StopFollowing();
    ModuleConsumer::ShutDown();
}

// This and the argument calls below pass their arguments on unchanged to m_alertArguments.
void TableModuleConsumer::PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values)
{
    m_alertArguments.PublishArgumentValues(std::move(values));
}

void TableModuleConsumer::NotifyArgumentDestroyed(const AlertExprArgDesc& argument)
{
    m_alertArguments.NotifyArgumentDestroyed(argument);
}

bool TableModuleConsumer::IsArgumentValid(const AlertExprArgDesc& argument)
{
    return m_alertArguments.IsArgumentValid(argument);
}

bool TableModuleConsumer::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    return m_alertArguments.AddArgumentUsage(argument);
}

void TableModuleConsumer::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    m_alertArguments.RemoveArgumentUsage(argument);
}

std::shared_ptr<StyleBase> TableModuleConsumer::DefaultStyle() const
{
    return ThemeWindowStyle(StyleTable::Type);
}

void TableModuleConsumer::OnThemeChanged()
{
    // Every table is offered the theme's style; FollowTheme ignores it in a table whose user chose
    // a style.
    const std::shared_ptr<StyleBase> style = DefaultStyle();
    for (QuoteTableWindow* table : Tables())
        table->FollowTheme(style);
}

void TableModuleConsumer::Refresh()
{
    for (QuoteTableWindow* table : Tables())
        table->update();
}

// Only windows still alive are returned: the QPointer of a deleted window reads null and is
// skipped.
std::vector<QuoteTableWindow*> TableModuleConsumer::Tables() const
{
    std::vector<QuoteTableWindow*> tables;
    for (const QPointer<QuoteTableWindow>& table : m_tables)
    {
        if (table)
            tables.push_back(table);
    }
    return tables;
}

QuoteTableWindow* TableModuleConsumer::CurrentTable() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // The active module window wins when it is one of these tables; otherwise the last activated
    // one is used, which is null once it is deleted.
    if (QuoteTableWindow* active = OwnWindow(mediator ? mediator->GetActiveModuleWnd() : nullptr))
        return active;
    return m_current.data();
}

bool TableModuleConsumer::IsOpenedAtLeastOneTable() const
{
    return !Tables().empty();
}

bool TableModuleConsumer::IsPtrTableWindow(const QWidget* window) const
{
    // The const_cast only lets OwnWindow compare the pointer.
    return window && OwnWindow(const_cast<QWidget*>(window));
}

TableSettings* TableModuleConsumer::GetActiveTableProperties()
{
    QuoteTableWindow* table = CurrentTable();
    return table ? &table->Model().GetSettings() : nullptr;
}

bool TableModuleConsumer::Redraw(bool force)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    // A forced redraw also makes the row heights be measured again; in both cases update() only
    // schedules a paint.
    if (force)
        table->InvalidateHeights();
    table->update();
    return true;
}

bool TableModuleConsumer::RedrawCurrentTable()
{
    return Redraw(false);
}

bool TableModuleConsumer::ForceRedrawCurrentTable()
{
    return Redraw(true);
}

bool TableModuleConsumer::RecalcStrings()
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    // Re-sorts the rows, then schedules a repaint.
    table->Model().Sort();
    table->update();
    return true;
}

bool TableModuleConsumer::InvalidateHeights()
{
    return Redraw(true);
}

bool TableModuleConsumer::ShowScrollbar(bool show)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    table->ShowScrollbar(show);
    return true;
}

bool TableModuleConsumer::SetRowCursor(bool on)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    table->SetRowCursor(on);
    return true;
}

bool TableModuleConsumer::IsRowCursor() const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->IsRowCursor();
}

bool TableModuleConsumer::LogTablesState()
{
    return TablesStateLog::Write(Tables());
}

std::optional<QString> TableModuleConsumer::GetTableName() const
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return std::nullopt;
    return table->Model().Name();
}

bool TableModuleConsumer::SetTableName(const QString& name)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    // Surrounding spaces are dropped before the caption is updated.
    table->Model().SetName(name.trimmed());
    table->UpdateCaption();
    return true;
}

bool TableModuleConsumer::CopyToClipboard(bool ddeLinks)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    const QuoteTableModel& model = table->Model();
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const IGlobalSettings* settings = mediator ? mediator->GetGlobalSettingsObject() : nullptr;
    const bool labelFirst = settings && settings->GetDDEConsumerFormat() == IGlobalSettings::kDDELabelTicker;
    // The selected row, or the whole table when none is selected.
    std::vector<const QuoteTableRow*> rows = model.VisibleRows();
    // A selected row that the model finds replaces the visible rows; with no selection every
    // visible row is copied.
    if (const QuoteTableRow* selected = model.FindRow(model.SelectedInstrument()))
        rows = {selected};
    QStringList lines;
    for (const QuoteTableRow* row : rows)
    {
        QStringList cells;
        for (const QuoteTableColumn* column : model.VisibleColumns())
        {
            // With ddeLinks each cell becomes a DDE link formula naming the column header and the
            // ticker, in the order the global DDE setting gives: label-first gives "…|Kurs!ABC",
            // otherwise "…|ABC!Kurs". Without it, the comment column copies the row's own text and
            // every other field is formatted from the row's state at the table's price precision.
            if (ddeLinks)
            {
                const QString label = model.HeaderOf(*column);
                const QString ticker = row->asset.GetShortName();
                cells << QStringLiteral("=Kelvora|%1!%2").arg(labelFirst ? label : ticker, labelFirst ? ticker : label);
            }
            else
                cells << (column->fieldId == TableFields::kComment
                              ? row->comment
                              : TableFields::Text(column->fieldId, row->asset, row->state, model.GetSettings().pricePrecision));
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // Cells are joined by tabs and rows by newlines.
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    return true;
}
void TableModuleConsumer::UpdateConnectedWindowData(const std::vector<ConnectedWindowData>& windows)
{
    // A copy of the list is kept.
    m_connectedWindows = windows;
}

std::vector<DataForConnectedWindow> TableModuleConsumer::GetInfoForConnectedWindow(const QWidget* window) const
{
    std::vector<DataForConnectedWindow> tables;
    // A null window gives an empty list; otherwise each other table is listed with its title and
    // whether it is connected to that window.
    if (!window)
        return tables;
    for (QuoteTableWindow* table : Tables())
        if (table != window)
            tables.emplace_back(table->windowTitle(), table->Connections().IsConnected(window), table);
    return tables;
}
