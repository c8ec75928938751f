#pragma once
// A linked-data window's test bench: the simulated market stepped by the test, a mediator whose
// active instrument the test sets, and a view the windows open in.

#include "modulelibs/multidata/MultiDataModule.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "platform/modules/ConnectWindowEvent.h"
#include "platform/modules/PluginBase.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline auto* MultiData() { return static_cast<MultiDataModuleConsumer*>(GetMultiDataConsumer()); }

// The application's active instrument and alert module are what the test makes them.
class ActiveAssetMediator : public SimFeedMediator
{
public:
    using SimFeedMediator::SimFeedMediator;
    std::shared_ptr<Asset> GetActiveAsset() override { return active; }
    IAlertModule* GetAlertsInterface() override { return alerts; }
    // False while a desktop is being put in place.
    bool IsMainFrameReady() override { return frameReady; }

    std::shared_ptr<Asset> active;
    IAlertModule* alerts = nullptr;
    bool frameReady = true;
};

class MultiDataFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
        m_assets = m_provider.GetAllAssets();
        ASSERT_GE(m_assets.size(), 5u);
    }
    void TearDown() override
    {
        m_view.reset();  // the windows go before the provider they follow
        PluginBase::NullifyAppMediator();
    }

    MultiDataWindow* Open()
    {
        EXPECT_TRUE(MultiData()->ShowNewMultiDataWindow(m_view.get()));
        MultiDataWindow* window = MultiData()->ActiveWindow();
        EXPECT_NE(window, nullptr);
        if (window)
            window->Pump();  // it takes in the active instrument it opened on
        return window;
    }
    void MakeActive(const Asset& asset, MultiDataWindow* window)
    {
        m_mediator.active = std::make_shared<Asset>(asset);
        window->Pump();
    }
    // What the "Powiąż" gallery posts to a table.
    static void Link(QuoteTableWindow* table, MultiDataWindow* window, std::uint32_t message)
    {
        ConnectWindowEvent event(message, ConnectWindowEvent::WindowIdOf(window), window);
        QCoreApplication::sendEvent(table, &event);
    }
    static Asset SelectRow(QuoteTableWindow* table, int index)
    {
        table->Model().Select(table->Model().Rows().at(index).id, 0);
        table->Redraw(false);
        return table->Model().Rows().at(index).asset;
    }

    TempHome m_home;
    SimFeedProvider m_provider;
    ActiveAssetMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    std::vector<Asset> m_assets;
};
