/*
 * Tests of the quote table window, driven through TableModuleConsumer against the fixture's test
 * feed: opening tables, saving and reopening window files (including broken and altered ones),
 * picking the current table, search, the style's effect on colouring, row height, fonts and column
 * widths, instrument commands and cells cut at the window edge. Each test opens a table with
 * OpenTable, which makes the new window the consumer's current one. It then acts either through
 * the consumer, which works on the current table, or on the window and its model directly. Tests
 * that need prices spin the event loop with ProcessEventsUntil until AllPriced holds. Files are
 * written under the TempHome directory.
 */
#include "modulelibs/table/QuoteTableColumnWidths.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/SeriesIds.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsIterator.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/modulelibs/table/TableTestFeed.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

namespace
{
class QuoteTableWindowTest : public TableFeedFixture
{
protected:
    // Asks the consumer for a fresh table and returns whatever it now reports as current, relying
    // on the new window becoming current. A failed ShowNewTable is only recorded as an expectation
    // failure, so callers still check the pointer for null.
    QuoteTableWindow* OpenTable()
    {
        EXPECT_TRUE(m_consumer.ShowNewTable(nullptr));
        return m_consumer.CurrentTable();
    }

    // Gives the table's rows the font size a user picks in its style.
    static void SetFontSize(QuoteTableWindow& table, int points)
    {
        // Works on a copy, so the table's live style changes only when ShowEditedStyle is called.
        // MakeRelatedStylesOwn is called before the odd and even row styles are fetched, so the
        // font edits land in row styles held by the copy.
        const std::shared_ptr<StyleBase> style = table.GetStyle()->Copy();
        style->MakeRelatedStylesOwn();
        for (const int relation : {StyleTable::RelationOdd, StyleTable::RelationEven})
        {
            const std::shared_ptr<StyleBase> rows = style->GetRelatedStyle(relation);
            LogFont font = *rows->GetGdiObject(StyleTextField::ParamFont).Font();
            // A negative lfHeight gives the character height in pixels. points*4/3 is the pixel
            // height at 96 dots per inch, with integer division. For example, 12 points gives -16,
            // 16 gives -21 and 8 gives -10.
            font.lfHeight = -points * 4 / 3;
            rows->SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
        }
        // Shown as the style editor's preview is shown. The model then reports the new size in
        // points through GetTdsParams, as the font test checks.
        table.ShowEditedStyle(style);
    }

    // True once every row carries a price. An empty model counts as priced, so a wait on it ends
    // at once.
    static bool AllPriced(const QuoteTableModel& model)
    {
        for (const QuoteTableRow& row : model.Rows())
        {
            if (!row.state.Find(SeriesIds::kPrice))
                return false;
        }
        return true;
    }

    // Declared before the consumer, so the temporary home is constructed first and destroyed only
    // after the consumer.
    TempHome m_home;
    TableModuleConsumer m_consumer;
};
}

TEST_F(QuoteTableWindowTest, NewTableShowsEveryInstrumentOfTheRunningProviderWithMovingQuotes)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(m_consumer.IsOpenedAtLeastOneTable());
    EXPECT_TRUE(m_consumer.IsPtrTableWindow(table));
    // One row for each asset the provider offers, checked before any quote is awaited.
    EXPECT_EQ(table->Model().Rows().size(), m_provider.GetAllAssets().size());
    // Prices arrive through the event loop, so the test spins it until every row has one. A
    // timeout fails here instead of at the price check below.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return AllPriced(table->Model()); }));
    const QuoteTableRow& first = table->Model().Rows().front();
    const double price = first.state.GetDouble(SeriesIds::kPrice);
    EXPECT_GT(price, 0.0);
    // Quotes keep moving and leave highlights behind.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] {
        for (const QuoteTableRow& row : table->Model().Rows())
        {
            // A non-empty changes list on any row is taken as a highlight left by a moving quote.
            if (!row.changes.empty())
                return true;
        }
        return false;
    }));
    // The shown text is the model's.
    EXPECT_EQ(TableFields::Text(TableFields::kTicker, first.asset, first.state, -1), first.asset.GetShortName());
}

