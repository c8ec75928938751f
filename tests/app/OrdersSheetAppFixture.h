#pragma once
// The running program with its orders-sheet module found, and two instruments of the built-in
// feed to open sheets on, for the sheet's application tests.

#include "app/OrdersSheetManagerQ4Classic.h"
#include "platform/modules/Asset.h"
#include "tests/app/ClassicAppFixture.h"

#include <vector>

class OrderSheetMainDlg;
class QWidget;

class OrdersSheetAppFixture : public ClassicAppFixture
{
protected:
    // Starts the program and fills the members; a failed step fails the test.
    void StartWithSheetModule();
    // Then shows a sheet on the first instrument: the module's current window.
    void StartWithSheet();
    // The styles added below leave the container, then the program ends.
    void TearDown() override;

    // A named text-field style in the container, its text colour set; its id.
    int AddTextStyle(qint32 fontColour);

    OrdersSheetManagerQ4Classic* sheets = nullptr;
    Asset asset;
    Asset other;
    QWidget* panel = nullptr;
    OrderSheetMainDlg* window = nullptr;
    std::vector<int> addedStyles;
};
