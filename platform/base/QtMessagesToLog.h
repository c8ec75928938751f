#pragma once
// While an object of this class lives, Qt's messages (its own warnings and those of the
// program's logging categories) go to the program's log instead of the terminal: a normal start
// prints nothing. A fatal message is logged and then ends the program as Qt's default does.

#include <QtMessageHandler>

class QtMessagesToLog
{
public:
    QtMessagesToLog();
    ~QtMessagesToLog();

    QtMessagesToLog(const QtMessagesToLog&) = delete;
    QtMessagesToLog& operator=(const QtMessagesToLog&) = delete;

private:
    QtMessageHandler m_previous;
};