TEST_F(QuoteTableWindowTest, WindowFileRoundTripKeepsInstrumentsColumnsSortAndStyle)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    QuoteTableModel& model = table->Model();
    // At least three instruments are needed: one is deleted, one is hidden, and another is
    // selected, commented and moved.
    const std::vector<Asset> assets = model.Instruments();
    ASSERT_GE(assets.size(), 3u);
    // Drop one instrument, hide one, pin one, note one; change columns, sort and colours.
    ASSERT_TRUE(m_consumer.DeleteInstrument(model.Rows()[0].id, 1));
    // After the deletion the next instrument has become row 0, so reading Rows()[0] again picks a
    // different instrument to hide.
    const std::uint32_t hidden = model.Rows()[0].id;
    ASSERT_TRUE(m_consumer.ShowInstrument(hidden, false));
    // Selecting the second row's comment cell makes that instrument the target of SetComment and
    // MoveInstrumentToBegin. After reload it is expected first, pinned and still commented.
    model.Select(model.Rows()[1].id, TableFields::kComment);
    model.SetComment(model.Rows()[1].id, QStringLiteral("do obserwacji"));
    ASSERT_TRUE(m_consumer.MoveInstrumentToBegin());
    // Instrument 0 with a field selects only a column, and the column commands that follow act on
    // it.
    model.Select(0, TableFields::kName);
    ASSERT_TRUE(m_consumer.HideSelectedColumn());
    model.Select(0, TableFields::kPrice);
    ASSERT_TRUE(m_consumer.SetColumnHeader(QStringLiteral("Cena")));
    // Sorts by the selected price column, descending. The reload checks this as SortField kPrice
    // and SortAscending false.
    ASSERT_TRUE(m_consumer.SortDesc());
    // The even rows' background is set through the consumer and then applied. The reload reads it
    // back as 0x123456.
    ASSERT_TRUE(m_consumer.ChangeTdsParams(QuoteTableModel::kEvenRows, QuoteTableModel::kBackColor, 0x123456));
    ASSERT_TRUE(m_consumer.ApplyTdsParams());
    ASSERT_TRUE(m_consumer.SetTableName(QStringLiteral("Moje spółki")));
    ASSERT_TRUE(m_consumer.SetOfferLines(0, 3));
    // A freshly created table style, not a copy of the current one, so the reload can recognise it
    // by its cursor colour and its vertical grid set to 0.
    const std::shared_ptr<StyleBase> ownStyle = StyleKinds::Create(StyleTable::Type);
    ownStyle->SetValue(StyleTable::ParamCursorColor, 0x00336699);
    ownStyle->SetValue(StyleTable::ParamVerticalGrid, 0);
    table->ShowEditedStyle(ownStyle);

    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("tabela.q4t"));
    ASSERT_TRUE(m_consumer.SaveWindowToFile(table, path, 1, false));
    // The order and hidden list are read before the window is deleted, because the model goes away
    // with it.
    std::vector<Asset> savedOrder = model.Instruments();
    std::vector<TableItemInfo> savedHidden = model.HiddenInstruments();
    // Deleting the only window takes it out of the consumer, which then reports no open table.
    delete table;
    EXPECT_FALSE(m_consumer.IsOpenedAtLeastOneTable());

    ASSERT_TRUE(m_consumer.OpenWindowFromFile(nullptr, path, false));
    // The window opened from the file becomes current, as a new table does.
    QuoteTableWindow* opened = m_consumer.CurrentTable();
    ASSERT_NE(opened, nullptr);
    const QuoteTableModel& loaded = opened->Model();
    EXPECT_EQ(loaded.Instruments(), savedOrder);
    ASSERT_EQ(loaded.HiddenInstruments().size(), 1u);
    EXPECT_EQ(loaded.HiddenInstruments()[0].caption, savedHidden[0].caption);
    EXPECT_TRUE(loaded.Rows()[0].pinned);
    EXPECT_EQ(loaded.Rows()[0].comment, QStringLiteral("do obserwacji"));
    EXPECT_EQ(loaded.SortField(), TableFields::kPrice);
    EXPECT_FALSE(loaded.SortAscending());
    EXPECT_EQ(loaded.HiddenColumns().size(), 1u);
    // With the name column hidden, the price column is expected second among the visible columns,
    // carrying the renamed header.
    EXPECT_EQ(loaded.HeaderOf(*loaded.VisibleColumns()[1]), QStringLiteral("Cena"));
    EXPECT_EQ(loaded.GetTdsParams(QuoteTableModel::kEvenRows, QuoteTableModel::kBackColor), 0x123456);
    EXPECT_EQ(loaded.Name(), QStringLiteral("Moje spółki"));
    EXPECT_EQ(loaded.GetOfferLines(0), 3);
    // The table's own style comes back, and its rows paint with its text fields again.
    ASSERT_NE(opened->GetStyle(), nullptr);
    EXPECT_EQ(opened->GetStyle()->GetValue(StyleTable::ParamCursorColor), 0x00336699);
    EXPECT_EQ(opened->GetStyle()->GetValue(StyleTable::ParamVerticalGrid), 0);
    // Window and model report the same style object, so the rows are painted with the restored
    // style's text fields.
    EXPECT_EQ(loaded.GetStyle(), opened->GetStyle());
    // The opened table follows the feed again.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return AllPriced(loaded); }));

    const QString q5 = QDir(m_home.Path()).filePath(QStringLiteral("tabela.q5t"));
    // The export in the other window format only has to succeed and create the file; its content
    // is not checked here.
    EXPECT_TRUE(m_consumer.SaveWindowToQ5Format(opened, q5, 1, 0));
    EXPECT_TRUE(QFile::exists(q5));
}

