// A cloud server to run the program against on this machine: the tests' loopback server with a
// user "jan" (password "tajne") whose one cloud alert watches an instrument of the simulated
// market: buy when its price falls below a level, sell when it rises above it, popup window on.
// It keeps the alert's edits and its deletion and counts them for the simulated market, which
// tells the program, and keeps the alert's events that the market hands it, so that the
// program's reloaded list of events holds them. It prints its REST address and the requests it
// answers (not the market's questions for the count), and runs until it is interrupted. With --account it also enters
// itself as the cloud account of "Kelvora OnLine" in this user's settings (as the provider's
// configuration dialog would), taken at the program's next start; started again, it listens at
// the address it entered before while that port is free, so a program still running finds it.
//
//   cloud_demo_server [--account] <ticker or ISIN> <level> [alert name]

#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "providers/simfeed/SimCatalogue.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "tests/cloud/CloudDemoAccount.h"
#include "tests/cloud/LoopbackHttpServer.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace
{
bool WriteAccount(const QString& address)
{
    SettingsManager store(QStringLiteral("Kelvora OnLine"));
    Settings& feed = *store.GetSettings(SimFeedOptions::kTreeName, true);
    SimFeedOptions options = SimFeedOptions::FromSettings(feed);
    options.cloudAddress = address;
    options.cloudLogin = QStringLiteral("jan");
    options.cloudPassword = QStringLiteral("tajne");
    options.ToSettings(feed);
    return store.Save(SimFeedOptions::kTreeName);
}

// The port of the account entered before, when it names this machine; 0 otherwise.
int EnteredPort()
{
    SettingsManager store(QStringLiteral("Kelvora OnLine"));
    const std::shared_ptr<Settings> feed = store.GetSettings(SimFeedOptions::kTreeName, true);
    if (!feed)
        return 0;
    const QUrl address(SimFeedOptions::FromSettings(*feed).cloudAddress);
    return address.host() == QStringLiteral("127.0.0.1") ? std::max(address.port(), 0) : 0;
}
}

int main(int argc, char** argv)
{
    const bool account = argc > 1 && std::strcmp(argv[1], "--account") == 0;
    if (account)
    {
        --argc;
        ++argv;
    }
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: cloud_demo_server [--account] <ticker or ISIN> <level> [alert name]\n");
        return 2;
    }
    QString isin = QString::fromLocal8Bit(argv[1]);
    for (const SimInstrument& instrument : SimCatalogue::Instruments())
        if (instrument.ticker == isin)
            isin = instrument.isin;
    bool isNumber = false;
    const double level = QString::fromLocal8Bit(argv[2]).toDouble(&isNumber);
    if (!isNumber)
    {
        std::fprintf(stderr, "not a price level: %s\n", argv[2]);
        return 2;
    }
    const QString name = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Poziom %1").arg(argv[2]);

    // Blocked before the server's thread starts, so that only sigwait takes them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    CloudDemoAccount demo(isin, level, name);
    LoopbackHttpServer server(
        [&](const LoopbackHttpServer::Request& request) {
            const LoopbackHttpServer::Reply reply = demo.Answer(request);
            if (!CloudDemoAccount::IsNoticeRequest(request))
            {
                std::printf("%s %s -> %d\n", request.method.constData(), request.target.constData(), reply.status);
                std::fflush(stdout);
            }
            return reply;
        },
        std::nullopt, account ? EnteredPort() : 0);
    if (!server.IsListening())
    {
        std::fprintf(stderr, "the server does not listen\n");
        return 1;
    }
    if (account && !WriteAccount(server.BaseUrl()))
    {
        std::fprintf(stderr, "the cloud account was not written\n");
        return 1;
    }
    std::printf("%s\n", server.BaseUrl().toUtf8().constData());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
