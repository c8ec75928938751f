// The context menu of the one-instrument windows and the transactions monitor.

#include "modulelibs/windows/FeedWindow.h"

#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>

namespace
{
// What a cell shows while it has no value.
const QString kNoValue = QStringLiteral("-");
}

void FeedWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The kind's target acts on its library's active window: this one.
    if (m_onActivated)
        m_onActivated(this);
    ModuleWindowMenu menu(*this);
    AddCopyItems(menu, event->pos());
    menu.AddSeparator();
    AddKindMenuItems(menu);
    // The item is greyed when there is no application mediator, because ChooseOtherInstrument can
    // do nothing without one.
    if (FollowsOneInstrument())
        menu.AddAction(QStringLiteral("Zmień instrument..."), PluginBase::GetAppMediator() != nullptr,
                       [this] { ChooseOtherInstrument(); });
    AddDisplayItems(menu);
    menu.AddWindowItems();
    menu.Exec(event->globalPos());
}

std::pair<int, int> FeedWindow::CellAt(const QPoint& point) const
{
    // Columns are of equal width: the window's width less a visible scroll bar, split by the
    // header's column count, which is at least 1 so that a kind with no header does not divide by
    // zero. Example: a width of 600, a 16-pixel scroll bar and 4 columns give 146-pixel columns,
    // and x = 300 lands in column 2.
    const int scrollWidth = m_scroll->isVisible() ? m_scroll->width() : 0;
    const int columns = std::max<int>(1, static_cast<int>(Header().size()));
    const int columnWidth = std::max(1, (width() - scrollWidth) / columns);
    const int row = RowAt(point.y());
    const int column = point.x() / columnWidth;
    // Integer division truncates toward zero, so x from -145 to -1 would give column 0, and the
    // check on x catches that. Pixels left over right of the last column give a column past the
    // end: 584 pixels in five 116-pixel columns put x = 582 in column 5, so there is no cell.
    if (row < 0 || row >= RowCount() || point.x() < 0 || column >= columns)
        return {-1, -1};
    return {row, column};
}

void FeedWindow::AddCopyItems(ModuleWindowMenu& menu, const QPoint& point)
{
    const auto [row, pointed] = CellAt(point);
    // When the kind names a value column, "Kopiuj wartość" copies that column of the clicked row,
    // whichever column was pointed at. Otherwise it copies the pointed cell.
    const int column = row >= 0 && ValueColumn() >= 0 ? ValueColumn() : pointed;
    const QStringList cells = row >= 0 ? Row(row) : QStringList();
    const QString value = column >= 0 && column < cells.size() ? cells[column] : QString();
    // An empty cell, or one that shows the no-value dash, leaves the item disabled.
    const bool hasValue = !value.isEmpty() && value != kNoValue;
    menu.AddAction(QStringLiteral("Kopiuj wartość"), hasValue,
                   [value] { QGuiApplication::clipboard()->setText(value); });
    // The row is copied with its cells separated by tabs. With no row under the point the list is
    // empty and the item is disabled.
    const QString line = cells.join(QLatin1Char('\t'));
    menu.AddAction(QStringLiteral("Kopiuj wiersz"), !cells.isEmpty(),
                   [line] { QGuiApplication::clipboard()->setText(line); });
    // The text is built when the item is chosen, not when the menu opens, so it holds the rows as
    // they are then: the header first, then one line per row.
    menu.AddAction(QStringLiteral("Kopiuj wszystko"), RowCount() > 0, [this] {
        QStringList lines{Header().join(QLatin1Char('\t'))};
        for (int index = 0; index < RowCount(); ++index)
            lines.append(Row(index).join(QLatin1Char('\t')));
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    });
}

void FeedWindow::AddDisplayItems(ModuleWindowMenu& menu)
{
    // An id of 0 leaves its item out. The style submenu itself is added even when every id is 0.
    const MenuCommands ids = ContextMenuCommands();
    menu.AddSeparator();
    if (ids.lockColumns != 0)
        menu.AddCheckCommand(ids.lockColumns, QStringLiteral("Blokuj kolumny"), AreColumnsLocked());
    if (ids.hideScroll != 0)
        menu.AddCheckCommand(ids.hideScroll, QStringLiteral("Ukryj suwak"), IsScrollHidden());
    QMenu* style = menu.AddSubMenu(QStringLiteral("Styl"));
    // A ribbon command for editing the style takes precedence over the kind's own action. With
    // neither, the edit item is left out.
    if (ids.editStyle != 0)
        menu.AddCommand(ids.editStyle, QStringLiteral("Podgląd i edycja stylu..."), true, style);
    else if (std::function<void()> edit = EditStyleAction())
        menu.AddAction(QStringLiteral("Podgląd i edycja stylu..."), true, std::move(edit), style);
    if (ids.fontLarger != 0)
        menu.AddCommand(ids.fontLarger, QStringLiteral("Powiększ czcionkę"), true, style);
    if (ids.fontSmaller != 0)
        menu.AddCommand(ids.fontSmaller, QStringLiteral("Pomniejsz czcionkę"), true, style);
    if (ids.fontRestore != 0)
        menu.AddCommand(ids.fontRestore, QStringLiteral("Przywróć czcionkę stylu"), true, style);
    if (ids.restore != 0)
        menu.AddCommand(ids.restore, QStringLiteral("Przywróć ustawienia stylu"), true, style);
}

void FeedWindow::ChooseOtherInstrument()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return;
    // The window may close while the popup is open.
    const QPointer<FeedWindow> self(this);
    mediator->ShowQuickAddInstrumentDlgAtCursor(
        [self](QWidget*, const Asset& asset) {
            // An empty asset from the dialog changes nothing. A chosen one goes through SetAsset,
            // which leaves the window empty when its provider does not deliver it.
            if (self && !asset.IsEmpty())
                self->SetAsset(asset);
        },
        this);
}