TEST_F(QuoteTableWindowTest, BrokenWindowFilesOpenNothingAndSayWhy)
{
    QuoteTableWindow* table = OpenTable();
    // The row count and current table are recorded to show that failed opens leave the open table
    // untouched.
    const std::size_t rows = table->Model().Rows().size();
    const QString dir = m_home.Path();
    const struct
    {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"missing.q4t", {}},
        {"garbage.q4t", "<<<not xml"},
    };
    for (const auto& item : cases)
    {
        const QString path = QDir(dir).filePath(QString::fromLatin1(item.name));
        // Empty content means the file is never created, so the first case opens a path that does
        // not exist.
        if (!item.content.isEmpty())
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(item.content);
        }
        // The case name is streamed into the failure message, so a failure shows which file caused
        // it.
        EXPECT_FALSE(m_consumer.OpenWindowFromFile(nullptr, path, false)) << item.name;
    }
    // A settings file that holds no table.
    Settings other;
    // A valid settings file with the same root name but no table data must be refused as well.
    other["Something"] = 1;
    const QString otherPath = QDir(dir).filePath(QStringLiteral("other.q4t"));
    ASSERT_TRUE(other.SaveToFile(otherPath, QStringLiteral("Settings")));
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(nullptr, otherPath, true));
    // After every failure there is still exactly one table, and it is the same current window with
    // the same rows.
    EXPECT_EQ(m_consumer.Tables().size(), 1u);
    EXPECT_EQ(m_consumer.CurrentTable(), table);
    EXPECT_EQ(table->Model().Rows().size(), rows);
    // The consumer reports the failure through the mediator's log. Joining the lines lets the
    // check find the message anywhere in it.
    EXPECT_TRUE(m_mediator.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Nie otwarto tabeli notowań z pliku")));
}

TEST_F(QuoteTableWindowTest, OperationsActOnTheTableTheUserActivatedLast)
{
    QuoteTableWindow* first = OpenTable();
    QuoteTableWindow* second = OpenTable();
    ASSERT_NE(first, second);
    // Before any activation, the most recently opened table is the current one.
    EXPECT_EQ(m_consumer.CurrentTable(), second);
    // ForceActivate makes the first table current again, so SetTableName names only it and the
    // second table keeps an empty name.
    first->ForceActivate();
    EXPECT_EQ(m_consumer.CurrentTable(), first);
    ASSERT_TRUE(m_consumer.SetTableName(QStringLiteral("Pierwsza")));
    EXPECT_EQ(first->Model().Name(), QStringLiteral("Pierwsza"));
    EXPECT_TRUE(second->Model().Name().isEmpty());
    // Without an active module window, the table the user last clicked or focused.
    m_mediator.OnModuleWndActivate(first, false, false);
    // With the module window reported inactive, the second table's Activated signal alone makes it
    // current.
    emit second->Activated(second);
    EXPECT_EQ(m_consumer.CurrentTable(), second);
    // Deleting both windows leaves no current table. The property lookup then gives null, and
    // consumer operations return false.
    delete first;
    delete second;
    EXPECT_EQ(m_consumer.CurrentTable(), nullptr);
    EXPECT_EQ(m_consumer.GetActiveTableProperties(), nullptr);
    EXPECT_FALSE(m_consumer.SetTableName(QStringLiteral("nic")));
}

TEST_F(QuoteTableWindowTest, SearchSelectsTheFirstInstrumentWhoseTickerOrNameBeginsWithTheTypedText)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    table->ShowSearch(true);
    // findChild returns the first QLineEdit under the table, taken here as the search field that
    // ShowSearch made visible.
    auto* field = table->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    const struct
    {
        const char* typed;
        const char* ticker;
    } cases[] = {
        {"Kiel", "KLC"}, {"KIELECKA MIEDZ", "KLC"}, {"lodz", "LDW"}, {"Śląs", "SBR"}, {"slaski bank", "SBR"},
        {"zielonog", "ZGR"}, {"klv0", "KLV0527"}, {"Kelvora H", "KLV"}, {"pzn", "PZN"},
    };
    // Matching is expected on both ticker and long name, ignoring case and diacritics. For
    // example, "Śląs" and "slaski bank" both land on SBR, "klv0" picks the ticker KLV0527, and
    // "Kelvora H" reaches KLV through its name.
    for (const auto& c : cases)
    {
        // Typed a letter at a time, as the user does.
        field->clear();
        const QString typed = QString::fromUtf8(c.typed);
        // Each prefix is set separately, so every intermediate text runs a search; the selection
        // is read only after the full text.
        for (qsizetype length = 1; length <= typed.size(); ++length)
            field->setText(typed.left(length));
        const QuoteTableRow* selected = table->Model().FindRow(table->Model().SelectedInstrument());
        ASSERT_NE(selected, nullptr) << c.typed;
        EXPECT_EQ(selected->asset.GetShortName(), QString::fromUtf8(c.ticker)) << c.typed;
    }
    // Text that begins nothing leaves the cursor where it was.
    field->setText(QStringLiteral("qqq"));
    // "qqq" begins no ticker or name, so the selection left by the last case, PZN, stays.
    EXPECT_EQ(table->Model().FindRow(table->Model().SelectedInstrument())->asset.GetShortName(), QStringLiteral("PZN"));

    // A capital letter typed on the table starts the search with itself, as a small one does.
    table->ShowSearch(false);
    QKeyEvent capital(QEvent::KeyPress, Qt::Key_K, Qt::ShiftModifier, QStringLiteral("K"));
    // Sent straight to the table window while search is hidden. The field must then be visible and
    // hold exactly the event's text.
    QApplication::sendEvent(table, &capital);
    EXPECT_TRUE(table->IsSearchVisible());
    EXPECT_EQ(field->text(), QStringLiteral("K"));
}

