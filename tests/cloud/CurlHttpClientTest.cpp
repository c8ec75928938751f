#include "platform/base/CurlHttpClient.h"
#include "platform/base/HttpError.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using namespace std::chrono_literals;

namespace
{
CurlHttpClient::Options Fast()
{
    CurlHttpClient::Options options;
    options.connectTimeout = 2s;
    options.totalTimeout = 3s;
    return options;
}

HttpRequest Request(const QString& verb, const QString& url, const QString& body = QString())
{
    HttpRequest request;
    request.verb = verb;
    request.url = url;
    request.user = QStringLiteral("jan");
    request.password = QStringLiteral("zaż:ółć");
    request.headers = {{"Content-Type", "text/xml"}};
    request.body = body;
    return request;
}

const IHttpClient::CancelCheck kNever = [] { return false; };
}

TEST(CurlHttpClientTest, SendsVerbBodyHeadersAndCredentials)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply;
        reply.body = QStringLiteral("<?xml version=\"1.0\"?><r>Zażółć</r>").toUtf8();
        return reply;
    });
    ASSERT_TRUE(server.IsListening());
    CurlHttpClient client(Fast());
    const QString base = server.BaseUrl();
    const HttpResponse put = client.Send(Request(QStringLiteral("PUT"), base + QStringLiteral("user"), QStringLiteral("<a>ą</a>")), kNever);
    EXPECT_EQ(put.status, 200);
    EXPECT_EQ(put.text, QStringLiteral("<?xml version=\"1.0\"?><r>Zażółć</r>"));
    client.Send(Request(QStringLiteral("POST"), base + QStringLiteral("token/.xml")), kNever);
    client.Send(Request(QStringLiteral("GET"), base + QStringLiteral("user.xml?temp=5")), kNever);
    client.Send(Request(QStringLiteral("DELETE"), base + QStringLiteral("alertdefinition/12")), kNever);

    const std::vector<LoopbackHttpServer::Request> seen = server.Requests();
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].target, "/rest/user");
    EXPECT_EQ(seen[0].body, QStringLiteral("<a>ą</a>").toUtf8());
    EXPECT_EQ(seen[0].headers.at("content-type"), "text/xml");
    EXPECT_EQ(seen[0].user, QStringLiteral("jan"));
    EXPECT_EQ(seen[0].password, QStringLiteral("zaż:ółć"));
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].headers.at("content-length"), "0");
    EXPECT_EQ(seen[2].method, "GET");
    EXPECT_EQ(seen[2].target, "/rest/user.xml?temp=5");
    EXPECT_TRUE(seen[2].body.isEmpty());
    EXPECT_EQ(seen[3].method, "DELETE");
    EXPECT_EQ(seen[3].target, "/rest/alertdefinition/12");
}

TEST(CurlHttpClientTest, ErrorStatusesAreAnswersAndRedirectionsAreNotFollowed)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Reply reply;
        if (request.target.endsWith("/moved"))
        {
            reply.status = 302;
            reply.headers = {"Location: /elsewhere"};
        }
        else
        {
            reply.status = 500;
            reply.body = "<html>awaria</html>";
        }
        return reply;
    });
    CurlHttpClient client(Fast());
    const HttpResponse failed = client.Send(Request(QStringLiteral("GET"), server.BaseUrl() + QStringLiteral("x")), kNever);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.text, QStringLiteral("<html>awaria</html>"));
    const HttpResponse moved = client.Send(Request(QStringLiteral("GET"), server.BaseUrl() + QStringLiteral("moved")), kNever);
    EXPECT_EQ(moved.status, 302);
    ASSERT_EQ(server.Requests().size(), 2U);
    EXPECT_EQ(server.Requests()[1].target, "/rest/moved");
}

TEST(CurlHttpClientTest, ExchangesWithoutAnAnswerRaise)
{
    struct Case
    {
        const char* name;
        LoopbackHttpServer::Reply reply;
        CurlHttpClient::Options options;
    };
    CurlHttpClient::Options slow = Fast();
    slow.totalTimeout = 200ms;
    CurlHttpClient::Options small = Fast();
    small.maxAnswerBytes = 100;
    LoopbackHttpServer::Reply late;
    late.delay = 3s;
    LoopbackHttpServer::Reply hangUp;
    hangUp.hangUp = true;
    LoopbackHttpServer::Reply large;
    large.body = QByteArray(1000, 'x');
    const Case cases[] = {{"time-out", late, slow}, {"hang-up", hangUp, Fast()}, {"too large", large, small}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&c](const LoopbackHttpServer::Request&) { return c.reply; });
        CurlHttpClient client(c.options);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THROW(client.Send(Request(QStringLiteral("GET"), server.BaseUrl()), kNever), HttpError);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    }
}

