/*
 * Shows a generator's instruments in a four-column table and drives the writing of their files.
 * Each instrument has a FeedLink subscription, and a repeating timer runs Pump, which takes the
 * quotes that arrived, writes each updated instrument's current file and refreshes its row. A
 * second timer steps a history fetch one instrument per tick, and the outcome goes to the
 * mediator's log and message boxes. Every change to the instrument list must be followed by
 * Rebuild, which resubscribes through Follow and resizes the table, so that row i always shows the
 * generator's instrument i. ApplyStyle colours the window from a theme table style.
 */
#include "modulelibs/filesgen/FilesGenWindow.h"

#include "modulelibs/filesgen/FilesGenFormat.h"
#include "modulelibs/windows/FittedCellDelegate.h"
#include "modulelibs/windows/FittedHeaderView.h"
#include "modulelibs/windows/FittedLabel.h"
#include "platform/base/AppPaths.h"
#include "platform/modules/ConsumerBase.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "platform/settings/Settings.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleBase.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
QString DefaultFolder()
{
    // New windows write into a folder under the user's documents. EnsureOutputFolder creates it on
    // the first write.
    return QDir(AppPaths::DocumentsFolder()).filePath(QStringLiteral("Pliki tekstowe"));
}
}

FilesGenWindow::FilesGenWindow(ConsumerBase& consumer, FilesGenOutput::Writer writer, QWidget* parent)
    : ModuleWndBase(parent)
    , m_consumer(consumer)
    , m_generator(DefaultFolder(), std::move(writer))
    , m_table(new QTableWidget(0, 4, this))
    , m_folder(new FittedLabel(false, this))
    , m_error(new FittedLabel(true, this))
    , m_writeFailures(LogLevel::Error, consumer.GetModuleName())
{
    // A closed window is gone: its module forgets it and a saved desktop no longer holds it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pliki tekstowe"));
    // The ribbon caption mirrors the window title.
    SetRibbonCaptionString(windowTitle());
    // The panel behind would show through the label rows.
    setAutoFillBackground(true);
    resize(480, 320);
    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("Instrument"), QStringLiteral("Kurs"), QStringLiteral("Czas"), QStringLiteral("Plik")});
    // Single whole-row selection without editing, because SelectedAsset reads the current row as
    // an index into the generator's list.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // A column cut by the view's edge shows its caption and its cells fitted to the part on view.
    m_table->setHorizontalHeader(new FittedHeaderView(*m_table));
    m_table->setItemDelegate(new FittedCellDelegate(*m_table));
    // The error row stays hidden until ShowError. Pump hides it again once nothing is failing.
    m_error->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_table);
    layout->addWidget(m_folder);
    layout->addWidget(m_error);
    // Pressing a row activates the window, as mousePressEvent does for clicks elsewhere on the
    // window.
    connect(m_table, &QTableWidget::itemPressed, this, [this] { ForceActivate(); });
    // Writing runs on a timer, not once per quote. Each tick writes at most once per instrument,
    // using whatever its link gathered since the last tick.
    connect(&m_writeTimer, &QTimer::timeout, this, &FilesGenWindow::Pump);
    // The history timer runs only during a fetch: StartHistory starts it, and StepHistory or
    // StopHistory stop it.
    connect(&m_historyTimer, &QTimer::timeout, this, &FilesGenWindow::StepHistory);
    m_writeTimer.start(kWriteMs);
    // Rebuild shows the initial, empty list and the default folder, and applies the column lock.
    Rebuild();
}

FilesGenWindow::~FilesGenWindow() = default;

