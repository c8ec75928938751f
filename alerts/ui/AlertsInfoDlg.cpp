/*
 * Hosts the alerts window: a tab control holding the generated-alerts history grid and the
 * defined-alerts grid. Each grid is fed by a module model through an AlertsGridView and painted
 * through its handler. Two timers run only while the window is shown: they move history rows into
 * the grid, refit columns and redraw whatever a handler marked. Column widths are fitted to
 * content and shared out over the grid's body, except for columns the user resized or a state file
 * set, which are kept. The window saves and restores its position, active tab and column widths,
 * and Escape in it or in either grid hides it.
 */
#include "alerts/ui/AlertsInfoDlg.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/IAlertsInfoWindow.h"
#include "alerts/ui/AlertsGridColours.h"
#include "alerts/ui/AlertsGridView.h"
#include "alerts/ui/AlertsInfoGridHandlerBase.h"
#include "platform/base/Rect.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PlacedFromFileEvent.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "platform/settings/StoredColumnWidth.h"
#include "platform/toolkit/TableCtrl.h"
#include "platform/ui/Images.h"
#include "platform/ui/StringTable.h"
#include "ribbon/alertstab/TabCtrlEx.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>

namespace
{
const char* const kActiveTabKey = "ActiveTab";
const char* const kGeneratedColumnsKey = "GenAlertsColumns";
const char* const kDefinedColumnsKey = "DefAlertsColumns";
constexpr int kGeneratedColumns = 4;
constexpr int kDefinedColumns = 2;
// These are the pages' tab indexes. They run opposite to the window's IAlertsInfoWindow tab
// numbers, and UnSerializeState maps between the two.
constexpr int kGeneratedTabIndex = 0;
constexpr int kDefinedTabIndex = 1;

// Keys are numbered from 1, so column 0 is stored as WidthCol1.
QString WidthKey(int column)
{
    return QStringLiteral("WidthCol%1").arg(column + 1);
}

// Both formats store the first count widths, each under the same per-column key.
void WriteWidths(const TableCtrl& table, int count, Settings& node)
{
    for (int column = 0; column < count; ++column)
        node[WidthKey(column)] = std::int32_t(table.GetColumnWidth(column));
}

void WriteWidths(const TableCtrl& table, int count, Q5Settings& node)
{
    for (int column = 0; column < count; ++column)
        node[WidthKey(column).toStdString()] = std::int32_t(table.GetColumnWidth(column));
}

// The columns whose widths were read; a width that cannot be meant is none.
std::set<int> ReadWidths(const Settings& node, int count, TableCtrl& table)
{
    std::set<int> read;
    // Reading never goes past the grid's own columns, whatever count asks for.
    for (int column = 0; column < count && column < table.GetColumnCount(); ++column)
    {
        const std::optional<int> width = StoredColumnWidth::Read(node[WidthKey(column)]);
        // A column counts as read only if StoredColumnWidth and the grid both accept the stored
        // width.
        if (width && table.SetHeaderItemWidth(column, *width))
            read.insert(column);
    }
    return read;
}
}

