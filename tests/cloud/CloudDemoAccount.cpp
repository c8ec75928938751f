/*
 * Acts as an in-memory cloud account behind a loopback HTTP server for tests: one alert
 * definition, a short newest-first event list and a change counter. Answer rejects unknown
 * credentials with 401, then routes by method and target to user, token, alert list, event, notice
 * and single-alert handlers. m_mutex guards the alert, events and counter because requests arrive
 * from the server while tests read state through the accessors. Edit runs with the lock already
 * held by Answer. AddEvent parses the request before taking the lock.
 */
#include "tests/cloud/CloudDemoAccount.h"

#include "providers/simfeed/SimCloudNotices.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace
{
const QByteArray kAlertPath = "/rest/alertdefinition/";

// Made on use: the market's path is a static of another file.
QByteArray EventPath()
{
    // Built on each call, so the other file's static is read only after it has been initialised.
    return "/rest/" + SimCloudNotices::kEventPath.toUtf8();
}

QByteArray Response(const QString& content)
{
    // Wraps the content in an XML declaration and a response element, as UTF-8 bytes.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><response>%1</response>").arg(content).toUtf8();
}

LoopbackHttpServer::Reply Status(int status)
{
    // Carries only the status, with no body.
    LoopbackHttpServer::Reply reply;
    reply.status = status;
    return reply;
}

// What an edit may not change.
bool IsServersOwn(const QString& element)
{
    static const std::set<QString> kOwn = {QStringLiteral("id"), QStringLiteral("uniqueid"), QStringLiteral("status"),
                                           QStringLiteral("status2")};
    // These elements are skipped in a PUT, so an edit can never change the alert's identity or
    // status.
    return kOwn.count(element) > 0;
}
}

