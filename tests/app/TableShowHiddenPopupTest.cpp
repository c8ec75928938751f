// A column or an instrument hidden in a quote table comes back through the "Pokaż" popup of its
// tab, opened as the ribbon opens it: the item's box is ticked, the popup stays for more ticks,
// the table shows the item again and the next opening no longer lists it; several in a row, and
// after a restart that kept them hidden.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/TableCommandIds.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/galleries/CheckBoxGalleryControlItem.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/toolkit/PopupGalleryDriver.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QPointer>
#include <QStringList>

#include <optional>

using namespace TableCommandIds;

namespace
{
// A "Pokaż" popup: its tab, its button and the gallery in it.
struct ShowPopup
{
    // Command id of the ribbon tab that carries the button. Button selects this tab before it
    // looks the button up.
    std::uint32_t tab;
    // The "Pokaż" button. Its command bar, not the ribbon itself, holds the gallery that Gallery
    // looks for.
    std::uint32_t button;
    // Looked up inside the button's command bar, so the id only has to be unique there.
    std::uint32_t gallery;
};

constexpr ShowPopup kColumns{ID_TAB_COLUMN, ID_SHOW_COLUMNS, ID_HIDDEN_COLUMNS_GALLERY};
constexpr ShowPopup kInstruments{ID_TAB_INSTRUMENT, ID_SHOW_INSTRUMENTS, ID_HIDDEN_INSTRUMENTS_GALLERY};

// TearDown calls Exit, so the program is ended even when an ASSERT has left the test body early.
class TableShowHiddenPopupTest : public ClassicAppFixture
{
protected:
    void TearDown() override { Exit(); }

