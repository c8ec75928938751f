#include "alerts/engine/AlertTestRecord.h"

#include "alerts/engine/BLAlert.h"
#include "alerts/engine/SimpleExpr.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

static_assert(sizeof(AlertTestRecord) == 48, "an update reads three quarters of a cache line per linked alert");

namespace
{
// The hand of the comparison's argument when it sets the argument, holding its use on entry,
// against a constant: marking another operand would compare descriptors.
std::optional<SimpleExpr::EOperandSide> ArgumentHand(const SimpleExpr& expression, const AlertExprArgDesc& argument,
                                                     const Argument* entry)
{
    const bool leftConstant = expression.IsConstant(SimpleExpr::eLeft);
    if (leftConstant == expression.IsConstant(SimpleExpr::eRight))
        return std::nullopt;
    const SimpleExpr::EOperandSide hand = leftConstant ? SimpleExpr::eRight : SimpleExpr::eLeft;
    const SimpleExpr::EOperandSide constant = leftConstant ? SimpleExpr::eLeft : SimpleExpr::eRight;
    if (expression.ArgumentEntry(hand) != entry || !(expression.GetArgument(hand) == argument)
        || expression.GetArgument(constant).IsValid())
        return std::nullopt;
    return hand;
}
}

AlertTestRecord::AlertTestRecord(BLAlert& alert, const AlertExprArgDesc& argument, const Argument* entry)
{
    if (ReadForm(alert, argument, entry))
        ReadState(alert, argument);
}

void AlertTestRecord::Renew(BLAlert& alert, const AlertExprArgDesc& argument, const Argument* entry)
{
    if (!m_formRead)
    {
        *this = AlertTestRecord(alert, argument, entry);
        return;
    }
    // The form's checks compare descriptors that lie on lines a test does not read.
    AlertTestRecord renewed;
    renewed.m_formRead = true;
    renewed.m_sideForms = m_sideForms;
    renewed.m_ringCapacity = m_ringCapacity;
    renewed.ReadState(alert, argument);
    *this = renewed;
}

bool AlertTestRecord::ReadForm(const BLAlert& alert, const AlertExprArgDesc& argument, const Argument* entry)
{
    // Updates of an associated argument of its own test the alert without touching its sides.
    if (!entry || (alert.m_associatedArg.IsValid() && !(alert.m_associatedArg == argument)))
        return false;
    for (const unsigned number : {BLAlert::kSellSide, BLAlert::kBuySide})
    {
        const BLDirectAlert& side = alert.Side(number);
        // Due next, an enabled side without comparisons stops the alternation.
        if (side.ExpressionsCount() == 0 && !side.IsSideEnabled())
            continue;
        if (side.ExpressionsCount() != 1)
            return false;
        const std::optional<SimpleExpr::EOperandSide> hand = ArgumentHand(side.Expression(0), argument, entry);
        if (!hand)
            return false;
        m_sideForms |= static_cast<std::uint8_t>(1u << number);
        if (*hand == SimpleExpr::eRight)
            m_sideForms |= static_cast<std::uint8_t>(4u << number);
        ++m_ringCapacity;
    }
    m_formRead = true;
    return true;
}

void AlertTestRecord::ReadState(BLAlert& alert, const AlertExprArgDesc& argument)
{
    for (const unsigned number : {BLAlert::kSellSide, BLAlert::kBuySide})
    {
        const SimpleExpr::EOperandSide hand = (m_sideForms & (4u << number)) != 0 ? SimpleExpr::eRight : SimpleExpr::eLeft;
        // Marking the argument updated changes an operand that was not.
        if ((m_sideForms & (1u << number)) != 0 && !alert.Side(number).Expression(0).IsArgumentUpdated(hand))
            return;
    }
    const std::uint32_t lastGenerated = alert.m_properties.LastGenerated();
    const auto& recent = alert.m_recentArgumentTimes;
    if (lastGenerated > AlertProps::kNoneGenerated || recent.size() > kRing || alert.m_oldestTime > kRing)
        return;
    for (std::size_t i = 0; i < recent.size(); ++i)
    {
        if (!recent[i].series.IsSameSeries(argument))
            m_recentKinds[i] = Recent::eOtherSeries;
        else if (IsPlainTime(recent[i].time))
            m_recentKinds[i] = Recent::eAt;
        else
            m_recentKinds[i] = Recent::eUnknown;
        m_recentTimes[i] = recent[i].time.Value();
    }
    m_recentCount = static_cast<std::uint8_t>(recent.size());
    m_oldestTime = static_cast<std::uint8_t>(alert.m_oldestTime);
    m_fired = lastGenerated != AlertProps::kNoneGenerated;
    m_testsAlways = !PlanTests(alert);
    alert.m_decidedByRecord = alert.m_decidedByRecord || !m_testsAlways;
}

