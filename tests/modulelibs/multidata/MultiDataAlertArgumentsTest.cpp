/*
 * Tests that a linked-data window offers each quote and order-book value it shows as an alert
 * argument, and that its module serves those arguments. The fixture opens a window large enough to
 * show every row and steps the simulated feed. A grid scan then collects one point per offered
 * argument id. The first test checks each argument's module, instrument, name and validity, that
 * malformed descriptors are refused, and that dragging a value cell hands its descriptor to the
 * drag starter. The second test registers uses through IAlertArgumentSource and reads what a
 * recording alert module receives, both before and after the window follows another instrument and
 * after the uses end.
 */
#include "modulelibs/multidata/MultiDataArguments.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/SeriesIds.h"
#include "tests/modulelibs/multidata/MultiDataFixture.h"
#include "tests/support/RecordingAlertModule.h"

#include <QApplication>
#include <QMouseEvent>

#include <map>
#include <set>

namespace
{
// Adds a recording alert module to the linked-data bench so a test can see what the module
// publishes.
class MultiDataAlertArgumentsTest : public MultiDataFixture
{
protected:
    // The consumer from the fixture seen as an argument source; it assumes the module's consumer
    // exists.
    IAlertArgumentSource& Source() { return *MultiData(); }

    // Every argument the window's cells offer, with a point of its cell.
    static std::map<std::uint32_t, std::pair<AlertExprArgDesc, QPoint>> Offered(MultiDataWindow& window)
    {
        std::map<std::uint32_t, std::pair<AlertExprArgDesc, QPoint>> offered;
        // Samples every 5 px across and 3 px down, so a cell smaller than that could be missed.
        // try_emplace keeps the first point found per id, which is the topmost sampled row of the
        // cell and, within it, the leftmost point.
        for (int y = 0; y < window.height(); y += 3)
            for (int x = 0; x < window.width(); x += 5)
            {
                const AlertExprArgDesc argument = window.ArgumentAt(QPoint(x, y));
                if (argument.IsValid())
                    offered.try_emplace(argument.GetBaseArgumentSourceID(), argument, QPoint(x, y));
            }
        return offered;
    }

    MultiDataWindow* OpenShowingAll()
    {
        MultiDataWindow* window = Open();
        if (!window)
            return nullptr;
        // A tall window so no row is cut off. The 200 feed steps followed by a Pump fill the book
        // and the transactions before anything is read.
        window->resize(480, 900);
        m_provider.Step(200);
        window->Pump();
        return window;
    }

    // Receives values only once a test sets the mediator's alerts to it.
    RecordingAlertModule m_alerts;
};

// Matches the window's text for a value, e.g. Formatted(12.5, 2) gives "12.50".
QString Formatted(double value, int decimals) { return QString::number(value, 'f', decimals); }
}

TEST_F(MultiDataAlertArgumentsTest, EveryValueOfTheQuoteAndTheBookIsAnArgumentAboutTheShownInstrument)
{
    MultiDataWindow* window = OpenShowingAll();
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->Transactions().size(), 0u);
    const QString ticker = window->GetAsset().GetShortName();

    const auto offered = Offered(*window);
    // Four quote ids plus four ids per book level, since first + level names that series at level
    // level+1. kBidPrice1 + 1 is the second bid, named "Kupno 2" below.
    std::set<std::uint32_t> expected = {SeriesIds::kPrice, SeriesIds::kChange, SeriesIds::kTotalVolume,
                                        SeriesIds::kVolume};
    for (int level = 0; level < SeriesIds::kOfferLevels; ++level)
        for (ESeriesID first : {SeriesIds::kBidPrice1, SeriesIds::kBidVolume1, SeriesIds::kAskPrice1,
                                SeriesIds::kAskVolume1})
            expected.insert(static_cast<std::uint32_t>(first + level));
    std::set<std::uint32_t> ids;
    for (const auto& [id, offer] : offered)
    {
        ids.insert(id);
        const AlertExprArgDesc& argument = offer.first;
        EXPECT_EQ(argument.GetSourceModuleName(), MultiData()->GetModuleName());
        EXPECT_EQ(argument.GetInstrument(), ticker);
        EXPECT_TRUE(argument.GetArgumentName().startsWith(ticker + QLatin1Char(' ')));
        EXPECT_EQ(argument.GetArgumentDescription(), QStringLiteral("w danych wiązanych"));
        EXPECT_FALSE(argument.IsSeriesBased());
        EXPECT_TRUE(Source().IsArgumentValid(argument));
    }
    // Equality rather than inclusion shows that no other cell offers an argument.
    EXPECT_EQ(ids, expected) << "the time, the headers and the transactions' sides are no arguments";
    EXPECT_EQ(offered.at(SeriesIds::kPrice).first.GetArgumentName(), ticker + QStringLiteral(" Kurs"));
    EXPECT_EQ(offered.at(SeriesIds::kBidPrice1 + 1).first.GetArgumentName(), ticker + QStringLiteral(" Kupno 2"));

    const AlertExprArgDesc price = offered.at(SeriesIds::kPrice).first;
    // Each descriptor is refused for one reason: it is empty, it names another module, it carries
    // the time id, it is built without the instrument, or it is series-based.
    const AlertExprArgDesc invalid[] = {
        AlertExprArgDesc(),
        AlertExprArgDesc(QStringLiteral("Table"), SeriesIds::kPrice, price.GetArgumentName(), QString(), ticker),
        AlertExprArgDesc(price.GetSourceModuleName(), SeriesIds::kTime, QStringLiteral("Czas"), QString(), ticker),
        AlertExprArgDesc(price.GetSourceModuleName(), SeriesIds::kPrice, QStringLiteral("Kurs"), QString()),
        AlertExprArgDesc::SeriesBased(price.GetSourceModuleName(), 1, SeriesIds::kPrice, ticker,
                                      QStringLiteral("Kurs"), QString()),
    };
    for (const AlertExprArgDesc& argument : invalid)
    {
        EXPECT_FALSE(Source().IsArgumentValid(argument));
        // A refused argument cannot be registered for use either.
        EXPECT_FALSE(Source().AddArgumentUsage(argument));
    }

    // A press on a value and a move carry its argument out; a press on the time carries nothing.
    std::vector<AlertExprArgDesc> dragged;
    // Replacing the drag starter lets the test capture the descriptor instead of starting a real
    // drag.
    window->SetArgumentDragStarter(
        [&](QWidget&, const DDBaseDataObject& object) { dragged.push_back(object.GetAlertArgDescription()); });
    // Sends a press, then a move 30 px down with the left button still in the buttons mask, as a
    // drag gesture does.
    const auto drag = [&](const QPoint& from) {
        QMouseEvent press(QEvent::MouseButtonPress, from, window->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &press);
        const QPoint to = from + QPoint(0, 30);
        QMouseEvent move(QEvent::MouseMove, to, window->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(window, &move);
    };
    const QPoint bid2 = offered.at(SeriesIds::kBidPrice1 + 1).second;
    drag(bid2);
    // A point on the quote row at the right edge, which the comment above takes to be the time
    // cell.
    drag(QPoint(window->width() - 5, offered.at(SeriesIds::kPrice).second.y()));
    // Only the bid-2 drag yields a descriptor.
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_EQ(dragged[0], offered.at(SeriesIds::kBidPrice1 + 1).first);
}