TEST_F(QuoteTableWindowTest, TheStylesColouringModeLightsAChangedRowOnlyInTheRowsMode)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    // A fixed size gives the grabbed image a known row area for the pixel count below.
    table->resize(700, 400);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return AllPriced(table->Model()); }));
    // The style value 0x0004FD02 holds 2 in its lowest byte, 253 in the next and 4 above that. The
    // test therefore expects this colour to be painted exactly as this QColor.
    const QColor rowHighlight(2, 253, 4);
    const auto pixelsLit = [&](int mode) {
        const std::shared_ptr<StyleBase> style = StyleKinds::Create(StyleTable::Type);
        style->SetValue(StyleTable::ParamColouringMode, mode);
        style->SetValue(StyleTable::ParamRowHighlightColor, 0x0004FD02);
        // Animation is turned off before grabbing, so the count depends only on the colouring
        // mode.
        style->SetValue(StyleTable::ParamAnimate, 0);
        table->ShowEditedStyle(style);
        // A change just now on the first row, whatever the feed did meanwhile.
        const QuoteTableRow& first = *table->Model().VisibleRows().front();
        // A copy of the first visible row's state, with its price raised by 1, is applied at the
        // current time. This leaves a fresh change on that row whatever the feed did.
        CurrentState state = first.state;
        state.Set(SeriesIds::kPrice, first.state.GetDouble(SeriesIds::kPrice) + 1.0);
        table->Model().ApplyQuote(first.asset, state, QDateTime::currentMSecsSinceEpoch());
        // grab renders the widget into a pixmap; every pixel exactly equal to the highlight colour
        // is counted.
        const QImage image = table->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == rowHighlight ? 1 : 0;
        return count;
    };
    // Over 500 pixels means the whole row is lit, not a single cell; modes 1 and 2 must paint no
    // pixel in this colour.
    EXPECT_GT(pixelsLit(0), 500);  // the whole row, not one cell
    EXPECT_EQ(pixelsLit(1), 0);
    EXPECT_EQ(pixelsLit(2), 0);
}

TEST_F(QuoteTableWindowTest, TheStylesLowRowsAreLowerThanItsTallRows)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    const QuoteTableRow& row = *table->Model().VisibleRows().front();
    const std::shared_ptr<StyleBase> style = StyleKinds::Create(StyleTable::Type);
    for (const int layout : {0, 1, 2})
    {
        // Each of the three row layouts is checked. The layout is written into the model's
        // settings before the style is shown.
        table->Model().GetSettings().rowLayout = layout;
        // ParamOption11 at 1 is expected to give the taller rows and at 0 the lower ones. The same
        // style object is shown once with each value.
        style->SetValue(StyleTable::ParamOption11, 1);
        table->ShowEditedStyle(style);
        const int tall = table->RowHeight(row);
        style->SetValue(StyleTable::ParamOption11, 0);
        table->ShowEditedStyle(style);
        EXPECT_LT(table->RowHeight(row), tall) << layout;
        // Lower must still mean a positive height.
        EXPECT_GT(table->RowHeight(row), 0) << layout;
    }
}