AlertsInfoDlg::AlertsInfoDlg(AlertModule& module, IGenericModule* genericModule, TabCaptionSetter tabCaption,
                             QWidget* parent)
    : ModuleWndBase(parent)
    , m_module(module)
    , m_genericModule(genericModule)
    , m_tabCaption(std::move(tabCaption))
    , m_normalFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont))
    , m_highlightFont(m_normalFont)
{
    // The highlight font is the system font made bold.
    m_highlightFont.setBold(true);
    setWindowTitle(StringTable::Instance().Get(kCaptionStringId));
    setWindowIcon(GetImage());
    setFocusPolicy(Qt::StrongFocus);

    m_tabCtrl = new TabCtrlEx(this);
    m_tabCtrl->setObjectName(QStringLiteral("alertsTabs"));
    m_definedTable = new TableCtrl(m_tabCtrl);
    m_definedTable->setObjectName(QStringLiteral("definedAlerts"));
    m_generatedTable = new TableCtrl(m_tabCtrl);
    m_generatedTable->setObjectName(QStringLiteral("generatedAlerts"));
    TabCtrlEx::SetViewControlId(m_definedTable, TabCtrlEx::kDefinedAlertsViewId);
    TabCtrlEx::SetViewControlId(m_generatedTable, TabCtrlEx::kGeneratedAlertsViewId);

    // Each grid and its handler point to each other.
    m_generatedTable->SetTableHandler(&m_generatedHandler);
    m_definedTable->SetTableHandler(&m_definedHandler);
    m_generatedHandler.SetTable(m_generatedTable);
    m_definedHandler.SetTable(m_definedTable);
    // The pages go in before the owner is known: adding them must not count as the user's choice.
    m_tabCtrl->addTab(m_generatedTable, QStringLiteral("Wygenerowane"));
    m_tabCtrl->addTab(m_definedTable, QStringLiteral("Zdefiniowane"));
    m_tabCtrl->SetOwner(this);
    for (TableCtrl* table : {m_definedTable, m_generatedTable})
    {
        table->installEventFilter(this);
        // Resizing any column keeps every column of that grid. With the defined grid's two
        // columns, dragging one stops FitColumns from touching either.
        connect(table, &TableCtrl::ColumnResized, this, [this, table] {
            for (int column = 0; column < table->GetColumnCount(); ++column)
                m_keptColumns[table].insert(column);
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabCtrl);

    // Each view learns through m_activeTab whether its own tab is the window's active one.
    m_definedView = std::make_unique<AlertsGridView>(*m_definedTable, m_definedHandler,
                                                     [this] { return m_activeTab == IAlertsInfoWindow::kDefinedAlertsTab; });
    m_generatedView = std::make_unique<AlertsGridView>(
        *m_generatedTable, m_generatedHandler, [this] { return m_activeTab == IAlertsInfoWindow::kGeneratedAlertsTab; });
    // From here the module's models fill the grids through these views, until the destructor
    // detaches them.
    m_module.GetAlertsListGrid().SetAndInitGridView(m_definedView.get());
    m_module.GetAlertsHistory().SetAndInitGridView(m_generatedView.get());
    // The window opens on the defined alerts.
    m_tabCtrl->setCurrentIndex(kDefinedTabIndex);

    m_redrawTimer.setInterval(kRedrawPeriodMs);
    connect(&m_redrawTimer, &QTimer::timeout, this, [this] { OnTimer(kRedrawTimerId); });
    m_highlightTimer.setInterval(kHighlightPeriodMs);
    connect(&m_highlightTimer, &QTimer::timeout, this, [this] { OnTimer(kHighlightTimerId); });
    // Four columns side by side without a scroll bar.
    resize(700, 300);
    ApplyThemeColours();
}

AlertsInfoDlg::~AlertsInfoDlg()
{
    // The models outlive the window; they must not reach its grids any more.
    m_module.GetAlertsListGrid().ResetGridViewRef();
    m_module.GetAlertsHistory().ResetGridViewRef();
    // The grids and the tab control reach the handlers and this window: they go first.
    m_tabCtrl->SetOwner(nullptr);
    for (TableCtrl* table : {m_definedTable, m_generatedTable})
    {
        table->removeEventFilter(this);
        table->SetTableHandler(nullptr);
    }
    // The grids were created as children of the tab control. It is deleted here, while the
    // handlers and views they reach still exist.
    delete m_tabCtrl;
}

QString AlertsInfoDlg::GetRibbonCaptionString() const
{
    // Asking for the ribbon caption also pushes the tab caption through the setter.
    UpdateRibbonTabCaption();
    return StringTable::Instance().Get(kCaptionStringId);
}

QIcon AlertsInfoDlg::GetImage() const
{
    return Images::Instance().Icon(kWindowImage);
}

QString AlertsInfoDlg::GetAlertsTabCaption() const
{
    // While the defined alerts are shown, the selected alert's name names the tab, padded with
    // spaces to kMinCaptionLength characters; longer names are not cut. Otherwise, or with nothing
    // selected, the window caption is used.
    const QString name = m_activeTab == IAlertsInfoWindow::kDefinedAlertsTab ? m_definedHandler.GetSelectedRowName()
                                                                               : QString();
    if (name.isEmpty())
        return StringTable::Instance().Get(kCaptionStringId);
    return name.leftJustified(kMinCaptionLength, QLatin1Char(' '));
}

void AlertsInfoDlg::OnDefinedAlertsChanged()
{
    m_definedHandler.RequestRedraw();
    UpdateRibbonTabCaption();
}

void AlertsInfoDlg::UpdateRibbonTabCaption() const
{
    // Without a setter the caption goes nowhere.
    if (m_tabCaption)
        m_tabCaption(GetAlertsTabCaption());
}

void AlertsInfoDlg::OnTabChanged()
{
    // With no mediator, nothing is updated.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateContextCaption();
}

void AlertsInfoDlg::ApplyThemeColours()
{
    // Row 0's style colours the whole window: the tabs and both grids share one palette.
    const AlertsGridColours colours = AlertsGridColours::Of(AlertsInfoGridHandlerBase::TableDefaultStyle(), 0);
    QPalette palette = m_tabCtrl->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, colours.background);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, colours.text);
    palette.setColor(QPalette::Highlight, colours.selectionBackground);
    palette.setColor(QPalette::HighlightedText, colours.selectionText);
    m_tabCtrl->setPalette(palette);
    for (TableCtrl* table : {m_definedTable, m_generatedTable})
        table->setPalette(palette);
}