void FilesGenWindow::ApplyStyle(const StyleBase& table)
{
    // Rows alternate between the odd and even related styles. Without both styles the call leaves
    // the current look unchanged.
    const std::shared_ptr<StyleBase> odd = table.GetRelatedStyle(StyleTable::RelationOdd);
    const std::shared_ptr<StyleBase> even = table.GetRelatedStyle(StyleTable::RelationEven);
    if (!odd || !even)
        return;
    const auto colour = [](const StyleBase& field, int param) {
        return ColorRef(quint32(field.GetValue(param))).ToQColor(Qt::black);
    };
    const QColor background = colour(*odd, StyleTextField::ParamBkColor);
    const QColor text = colour(*odd, StyleTextField::ParamFontColor);
    // The column headers keep the theme's header colours (the application's button colours, which
    // a theme that loads changes), as the other module windows' headers do: the palette leaves
    // them unset, so the headers inherit them.
    QPalette palette;
    // Only the active and inactive groups are set, so disabled widgets keep the default colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::AlternateBase, colour(*even, StyleTextField::ParamBkColor));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight,
                         ColorRef(quint32(table.GetValue(StyleTable::ParamRowHighlightColor))).ToQColor(Qt::yellow));
        palette.setColor(group, QPalette::HighlightedText, text);
    }
    QColor lines = text;
    // The grid pen's colour is used when the style has a pen; otherwise the grid takes the text
    // colour.
    if (const GdiObject pen = table.GetGdiObject(StyleTable::ParamGridPen); pen.Pen())
        lines = pen.Pen()->lopnColor.ToQColor(lines);
    // The list draws its grid in the palette's mid colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Mid, lines);
    setPalette(palette);
    // The list's inner parts are set as well: a palette set once does not reach them again.
    for (QWidget* part : {static_cast<QWidget*>(m_table), m_table->viewport(), static_cast<QWidget*>(m_table->horizontalHeader()),
                          static_cast<QWidget*>(m_folder)})
        part->setPalette(palette);
    // Rows in the style's font, the headers in it too, bold, as the other module windows show them.
    const GdiObject rowsFont = odd->GetGdiObject(StyleTextField::ParamFont);
    // Without a style font, the application font is used.
    const QFont font = rowsFont.Font() ? rowsFont.Font()->ToQFont() : QApplication::font();
    m_table->setFont(font);
    // A row is the font's line height plus 6 pixels, so a 16-pixel line gives 22-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    QFont headerFont = font;
    headerFont.setBold(true);
    m_table->horizontalHeader()->setFont(headerFont);
    // The captions carry the font too: the header paints a caption in its item's font.
    for (int column = 0; column < m_table->columnCount(); ++column)
        if (QTableWidgetItem* caption = m_table->horizontalHeaderItem(column))
            caption->setFont(headerFont);
    m_table->setAlternatingRowColors(true);
    // The grid is shown when either direction is on, since the table can only show both or none.
    m_table->setShowGrid(table.GetValue(StyleTable::ParamHorizontalGrid) != 0 || table.GetValue(StyleTable::ParamVerticalGrid) != 0);
    // The error row uses the same palette, with the style's falling-price font colour for its
    // text.
    QPalette error = palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        error.setColor(group, QPalette::WindowText, colour(*odd, StyleTextField::ParamFontColorFall));
    m_error->setPalette(error);
}

IGenericModule* FilesGenWindow::GetModule() const
{
    return &m_consumer;
}

CmdTarget* FilesGenWindow::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // Null when there is no mediator.
    return mediator ? mediator->GetConsumerById(&m_consumer) : nullptr;
}

void FilesGenWindow::SetAssets(const std::set<Asset>& assets, const std::set<AssetsGroupId>& groups)
{
    // Rebuild follows each change to the list, so subscriptions and rows match the instruments.
    m_generator.SetAssets(assets, groups);
    Rebuild();
}

bool FilesGenWindow::AddAsset(const Asset& asset)
{
    // A duplicate leaves the table untouched.
    if (!m_generator.AddAsset(asset))
        return false;
    Rebuild();
    return true;
}

std::optional<Asset> FilesGenWindow::SelectedAsset() const
{
    const int row = m_table->currentRow();
    const std::vector<Asset>& assets = m_generator.Assets();
    // A current row with no selected items counts as no selection. The row indexes the generator's
    // list directly, which Rebuild keeps in step.
    if (row < 0 || row >= static_cast<int>(assets.size()) || m_table->selectedItems().isEmpty())
        return std::nullopt;
    return assets[static_cast<std::size_t>(row)];
}

bool FilesGenWindow::RemoveSelectedAsset()
{
    const std::optional<Asset> selected = SelectedAsset();
    // Returns false when nothing is selected or the instrument is no longer in the list.
    if (!selected || !m_generator.RemoveAsset(*selected))
        return false;
    Rebuild();
    return true;
}

void FilesGenWindow::SelectRow(int row)
{
    m_table->selectRow(row);
}

void FilesGenWindow::ApplyColumnLock()
{
    // Locked columns get fixed widths that cannot be dragged. Unlocked columns can be resized by
    // hand.
    m_table->horizontalHeader()->setSectionResizeMode(
        m_generator.AreColumnsLocked() ? QHeaderView::Fixed : QHeaderView::Interactive);
}