TEST(CurlHttpClientTest, CancelledExchangeEndsEarly)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply;
        reply.delay = 5s;
        return reply;
    });
    CurlHttpClient client(Fast());
    const auto started = std::chrono::steady_clock::now();
    const IHttpClient::CancelCheck afterAWhile = [started] { return std::chrono::steady_clock::now() - started > 100ms; };
    EXPECT_THROW(client.Send(Request(QStringLiteral("GET"), server.BaseUrl()), afterAWhile), HttpError);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST(CurlHttpClientTest, EncryptedAddressNeverFallsBackToPlainText)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply(); });
    CurlHttpClient::Options options = Fast();
    options.totalTimeout = 500ms;
    CurlHttpClient client(options);
    const QString url = QStringLiteral("https://127.0.0.1:%1/rest/user").arg(server.Port());
    EXPECT_THROW(client.Send(Request(QStringLiteral("GET"), url), kNever), HttpError);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(CurlHttpClientTest, TrustedCertificateCarriesTheExchangeOverHttps)
{
    TestCertificateAuthority authority;
    ASSERT_TRUE(authority.IsValid());
    const TestCertificateAuthority::Issued issued = authority.Issue(QStringLiteral("loopback"), QStringLiteral("IP:127.0.0.1"));
    ASSERT_FALSE(issued.certificateFile.isEmpty());
    LoopbackHttpServer server(
        [](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply;
            reply.body = QStringLiteral("<?xml version=\"1.0\"?><r>Zażółć</r>").toUtf8();
            return reply;
        },
        LoopbackHttpServer::Tls{issued.certificateFile, issued.keyFile});
    ASSERT_TRUE(server.IsListening());
    ASSERT_TRUE(server.BaseUrl().startsWith(QStringLiteral("https://")));
    CurlHttpClient::Options options = Fast();
    options.caFile = authority.CertificateFile();
    CurlHttpClient client(options);
    const HttpResponse answer =
        client.Send(Request(QStringLiteral("PUT"), server.BaseUrl() + QStringLiteral("user"), QStringLiteral("<a>ą</a>")), kNever);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.text, QStringLiteral("<?xml version=\"1.0\"?><r>Zażółć</r>"));
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests()[0].body, QStringLiteral("<a>ą</a>").toUtf8());
    EXPECT_EQ(server.Requests()[0].password, QStringLiteral("zaż:ółć"));
}

TEST(CurlHttpClientTest, CertificateThatDoesNotFitIsRefusedWithAClearError)
{
    struct Case
    {
        const char* name;
        const char* alternativeNames;
        bool trusted;
    };
    // The second is the program's own client: only the system's authorities are trusted.
    const Case cases[] = {{"another address", "DNS:chmura.test", true}, {"unknown authority", "IP:127.0.0.1", false}};
    TestCertificateAuthority authority;
    ASSERT_TRUE(authority.IsValid());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TestCertificateAuthority::Issued issued =
            authority.Issue(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                            QString::fromLatin1(c.alternativeNames));
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply(); },
                                  LoopbackHttpServer::Tls{issued.certificateFile, issued.keyFile});
        ASSERT_TRUE(server.IsListening());
        CurlHttpClient::Options options = Fast();
        if (c.trusted)
            options.caFile = authority.CertificateFile();
        CurlHttpClient client(options);
        const QString url = server.BaseUrl() + QStringLiteral("user");
        try
        {
            client.Send(Request(QStringLiteral("GET"), url), kNever);
            ADD_FAILURE() << "the exchange went through";
        }
        catch (const HttpError& error)
        {
            const QString text = QString::fromUtf8(error.what());
            EXPECT_TRUE(text.startsWith(QStringLiteral("Certyfikat serwera ") + url + QStringLiteral(" nie został przyjęty: ")))
                << error.what();
        }
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST(CurlHttpClientTest, OnlyEncryptedOrLocalAddressesAreAllowed)
{
    struct Case
    {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://chmura.kelvora.pl/rest/", true},
        {"https://10.1.2.3/rest/", true},
        {"http://127.0.0.1:8080/rest/", true},
        {"http://127.9.9.9/rest/", true},
        {"http://localhost/rest/", true},
        {"http://[::1]:8080/rest/", true},
        {"http://chmura.kelvora.pl/rest/", false},
        {"http://192.0.2.1/rest/", false},
        {"http://[2001:db8::1]/rest/", false},
        {"ftp://127.0.0.1/rest/", false},
        {"file:///etc/passwd", false},
        {"https://jan:tajne@chmura.kelvora.pl/rest/", false},
        {"rest/user", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurlHttpClient::IsAllowedUrl(QString::fromLatin1(c.url)), c.allowed) << c.url;
    CurlHttpClient client(Fast());
    EXPECT_THROW(client.Send(Request(QStringLiteral("GET"), QStringLiteral("ftp://127.0.0.1:1/")), kNever), HttpError);
}
