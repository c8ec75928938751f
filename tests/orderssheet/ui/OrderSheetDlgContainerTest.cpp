/*
 * Checks OrderSheetDlgContainer, which stacks a side's SummaryInfoDlg over a host area, and the
 * OSSummaryNumbers formatter the summaries use. A fixture keeps one OrdersSheetSettings and builds
 * pane data pointing at it, so every container made from Pane reads the same settings and style.
 * Figures flow in through UpdateSummary, once per group kind, and are read back as each group's
 * line texts. Pairing two containers makes both sides format each kind of number alike. The later
 * tests build whole windows, resize, hide, re-font and re-style them, then compare their texts
 * with a sheet laid out that way from the start.
 */
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/OSSummaryNumbers.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "core/engine/InvalidArgException.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/base/ColorRef.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
class OrderSheetDlgContainerTest : public ::testing::Test
{
protected:
    // Widgets need a QApplication before any container is built.
    OrderSheetDlgContainerTest() { TestApplication::Ensure(); }

    // The pane keeps a raw pointer to the fixture's settings, which outlive every container in a
    // test body because the fixture is destroyed after it.
    OrdersSheetPaneData Pane(int kind, double fraction)
    {
        OrdersSheetPaneData pane;
        pane.settings = &settings;
        pane.priceLevelKind = kind;
        pane.priceLevelFraction = fraction;
        return pane;
    }

    OrdersSheetSettings settings;
};

TEST_F(OrderSheetDlgContainerTest, WithoutSettingsThereIsNoPane)
{
    // A default pane has a null settings pointer, which the constructor rejects with
    // InvalidArgException.
    EXPECT_THROW(OrderSheetDlgContainer(0, OrdersSheetPaneData{}), InvalidArgException);
}