void FilesGenWindow::Follow()
{
    // First drops the links of instruments no longer listed, then their last states and pending
    // failures. This way the two maps only hold instruments that still have a link.
    std::erase_if(m_links, [this](const auto& link) {
        return std::find(m_generator.Assets().begin(), m_generator.Assets().end(), link.first) ==
               m_generator.Assets().end();
    });
    std::erase_if(m_lastStates, [this](const auto& state) { return !m_links.contains(state.first); });
    std::erase_if(m_failedWrites, [this](const auto& failed) { return !m_links.contains(failed.first); });
    // Only new instruments get a subscription. Instruments already linked keep theirs, along with
    // whatever it has gathered.
    for (const Asset& asset : m_generator.Assets())
    {
        if (m_links.contains(asset))
            continue;
        auto link = std::make_unique<FeedLink>();
        link->Subscribe(asset);
        m_links.emplace(asset, std::move(link));
    }
}

void FilesGenWindow::Rebuild()
{
    Follow();
    const std::vector<Asset>& assets = m_generator.Assets();
    // Rows are resized and then refilled in list order. FillRow reuses the items that exist and
    // creates only missing ones.
    m_table->setRowCount(static_cast<int>(assets.size()));
    for (int row = 0; row < static_cast<int>(assets.size()); ++row)
        FillRow(row, assets[static_cast<std::size_t>(row)]);
    m_folder->SetText(QStringLiteral("Folder: %1").arg(QDir::toNativeSeparators(m_generator.OutputFolder())));
    // Re-applied because Load or SetAssets may have changed the lock.
    ApplyColumnLock();
}

void FilesGenWindow::FillRow(int row, const Asset& asset)
{
    // Until an instrument's first quote, its price and time cells stay empty.
    const auto state = m_lastStates.find(asset);
    const bool known = state != m_lastStates.end();
    // The price is shown with two decimals, so 12.5 shows as 12.50. The time shows only
    // hours:minutes:seconds of the state's time.
    const QStringList cells{asset.GetShortName(),
                            known ? QString::number(state->second.GetDouble(SeriesIds::kPrice), 'f', 2) : QString(),
                            known ? state->second.GetTime().ToQDateTime().time().toString(QStringLiteral("HH:mm:ss"))
                                  : QString(),
                            FilesGenFormat::CurrentFileName(asset)};
    for (int column = 0; column < cells.size(); ++column)
    {
        QTableWidgetItem* item = m_table->item(row, column);
        if (!item)
            m_table->setItem(row, column, item = new QTableWidgetItem);
        item->setText(cells[column]);
    }
}

void FilesGenWindow::Pump()
{
    const std::vector<Asset>& assets = m_generator.Assets();
    bool wrote = false;
    for (int row = 0; row < static_cast<int>(assets.size()); ++row)
    {
        const Asset& asset = assets[static_cast<std::size_t>(row)];
        const auto link = m_links.find(asset);
        if (link == m_links.end())
            continue;
        // Take hands over what the link gathered since the last call, so each batch is handled
        // once.
        FeedLink::Batch batch = link->second->Take();
        if (batch.state)
            m_lastStates[asset] = *batch.state;
        const auto state = m_lastStates.find(asset);
        // Only an instrument with a new state in this batch is written. One with nothing new keeps
        // its file as it is.
        if (!batch.state || state == m_lastStates.end())
            continue;
        // A failed write is tried again with the next quote. Its reason is noted at once, as a
        // later instrument's write clears it, and stands until this instrument is written: a
        // tick that moves only the others does not end the failure.
        if (m_generator.WriteCurrent(asset, state->second))
        {
            wrote = true;
            m_failedWrites.erase(asset);
        }
        else
            m_failedWrites[asset] = m_generator.LastError();
        // The row is refreshed whether or not the write succeeded, so the table shows the last
        // quote received.
        FillRow(row, asset);
    }
    // While any instrument still fails to write, the first entry of m_failedWrites is logged and
    // shown, and the success handling below is skipped.
    if (!m_failedWrites.empty())
    {
        const QString& failure = m_failedWrites.begin()->second;
        // Each tick tries the files again: the log keeps the first failure of a run.
        m_writeFailures.Fail(failure, QStringLiteral("FilesGenWindow::Pump"), __LINE__);
        ShowError(failure);
        return;
    }
    // A recovery is logged only in a tick that wrote at least one file with no failure left.
    if (wrote)
        m_writeFailures.Succeed(QStringLiteral("Pliki instrumentów znów są zapisywane."), QStringLiteral("FilesGenWindow::Pump"),
                                __LINE__);
    // The error row is hidden only when no fetch is running and the generator's latest write
    // succeeded. A history failure therefore stays on screen until a later current-file write
    // clears LastError.
    if (!m_generator.IsFetchingHistory() && m_generator.LastError().isEmpty())
        m_error->hide();
}