std::vector<int> AlertsInfoDlg::SharedWidths(const std::vector<int>& needed, int available)
{
    int total = 0;
    for (int width : needed)
        total += width;
    // An empty list, or needs that fill the room or more, are returned unchanged.
    if (needed.empty() || total >= available)
        return needed;
    std::vector<int> widths = needed;
    const int count = static_cast<int>(widths.size());
    const int extra = available - total;
    for (int column = 0; column < count; ++column)
        widths[column] += extra / count + (column < extra % count ? 1 : 0);
    return widths;
}

AlertsInfoGridHandlerBase& AlertsInfoDlg::HandlerOf(const TableCtrl& table)
{
    // Any table other than the defined grid is taken as the history grid.
    if (&table == m_definedTable)
        return m_definedHandler;
    return m_generatedHandler;
}

void AlertsInfoDlg::FitColumns(TableCtrl& table)
{
    // operator[] gives an empty set to a table that has no kept columns.
    const std::set<int>& kept = m_keptColumns[&table];
    AlertsInfoGridHandlerBase& handler = HandlerOf(table);
    const QFontMetrics captions(table.Header()->font());
    std::vector<int> fitted;
    std::vector<int> needed;
    int keptWidth = 0;
    for (int column = 0; column < table.GetColumnCount(); ++column)
    {
        // A kept column keeps its width, and its room is taken out of what the others share.
        if (kept.count(column) > 0)
        {
            keptWidth += table.GetColumnWidth(column);
            continue;
        }
        // The caption's room holds the header's own padding too.
        const int caption = captions.horizontalAdvance(table.GetHeaderItemCaption(column))
                            + 4 * AlertsInfoGridHandlerBase::kCellMargin;
        fitted.push_back(column);
        // A column needs the wider of its content, as the handler measures it, and its caption.
        needed.push_back(std::max(handler.CalcColumnWidth(column), caption));
    }
    if (fitted.empty())
        return;
    // This is the body less the kept columns. When the needs exceed it, they are set as they are.
    const std::vector<int> widths = SharedWidths(needed, BodyWidth(table) - keptWidth);
    for (std::size_t i = 0; i < fitted.size(); ++i)
    {
        // Only widths that differ are set.
        if (table.GetColumnWidth(fitted[i]) != widths[i])
            table.SetHeaderItemWidth(fitted[i], widths[i]);
    }
}