TEST_F(OrderSheetDlgContainerTest, LayoutParts)
{
    struct Case
    {
        int height;
        int summary;
        int parts;
        int host;
    };
    // Part counts follow halves of the summary height. With a summary of 100, a height of 49 gives
    // 0 parts, 50 to 99 gives 1 and 100 or more gives 2, while a summary of 0 gives none; the host
    // then takes 0, 51 or 100.
    const Case cases[] = {
        {49, 100, 0, 0}, {50, 100, 1, 51}, {99, 100, 1, 51}, {100, 100, 2, 100}, {400, 100, 2, 100}, {300, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const int parts = OrderSheetDlgContainer::PartCount(c.height, c.summary);
        EXPECT_EQ(parts, c.parts) << c.height << " " << c.summary;
        EXPECT_EQ(OrderSheetDlgContainer::HostHeight(parts, c.summary), c.host) << c.height << " " << c.summary;
    }

    OrderSheetDlgContainer supply(0, Pane(0, 0.05));
    supply.resize(200, 1000);
    supply.show();
    const int summaryHeight = supply.GetSummary()->height();
    ASSERT_GT(summaryHeight, 0);
    // With 1000 pixels of height the last row is 999, so the host ends flush with the container's
    // bottom.
    EXPECT_EQ(supply.GetHost()->geometry().bottom(), 999) << "side 0 sits at the bottom";
    // Half the summary height less one is below the one-part threshold, as in the 49 of 100 case,
    // so the host is hidden.
    supply.resize(200, summaryHeight / 2 - 1);
    EXPECT_TRUE(supply.GetHost()->isHidden());
}

TEST_F(OrderSheetDlgContainerTest, HeadingsGroupsAndNumbers)
{
    // Price precisions of 9 are read as 0: the limit is written without decimals.
    settings.GetTableSettings().ApplySeriesPrecisions({DSProp(2, QStringLiteral("Kurs"), 9, 4, 9)});
    struct Case
    {
        int side;
        int kind;
        double fraction;
        int group;
        const char* heading;
    };
    // Side 0 puts its price-level figures in group A and side 1 in group B. Kind 0 writes the
    // fraction 0.05 as a percentage with two decimals; kind 1 writes the limit 12.5 as 13 under
    // precision 0.
    const Case cases[] = {
        {0, 0, 0.05, SummaryInfoDlg::kGroupA, "Podaż 5.00%"},
        {1, 0, 0.05, SummaryInfoDlg::kGroupB, "Popyt 5.00%"},
        {0, 1, 0.05, SummaryInfoDlg::kGroupA, "Podaż do 13"},
        {1, 1, 0.05, SummaryInfoDlg::kGroupB, "Popyt do 13"},
    };
    OSSummaryValues summary;
    summary.orderCount = 4;
    summary.totalValue = 100;
    // A count of 0 means the price-level average has to be shown without dividing by zero.
    summary.count = 0;
    summary.value = 0;
    summary.limit = 12.5;
    for (const Case& c : cases)
    {
        OrderSheetDlgContainer container(c.side, Pane(c.kind, c.fraction));
        container.UpdateSummary(SummaryInfoDlg::kPriceLevelGroupKind, summary);
        const SummaryInfoDlg& dialog = *container.GetSummary();
        EXPECT_EQ(dialog.GroupText(c.group, 0), QString::fromUtf8(c.heading));
        EXPECT_EQ(dialog.GroupText(c.group, 3), QStringLiteral("0.00")) << "no orders: average 0 without dividing";

        container.UpdateSummary(SummaryInfoDlg::kTotalsGroupKind, summary);
        // Totals go to the group the price level does not use.
        const int totals = c.group == SummaryInfoDlg::kGroupA ? SummaryInfoDlg::kGroupB : SummaryInfoDlg::kGroupA;
        EXPECT_EQ(dialog.GroupText(totals, 0), c.side == 0 ? QStringLiteral("Podaż") : QStringLiteral("Popyt"));
        EXPECT_EQ(dialog.GroupText(totals, 1), QStringLiteral("4"));
        // 100 over 4 orders gives an average of 25, written with two decimals.
        EXPECT_EQ(dialog.GroupText(totals, 3), QStringLiteral("25.00")) << "values with the value column's (2, 2)";
        EXPECT_TRUE(dialog.IsGroupShown(SummaryInfoDlg::kGroupA) && dialog.IsGroupShown(SummaryInfoDlg::kGroupB));
    }
    OrderSheetDlgContainer demand(1, Pane(0, 0.05));
    // A demand container names both of its groups after the demand side.
    EXPECT_EQ(demand.GetSummary()->GroupCaption(SummaryInfoDlg::kGroupA), QStringLiteral("Popyt"));
    EXPECT_EQ(demand.GetSummary()->GroupCaption(SummaryInfoDlg::kGroupB), QStringLiteral("Popyt realny"));
}

// A theme that loads or a style being edited changes the style under an open summary: its texts
// take the new colours when it paints, not only those it had when it opened.
TEST_F(OrderSheetDlgContainerTest, TheSummaryTextsFollowTheStyleTheyPaintFrom)
{
    OrderSheetDlgContainer supply(0, Pane(0, 0.05));
    supply.resize(200, 400);
    supply.show();
    SummaryInfoDlg& dialog = *supply.GetSummary();
    // The style is replaced on the settings after the dialog is already shown, so the new colours
    // can only arrive when the dialog paints.
    const std::shared_ptr<StyleOrdersSheet> style = StyleOrdersSheet::CreateInstance();
    const QColor text(10, 20, 30);
    const QColor sell(200, 10, 10);
    // ColorRef converts each QColor to the integer form the style stores.
    style->SetValue(StyleOrdersSheet::ParamChartSummWindowTextColor, qint32(ColorRef::FromQColor(text)->Value()));
    style->SetValue(StyleOrdersSheet::ParamChartSummWindowRealSellValColor, qint32(ColorRef::FromQColor(sell)->Value()));
    settings.SetShownStyle(style);
    // Grabbing forces a paint, which is when the dialog is expected to read the style.
    dialog.grab();
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
    {
        EXPECT_EQ(box->palette().color(QPalette::WindowText), text);
        // The heading and the numbers' labels in the text colour, the numbers (right-aligned) in the side's.
        const QList<QLabel*> lines = box->findChildren<QLabel*>();
        // Each group box holds seven labels; the right-aligned ones are the numbers.
        ASSERT_EQ(lines.size(), 7);
        for (const QLabel* line : lines)
            EXPECT_EQ(line->palette().color(QPalette::WindowText), (line->alignment() & Qt::AlignRight) ? sell : text)
                << line->text().toStdString();
    }
}
}

