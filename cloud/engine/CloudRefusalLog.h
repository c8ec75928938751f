#pragma once
// Keeps the log and the user's messages readable while the cloud server refuses the same kind
// of request again and again (a wrong login asked for every second while the server changes, a
// token it will not give, an account it reports as blocked): of a run of refusals of one kind
// of request only the first is logged, with its reason, and the next answer the server takes
// for that kind logs one line with the number of refusals. The server's message about a
// refusal is shown once per run, unless it says something new; a change the user asked for is
// told every time, since the user asked every time.
//
// Belongs to the cloud worker thread; it takes no lock.

#include "cloud/engine/CloudRequestKind.h"
#include "platform/base/FailureRunLog.h"

#include <QString>

#include <map>

class CloudRefusalLog
{
public:
    // The server refused a request of the kind for the reason (logged when a run begins); told
    // is the message the answer brought, possibly empty. True when told is to be shown.
    bool Refused(CloudRequestKind kind, const QString& reason, const QString& told);
    // The server took a request of the kind: a run of its refusals ends.
    void Taken(CloudRequestKind kind);

private:
    struct Run
    {
        FailureRunLog log;
        // The message shown during the run.
        QString told;
    };

    Run& RunOf(CloudRequestKind kind);

    std::map<CloudRequestKind, Run> m_runs;
};
