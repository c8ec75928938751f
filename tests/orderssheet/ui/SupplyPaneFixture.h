#pragma once
// One instrument whose supply side holds the given asks, shown in a sheet's table pane.

#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "tests/orderssheet/SheetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SupplyPaneFixture : public ::testing::Test
{
protected:
    // Call through ASSERT_NO_FATAL_FAILURE.
    void OpenSupply(const std::vector<DataSheetItemBase>& asks);

    TableDataSetOrdersSheet& DataSet() const { return *instance->GetDataSet(0); }

    SheetTest::SheetProvider provider;
    std::unique_ptr<OrdersSheetAssetInstance> instance;
    OrdersSheetSettings settings;
    std::unique_ptr<OrderSheetTableContainer> pane;
};