namespace
{
// Numbers of one kind read alike: one format for all of them, the widest that lets every one
// fit, whatever each alone would take.
TEST(OSSummaryNumbersTest, OneFormatForAllTheNumbersOfAKind)
{
    // Widths are measured with the application font, the same metrics passed to Format, so each
    // case's width fits its longest expected text exactly.
    TestApplication::Ensure();
    const QFontMetrics metrics(QApplication::font());
    const auto width = [&](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
    struct Case
    {
        std::vector<double> values;
        int decimals;
        int width;
        std::vector<const char*> texts;
    };
    // The same pair loses decimals as the width narrows, then is rounded to whole numbers, then
    // moves to a thousands suffix with one decimal, so 1297100 becomes 1297.1k. Mixed magnitudes
    // take the form the largest needs, so 12 shows as 0.00G beside 3.46G, and a width of 1 that
    // fits nothing gives #.
    const Case cases[] = {
        {{530433.6, 1284675.0}, 2, width("1284675.00"), {"530433.60", "1284675.00"}},
        {{530433.6, 1284675.0}, 2, width("1284675.0"), {"530433.6", "1284675.0"}},
        {{530433.6, 1284675.0}, 2, width("1284675"), {"530434", "1284675"}},
        {{1297100.0, 677738.0}, 2, width("1297.1k"), {"1297.1k", "677.7k"}},
        {{4.0, 0.0}, 0, width("4"), {"4", "0"}},
        {{0.0, 0.0}, 2, width("0.00"), {"0.00", "0.00"}},
        {{12.0, 3456789012.0}, 0, width("3.46G"), {"0.00G", "3.46G"}},
        {{999999999999.0}, 0, 1, {"#"}},
    };
    for (const Case& c : cases)
    {
        const std::vector<QString> texts = OSSummaryNumbers::Format(c.values, c.decimals, metrics, c.width);
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t index = 0; index < texts.size(); ++index)
            EXPECT_EQ(texts[index], QString::fromUtf8(c.texts[index])) << c.width << " " << index;
    }
    // Without metrics and a width, the values keep the requested decimals.
    EXPECT_EQ(OSSummaryNumbers::Format({25.0, 1284675.5}, 2), (std::vector<QString>{"25.00", "1284675.50"}));
}

// In a narrow summary the big values of one side and its small ones take the same shortened form.
TEST_F(OrderSheetDlgContainerTest, TheSummarysValuesShareOneFormat)
{
    OrderSheetDlgContainer supply(0, Pane(0, 0.05));
    supply.resize(128, 400);
    supply.show();
    OSSummaryValues summary;
    summary.orderCount = 2475;
    summary.totalValue = 1297100.25;
    summary.count = 3;
    summary.value = 677.5;
    supply.UpdateSummary(SummaryInfoDlg::kTotalsGroupKind, summary);
    supply.UpdateSummary(SummaryInfoDlg::kPriceLevelGroupKind, summary);
    const SummaryInfoDlg& dialog = *supply.GetSummary();
    // Reduces a text to its decimal count and its trailing letter suffix, so 1297.1k gives 1 and
    // k, and 25.00 gives 2 and no suffix.
    const auto form = [](const QString& text) {
        const qsizetype dot = text.indexOf(u'.');
        const QString suffix = text.back().isLetter() ? QString(text.back()) : QString();
        const qsizetype decimals = dot < 0 ? 0 : text.size() - dot - 1 - suffix.size();
        return std::pair{decimals, suffix};
    };
    const QString values[] = {dialog.GroupText(SummaryInfoDlg::kGroupA, 2), dialog.GroupText(SummaryInfoDlg::kGroupA, 3),
                              dialog.GroupText(SummaryInfoDlg::kGroupB, 2), dialog.GroupText(SummaryInfoDlg::kGroupB, 3)};
    for (const QString& value : values)
    {
        EXPECT_EQ(form(value), form(values[0])) << value.toStdString() << " beside " << values[0].toStdString();
        // The shared form must still fit the number column.
        EXPECT_LE(dialog.fontMetrics().horizontalAdvance(value), dialog.NumberWidth()) << value.toStdString();
    }
    EXPECT_EQ(form(dialog.GroupText(SummaryInfoDlg::kGroupB, 1)), form(dialog.GroupText(SummaryInfoDlg::kGroupA, 1)));
}

// The supply's numbers stand above the demand's: paired, both sides take the format the wider
// one needs, whichever side's figures come last, and still fit.
TEST_F(OrderSheetDlgContainerTest, PairedSidesShareTheFormatOfEachKind)
{
    OrderSheetDlgContainer supply(0, Pane(0, 0.05));
    OrderSheetDlgContainer demand(1, Pane(0, 0.05));
    // Pairing makes supply and demand share the format of each kind.
    OrderSheetDlgContainer::Pair(supply, demand);
    for (OrderSheetDlgContainer* pane : {&supply, &demand})
    {
        pane->resize(150, 400);
        pane->show();
    }
    const auto update = [](OrderSheetDlgContainer& pane, double value) {
        OSSummaryValues summary;
        summary.orderCount = 20;
        summary.totalValue = value;
        summary.count = 10;
        summary.value = value / 2;
        pane.UpdateSummary(SummaryInfoDlg::kTotalsGroupKind, summary);
        pane.UpdateSummary(SummaryInfoDlg::kPriceLevelGroupKind, summary);
    };
    const auto decimals = [](const QString& text) {
        const qsizetype dot = text.indexOf(u'.');
        return dot < 0 ? qsizetype(0) : text.size() - dot - 1;
    };
    const SummaryInfoDlg& small = *supply.GetSummary();
    const SummaryInfoDlg& large = *demand.GetSummary();
    // Wide enough for the supply's values with both decimals, not for the demand's.
    const int needed = small.fontMetrics().horizontalAdvance(QStringLiteral("530433.50"));
    // Adding the shortfall to the container width assumes the number column grows one for one with
    // it, making the column exactly wide enough for the supply figure with two decimals. The
    // asserts below confirm this and that the demand figure is too wide.
    const int width = supply.width() + needed - small.NumberWidth();
    for (OrderSheetDlgContainer* pane : {&supply, &demand})
        pane->resize(width, 400);
    ASSERT_EQ(small.NumberWidth(), needed);
    ASSERT_GT(large.fontMetrics().horizontalAdvance(QStringLiteral("1229218.75")), large.NumberWidth());

    update(supply, 530433.5);
    // Records how many decimals the supply shows while its paired side has no figures yet.
    const qsizetype alone = decimals(small.GroupText(SummaryInfoDlg::kGroupA, 2));
    // The demand's figures arrive later and must also reformat the supply's texts, which are
    // already written.
    update(demand, 1229218.75);
    const QString paired = small.GroupText(SummaryInfoDlg::kGroupA, 2);
    EXPECT_EQ(decimals(paired), decimals(large.GroupText(SummaryInfoDlg::kGroupA, 2)))
        << paired.toStdString() << " above " << large.GroupText(SummaryInfoDlg::kGroupA, 2).toStdString();
    // The shared format can only drop decimals compared with the supply alone.
    EXPECT_LE(decimals(paired), alone);
    for (const SummaryInfoDlg* dialog : {&small, &large})
    {
        for (int group : {SummaryInfoDlg::kGroupA, SummaryInfoDlg::kGroupB})
            EXPECT_LE(dialog->fontMetrics().horizontalAdvance(dialog->GroupText(group, 2)), dialog->NumberWidth());
    }

    // The smaller side updating afterwards keeps the shared format.
    update(supply, 530433.5);
    EXPECT_EQ(decimals(small.GroupText(SummaryInfoDlg::kGroupA, 2)), decimals(large.GroupText(SummaryInfoDlg::kGroupA, 2)));
}
}