TEST_F(QuoteTableWindowTest, TheTableStyleGalleryPreviewsAStoredStyleAndKeepsItOnlyWhenApplied)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    // The same number 1 is passed to every gallery call of this test; for 3, GetAutoStyle returns
    // null.
    constexpr int kTable = 1;
    const std::shared_ptr<StyleBase> own = table->GetStyle();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(m_consumer.GetAutoStyle(kTable), own);  // the table's own style comes first
    EXPECT_EQ(m_consumer.GetAutoStyle(3), nullptr);

    const std::shared_ptr<StyleBase> stored = StyleKinds::Create(StyleTable::Type);
    stored->SetName(QStringLiteral("Ciemna tabela"));
    stored->SetValue(StyleTable::ParamOption11, 0);
    // The stored style sets ParamOption11 to 0, the low rows, so a change in row height shows
    // whether it is being painted.
    const int id = StylesContainer::Instance().AddStyle(stored);
    ASSERT_GE(id, 0);
    const QuoteTableRow& row = *table->Model().VisibleRows().front();
    const int tallRows = table->RowHeight(row);

    // Previewing the stored style switches the window to that exact object, and the consumer
    // reports its id at once.
    ASSERT_TRUE(m_consumer.SetTableFieldStyle(kTable, id));
    EXPECT_EQ(table->GetStyle(), stored);
    EXPECT_EQ(m_consumer.GetTableFieldStyleId(kTable), id);
    EXPECT_LT(table->RowHeight(row), tallRows);  // painted in it at once
    // Cancelling restores the table's own style object and the row height it gave.
    ASSERT_TRUE(m_consumer.CancelTableFieldStyle());
    EXPECT_EQ(table->GetStyle(), own);
    EXPECT_EQ(table->RowHeight(row), tallRows);

    // Hovering another entry, then the own one, then the stored one again and choosing it.
    ASSERT_TRUE(m_consumer.SetTableFieldStyle(kTable, id));
    // kOwnStyleId previews the table's own style in between, and the window shows own again.
    ASSERT_TRUE(m_consumer.SetTableFieldStyle(kTable, StyleBase::kOwnStyleId));
    EXPECT_EQ(table->GetStyle(), own);
    ASSERT_TRUE(m_consumer.SetTableFieldStyle(kTable, id));
    // Applying makes the previewed style stick, so the Cancel after it no longer reverts it.
    ASSERT_TRUE(m_consumer.ApplyTableFieldStyle());
    ASSERT_TRUE(m_consumer.CancelTableFieldStyle());
    EXPECT_EQ(table->GetStyle(), stored);
    EXPECT_EQ(m_consumer.GetAutoStyle(kTable), nullptr);  // it follows a stored style now
    // The style container is a single shared instance, so the added style is removed again at the
    // end.
    StylesContainer::Instance().RemoveStyle(id);
}

TEST_F(QuoteTableWindowTest, TheStylesFontSizeSetsTheRowsTextAndHeight)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    const QuoteTableRow& row = *table->Model().VisibleRows().front();
    const std::shared_ptr<StyleBase> style = table->GetStyle()->Copy();
    style->MakeRelatedStylesOwn();
    for (const int relation : {StyleTable::RelationOdd, StyleTable::RelationEven})
    {
        const std::shared_ptr<StyleBase> rows = style->GetRelatedStyle(relation);
        ASSERT_NE(rows, nullptr);
        LogFont font = *rows->GetGdiObject(StyleTextField::ParamFont).Font();
        font.lfHeight = -16;  // 12 points
        rows->SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
    }
    // Measured with the style's own font, before the larger font is shown.
    const int before = table->RowHeight(row);
    // As the style editor previews it, and as the saved style is shown afterwards.
    table->ShowEditedStyle(style);
    // The model reports the style's -16 pixel height as 12 points, for odd and even rows alike.
    EXPECT_EQ(table->Model().GetTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kFontSize), 12);
    EXPECT_EQ(table->Model().GetTdsParams(QuoteTableModel::kEvenRows, QuoteTableModel::kFontSize), 12);
    EXPECT_GT(table->RowHeight(row), before);
    // A size set on the table itself still wins, and restoring it gives the style's again.
    ASSERT_TRUE(table->Model().ChangeTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kFontSize,
                                               QuoteTableModel::kStepSmaller));
    EXPECT_EQ(table->Model().GetTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kFontSize), 11);
    ASSERT_TRUE(table->Model().ChangeTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kFontSize,
                                               QuoteTableModel::kOwnValue));
    EXPECT_EQ(table->Model().GetTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kFontSize), 12);
}

