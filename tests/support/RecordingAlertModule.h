/*
 * Each of the three records is a vector appended under one mutex, so argument sources on several
 * threads can call in while the test reads. Take empties the delivered values, so successive calls
 * see only what arrived in between, while Destroyed and RequestIds return copies and leave their
 * records growing. List updates and associated-alert requests are accepted and dropped.
 */
#pragma once
// An alert module that keeps what argument sources deliver to it, from any thread, for a test to
// take and look at.

#include "platform/modules/IAlertModule.h"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

class RecordingAlertModule : public IAlertModule
{
public:
    void OnUpdateArgRequestId(const AlertExprArgDesc& argument, std::uint32_t requestId) override
    {
        const std::lock_guard lock(m_mutex);
        m_requestIds.emplace_back(argument, requestId);
    }
    void OnUpdateArgValue(const AlertExprArgDesc& argument, const AlertExprArgValue& value) override
    {
        const std::lock_guard lock(m_mutex);
        m_values.emplace_back(argument, value);
    }
    void OnUpdateArgListValues(std::shared_ptr<const AlertExprArgList>) override {}
    void OnArgDestroyed(const AlertExprArgDesc& argument) override
    {
        const std::lock_guard lock(m_mutex);
        m_destroyed.push_back(argument);
    }
    void GatherAssociatedAlertsInfo(const AlertExprArgDesc&, std::vector<BasicAlertInfo>&) override {}

    // The values delivered since the last call, oldest first.
    std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> Take()
    {
        const std::lock_guard lock(m_mutex);
        // std::exchange moves the vector out and leaves an empty one in its place under the same
        // lock, so no value is lost or returned twice between a delivery and a take.
        return std::exchange(m_values, {});
    }
    std::vector<AlertExprArgDesc> Destroyed()
    {
        const std::lock_guard lock(m_mutex);
        return m_destroyed;
    }
    std::vector<std::pair<AlertExprArgDesc, std::uint32_t>> RequestIds()
    {
        const std::lock_guard lock(m_mutex);
        return m_requestIds;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> m_values;
    std::vector<AlertExprArgDesc> m_destroyed;
    std::vector<std::pair<AlertExprArgDesc, std::uint32_t>> m_requestIds;
};
