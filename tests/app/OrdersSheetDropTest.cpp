/*
 * Tests of the sheet window's DropData. Mime data that names no instrument the application knows
 * is refused, and the window stays on its asset. The same instrument is accepted but keeps its
 * instance. Another instrument, whether from a statistics grid, an alert argument or a quote
 * table's pack, moves the window and drops the old instance. Only the window itself takes drops,
 * so none of its panes can swallow one.
 */
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/ProviderBase.h"
#include "sessionstats/ui/StatisticsDragData.h"
#include "tests/app/OrdersSheetAppFixture.h"

#include <QMimeData>

#include <memory>

namespace
{
class OrdersSheetDropTest : public OrdersSheetAppFixture
{
protected:
    // A fatal failure here stops gtest from running the test body, so no test works on a sheet
    // that never opened.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartWithSheet());
    }

    // Packs a data window's alert argument for the instrument into mime data. With an empty
    // instrument the argument names none.
    static std::unique_ptr<QMimeData> AlertArgument(const QString& instrument)
    {
        DDBaseDataObject object;
        object.SetupAlertArg(AlertExprArgDesc(QStringLiteral("Tabela"), 1, QStringLiteral("Kurs"),
                                              QStringLiteral("opis"), instrument));
        return DDBaseDataObjectMime::Pack(object);
    }

};

TEST_F(OrdersSheetDropTest, DataWithoutAKnownInstrumentIsRefusedAndChangesNothing)
{
    // Plain text carrying a long name, with no drag format the window reads.
    auto empty = std::make_unique<QMimeData>();
    empty->setText(other.GetLongName());
    // Raw UTF-8 bytes under the asset format, not the packing StatisticsDragData::Asset builds.
    auto malformed = std::make_unique<QMimeData>();
    malformed->setData(StatisticsDragData::kAssetFormat, other.GetLongName().toUtf8());
    const std::unique_ptr<QMimeData> refused[] = {
        std::move(empty),
        std::move(malformed),
        StatisticsDragData::Asset(QStringLiteral("NIEMA")),
        StatisticsDragData::Asset(QString()),
        // An argument about no instrument.
        AlertArgument(QString()),
    };
    // Each refusal must return false and leave the window on the fixture's asset.
    for (const auto& data : refused)
    {
        EXPECT_FALSE(window->DropData(data.get()));
        EXPECT_EQ(window->GetAsset(), asset);
    }
    EXPECT_FALSE(window->DropData(nullptr));
}

TEST_F(OrdersSheetDropTest, TheSameInstrumentChangesNothingAndAnotherMovesTheWindow)
{
    // Kept so that identity, not just the instrument, can be compared after the drops.
    OrdersSheetAssetInstance* instance = sheets->FindInstance(asset);
    ASSERT_NE(instance, nullptr);
    // The same instrument by long and by short name is accepted, yet must not replace the
    // instance.
    EXPECT_TRUE(window->DropData(StatisticsDragData::Asset(asset.GetLongName()).get()));
    EXPECT_TRUE(window->DropData(AlertArgument(asset.GetShortName()).get()));
    EXPECT_EQ(sheets->FindInstance(asset), instance);
    EXPECT_EQ(window->GetInstance(), instance);

    // Another instrument by its short name from a statistics grid: the old instance goes with its
    // only window.
    ASSERT_TRUE(window->DropData(StatisticsDragData::Asset(other.GetShortName()).get()));
    EXPECT_EQ(window->GetAsset(), other);
    EXPECT_TRUE(window->IsRunning());
    // With its only window moved, the old instrument's instance is gone.
    EXPECT_EQ(sheets->FindInstance(asset), nullptr);

    // A data window's cell brings its instrument back.
    ASSERT_TRUE(window->DropData(AlertArgument(asset.GetShortName()).get()));
    EXPECT_EQ(window->GetAsset(), asset);
    EXPECT_EQ(sheets->FindInstance(other), nullptr);

    // A quote table's ticker, as the table drags it.
    ASSERT_TRUE(window->DropData(DDBaseDataObjectMime::PackAsset(QStringLiteral("QuoteTable"), other.GetShortName()).get()));
    EXPECT_EQ(window->GetAsset(), other);
}

TEST_F(OrdersSheetDropTest, DropsOnThePanesReachTheWindow)
{
    // Qt hands a drop to the nearest widget that takes drops: no pane may take them itself.
    EXPECT_TRUE(window->acceptDrops());
    // The class name is streamed into the failure so the offending pane is named.
    for (const QWidget* child : window->findChildren<QWidget*>())
        EXPECT_FALSE(child->acceptDrops()) << child->metaObject()->className();
}
}