TEST_F(QuoteTableWindowTest, ColumnsShowTheLongestNameAndPriceAndWidenWithTheStylesFontSize)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return AllPriced(table->Model()); }));
    // Finds the field's index among the visible columns and reads the window's width at that
    // index. A field that is not visible gives 0.
    const auto widthOf = [&](int field) {
        const auto columns = table->Model().VisibleColumns();
        for (std::size_t i = 0; i < columns.size(); ++i)
        {
            if (columns[i]->fieldId == field)
                return table->ColumnWidths().at(i);
        }
        return 0;
    };
    const std::shared_ptr<StyleBase> style = table->GetStyle()->Copy();
    style->MakeRelatedStylesOwn();
    int lastName = 0;
    int lastPrice = 0;
    int lastHeight = 0;
    // The style's own size first, then the larger ones a user picks.
    for (const int points : {0, 12, 16})
    {
        SCOPED_TRACE(points);
        // Points 0 keeps the style's own font, so the first pass measures the default. Later
        // passes set heights of -16 and -21 pixels.
        if (points != 0)
        {
            for (const int relation : {StyleTable::RelationOdd, StyleTable::RelationEven})
            {
                const std::shared_ptr<StyleBase> rows = style->GetRelatedStyle(relation);
                LogFont font = *rows->GetGdiObject(StyleTextField::ParamFont).Font();
                font.lfHeight = -points * 4 / 3;
                rows->SetGdiObject(StyleTextField::ParamFont, GdiObject(font));
            }
            table->ShowEditedStyle(style);
        }
        if (points != 0)
            ASSERT_EQ(table->Model().GetTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kFontSize), points);
        // Expected widths are measured with the window's own font, so they follow whatever font
        // the style gives.
        const QFontMetrics metrics(table->TableFont());
        int longestName = 0;
        int widestPrice = 0;
        for (const QuoteTableRow& row : table->Model().Rows())
        {
            longestName = std::max(longestName, metrics.horizontalAdvance(row.asset.GetLongName()));
            // The price is measured with "▲ " in front, so the column must leave room for that
            // mark as well as the number.
            const QString price = QStringLiteral("\u25B2 ") + TableFields::Text(TableFields::kPrice, row.asset, row.state, -1);
            widestPrice = std::max(widestPrice, metrics.horizontalAdvance(price));
        }
        // kCellPadding on each side of the text.
        const int padding = 2 * QuoteTableFrame::kCellPadding;
        EXPECT_GE(widthOf(TableFields::kName), longestName + padding);
        EXPECT_GE(widthOf(TableFields::kPrice), widestPrice + padding);
        // Strictly greater than the previous pass: each larger font must widen name and price and
        // raise the base row height. The first pass only has to beat 0.
        EXPECT_GT(widthOf(TableFields::kName), lastName);
        EXPECT_GT(widthOf(TableFields::kPrice), lastPrice);
        EXPECT_GE(table->BaseRowHeight(), metrics.height());
        EXPECT_GT(table->BaseRowHeight(), lastHeight);
        lastName = widthOf(TableFields::kName);
        lastPrice = widthOf(TableFields::kPrice);
        lastHeight = table->BaseRowHeight();
    }
    // A column the user sized keeps that width at the default font and grows with the font.
    ASSERT_TRUE(table->Model().SetColumnWidth(TableFields::kTicker, 50));
    EXPECT_GT(widthOf(TableFields::kTicker), 50 * 14 / 9);
}

// Earlier builds stored every column 80 pixels wide unless the user sized it: such a column fits
// its texts again when they need more, and every other width stays as it was.
TEST_F(QuoteTableWindowTest, AColumnAtTheEarlierDefaultWidthFitsItsTextsWhenTheyNeedMore)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    QuoteTableModel& model = table->Model();
    // Name and time sit exactly at the old default and price one pixel above it. So only a width
    // equal to the old default is treated as that default.
    const std::map<int, int> stored = {{TableFields::kName, QuoteTableModel::kOldDefaultWidth},
                                       {TableFields::kTime, QuoteTableModel::kOldDefaultWidth},
                                       {TableFields::kPrice, QuoteTableModel::kOldDefaultWidth + 1}};
    for (const auto& [field, width] : stored)
        ASSERT_TRUE(model.SetColumnWidth(field, width));
    // The premises below are measured at the model's default font size, not at the window's
    // current font.
    QFont defaultFont = table->TableFont();
    defaultFont.setPointSize(QuoteTableModel::kDefaultFontSize);
    const auto fitted = [&](const QuoteTableModel& of, int field) {
        for (const QuoteTableColumn& column : of.Columns())
        {
            if (column.fieldId == field)
                return QuoteTableColumnWidths::Fitted(of, column, QFontMetrics(defaultFont));
        }
        return 0;
    };
    // The premises: the names need more than the old default, the times less.
    ASSERT_GT(fitted(model, TableFields::kName), QuoteTableModel::kOldDefaultWidth);
    ASSERT_LE(fitted(model, TableFields::kTime), QuoteTableModel::kOldDefaultWidth);
    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("tabela.q4t"));
    ASSERT_TRUE(m_consumer.SaveWindowToFile(table, path, 1, false));
    delete table;
    // Rewrites the saved file with the given version and saves it as a separate copy. It then
    // opens that copy and collects the widths of the three stored columns from the opened table.
    const auto widthsOpened = [&](unsigned version) {
        Settings tree;
        EXPECT_TRUE(tree.LoadFromFile(path, QStringLiteral("Settings")));
        // Only the version differs between the copies; the column data is identical.
        tree.Version(version);
        const QString copy = QDir(m_home.Path()).filePath(QStringLiteral("tabela-%1.q4t").arg(version));
        EXPECT_TRUE(tree.SaveToFile(copy, QStringLiteral("Settings")));
        EXPECT_TRUE(m_consumer.OpenWindowFromFile(nullptr, copy, false));
        std::map<int, int> widths;
        for (const QuoteTableColumn& column : m_consumer.CurrentTable()->Model().Columns())
            if (stored.count(column.fieldId) != 0)
                widths[column.fieldId] = column.width;
        return widths;
    };
    // A file of an earlier build: the names fit (0: as wide as the texts), the rest stays.
    EXPECT_EQ(widthsOpened(1), (std::map<int, int>{{TableFields::kName, 0},
                                                   {TableFields::kTime, QuoteTableModel::kOldDefaultWidth},
                                                   {TableFields::kPrice, QuoteTableModel::kOldDefaultWidth + 1}}));
    // This build's files keep every width the user set, the old default's too.
    EXPECT_EQ(widthsOpened(2), stored);
}