int AlertsInfoDlg::BodyWidth(const TableCtrl& table) const
{
    const QWidget* shown = m_tabCtrl->currentWidget();
    // The page on screen reports its real body, and so does the table when there is no current
    // page.
    if (!shown || shown == &table)
        return table.viewport()->width();
    // A page not shown keeps the size it was made with until it is shown; then it takes the
    // size of the page shown now, and its body that less its frame, header and scroll bar.
    const QSize body = shown->size() - (table.size() - table.maximumViewportSize());
    // The scroll bar is counted only under the as-needed policy, and only when all rows together
    // are taller than the body.
    const bool scrolls = table.verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                         && table.GetAllItemsHeight() > body.height();
    return body.width() - (scrolls ? table.verticalScrollBar()->sizeHint().width() : 0);
}

void AlertsInfoDlg::RedrawAfterLayoutMayChanged()
{
    ApplyThemeColours();
    m_definedTable->Redraw();
    m_generatedTable->Redraw();
    ModuleWndBase::RedrawAfterLayoutMayChanged();
}

void AlertsInfoDlg::Show()
{
    ApplyThemeColours();
    // The timers run only while the window is shown, so rows reach the grids only then. The redraw
    // requests below make the first tick paint both grids.
    m_redrawTimer.start();
    m_highlightTimer.start();
    show();
    raise();
    ForceActivate();
    m_definedHandler.RequestRedraw();
    m_generatedHandler.RequestRedraw();
}

void AlertsInfoDlg::Hide()
{
    hide();
    // History rows added while the window is hidden reach the grid at the first sync after the
    // next Show.
    m_redrawTimer.stop();
    m_highlightTimer.stop();
}

bool AlertsInfoDlg::IsTimerActive(int id) const
{
    // An unknown id reports false.
    if (id == kRedrawTimerId)
        return m_redrawTimer.isActive();
    if (id == kHighlightTimerId)
        return m_highlightTimer.isActive();
    return false;
}

void AlertsInfoDlg::OnTimer(int id)
{
    if (id == kRedrawTimerId)
    {
        // The worker adds history rows to the model only; they reach the grid here.
        if (m_module.GetAlertsHistory().SyncGridView() > 0)
        {
            // A positive result from SyncGridView refits the history columns and asks for a
            // redraw.
            FitColumns(*m_generatedTable);
            m_generatedHandler.RequestRedraw();
        }
        if (m_definedHandler.IsRedrawRequired())
        {
            // Rows also come and go by the cloud's answers, which no command follows.
            UpdateRibbonTabCaption();
            FitColumns(*m_definedTable);
            m_definedTable->Redraw();
            m_definedHandler.ClearRedrawRequest();
        }
        if (m_generatedHandler.IsRedrawRequired())
        {
            m_generatedTable->Redraw();
            m_generatedHandler.ClearRedrawRequest();
        }
    }
    else if (id == kHighlightTimerId)
    {
        // The highlight tick repaints the history grid whether or not a redraw was asked for, and
        // clears any pending request, since this repaint covers it.
        m_generatedTable->Redraw();
        m_generatedHandler.ClearRedrawRequest();
    }
}

void AlertsInfoDlg::OnWindowActivate()
{
    // Both handlers follow the window's activation and repaint with it.
    m_definedHandler.SetActive(true);
    m_generatedHandler.SetActive(true);
    m_definedHandler.RequestRedraw();
    m_generatedHandler.RequestRedraw();
}

