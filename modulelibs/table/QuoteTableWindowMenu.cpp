// The quote table's context menu: its instrument and table commands, its style, then saving and
// closing the window.

#include "modulelibs/table/QuoteTableWindow.h"

#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/TableCommandIds.h"

#include <QContextMenuEvent>

#include <cstdint>
#include <utility>

namespace
{
// The application's instrument commands offered on the selected instrument.
constexpr std::pair<const char*, std::uint32_t> kInstrumentCommands[] = {
    {"Szczegóły instrumentu", 101}, {"Oferty instrumentu", 102}, {"Transakcje instrumentu", 103},
    {"Arkusz zleceń instrumentu", 104}};
}

// Builds a new ModuleWindowMenu on each right click and runs it at the pointer's global position;
// items that need a selected row or the mediator still appear, and are passed that condition as
// their flag.
void QuoteTableWindow::contextMenuEvent(QContextMenuEvent* event)
{
    using namespace TableCommandIds;
    // The mediator may be null, so every action that calls into it is given a condition that
    // requires it.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ModuleWindowMenu menu(*this);
    // Copy, the chart, the instrument commands, delete and hide all depend on this.
    const bool selected = !SelectedAsset().IsEmpty();
    menu.AddCommand(ID_COPY, QStringLiteral("Kopiuj"), selected);
    menu.AddSeparator();
    menu.AddAction(QStringLiteral("Wykres instrumentu"), mediator && selected, [this] { OpenChartOfSelected(); });
    for (const auto& [text, command] : kInstrumentCommands)
        menu.AddAction(QString::fromUtf8(text), mediator && selected, [this, id = command] { RunInstrumentCommand(id); });
    // Choosing the table's instruments needs only the mediator, not a selected row.
    menu.AddAction(QStringLiteral("Instrumenty tabeli…"), mediator != nullptr,
                   [this] { RunInstrumentCommand(kChooseTableInstruments); });
    menu.AddCommand(ID_INSERT_INSTRUMENT, QStringLiteral("Wstaw instrument..."));
    menu.AddCommand(ID_DELETE_INSTRUMENT, QStringLiteral("Usuń instrument"), selected);
    menu.AddCommand(ID_HIDE_INSTRUMENT, QStringLiteral("Ukryj instrument"), selected);
    menu.AddCommand(ID_SEARCH, QStringLiteral("Szukaj"));
    menu.AddSeparator();
    menu.AddCheckCommand(ID_LOCK_COLUMNS, QStringLiteral("Blokuj kolumny"), m_model.AreColumnsLocked());
    QMenu* style = menu.AddSubMenu(QStringLiteral("Styl"));
    // The mediator pointer is captured when the menu is built, and the last argument puts this
    // action into the Styl submenu.
    menu.AddAction(QStringLiteral("Podgląd i edycja stylu tabeli"), mediator && m_style, [this, mediator] {
        mediator->ShowTableStylePreview(m_style);
    }, style);
    menu.AddWindowItems();
    menu.Exec(event->globalPos());
}
