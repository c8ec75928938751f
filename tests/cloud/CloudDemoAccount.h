#pragma once
// The cloud server's side of one user's account, as the demo server and the tests run it over
// the loopback server: the user "jan" (password "tajne", token "T1") with one cloud alert that
// watches an instrument, buy below a level and sell above it, popup window on. The server keeps
// the alert: an edit changes it, a deletion removes it, and each change moves the count of
// changes that the simulated market asks for to tell the program. It also keeps the alert's
// events that the simulated market hands it (a POST of one event to the events address), the
// newest kMaxEvents, numbered by the server from 1 on, and lists them newest first; a deletion
// of the alert drops its events.
//
// Threads: Answer runs on the server's thread, the rest anywhere.

#include "tests/cloud/LoopbackHttpServer.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

class CloudDemoAccount
{
public:
    static constexpr int kAlertId = 1;
    static constexpr std::size_t kMaxEvents = 500;

    CloudDemoAccount(QString isin, double level, QString name);

    LoopbackHttpServer::Reply Answer(const LoopbackHttpServer::Request& request);
    // The simulated market's question for the count of changes.
    static bool IsNoticeRequest(const LoopbackHttpServer::Request& request);

    int Changes() const;
    std::size_t EventCount() const;
    // Empty when the alert was deleted.
    QString AlertName() const;

private:
    struct Event
    {
        int id = 0;
        int alertId = 0;
        int side = 0;
        double price = 0.0;
        qint64 sourceTime = 0;
    };

    QByteArray AlertList() const;
    bool Edit(const QByteArray& body);
    QByteArray EventList() const;
    LoopbackHttpServer::Reply AddEvent(const QByteArray& body);

    mutable std::mutex m_mutex;
    // The alert's elements in the order they travel; empty once it is deleted.
    std::vector<std::pair<QString, QString>> m_alert;
    int m_changes = 0;
    // Newest first.
    std::deque<Event> m_events;
    int m_nextEventId = 1;
};