namespace
{
// A sheet's two summaries side by side in one window, paired, with big numbers of each kind.
class SummarySheet
{
public:
    // Both containers are children of one window, placed side by side, paired, given the same font
    // and shown, so each sheet starts out laid out at the given width.
    SummarySheet(const OrdersSheetPaneData& pane, int width, const QFont& font)
        : supply(0, pane, &window)
        , demand(1, pane, &window)
    {
        OrderSheetDlgContainer::Pair(supply, demand);
        SetFont(font);
        Resize(width);
        window.show();
    }

    void Resize(int width)
    {
        supply.setGeometry(0, 0, width, 400);
        demand.setGeometry(width, 0, width, 400);
    }

    void SetFont(const QFont& font)
    {
        for (OrderSheetDlgContainer* pane : {&supply, &demand})
            pane->GetSummary()->setFont(font);
    }

    // The figures of a book that grew scale times.
    void Update(double scale = 1)
    {
        // The scale is kept so a second sheet can be fed identical figures.
        this->scale = scale;
        for (OrderSheetDlgContainer* pane : {&supply, &demand})
        {
            OSSummaryValues summary;
            summary.orderCount = 24 * scale;
            // Supply and demand get different totals, so pairing has two widths to reconcile.
            summary.totalValue = (pane == &supply ? 1303871.0 : 2229218.75) * scale;
            summary.count = 3;
            summary.value = 677.5 * scale;
            pane->UpdateSummary(SummaryInfoDlg::kTotalsGroupKind, summary);
            pane->UpdateSummary(SummaryInfoDlg::kPriceLevelGroupKind, summary);
        }
    }

    QStringList Numbers() const
    {
        QStringList numbers;
        for (const OrderSheetDlgContainer* pane : {&supply, &demand})
            for (int group : {SummaryInfoDlg::kGroupA, SummaryInfoDlg::kGroupB})
                for (int line = 1; line <= 3; ++line)
                    numbers << pane->GetSummary()->GroupText(group, line);
        return numbers;
    }