void AlertTestRecord::ForgetRecords(BLAlert& alert)
{
    alert.m_decidedByRecord = false;
}

bool AlertTestRecord::PlanTests(const BLAlert& alert)
{
    // BLAlert::Execute.
    if (!alert.IsExecuteAllowed() || !alert.IsActive() || !alert.m_sellSide.HasValidArgumentNames()
        || !alert.m_buySide.HasValidArgumentNames())
        return true;
    const std::uint32_t last = alert.m_properties.LastGenerated();
    const bool onlyOnce = alert.m_properties.OnlyOnce();
    if (alert.m_sellSide.IsSideEnabled() && alert.m_buySide.IsSideEnabled())
    {
        if (onlyOnce && last != AlertProps::kNoneGenerated)
            return true;
        // A side that holds fires: the sides due must keep a false result.
        if (last == AlertProps::kNoneGenerated)
            return PlanTest(alert, BLAlert::kBuySide, false) && PlanTest(alert, BLAlert::kSellSide, false);
        return PlanTest(alert, last == BLAlert::kBuySide ? BLAlert::kSellSide : BLAlert::kBuySide, false);
    }
    for (const unsigned number : {BLAlert::kSellSide, BLAlert::kBuySide})
    {
        const BLDirectAlert& side = alert.Side(number);
        if (!side.IsSideEnabled())
            continue;
        if (onlyOnce && last == number)
            return true;
        // Edge triggered: a side that keeps its result, true or false, does not fire.
        return PlanTest(alert, number, side.GetLastExecutionResult());
    }
    return true;
}

bool AlertTestRecord::PlanTest(const BLAlert& alert, unsigned number, bool keeps)
{
    const BLDirectAlert& side = alert.Side(number);
    const SimpleExpr& expression = side.Expression(0);
    // A test notes which comparison decided it and its result, and Synchronious resets the
    // updated flags after it.
    if (side.GetLastIndex() != expression.GetIndex() || side.GetLastExecutionResult() != keeps
        || alert.m_properties.Synchronious() || expression.GetCompareOperator() > 0xFF)
        return false;
    const bool leftConstant = expression.IsConstant(SimpleExpr::eLeft);
    m_levels[m_testCount] = expression.GetConstant(leftConstant ? SimpleExpr::eLeft : SimpleExpr::eRight).GetValue();
    const Outcome outcome = OutcomeOf(expression.GetCompareOperator(), !leftConstant);
    m_holdsWhen[m_testCount] = outcome.holdsWhen;
    m_keepsWhenMet[m_testCount] = outcome.negated != keeps;
    ++m_testCount;
    return true;
}

AlertTestRecord::Outcome AlertTestRecord::OutcomeOf(std::uint32_t compareOperator, bool argumentLeft)
{
    // SimpleExpr::Compare with the argument on the left; on the right, below and above swap.
    const unsigned below = argumentLeft ? kBelow : kAbove;
    const unsigned above = argumentLeft ? kAbove : kBelow;
    switch (compareOperator)
    {
    case eCmpGreater:
        return Outcome{static_cast<std::uint8_t>(above), false};
    case eCmpGreaterOrEqual:
        return Outcome{static_cast<std::uint8_t>(above | kAt), false};
    case eCmpLess:
        return Outcome{static_cast<std::uint8_t>(below), false};
    case eCmpLessOrEqual:
        return Outcome{static_cast<std::uint8_t>(below | kAt), false};
    case eCmpEqual:
        return Outcome{kAt, false};
    // Holds for a value that is not a number too, which is neither below, at nor above.
    case eCmpNotEqual:
        return Outcome{kAt, true};
    default:
        return Outcome{0, false};
    }
}