    // Starts the program; a fresh start opens one table of every instrument, a restart finds it.
    void StartWithTable(bool fresh)
    {
        // The frame is sized and shown before the ribbon view is fetched. Tick later drives the
        // popup on this view.
        ASSERT_TRUE(Start());
        Frame().resize(1400, 900);
        Frame().show();
        // If the frame's menu widget is not a RibbonBarView, the cast gives null and ASSERT_NE
        // stops the start here.
        ribbonView = dynamic_cast<RibbonBarView*>(Frame().menuWidget());
        ASSERT_NE(ribbonView, nullptr);
        tables = static_cast<TableModuleConsumer*>(Mediator().GetConsumerManager()->GetTableConsumer());
        // On a fresh start, the table is opened in the active panel. On a restart, it must come
        // back from what the last Exit left. Either way, exactly one table must exist afterwards.
        if (fresh)
            ASSERT_TRUE(tables->ShowNewTable(ActivePanel()));
        ASSERT_EQ(tables->Tables().size(), 1u);
        table = tables->Tables().front();
        // Pumps events until the frame reports the table as its active module window. The hide
        // commands below go through Frame().ExecuteCommand, not to the table itself.
        table->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == table; }));
    }

    // Hides, as "Ukryj" of the tab does, the selected column or instrument.
    void HideColumn(int fieldId)
    {
        // Selects the cell of the first visible row in the given field, so the command acts on
        // that column. Needs at least one visible row.
        table->Model().Select(table->Model().VisibleRows().front()->id, fieldId);
        ASSERT_TRUE(Frame().ExecuteCommand(ID_HIDE_COLUMN));
    }
    void HideInstrument(const QString& ticker)
    {
        // Selects the instrument's row in field 0. Row gives 0 when no row carries the ticker.
        table->Model().Select(Row(ticker), 0);
        ASSERT_TRUE(Frame().ExecuteCommand(ID_HIDE_INSTRUMENT));
    }

    // Walks every row, hidden ones included, and returns the id of the first row whose short name
    // matches. Returns 0 when none does.
    std::uint32_t Row(const QString& ticker) const
    {
        for (const QuoteTableRow& row : table->Model().Rows())
            if (row.asset.GetShortName() == ticker)
                return row.id;
        return 0;
    }
    // Only visible columns are searched, so a hidden column gives false.
    bool ColumnShown(int fieldId) const
    {
        for (const QuoteTableColumn* column : table->Model().VisibleColumns())
            if (column->fieldId == fieldId)
                return true;
        return false;
    }
    // Like ColumnShown, but over the visible rows: a hidden instrument gives false.
    bool InstrumentShown(const QString& ticker) const
    {
        for (const QuoteTableRow* row : table->Model().VisibleRows())
            if (row->asset.GetShortName() == ticker)
                return true;
        return false;
    }

    // The popup's button on its selected tab, and the gallery in the popup.
    RibbonControl* Button(const ShowPopup& popup)
    {
        // The tab is made current first, then the button is found through the ribbon. Each call
        // re-selects the tab.
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        ribbon->SetCurrentTab(ribbon->FindTab(popup.tab));
        return ribbon->FindControl(popup.button);
    }
    DynamicGallery* Gallery(const ShowPopup& popup)
    {
        // Null when the button or its command bar is missing, or when the control found there is
        // not a DynamicGallery.
        RibbonControl* button = Button(popup);
        return button && button->GetCommandBar()
                   ? qobject_cast<DynamicGallery*>(button->GetCommandBar()->FindControl(popup.gallery))
                   : nullptr;
    }

    // What the popup lists as it opens now.
    QStringList Listed(const ShowPopup& popup)
    {
        RibbonControl* button = Button(popup);
        DynamicGallery* gallery = Gallery(popup);
        // A one-item marker list instead of an empty one. This way a missing popup can never equal
        // the empty list that the tests expect once everything is shown again.
        if (!button || !gallery)
            return {QStringLiteral("(no popup)")};
        // Runs the ribbon's opening handler on the button's command bar, as an opening popup does.
        // The gallery then lists what is hidden now, and the captions are read only afterwards.
        Frame().GetRibbonBar()->OnPopupOpening(*button->GetCommandBar());
        QStringList listed;
        for (int index = 0; index < gallery->GetItemCount(); ++index)
            listed << gallery->GetItem(index)->GetCaption();
        return listed;
    }

    // Ticks the item in the open popup as the user does; the popup stays until Escape.
    void Tick(const ShowPopup& popup, const QString& caption)
    {
        // Listed also reopens the popup, so the gallery is current before it is searched. A
        // missing caption stops the tick and prints the caption.
        ASSERT_TRUE(Listed(popup).contains(caption)) << caption.toStdString();
        DynamicGallery* gallery = Gallery(popup);
        // If two items share the caption, the last one wins. The assertion above guarantees at
        // least one match, so id is set before it is dereferenced.
        std::optional<std::uint32_t> id;
        for (int index = 0; index < gallery->GetItemCount(); ++index)
            if (gallery->GetItem(index)->GetCaption() == caption)
                id = gallery->GetItem(index)->GetID();
        // The button must be enabled before the driver hovers it.
        ASSERT_TRUE(Frame().GetRibbonBar()->FindControl(popup.button)->GetEnabled());
        // Hovers the item, then chooses it with the ending that leaves the popup open, as a user
        // ticking several items in a row does.
        ASSERT_TRUE(PopupGalleryDriver::HoverThenEnd(*ribbonView, *Button(popup), *id,
                                                     PopupGalleryDriver::Ending::ChooseKeepsOpen));
        // After the choice, the item with that id must read as checked. The reference dynamic_cast
        // throws std::bad_cast if the item is not a CheckBoxGalleryControlItem.
        for (int index = 0; index < gallery->GetItemCount(); ++index)
            if (gallery->GetItem(index)->GetID() == *id)
                EXPECT_TRUE(dynamic_cast<const CheckBoxGalleryControlItem&>(*gallery->GetItem(index)).IsChecked());
    }

    // A fixture member, so it lives from before Start until after TearDown's Exit.
    ScopedFakeDialogs dialogs;
    RibbonBarView* ribbonView = nullptr;
    TableModuleConsumer* tables = nullptr;
    // QPointer turns null when the window object is destroyed, instead of dangling. StartWithTable
    // sets it again after a restart.
    QPointer<QuoteTableWindow> table;
};
}