// A width a window file gives that cannot be meant is none: the column fits its texts; a
// width that can be meant is the user's, and the other columns keep theirs.
TEST_F(QuoteTableWindowTest, AStoredWidthThatCannotBeMeantLeavesTheColumnFittingItsTexts)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("tabela.q4t"));
    ASSERT_TRUE(m_consumer.SaveWindowToFile(table, path, 1, false));
    delete table;
    const struct
    {
        const char* stored;
        int width;
    } cases[] = {{"0", 0}, {"-500", 0}, {"100000", 0}, {"abc", 0}, {nullptr, 0}, {"210", 210}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        Settings tree;
        ASSERT_TRUE(tree.LoadFromFile(path, QStringLiteral("Settings")));
        // The first child under Columns is the first saved column. Its Width is replaced or
        // removed, and its Field is read so it can be found after opening.
        SettingsIterator columns = tree["Columns"].IteratorUnnamed(1);
        ASSERT_TRUE(columns.Iterate());
        Settings& first = columns.Node();
        if (c.stored)
            first["Width"] = c.stored;
        else
            first.DetachNamedNode(QStringLiteral("Width"));
        const int field = first["Field"].ToInt();
        // The second column is given 120, so a rejected width can be shown to leave the next
        // column's width alone.
        ASSERT_TRUE(columns.Iterate());
        columns.Node()["Width"] = std::int32_t(120);
        const QString copy = QDir(m_home.Path()).filePath(QStringLiteral("kopia.q4t"));
        ASSERT_TRUE(tree.SaveToFile(copy, QStringLiteral("Settings")));

        ASSERT_TRUE(m_consumer.OpenWindowFromFile(nullptr, copy, false));
        QuoteTableWindow* opened = m_consumer.CurrentTable();
        ASSERT_NE(opened, nullptr);
        const QuoteTableModel& model = opened->Model();
        // The edited column must still be the first visible one.
        ASSERT_EQ(model.VisibleColumns().front()->fieldId, field);
        EXPECT_EQ(model.VisibleColumns().front()->width, c.width);
        EXPECT_EQ(model.VisibleColumns().at(1)->width, 120);
        const int shown = opened->ColumnWidths().front();
        // A column with no width of its own is shown at the fitted width for the window's font.
        if (c.width == 0)
            EXPECT_EQ(shown, QuoteTableColumnWidths::Fitted(model, *model.VisibleColumns().front(),
                                                              QFontMetrics(opened->TableFont())));
        // In every case the shown width exceeds the header text, so the caption has room.
        EXPECT_GT(shown, QFontMetrics(opened->TableFont()).horizontalAdvance(model.HeaderOf(*model.VisibleColumns().front())));
        // Each case opens its own window and deletes it before the next.
        delete opened;
    }
}

// The context menu's instrument commands go to the application on the selected instrument; the
// choice of the table's instruments needs none.
TEST_F(QuoteTableWindowTest, InstrumentCommandsRunInTheApplicationOnTheSelectedInstrument)
{
    // Records each command together with the short name of the instrument last made active. An
    // empty name means no asset was set.
    class CommandsMediator : public TableTestMediator
    {
    public:
        void SetActiveAsset(const std::shared_ptr<Asset>& asset) override { active = asset ? asset->GetShortName() : QString(); }
        bool RunAssetCommand(std::uint32_t commandId) override
        {
            runs.push_back({commandId, active});
            return true;
        }
        QString active;
        std::vector<std::pair<std::uint32_t, QString>> runs;
    } mediator;
    mediator.provider = &m_provider;
    // This mediator replaces the fixture's for the test, so the table's commands are recorded
    // here; the fixture's is put back at the end.
    PluginBase::Init(&mediator);
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    // Instrument 0 leaves no row selected. Command 104 is then refused and never reaches the
    // mediator, while 106 runs without an instrument and is recorded with an empty name.
    table->Model().Select(0, 0);
    EXPECT_FALSE(table->RunInstrumentCommand(104)) << "no row is selected";
    EXPECT_TRUE(table->RunInstrumentCommand(106));
    // Selecting the second row makes it the active asset, so commands 101 to 104 are each recorded
    // with its short name.
    table->Model().Select(table->Model().Rows()[1].id, 0);
    const QString second = table->Model().Rows()[1].asset.GetShortName();
    for (const std::uint32_t command : {101u, 102u, 103u, 104u})
        EXPECT_TRUE(table->RunInstrumentCommand(command));
    const std::vector<std::pair<std::uint32_t, QString>> expected = {
        {106, QString()}, {101, second}, {102, second}, {103, second}, {104, second}};
    // The exact list also checks the order and that the refused 104 left no entry.
    EXPECT_EQ(mediator.runs, expected);
    PluginBase::Init(&m_mediator);
}