CloudDemoAccount::CloudDemoAccount(QString isin, double level, QString name)
{
    // Six decimals: a level of 1.5 travels as 1.500000 for both the buy and sell value.
    const QString value = QString::number(level, 'f', 6);
    // Operators as they travel: 0 is "<", 1 is ">".
    m_alert = {{QStringLiteral("id"), QString::number(kAlertId)},
               {QStringLiteral("uniqueid"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF")},
               {QStringLiteral("name"), std::move(name)},
               {QStringLiteral("isin"), std::move(isin)},
               {QStringLiteral("status"), QStringLiteral("10")},
               {QStringLiteral("status2"), QStringLiteral("1")},
               {QStringLiteral("start_from_side"), QStringLiteral("78")},
               {QStringLiteral("buy_item_type"), QStringLiteral("1")},
               {QStringLiteral("buy_operator"), QStringLiteral("0")},
               {QStringLiteral("buy_value"), value},
               {QStringLiteral("sell_item_type"), QStringLiteral("1")},
               {QStringLiteral("sell_operator"), QStringLiteral("1")},
               {QStringLiteral("sell_value"), value},
               {QStringLiteral("notifications"), QStringLiteral("64")},
               {QStringLiteral("once"), QStringLiteral("0")}};
}

LoopbackHttpServer::Reply CloudDemoAccount::Answer(const LoopbackHttpServer::Request& request)
{
    // Two accepted pairs: the login and password, or the token user with the token that the token
    // endpoint hands out.
    const bool signedIn = (request.user == QLatin1String("jan") && request.password == QLatin1String("tajne"))
                          || (request.user == QLatin1String("_token") && request.password == QLatin1String("T1"));
    if (!signedIn)
        return Status(401);
    const QByteArray& target = request.target;
    LoopbackHttpServer::Reply reply;
    // Order matters: the POST to the event path is matched exactly before the prefix match that
    // lists events. The notice check comes before the catch-all alert prefix.
    if (target.startsWith("/rest/user.xml"))
        reply.body = Response(QStringLiteral("<user><id>77</id><login>jan</login><default_notifications>64"
                                             "</default_notifications></user>"));
    else if (target == "/rest/token/.xml")
        reply.body = Response(QStringLiteral("<token>T1</token>"));
    else if (target.startsWith("/rest/alertdefinition.xml"))
        reply.body = AlertList();
    else if (request.method == "POST" && target == EventPath())
        return AddEvent(request.body);
    else if (target.startsWith(EventPath()))
        reply.body = EventList();
    else if (IsNoticeRequest(request))
        reply.body = Response(QStringLiteral("<alertnotice>%1</alertnotice>").arg(Changes()));
    else if (target.startsWith(kAlertPath))
    {
        const std::lock_guard lock(m_mutex);
        // A deleted alert and any id other than kAlertId both give 404. The id is compared as the
        // exact remainder of the path.
        if (m_alert.empty() || target.mid(kAlertPath.size()) != QByteArray::number(kAlertId))
            return Status(404);
        if (request.method == "DELETE")
        {
            m_alert.clear();
            // Only this alert has events.
            m_events.clear();
            ++m_changes;
            return Status(204);
        }
        // A malformed or unknown-field PUT leaves the alert unchanged and bumps nothing.
        if (request.method != "PUT" || !Edit(request.body))
            return Status(400);
        ++m_changes;
        // The edited alert's state: running.
        reply.body = Response(QStringLiteral("<alertdefinition><status>1</status></alertdefinition>"));
    }
    else
        return Status(404);
    return reply;
}

bool CloudDemoAccount::IsNoticeRequest(const LoopbackHttpServer::Request& request)
{
    return request.method == "GET" && request.target == "/rest/" + SimCloudNotices::kNoticePath.toUtf8();
}

int CloudDemoAccount::Changes() const
{
    const std::lock_guard lock(m_mutex);
    return m_changes;
}

std::size_t CloudDemoAccount::EventCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_events.size();
}

QString CloudDemoAccount::AlertName() const
{
    const std::lock_guard lock(m_mutex);
    // A linear scan over the element pairs; empty when the alert was deleted.
    for (const auto& [element, text] : m_alert)
        if (element == QLatin1String("name"))
            return text;
    return {};
}

QByteArray CloudDemoAccount::AlertList() const
{
    const std::lock_guard lock(m_mutex);
    // With no alert, the list is an empty alertdefinition element rather than a 404.
    if (m_alert.empty())
        return Response(QStringLiteral("<alertdefinition/>"));
    QString alert;
    for (const auto& [element, text] : m_alert)
        alert += QStringLiteral("<%1>%2</%1>").arg(element, text.toHtmlEscaped());
    return Response(QStringLiteral("<alertdefinition><alert>%1</alert></alertdefinition>").arg(alert));
}

bool CloudDemoAccount::Edit(const QByteArray& body)
{
    QXmlStreamReader xml(body);
    bool found = false;
    // Skips everything up to the first alertdefinition start element; a body without one is
    // rejected.
    while (!found && !xml.atEnd())
        found = xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("alertdefinition");
    if (!found)
        return false;
    // Works on a copy, so an unknown element or an XML error discards the whole edit and m_alert
    // is untouched.
    std::vector<std::pair<QString, QString>> edited = m_alert;
    while (xml.readNextStartElement())
    {
        const QString element = xml.name().toString();
        const QString text = xml.readElementText();
        if (IsServersOwn(element))
            continue;
        const auto field = std::find_if(edited.begin(), edited.end(), [&](const auto& kept) { return kept.first == element; });
        // Only elements the alert already has may be set; PUT cannot add new fields.
        if (field == edited.end())
            return false;
        field->second = text;
    }
    if (xml.hasError())
        return false;
    m_alert = std::move(edited);
    return true;
}

QByteArray CloudDemoAccount::EventList() const
{
    const std::lock_guard lock(m_mutex);
    QString events;
    for (const Event& event : m_events)
        events += QStringLiteral("<event><type>1</type><id_event>%1</id_event><id_alert>%2</id_alert><side>%3</side>"
                                 "<instrument_price>%4</instrument_price><source_time>%5</source_time></event>")
                      .arg(event.id)
                      .arg(event.alertId)
                      .arg(event.side)
                      .arg(QString::number(event.price, 'g', 17))
                      .arg(event.sourceTime);
    return Response(QStringLiteral("<alertevent>%1</alertevent>").arg(events));
}

LoopbackHttpServer::Reply CloudDemoAccount::AddEvent(const QByteArray& body)
{
    QXmlStreamReader xml(body);
    bool found = false;
    // Like Edit, skips to the first alertevent element and rejects bodies without one.
    while (!found && !xml.atEnd())
        found = xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("alertevent");
    if (!found)
        return Status(400);
    std::map<QString, QString> fields;
    while (xml.readNextStartElement())
    {
        const QString element = xml.name().toString();
        // A repeated element keeps the last value; missing ones read as empty strings and fail to
        // parse below.
        fields[element] = xml.readElementText().trimmed();
    }
    if (xml.hasError())
        return Status(400);
    Event event;
    bool alertOk = false;
    bool sideOk = false;
    bool priceOk = false;
    bool timeOk = false;
    event.alertId = fields[QStringLiteral("id_alert")].toInt(&alertOk);
    event.side = fields[QStringLiteral("side")].toInt(&sideOk);
    event.price = fields[QStringLiteral("instrument_price")].toDouble(&priceOk);
    event.sourceTime = fields[QStringLiteral("source_time")].toLongLong(&timeOk);
    // Side is parsed as an integer and compared with character codes, so a buy event must send 66
    // and a sell event 83. A non-finite price is rejected along with any unparsed field.
    if (!alertOk || !sideOk || (event.side != 'B' && event.side != 'S') || !priceOk || !std::isfinite(event.price)
        || !timeOk)
        return Status(400);

    const std::lock_guard lock(m_mutex);
    // Checked under the lock, since the alert may have been deleted since the event was parsed.
    if (m_alert.empty() || event.alertId != kAlertId)
        return Status(404);
    event.id = m_nextEventId++;
    // Newest first; beyond kMaxEvents the oldest event is dropped, while ids keep rising and are
    // never reused.
    m_events.push_front(event);
    if (m_events.size() > kMaxEvents)
        m_events.pop_back();
    LoopbackHttpServer::Reply reply;
    reply.status = 201;
    reply.body = Response(QStringLiteral("<alertevent><id_event>%1</id_event></alertevent>").arg(event.id));
    return reply;
}
