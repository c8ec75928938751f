/*
 * Sets up the orders-sheet fixture in steps. StartWithSheetModule starts the program, finds the
 * sheet module by name, picks the default provider's first and last instruments, and finds a
 * panel. StartWithSheet then opens a sheet on the first instrument and takes the module's current
 * window. TearDown removes every style AddTextStyle put into the shared container, then ends the
 * program. The members are filled only by these steps, so a test calls one of the Start steps
 * first.
 */
#include "tests/app/OrdersSheetAppFixture.h"

#include "core/mediator/AppMediator.h"
#include "platform/modules/ProviderBase.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

#include <gtest/gtest.h>

void OrdersSheetAppFixture::StartWithSheetModule()
{
    ASSERT_TRUE(Start());
    sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
    ASSERT_NE(sheets, nullptr);
    ProviderBase* provider = Mediator().GetDefaultProvider();
    ASSERT_NE(provider, nullptr);
    asset = provider->GetAllAssets().front();
    asset.SetProvider(provider);
    other = provider->GetAllAssets().back();
    other.SetProvider(provider);
    // The two must differ, which needs at least two instruments.
    ASSERT_FALSE(asset == other);
    // Falls back to the current panel when no panel is active.
    panel = Mediator().GetActivePanelView() ? Mediator().GetActivePanelView() : Mediator().GetCurrentPanelView();
    ASSERT_NE(panel, nullptr);
}

void OrdersSheetAppFixture::StartWithSheet()
{
    ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
    ASSERT_TRUE(sheets->ShowOrdersSheetForAsset(asset, panel));
    window = sheets->GetCurrentWindow();
    ASSERT_NE(window, nullptr);
}

void OrdersSheetAppFixture::TearDown()
{
    for (int id : addedStyles)
        StylesContainer::Instance().RemoveStyle(id);
    Exit();
}

int OrdersSheetAppFixture::AddTextStyle(qint32 fontColour)
{
    auto style = StyleTextField::CreateInstance();
    // Names count up with the added styles ("Tekst 0", "Tekst 1"), so they don't repeat within a
    // test.
    style->SetName(QStringLiteral("Tekst %1").arg(addedStyles.size()));
    style->SetValue(StyleTextField::ParamFontColor, fontColour);
    addedStyles.push_back(StylesContainer::Instance().AddStyle(style));
    return addedStyles.back();
}