namespace
{
// Shown whole, or its beginning and "…", or nothing; never a part that reads as another number.
bool WholeOrVisiblyCut(const QString& shown, const QString& text)
{
    // For the text "12,50": "12,50" and "" pass. "12,…" passes because "12," begins the text and
    // its 4 characters are not more than 5. "2,50" fails, since it neither equals the text nor
    // ends with the ellipsis.
    return shown.isEmpty() || shown == text
           || (shown.endsWith(QChar(0x2026)) && shown.size() <= text.size() && text.startsWith(shown.chopped(1)));
}
}

// A table wider than its window: the cells at the right edge and the headers never show a part
// of their text that reads as another, and a scroll bar along the bottom reaches the rest whole.
TEST_F(QuoteTableWindowTest, CellsCutByTheWindowEdgeShowTheirNumbersWholeOrVisiblyCutAndScrollIntoView)
{
    QuoteTableWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return AllPriced(table->Model()); }));
    struct Case
    {
        int points;
        int width;
    };
    // A larger font in a wider window and a smaller font in a narrower one; both must leave the
    // columns wider than the view.
    for (const Case& c : {Case{12, 905}, Case{8, 370}})
    {
        SCOPED_TRACE(testing::Message() << c.points << " pt, " << c.width << " px");
        SetFontSize(*table, c.points);
        table->resize(c.width, 400);
        // Each case starts scrolled to the left edge, because the previous case left the scroll
        // bar at its end.
        table->ColumnsScrollBar()->setValue(0);
        const auto columns = table->Model().VisibleColumns();
        // Every caption and number on view shown whole or visibly cut; gives how many are cut.
        const auto check = [&] {
            // grab paints the window, which updates what ShownCaption and ShownText report.
            table->grab();
            int cut = 0;
            for (std::size_t i = 0; i < columns.size(); ++i)
            {
                const QString caption = table->Model().HeaderOf(*columns[i]);
                EXPECT_TRUE(WholeOrVisiblyCut(table->ShownCaption(i), caption)) << table->ShownCaption(i).toStdString();
                const int field = columns[i]->fieldId;
                // Only numeric fields other than price are compared cell by cell. Price is
                // measured with a mark in front in the width test, so its shown text need not
                // equal the field text.
                if (!TableFields::IsNumeric(field) || field == TableFields::kPrice)
                    continue;
                for (const QuoteTableRow* row : table->Model().VisibleRows())
                {
                    const QString text = TableFields::Text(field, row->asset, row->state, table->Model().GetSettings().pricePrecision);
                    const QString shown = table->ShownText(row->id, i);
                    EXPECT_TRUE(WholeOrVisiblyCut(shown, text)) << "\"" << shown.toStdString() << "\" for " << text.toStdString();
                    // Counts cells not shown whole; at the left edge the caller expects this count
                    // to be above zero.
                    cut += shown != text ? 1 : 0;
                }
            }
            return cut;
        };
        // The window is narrower than its columns: some numbers are cut at its right edge.
        ASSERT_TRUE(table->ColumnsScrollBar()->isVisibleTo(table));
        // A positive maximum means there are columns to scroll to.
        ASSERT_GT(table->ColumnsScrollBar()->maximum(), 0);
        EXPECT_GT(check(), 0);
        // Scrolled to the end, the last column shows its numbers whole.
        table->ColumnsScrollBar()->setValue(table->ColumnsScrollBar()->maximum());
        table->grab();
        // At the far end the last visible column must be fully on view, so each of its numeric
        // cells equals its field text.
        const std::size_t last = columns.size() - 1;
        for (const QuoteTableRow* row : table->Model().VisibleRows())
        {
            const int field = columns[last]->fieldId;
            if (TableFields::IsNumeric(field) && field != TableFields::kPrice)
                EXPECT_EQ(table->ShownText(row->id, last),
                          TableFields::Text(field, row->asset, row->state, table->Model().GetSettings().pricePrecision));
        }
        // Captions and the other cells are still checked in the scrolled position; the count
        // itself is not needed here.
        check();
        // A click lands on the column under the pointer, not on the one scrolled away.
        const QPoint lastCell(table->ColumnsScrollBar()->width() - table->ColumnWidths().back() / 2, table->HeaderHeight() + 2);
        // HitTest must account for the scroll offset; .second is the field id of the column hit.
        EXPECT_EQ(table->HitTest(lastCell).second, columns[last]->fieldId);
    }
}
