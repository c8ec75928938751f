/*
 * Tests how the table module's consumer turns quote fields into alert-expression arguments:
 * describing a field of an instrument, validating descriptors, counting uses that switch the
 * feed's delivery on and off, and carrying an argument in a cell drag. The fixture owns a
 * temporary home, the consumer and a recording alert module. TableAlertArguments is reached
 * through the consumer, and the consumer itself serves as the IAlertArgumentSource. Delivered
 * values are read back from the recording module after pumping events. The usage test installs a
 * mediator that also hands out the alert module, and puts the fixture's mediator back at its end.
 */
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableAlertArguments.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/IAlertModule.h"
#include "tests/modulelibs/table/TableTestFeed.h"
#include "tests/support/RecordingAlertModule.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <set>

namespace
{
// m_provider and m_mediator are used below but not declared here, so they come from
// TableFeedFixture.
class TableAlertArgumentsTest : public TableFeedFixture
{
protected:
    // Both accessors reach the same consumer: one through its argument bookkeeping, the other
    // through the IAlertArgumentSource interface the consumer implements.
    TableAlertArguments& Arguments() { return m_consumer.AlertArguments(); }
    IAlertArgumentSource& Source() { return m_consumer; }

    // Waits until the feed delivered something, then takes everything that came.
    std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> Delivered()
    {
        // Take empties what arrived since its last call, so values are gathered across polls; the
        // loop stops once three have gathered, and a single Take may bring more, which are all
        // returned.
        std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> all;
        TestApplication::ProcessEventsUntil([&] {
            for (auto& value : m_alerts.Take())
                all.push_back(std::move(value));
            return all.size() >= 3;
        });
        return all;
    }

    // Members are built in this order and destroyed in reverse, so the temporary home outlives the
    // consumer.
    TempHome m_home;
    TableModuleConsumer m_consumer;
    RecordingAlertModule m_alerts;
};

// Hands out the recording alert module; while alerts stays null, GetAlertsInterface returns null.
class AlertsMediator : public TableTestMediator
{
public:
    IAlertModule* GetAlertsInterface() override { return alerts; }
    IAlertModule* alerts = nullptr;
};
}

// For a caption "Kurs" on ticker X, the expected argument name is "X Kurs": short name, one space,
// caption.
TEST_F(TableAlertArgumentsTest, OnlyNumericFieldsOfAnInstrumentAreArguments)
{
    const Asset asset = m_provider.GetAllAssets().front();
    for (const TableFields::FieldInfo& field : TableFields::All())
    {
        const AlertExprArgDesc argument = Arguments().Describe(asset, field.id);
        EXPECT_EQ(argument.IsValid(), TableFields::IsNumeric(field.id)) << field.caption.toStdString();
        if (!argument.IsValid())
            continue;
        EXPECT_EQ(argument.GetSourceModuleName(), m_consumer.GetModuleName());
        EXPECT_EQ(argument.GetInstrument(), asset.GetShortName());
        EXPECT_EQ(argument.GetArgumentName(), asset.GetShortName() + QLatin1Char(' ') + field.caption);
        EXPECT_TRUE(Source().IsArgumentValid(argument));
    }
    // An empty Asset gives no valid descriptor, even for the numeric price field.
    EXPECT_FALSE(Arguments().Describe(Asset(), TableFields::kPrice).IsValid());

    // Each descriptor fails in one way: default-built, another module's name, the non-numeric
    // ticker field, id 999 that names no field, no instrument, or series-based. None is valid, and
    // none can be added as a use.
    const AlertExprArgDesc invalid[] = {
        AlertExprArgDesc(),
        AlertExprArgDesc(QStringLiteral("SessionStatistics"), TableFields::kPrice, QStringLiteral("Kurs"), QString(),
                         asset.GetShortName()),
        AlertExprArgDesc(m_consumer.GetModuleName(), TableFields::kTicker, QStringLiteral("Ticker"), QString(),
                         asset.GetShortName()),
        AlertExprArgDesc(m_consumer.GetModuleName(), 999, QStringLiteral("?"), QString(), asset.GetShortName()),
        AlertExprArgDesc(m_consumer.GetModuleName(), TableFields::kPrice, QStringLiteral("Kurs"), QString()),
        AlertExprArgDesc::SeriesBased(m_consumer.GetModuleName(), 1, TableFields::kPrice, asset.GetShortName(),
                                      QStringLiteral("Kurs"), QString()),
    };
    for (const AlertExprArgDesc& argument : invalid)
    {
        EXPECT_FALSE(Source().IsArgumentValid(argument));
        EXPECT_FALSE(Source().AddArgumentUsage(argument));
    }
}