TEST_F(MultiDataAlertArgumentsTest, AnUsedArgumentGetsItsInstrumentsValuesAlsoAfterTheWindowMovedOn)
{
    // The window opens on instrument 0, and the module sends its values to the recorder.
    m_mediator.alerts = &m_alerts;
    m_mediator.active = std::make_shared<Asset>(m_assets.at(0));
    MultiDataWindow* window = OpenShowingAll();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetAsset(), m_assets.at(0));
    const auto offered = Offered(*window);
    const AlertExprArgDesc price = offered.at(SeriesIds::kPrice).first;
    const AlertExprArgDesc bid2 = offered.at(SeriesIds::kBidPrice1 + 1).first;
    ASSERT_TRUE(Source().AddArgumentUsage(price));
    ASSERT_TRUE(Source().AddArgumentUsage(bid2));
    // Registering the same argument twice counts two uses rather than one.
    ASSERT_TRUE(Source().AddArgumentUsage(bid2));
    EXPECT_EQ(MultiData()->AlertArguments().UsageCount(bid2), 2);

    // What the alert module gets is what the window shows.
    m_provider.Step(100);
    window->Pump();
    std::map<std::uint32_t, AlertExprArgValue> last;
    for (const auto& [argument, value] : m_alerts.Take())
    {
        ASSERT_TRUE(argument == price || argument == bid2) << argument.GetArgumentName().toStdString();
        last.insert_or_assign(argument.GetBaseArgumentSourceID(), value);
    }
    ASSERT_EQ(last.size(), 2u);
    // Column 0 of the quote row holds the price, and column 1 of the second book row holds the
    // second bid.
    EXPECT_EQ(Formatted(last.at(SeriesIds::kPrice).Value(), 2), window->Row(MultiDataWindow::kQuoteRow).at(0));
    EXPECT_EQ(Formatted(last.at(SeriesIds::kBidPrice1 + 1).Value(), 2),
              window->Row(MultiDataWindow::kFirstBookRow + 1).at(1));

    // The window follows another instrument; the alerts keep theirs, so nothing is re-bound.
    MakeActive(m_assets.at(1), window);
    ASSERT_EQ(window->GetAsset(), m_assets.at(1));
    // The same cell now offers another instrument's argument.
    EXPECT_NE(window->ArgumentAt(offered.at(SeriesIds::kPrice).second), price);
    // No Pump follows this step, yet values still arrive, all for instrument 0 where the uses were
    // made.
    m_provider.Step(100);
    const auto afterMove = m_alerts.Take();
    EXPECT_FALSE(afterMove.empty());
    for (const auto& [argument, value] : afterMove)
        EXPECT_EQ(argument.GetInstrument(), m_assets.at(0).GetShortName());
    EXPECT_TRUE(m_alerts.RequestIds().empty());

    // The last use of each ends: nothing more comes.
    Source().RemoveArgumentUsage(price);
    Source().RemoveArgumentUsage(bid2);
    EXPECT_EQ(MultiData()->AlertArguments().UsageCount(bid2), 1);
    Source().RemoveArgumentUsage(bid2);
    m_provider.Step(100);
    EXPECT_TRUE(m_alerts.Take().empty());

    // Destruction is passed on to the alert module with the same descriptor.
    Source().NotifyArgumentDestroyed(price);
    ASSERT_EQ(m_alerts.Destroyed().size(), 1u);
    EXPECT_EQ(m_alerts.Destroyed()[0], price);
}
