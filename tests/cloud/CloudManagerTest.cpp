#include "cloud/engine/CloudAlertsGeneralSettingsBase.h"
#include "cloud/engine/CloudAlertsGeneralSettingsGroup.h"
#include "cloud/engine/CloudManager.h"
#include "cloud/engine/CloudMessageManager.h"
#include "cloud/engine/CloudRequestBuilder.h"
#include "cloud/engine/CloudSettings.h"

#include "CloudFakes.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
const QString kBase = QStringLiteral("https://chmura.test/rest/");

std::unique_ptr<CloudManager> MakeManager()
{
    return std::make_unique<CloudManager>(std::make_shared<CloudSettings>(kBase), std::make_shared<FakeHttpClient>());
}
}

TEST(CloudManagerTest, IsAModuleWithoutWindowsOrFiles)
{
    const auto manager = MakeManager();
    EXPECT_EQ(manager->GetModuleName(), QStringLiteral("CloudAlert"));
    EXPECT_TRUE(manager->GetFileExtension().isEmpty());
    EXPECT_TRUE(manager->GetFileFilter().isEmpty());
    EXPECT_TRUE(manager->CanSaveWindowToFile());
    EXPECT_TRUE(manager->SaveWindowToFile(nullptr, QStringLiteral("/nie/istnieje"), 0, false));
    EXPECT_FALSE(manager->SaveWindowToQ5Format(nullptr, QStringLiteral("/nie/istnieje"), 0, 0));
    EXPECT_TRUE(manager->OpenWindowFromFile(nullptr, QStringLiteral("/nie/istnieje"), false));
    EXPECT_EQ(manager->GetFirstNamedWindowStyleId(), 0);
    // The worker waits for the main window's 0x62E.
    EXPECT_FALSE(manager->GetMessageManager().GetHttpThread());
}

TEST(CloudManagerTest, NewAlertOptionsStartWithWindowAndOnce)
{
    const auto manager = MakeManager();
    const std::shared_ptr<CloudAlertsGeneralSettingsBase> base = manager->GetGeneralSettingsBase();
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->IsMail());
    EXPECT_FALSE(base->IsSms());
    EXPECT_TRUE(base->IsWindow());
    EXPECT_FALSE(base->IsSound());
    EXPECT_FALSE(base->IsPush());
    EXPECT_TRUE(base->IsOnce());
    EXPECT_EQ(manager->GetSettingsGroup()->GetGroupId(), 11U);
    EXPECT_EQ(manager->GetSettingsGroup()->GetGroupName(), QStringLiteral("Root"));
}

TEST(CloudManagerTest, NoChangeAddressKeepsTheServerButMarksItChanged)
{
    const auto manager = MakeManager();
    manager->SetServerNewIp("999");
    EXPECT_EQ(manager->GetSettings().GetServerRest(), kBase);
    EXPECT_TRUE(manager->GetMessageManager().IsServerChanged());
}

TEST(CloudManagerTest, NewAddressReplacesTheWholeBase)
{
    struct Case
    {
        std::string address;
        QString base;
    };
    const Case cases[] = {
        {"https://nowy.test/rest/", QStringLiteral("https://nowy.test/rest/")},
        {"https://nowy.test/api", QStringLiteral("https://nowy.test/api")},
        {"https://\xc5\xbc\xc3\xb3\xc5\x82w.test/rest/", QStringLiteral("https://żółw.test/rest/")},
        // Not an address: kept out.
        {"nowy.test", kBase},
        {"ftp://nowy.test/rest/", kBase},
        {"https://jan:haslo@nowy.test/rest/", kBase},
        {"", kBase},
    };
    for (const Case& c : cases)
    {
        const auto manager = MakeManager();
        manager->SetServerNewIp(c.address);
        EXPECT_EQ(manager->GetSettings().GetServerRest(), c.base) << c.address;
        EXPECT_TRUE(manager->GetMessageManager().IsServerChanged());
    }
}

TEST(CloudManagerTest, ConfiguredAddressComesFromTheProfile)
{
    QTemporaryDir folder;
    QSettings profile(folder.filePath(QStringLiteral("profile.ini")), QSettings::IniFormat);
    EXPECT_EQ(CloudSettings::ConfiguredServerRest(profile), QString::fromLatin1(CloudSettings::kDefaultServerRest));
    profile.setValue(QLatin1String(CloudSettings::kServerRestKey), QStringLiteral("http://127.0.0.1:8080/rest/"));
    EXPECT_EQ(CloudSettings::ConfiguredServerRest(profile), QStringLiteral("http://127.0.0.1:8080/rest/"));
    profile.setValue(QLatin1String(CloudSettings::kServerRestKey), QStringLiteral("nie adres"));
    EXPECT_EQ(CloudSettings::ConfiguredServerRest(profile), QString::fromLatin1(CloudSettings::kDefaultServerRest));
}

TEST(CloudManagerTest, AddressChangesWhileRequestsAreBuilt)
{
    auto settings = std::make_shared<CloudSettings>(kBase);
    const CloudRequestBuilder builder(settings, [] { return 1; });
    const QString first = kBase + QStringLiteral("user");
    const QString second = QStringLiteral("https://drugi.test/rest/user");
    std::atomic<bool> done = false;
    std::thread provider([&] {
        for (int i = 0; i < 2000; ++i)
            settings->SetServerNewIp(i % 2 ? "https://drugi.test/rest/" : "https://chmura.test/rest/");
        done = true;
    });
    int torn = 0;
    while (!done)
    {
        const QString address = builder.Address(eChangeCloudAlertNotifications);
        if (address != first && address != second)
            ++torn;
    }
    provider.join();
    EXPECT_EQ(torn, 0);
}

TEST(CloudManagerTest, CloudAlertNamesComeFromTheAlertManager)
{
    const auto manager = MakeManager();
    EXPECT_FALSE(manager->CloudAlertExists(QStringLiteral("Alert (1)")));
    auto alerts = std::make_shared<FakeCloudAlertManager>();
    alerts->names << QStringLiteral("Alert (1)");
    manager->SetAlertManager(alerts);
    EXPECT_TRUE(manager->CloudAlertExists(QStringLiteral("Alert (1)")));
    EXPECT_FALSE(manager->CloudAlertExists(QStringLiteral("alert (1)")));
}

TEST(CloudManagerTest, TheProcessHasOneCloudObject)
{
    EXPECT_EQ(&CloudManager::Instance(), &CloudManager::Instance());
    EXPECT_EQ(CloudManager::SharedInstance().get(), &CloudManager::Instance());
}

TEST(CloudManagerTest, TheApplicationReachesItAsItsCloudModule)
{
    const auto manager = MakeManager();
    ICloudModule& module = *manager;
    EXPECT_EQ(module.GetCloudAlertManager(), nullptr);
    // An alert manager that is no module of the application is not handed out as one.
    manager->SetAlertManager(std::make_shared<FakeCloudAlertManager>());
    EXPECT_EQ(module.GetCloudAlertManager(), nullptr);
    module.SetServerNewIp("999");
    EXPECT_TRUE(manager->GetMessageManager().IsServerChanged());

    auto window = std::make_shared<FakeMainWindow>();
    manager->SetMediator(std::make_shared<FakeCloudMediator>());
    manager->SetMainWindow(window);
    ASSERT_TRUE(manager->GetMessageManager().PreTranslateMessage(0x62E, 0, 0));
    EXPECT_TRUE(manager->GetMessageManager().GetHttpThread());
    module.ReleaseHttpThread();
    EXPECT_FALSE(manager->GetMessageManager().GetHttpThread());
}