TEST_F(TableAlertArgumentsTest, UsedArgumentsGetTheFeedsValuesWithoutATableUntilTheirLastUseEnds)
{
    AlertsMediator mediator;
    mediator.provider = &m_provider;
    mediator.alerts = &m_alerts;
    PluginBase::Init(&mediator);
    const std::vector<Asset> assets = m_provider.GetAllAssets();
    ASSERT_GE(assets.size(), 2u);
    const AlertExprArgDesc price = Arguments().Describe(assets[0], TableFields::kPrice);
    const AlertExprArgDesc volume = Arguments().Describe(assets[0], TableFields::kVolume);

    // A ticker the provider does not have is refused, and no use is counted.
    EXPECT_FALSE(Source().AddArgumentUsage(AlertExprArgDesc(m_consumer.GetModuleName(), TableFields::kPrice,
                                                            QStringLiteral("Kurs"), QString(), QStringLiteral("NIEMA"))));
    // Uses are counted per descriptor: adding the price twice makes its count 2, and the volume
    // counts on its own.
    ASSERT_TRUE(Source().AddArgumentUsage(price));
    ASSERT_TRUE(Source().AddArgumentUsage(price));
    ASSERT_TRUE(Source().AddArgumentUsage(volume));
    EXPECT_EQ(Arguments().UsageCount(price), 2);

    std::set<std::uint32_t> fields;
    // Only fields that are in use arrive: the change field was never added, so it must not appear.
    for (const auto& [argument, value] : Delivered())
    {
        EXPECT_EQ(argument.GetInstrument(), assets[0].GetShortName());
        fields.insert(argument.GetBaseArgumentSourceID());
        if (argument == price)
        {
            EXPECT_GT(value.Value(), 0.0);
        }
    }
    EXPECT_TRUE(fields.count(TableFields::kPrice));
    EXPECT_FALSE(fields.count(TableFields::kChange));

    // One of two uses of the price ends: it still comes; then the volume's and the price's last.
    Source().RemoveArgumentUsage(price);
    EXPECT_EQ(Arguments().UsageCount(price), 1);
    Source().RemoveArgumentUsage(volume);
    Source().RemoveArgumentUsage(price);
    EXPECT_EQ(Arguments().UsageCount(price), 0);
    // The first wait lets values queued before the last removal arrive, and Take throws them away;
    // a second, longer wait with nothing new shows that delivery stopped.
    TestApplication::ProcessEventsUntil([] { return false; }, 100);
    m_alerts.Take();
    TestApplication::ProcessEventsUntil([] { return false; }, 300);
    EXPECT_TRUE(m_alerts.Take().empty());
    // A removal more than was added changes nothing.
    Source().RemoveArgumentUsage(price);
    // The count stays at zero rather than going below it.
    EXPECT_EQ(Arguments().UsageCount(price), 0);

    // The destroyed descriptor is passed on to the alert module exactly once, unchanged.
    Source().NotifyArgumentDestroyed(price);
    ASSERT_EQ(m_alerts.Destroyed().size(), 1u);
    EXPECT_EQ(m_alerts.Destroyed()[0], price);
    PluginBase::Init(&m_mediator);
}