// Two columns and two instruments are hidden. Each popup is then ticked item by item, checking
// after each tick what is shown and what is still listed.
TEST_F(TableShowHiddenPopupTest, TickingAHiddenColumnOrInstrumentShowsItAgainAndTheNextOpeningNoLongerListsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartWithTable(true));
    ASSERT_NO_FATAL_FAILURE(HideColumn(TableFields::kVolume));
    ASSERT_NO_FATAL_FAILURE(HideColumn(TableFields::kTurnover));
    ASSERT_NO_FATAL_FAILURE(HideInstrument(QStringLiteral("AGR")));
    ASSERT_NO_FATAL_FAILURE(HideInstrument(QStringLiteral("BIO")));
    ASSERT_FALSE(ColumnShown(TableFields::kVolume));
    ASSERT_FALSE(InstrumentShown(QStringLiteral("AGR")));
    // Volume was hidden before Turnover, yet "Obrót" is expected first. The lists are compared in
    // order, so the expected order is not the order of hiding.
    EXPECT_EQ(Listed(kColumns), QStringList({QStringLiteral("Obrót"), QStringLiteral("Wolumen")}));
    EXPECT_EQ(Listed(kInstruments), QStringList({QStringLiteral("AGR"), QStringLiteral("BIO")}));

    ASSERT_NO_FATAL_FAILURE(Tick(kColumns, QStringLiteral("Wolumen")));
    // Only the ticked column comes back. Turnover stays hidden and is the only item still listed.
    EXPECT_TRUE(ColumnShown(TableFields::kVolume));
    EXPECT_FALSE(ColumnShown(TableFields::kTurnover));
    EXPECT_EQ(Listed(kColumns), QStringList({QStringLiteral("Obrót")}));
    ASSERT_NO_FATAL_FAILURE(Tick(kColumns, QStringLiteral("Obrót")));
    EXPECT_TRUE(ColumnShown(TableFields::kTurnover));
    // After the last tick the list is empty, which is distinct from the "(no popup)" marker.
    EXPECT_EQ(Listed(kColumns), QStringList());

    ASSERT_NO_FATAL_FAILURE(Tick(kInstruments, QStringLiteral("AGR")));
    EXPECT_TRUE(InstrumentShown(QStringLiteral("AGR")));
    EXPECT_FALSE(InstrumentShown(QStringLiteral("BIO")));
    EXPECT_EQ(Listed(kInstruments), QStringList({QStringLiteral("BIO")}));
    ASSERT_NO_FATAL_FAILURE(Tick(kInstruments, QStringLiteral("BIO")));
    EXPECT_TRUE(InstrumentShown(QStringLiteral("BIO")));
    EXPECT_EQ(Listed(kInstruments), QStringList());
}

TEST_F(TableShowHiddenPopupTest, WhatARestartKeptHiddenComesBackThroughThePopup)
{
    ASSERT_NO_FATAL_FAILURE(StartWithTable(true));
    ASSERT_NO_FATAL_FAILURE(HideColumn(TableFields::kVolume));
    ASSERT_NO_FATAL_FAILURE(HideInstrument(QStringLiteral("AGR")));
    // Ends the program mid-test. The restart below uses false, so the table must be the one found
    // at start, with its hidden items kept.
    Exit();

    ASSERT_NO_FATAL_FAILURE(StartWithTable(false));
    ASSERT_FALSE(ColumnShown(TableFields::kVolume));
    ASSERT_FALSE(InstrumentShown(QStringLiteral("AGR")));
    // Both ticks work on the state that came back from the restart, not on the state built during
    // this run.
    ASSERT_NO_FATAL_FAILURE(Tick(kColumns, QStringLiteral("Wolumen")));
    ASSERT_NO_FATAL_FAILURE(Tick(kInstruments, QStringLiteral("AGR")));
    EXPECT_TRUE(ColumnShown(TableFields::kVolume));
    EXPECT_TRUE(InstrumentShown(QStringLiteral("AGR")));
    EXPECT_EQ(Listed(kColumns), QStringList());
    EXPECT_EQ(Listed(kInstruments), QStringList());
}