    // Declared first so it exists before the containers take it as parent. It is destroyed after
    // them, so they leave their parent before it is deleted.
    QWidget window;
    OrderSheetDlgContainer supply;
    OrderSheetDlgContainer demand;
    double scale = 1;
};

// Each number, right-aligned in its place, fits it whole and begins right of the label beside it,
// as the summary stands laid out for its next drawing.
void ExpectNumbersInTheirPlaces(const SummaryInfoDlg& summary, const std::string& where)
{
    // Posted layout requests are flushed so the geometry read below is the one the next paint will
    // use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QGroupBox* box : summary.findChildren<QGroupBox*>())
    {
        // Hidden groups are not drawn, so their labels need not fit.
        if (!box->isVisibleTo(&summary))
            continue;
        const QList<QLabel*> texts = box->findChildren<QLabel*>();
        for (const QLabel* number : texts)
        {
            if (!(number->alignment() & Qt::AlignRight))
                continue;
            const QLabel* label = nullptr;
            // The neighbouring label is whichever other label shares the number's top edge; when
            // several do, the last one found is used.
            for (const QLabel* text : texts)
            {
                if (text != number && text->geometry().top() == number->geometry().top())
                    label = text;
            }
            ASSERT_NE(label, nullptr) << where;
            // Moving the contents rectangle by the label's position puts it in the group box's
            // coordinates, the same space as the neighbour's geometry.
            const QRect place = number->contentsRect().translated(number->pos());
            const int advance = number->fontMetrics().horizontalAdvance(number->text());
            EXPECT_LE(advance, place.width()) << where << ": \"" << number->text().toStdString() << "\" wider than its place";
            // Right alignment puts the text's first pixel at right + 1 - advance, which must lie
            // past the end of the neighbouring text.
            EXPECT_GT(place.right() + 1 - advance, label->x() + label->fontMetrics().horizontalAdvance(label->text()))
                << where << ": \"" << number->text().toStdString() << "\" under \"" << label->text().toStdString() << "\"";
        }
    }
}

// Whatever changes where the numbers stand (the window hidden while the figures come, as style
// editing hides the windows beside the edited one; a resize, shown or hidden; another font), they
// are written for their new place before they are drawn: as a sheet that always had that place
// writes them, never in a format chosen for another width.
TEST_F(OrderSheetDlgContainerTest, TheNumbersAreWrittenForThePlaceTheyAreDrawnIn)
{
    // Values with the value column's two decimals.
    settings.GetTableSettings().ApplySeriesPrecisions({DSProp(2, QStringLiteral("Kurs"), 2)});
    const QFont font = QApplication::font();
    QFont larger = font;
    // The larger font is 1.5 times the point size of the application font.
    larger.setPointSizeF(font.pointSizeF() * 1.5);
    struct Case
    {
        const char* name;
        int width;
        std::function<void(SummarySheet&)> change;
        int finalWidth;
        QFont finalFont;
    };
    // Each case starts a sheet at one width, applies a change and names the width and font the
    // sheet ends with.
    const Case cases[] = {
        {"figures come while hidden", 128, [](SummarySheet& sheet) {
             sheet.window.hide();
             // The figures change while the window is hidden, so the texts are written while it is
             // not shown.
             sheet.Update(1.5);
             sheet.window.show();
         }, 128, font},
        {"narrowed while hidden", 260, [](SummarySheet& sheet) {
             sheet.window.hide();
             sheet.Resize(128);
             sheet.window.show();
         }, 128, font},
        {"narrowed", 260, [](SummarySheet& sheet) { sheet.Resize(128); }, 128, font},
        {"widened", 128, [](SummarySheet& sheet) { sheet.Resize(260); }, 260, font},
        {"a larger font", 160, [&](SummarySheet& sheet) { sheet.SetFont(larger); }, 160, larger},
    };
    for (const Case& c : cases)
    {
        SummarySheet sheet(Pane(0, 0.05), c.width, font);
        sheet.Update();
        const QStringList before = sheet.Numbers();
        c.change(sheet);
        // A fresh sheet laid out at the final width and font from the start gives the expected
        // texts.
        SummarySheet placed(Pane(0, 0.05), c.finalWidth, c.finalFont);
        placed.Update(sheet.scale);
        // If the change did not call for different texts, the equality below would prove nothing.
        ASSERT_NE(before, placed.Numbers()) << c.name << ": the new place calls for other texts";

        for (const OrderSheetDlgContainer* pane : {&sheet.supply, &sheet.demand})
            ExpectNumbersInTheirPlaces(*pane->GetSummary(), c.name);
        // The changed sheet must end with exactly the texts the fresh one writes.
        EXPECT_EQ(sheet.Numbers(), placed.Numbers()) << c.name;
    }
}
}