void AlertsInfoDlg::OnWindowDeactivate()
{
    m_definedHandler.SetActive(false);
    m_generatedHandler.SetActive(false);
    m_definedHandler.RequestRedraw();
    m_generatedHandler.RequestRedraw();
}

bool AlertsInfoDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The grids would take Escape as a key of their own; it hides the window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        // The key is consumed here, so the grid never sees it.
        Hide();
        return true;
    }
    // A resize or a show of either grid refits both grids.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
    {
        // After the grid laid out its body for the new size; the page not shown follows it, so
        // that its state holds the widths it will show.
        QMetaObject::invokeMethod(
            this,
            [this] {
                FitColumns(*m_definedTable);
                FitColumns(*m_generatedTable);
            },
            Qt::QueuedConnection);
    }
    else if (event->type() == QEvent::FocusIn)
    {
        // Focus entering a grid activates the window as a click on it would.
        ForceActivate();
        OnWindowActivate();
    }
    else if (event->type() == QEvent::FocusOut)
    {
        OnWindowDeactivate();
    }
    return ModuleWndBase::eventFilter(watched, event);
}

void AlertsInfoDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        Hide();
        event->accept();
        return;
    }
    ModuleWndBase::keyPressEvent(event);
}

void AlertsInfoDlg::SerializeState(Settings& node) const
{
    const QRect area = geometry();
    // Stored as left, top, right and bottom: a window at x 10 that is 700 wide gets right 710.
    node["Position"] = Rect{area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
    node[kActiveTabKey] = std::int32_t(m_activeTab);
    // These are the history grid's four widths and the defined grid's two.
    WriteWidths(*m_generatedTable, kGeneratedColumns, node[kGeneratedColumnsKey]);
    WriteWidths(*m_definedTable, kDefinedColumns, node[kDefinedColumnsKey]);
}

void AlertsInfoDlg::SerializeStateToQ5Format(Q5Settings& node) const
{
    // The Q5 format stores no position.
    node[kActiveTabKey] = std::int32_t(m_activeTab);
    WriteWidths(*m_generatedTable, kGeneratedColumns, node[kGeneratedColumnsKey]);
    WriteWidths(*m_definedTable, kDefinedColumns, node[kDefinedColumnsKey]);
}

void AlertsInfoDlg::UnSerializeState(const Settings& node, bool)
{
    // The bool argument is ignored.
    if (!node.IsValid())
        return;
    if (node.Exists(QStringLiteral("Position")))
    {
        const Rect position = node["Position"].ToRect();
        // A rectangle with no width or no height is ignored, and the window keeps its geometry.
        if (position.right > position.left && position.bottom > position.top)
        {
            setGeometry(position.left, position.top, position.right - position.left, position.bottom - position.top);
            // A file saved on a larger screen may put the window past the panel's edge.
            PlacedFromFileEvent::Send(*this);
        }
    }
    if (node.Exists(QString::fromLatin1(kActiveTabKey)))
    {
        // The stored number and the tab index run in opposite orders. Any number but the
        // history's opens the defined alerts, and the window's number is the tab it shows.
        const bool generated = node[kActiveTabKey].ToInt() == IAlertsInfoWindow::kGeneratedAlertsTab;
        m_tabCtrl->setCurrentIndex(generated ? kGeneratedTabIndex : kDefinedTabIndex);
        m_activeTab = generated ? IAlertsInfoWindow::kGeneratedAlertsTab : IAlertsInfoWindow::kDefinedAlertsTab;
    }
    // Widths from a file are the user's: the grids keep them as they keep a dragged column.
    for (int column : ReadWidths(node[kGeneratedColumnsKey], kGeneratedColumns, *m_generatedTable))
        m_keptColumns[m_generatedTable].insert(column);
    for (int column : ReadWidths(node[kDefinedColumnsKey], kDefinedColumns, *m_definedTable))
        m_keptColumns[m_definedTable].insert(column);
    update();
}