TEST_F(TableAlertArgumentsTest, DraggingANumericCellCarriesItsInstrumentsFieldAsAnAlertArgument)
{
    // With a null parent the table still opens, and CurrentTable returns it.
    ASSERT_TRUE(m_consumer.ShowNewTable(nullptr));
    QuoteTableWindow* table = m_consumer.CurrentTable();
    ASSERT_NE(table, nullptr);
    table->resize(800, 400);
    std::vector<AlertExprArgDesc> dragged;
    // The drag starters are replaced by recorders, so no real drag runs and the test sees what
    // each drag would have carried.
    table->SetArgumentDragStarter([&](QWidget&, const DDBaseDataObject& object) { dragged.push_back(object.GetAlertArgDescription()); });
    QStringList instruments;
    table->SetAssetDragStarter([&](QWidget&, const QString& assetName) { instruments.append(assetName); });

    const QuoteTableRow& row = *table->Model().VisibleRows().front();
    // Scans the first visible row just below the header, every 4 px, for a point that HitTest maps
    // to that row and field; returns (-1, -1) when no point matches.
    const auto pointOf = [&](int field) {
        for (int x = 0; x < table->width(); x += 4)
        {
            const QPoint point(x, table->HeaderHeight() + 3);
            if (table->HitTest(point) == std::pair(row.id, field))
                return point;
        }
        return QPoint(-1, -1);
    };
    // A press, then a move 30 px right and down with the left button held; the price case shows
    // this distance is enough to start a drag.
    const auto drag = [&](const QPoint& from) {
        QMouseEvent press(QEvent::MouseButtonPress, from, table->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table, &press);
        const QPoint to = from + QPoint(30, 30);
        QMouseEvent move(QEvent::MouseMove, to, table->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table, &move);
    };
    const QPoint price = pointOf(TableFields::kPrice);
    ASSERT_NE(price, QPoint(-1, -1));
    drag(price);
    ASSERT_EQ(dragged.size(), 1u);
    EXPECT_EQ(dragged[0], Arguments().Describe(row.asset, TableFields::kPrice));

    // The ticker, the header and a small jitter start no argument drag; the ticker carries its
    // instrument instead, as an orders sheet takes it.
    drag(pointOf(TableFields::kTicker));
    EXPECT_EQ(instruments, QStringList{row.asset.GetShortName()});
    // At y = 2 the press lands in the header, above the rows.
    drag(QPoint(price.x(), 2));
    QMouseEvent press(QEvent::MouseButtonPress, price, table->mapToGlobal(price), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table, &press);
    // A 1 px move with the button held is too small to start a drag, so neither list grows.
    QMouseEvent jitter(QEvent::MouseMove, price + QPoint(1, 0), table->mapToGlobal(price), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table, &jitter);
    EXPECT_EQ(dragged.size(), 1u);
    EXPECT_EQ(instruments.size(), 1);

    // What the drag carries: module, id, name, description, instrument.
    DDBaseDataObject object;
    object.SetupAlertArg(dragged[0]);
    const std::unique_ptr<QMimeData> data = DDBaseDataObjectMime::Pack(object);
    ASSERT_NE(data, nullptr);
    // The alert format is UTF-8 text with one field per line, in the order listed in the comment
    // above.
    const QStringList lines = QString::fromUtf8(data->data(DDBaseDataObjectMime::kAlertArgFormat)).split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{m_consumer.GetModuleName(), QString::number(TableFields::kPrice),
                                  dragged[0].GetArgumentName(), dragged[0].GetArgumentDescription(),
                                  row.asset.GetShortName()}));
    EXPECT_EQ(DDBaseDataObjectMime::Unpack(data.get())->GetAlertArgDescription(), dragged[0]);
    // An object with nothing set up packs to no data at all.
    EXPECT_EQ(DDBaseDataObjectMime::Pack(DDBaseDataObject()), nullptr);
}