QString FilesGenWindow::ErrorText() const
{
    // Empty while the error row is hidden.
    return m_error->isHidden() ? QString() : m_error->Text();
}

QStringList FilesGenWindow::ShownFolder() const
{
    return m_folder->ShownLines();
}

QStringList FilesGenWindow::ShownError() const
{
    return m_error->isHidden() ? QStringList() : m_error->ShownLines();
}

void FilesGenWindow::ShowError(const QString& text)
{
    m_error->SetText(text);
    m_error->show();
}

bool FilesGenWindow::StartHistory()
{
    // Read before the attempt, because once a run has started the reason would only say that one
    // is running.
    const QString why = m_generator.WhyHistoryCannotStart();
    // Asks the instrument's provider for bars of 24·60·60 = 86400 seconds, which are daily bars.
    // An instrument without a provider counts as having no history.
    const bool started = m_generator.StartHistory([](const Asset& asset, int count, std::vector<PriceBar>& bars) {
        ProviderBase* provider = asset.GetProvider();
        return provider && provider->GetHistoryBars(asset, 24 * 60 * 60, count, bars);
    });
    if (!started)
    {
        Tell(true, QStringLiteral("Nie pobrano historii: %1").arg(why));
        return false;
    }
    // One StepHistory per tick, so the window keeps handling events between instruments.
    m_historyTimer.start(kHistoryStepMs);
    // The history dialog re-reads which buttons to enable now that a run is active.
    RefreshHistoryDialog();
    return true;
}

void FilesGenWindow::StopHistory()
{
    // Read before stopping, so the report is given only when a running fetch was actually
    // interrupted.
    const bool fetching = m_generator.IsFetchingHistory();
    m_generator.StopHistory();
    m_historyTimer.stop();
    if (fetching)
        TellHistoryReport();
    RefreshHistoryDialog();
}

void FilesGenWindow::StepHistory()
{
    // Returns while instruments remain. Otherwise the run has ended, either after its last
    // instrument or on a failure.
    if (m_generator.StepHistory())
        return;
    m_historyTimer.stop();
    // A non-empty last error is logged as an error and shown in the error row, besides appearing
    // in the report.
    if (const QString failure = m_generator.LastError(); !failure.isEmpty())
    {
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->WriteError(m_consumer.GetModuleName(), QStringLiteral("FilesGenWindow::StepHistory"), __LINE__, failure);
        ShowError(failure);
    }
    TellHistoryReport();
    RefreshHistoryDialog();
}

void FilesGenWindow::TellHistoryReport()
{
    // HistoryWentWrong decides whether the report comes as a warning; for example, a run that
    // wrote no file warns.
    Tell(m_generator.HistoryWentWrong(), m_generator.HistoryReport());
}

void FilesGenWindow::Tell(bool warning, const QString& text)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // Without a mediator nothing is logged or shown.
    if (!mediator)
        return;
    // Every message is also logged as info, whether it is then shown as a warning or as
    // information.
    mediator->WriteInfo(m_consumer.GetModuleName(), QStringLiteral("FilesGenWindow::Tell"), __LINE__, text);
    if (warning)
        mediator->ShowWarning(QStringLiteral("Quorvanta 4"), text);
    else
        mediator->ShowInfo(QStringLiteral("Quorvanta 4"), text);
}

void FilesGenWindow::RefreshHistoryDialog()
{
    if (m_historyDialog)
        QMetaObject::invokeMethod(m_historyDialog, "RefreshButtons", Qt::QueuedConnection);
}

void FilesGenWindow::Save(Settings& node) const
{
    m_generator.Save(node);
}

void FilesGenWindow::Load(const Settings& node)
{
    m_generator.Load(node);
    // Rebuild resubscribes to the loaded instruments and shows the loaded folder and column lock.
    Rebuild();
}

void FilesGenWindow::mousePressEvent(QMouseEvent* event)
{
    // A click anywhere on the window activates it before the base class handles the press.
    ForceActivate();
    ModuleWndBase::mousePressEvent(event);
}
