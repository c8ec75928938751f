#include "platform/base/CurlHttpClient.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace
{
LoopbackHttpServer::Reply Named(const QByteArray& name)
{
    LoopbackHttpServer::Reply reply;
    reply.body = name;
    return reply;
}

QString Get(const QString& url)
{
    CurlHttpClient::Options options;
    options.connectTimeout = 2s;
    options.totalTimeout = 3s;
    CurlHttpClient client(options);
    HttpRequest request;
    request.verb = QStringLiteral("GET");
    request.url = url;
    return client.Send(request, [] { return false; }).text;
}
}

// The demo server started again must be found by a program that still asks the address it had.
TEST(LoopbackHttpServerTest, AServerStartedAgainListensWhereTheStoppedOneDid)
{
    int port = 0;
    QString address;
    {
        LoopbackHttpServer first([](const LoopbackHttpServer::Request&) { return Named("first"); });
        ASSERT_TRUE(first.IsListening());
        port = first.Port();
        address = first.BaseUrl();
        // The connection the server closed lingers on its port after the server is gone.
        ASSERT_EQ(Get(address), QStringLiteral("first"));
    }

    LoopbackHttpServer again([](const LoopbackHttpServer::Request&) { return Named("again"); }, std::nullopt, port);
    ASSERT_TRUE(again.IsListening());
    EXPECT_EQ(again.Port(), port);
    EXPECT_EQ(Get(address), QStringLiteral("again"));

    // A port someone listens on is not taken from him: the server listens on another one.
    LoopbackHttpServer beside([](const LoopbackHttpServer::Request&) { return Named("beside"); }, std::nullopt, port);
    ASSERT_TRUE(beside.IsListening());
    EXPECT_NE(beside.Port(), port);
    EXPECT_EQ(Get(address), QStringLiteral("again"));
    EXPECT_EQ(Get(beside.BaseUrl()), QStringLiteral("beside"));
}
