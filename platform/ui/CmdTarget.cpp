/*
 * Keeps each target's handler entries in the order they were added and dispatches a request by
 * scanning them. The code picks the kind, the id must fall inside an entry's inclusive range, and
 * a notification also needs an equal code. Add checks each entry before storing it, and the On*
 * registrars build single-id entries or ranges for it. HasCommandHandler reuses the command path
 * with a query object as extra, so its answer comes from the same matching as a real command.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/UiLog.h"

#include <utility>

bool CmdTarget::OnCmdMsg(std::uint32_t id, int code, void* extra)
{
    // Codes 0 and -1 are reserved; every other value, positive or negative, is a notification.
    const Kind kind = code == kCommandCode ? Kind::Command : code == kUpdateCode ? Kind::Update : Kind::Notify;
    // Only commands may carry a null extra, which is the ordinary run case.
    if (kind != Kind::Command && extra == nullptr)
        return false;
    for (const Entry& entry : m_entries)
    {
        // Ranges are inclusive: an entry for 100 to 102 takes ids 100, 101 and 102. The first
        // matching entry wins, so an earlier registration shadows a later one for the same id.
        if (entry.kind != kind || id < entry.first || id > entry.last)
            continue;
        switch (kind)
        {
        case Kind::Command:
            // A non-null extra is a handler query: the entry matches and true is returned, but
            // nothing runs.
            if (extra == nullptr)
                entry.command(id);
            return true;
        case Kind::Update:
            entry.update(*static_cast<CmdUI*>(extra));
            return true;
        case Kind::Notify:
            // A notify entry with another code is skipped and the scan goes on, so one id may have
            // entries for several codes.
            if (entry.code != code)
                continue;
            entry.notify(*static_cast<NotifyInfo*>(extra));
            return true;
        }
    }
    return false;
}

bool CmdTarget::HasCommandHandler(std::uint32_t id)
{
    CmdHandlerQuery query;
    return OnCmdMsg(id, kCommandCode, &query);
}

void CmdTarget::OnCommand(std::uint32_t id, std::function<void()> handler)
{
    std::function<void(std::uint32_t)> command;
    // An empty handler leaves command empty too, and Add then refuses the entry.
    if (handler)
        command = [handler = std::move(handler)](std::uint32_t) { handler(); };
    Add({Kind::Command, id, id, kCommandCode, std::move(command), {}, {}});
}

void CmdTarget::OnUpdate(std::uint32_t id, std::function<void(CmdUI&)> handler)
{
    Add({Kind::Update, id, id, kUpdateCode, {}, std::move(handler), {}});
}

void CmdTarget::OnAlwaysEnabled(std::uint32_t id)
{
    OnUpdate(id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
}

void CmdTarget::OnRange(std::uint32_t first, std::uint32_t last, std::function<void(std::uint32_t)> handler)
{
    Add({Kind::Command, first, last, kCommandCode, std::move(handler), {}, {}});
}

void CmdTarget::OnUpdateRange(std::uint32_t first, std::uint32_t last, std::function<void(CmdUI&)> handler)
{
    Add({Kind::Update, first, last, kUpdateCode, {}, std::move(handler), {}});
}

void CmdTarget::OnNotify(std::uint32_t id, int code, std::function<void(NotifyInfo&)> handler)
{
    Add({Kind::Notify, id, id, code, {}, {}, std::move(handler)});
}

void CmdTarget::OnNotifyRange(std::uint32_t first, std::uint32_t last, int code,
                              std::function<void(NotifyInfo&)> handler)
{
    Add({Kind::Notify, first, last, code, {}, {}, std::move(handler)});
}

void CmdTarget::Add(Entry entry)
{
    // A table entry that can never run is a programming error in the target's constructor.
    const bool callable = entry.command || entry.update || entry.notify;
    // A notification under code 0 or -1 would be routed by OnCmdMsg as a command or update, so it
    // could never be reached.
    if (!callable || entry.first > entry.last
        || (entry.kind == Kind::Notify && (entry.code == kCommandCode || entry.code == kUpdateCode)))
    {
        qCWarning(lcUi) << "CmdTarget: refused a handler entry for ids" << entry.first << "to" << entry.last
                        << "code" << entry.code;
        return;
    }
    m_entries.push_back(std::move(entry));
}