void AlertTestRecord::NoteTime(const std::shared_ptr<BLAlert>& alert, const AlertExprArgDesc& argument,
                               const OleDate& time)
{
    std::size_t slot = 0;
    if (m_recentCount < m_ringCapacity)
    {
        // A ring that grows is the alert's to allocate; it grows only a few times.
        alert->NoteArgumentTime(argument, time, m_ringCapacity);
        slot = m_recentCount++;
    }
    else
    {
        m_oldestTime %= m_recentCount;
        slot = m_oldestTime++;
        if (m_notedSlots == 0)
            alert->m_notedTimesOwed = true;
        m_notedSlots |= static_cast<std::uint8_t>(1u << slot);
    }
    m_recentTimes[slot] = time.Value();
    m_recentKinds[slot] = Recent::eAt;
}

void AlertTestRecord::WriteNotedTimes(BLAlert& alert, const AlertExprArgDesc& argument)
{
    if (m_notedSlots == 0)
        return;
    auto& recent = alert.m_recentArgumentTimes;
    for (std::size_t slot = 0; slot < m_recentCount; ++slot)
    {
        if ((m_notedSlots & (1u << slot)) == 0)
            continue;
        recent[slot].series = argument;
        // Only plain times from the epoch on are noted here: the raw value gives the same date.
        recent[slot].time = OleDate(m_recentTimes[slot]);
    }
    alert.m_oldestTime = m_oldestTime;
    alert.m_notedTimesOwed = false;
    m_notedSlots = 0;
}

bool AlertTestRecord::NarrowQuietBand(QuietBand& band) const
{
    if (m_testsAlways)
        return false;
    if (m_fired)
    {
        // A time that cannot be compared tests, and a ring that grows is the alert's to write.
        if (m_recentKinds[0] == Recent::eUnknown || m_recentKinds[1] == Recent::eUnknown
            || m_recentCount < m_ringCapacity)
            return false;
        for (std::size_t i = 0; i < kRing; ++i)
        {
            if (m_recentKinds[i] == Recent::eAt)
                band.latest = std::max(band.latest, m_recentTimes[i]);
        }
        band.notes = band.notes || NotesQuietTimes();
    }
    for (std::size_t i = 0; i < m_levels.size(); ++i)
    {
        const auto changesWhere = [this, i](unsigned order) {
            return ((order & m_holdsWhen[i]) != 0) != m_keepsWhenMet[i];
        };
        // No value lies anywhere against a level that is not a number.
        if (std::isnan(m_levels[i]))
        {
            if (changesWhere(0))
                return false;
            continue;
        }
        if (changesWhere(kBelow) || changesWhere(kAt))
            band.floor = std::max(band.floor, m_levels[i]);
        if (changesWhere(kAbove) || changesWhere(kAt))
            band.ceiling = std::min(band.ceiling, m_levels[i]);
    }
    return true;
}

void AlertTestRecord::NoteQuietTimes(const std::array<double, 2>& times, std::uint64_t count)
{
    static_assert(kRing == 2);
    if (count == 0 || !NotesQuietTimes() || m_recentCount < m_ringCapacity)
        return;
    const std::uint64_t applied = std::min<std::uint64_t>(count, kRing);
    // The ring turns once for every time; the times before the last two land where these do.
    m_oldestTime = static_cast<std::uint8_t>((m_oldestTime % m_recentCount + (count - applied) % m_recentCount)
                                             % m_recentCount);
    for (std::uint64_t i = count - applied; i < count; ++i)
    {
        const std::size_t slot = m_oldestTime % m_recentCount;
        m_oldestTime = static_cast<std::uint8_t>(slot + 1);
        m_notedSlots |= static_cast<std::uint8_t>(1u << slot);
        m_recentTimes[slot] = times[i % kRing];
        m_recentKinds[slot] = Recent::eAt;
    }
}

void AlertTestRecord::OweQuietTimes(BLAlert& alert) const
{
    if (NotesQuietTimes())
        alert.m_notedTimesOwed = true;
}
