/*
 * Implements a local alert with a sell and a buy side of comparisons, its firing rules and its
 * settings form. Execute picks which side to test, and Generate reports through the AlertModule
 * and records the side generated last. CheckArgumentTime screens each argument update against a
 * ring of recent series and value times that is only filled once the alert has fired. The copy
 * constructor, destructor, SetAssociatedArg, UpdateRequestId and RenewArgumentUses keep the
 * registry's instance count of the associated argument balanced. GetTestedMemory and Prefetch let
 * a caller warm the cache before a test.
 */
#include "alerts/engine/BLAlert.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/ArgumentsListManager.h"
#include "alerts/engine/GeneratedAlertTexts.h"
#include "alerts/engine/Prefetch.h"
#include "platform/modules/AlertSettingsNode.h"
#include "platform/settings/Settings.h"

#include <algorithm>

namespace
{
// The raw values of two valid dates from the epoch on stand for the same moment only when
// they are equal; only older dates need the full comparison.
bool SameTime(const OleDate& a, const OleDate& b)
{
    // Invalid or pre-epoch dates fall back to OleDate's own operator==.
    if (a.IsValid() && b.IsValid() && a.Value() >= 0.0 && b.Value() >= 0.0)
        return a.Value() == b.Value();
    return a == b;
}
}

// The module is kept as a pointer, so it must outlive every alert made from it, copies included.
BLAlert::BLAlert(AlertModule& module)
    : m_properties(module.GetNewAlertDefaults())
    , m_sellSide(module, kSellSide)
    , m_buySide(module, kBuySide)
    , m_module(&module)
{
}

BLAlert::BLAlert(const BLAlert& other)
    : m_properties(other.m_properties)
    , m_active(other.m_active)
    , m_executeAllowed(other.m_executeAllowed)
    , m_sellSide(other.m_sellSide)
    , m_buySide(other.m_buySide)
    , m_id(other.m_id)
    , m_new(other.m_new)
    , m_module(other.m_module)
    , m_associatedArg(other.m_associatedArg)
{
    // The copy takes a use of its own on the associated argument. When the registry refuses, the
    // copy drops the argument, so that its destructor does not give back a use it never took.
    if (m_associatedArg.IsValid()
        && !m_module->Arguments().IncrementArgumentInstanceCount(m_associatedArg, m_associatedEntry))
        m_associatedArg.Reset();
}

BLAlert::~BLAlert()
{
    ReleaseAssociatedArg();
    // The texts are handed to the module rather than freed, because alerts generated with them may
    // still be waiting to be announced.
    if (m_generatedTexts)
        m_module->KeepUntilAnnounced(std::move(m_generatedTexts));
}

void BLAlert::ReleaseAssociatedArg()
{
    // Both members are cleared even when nothing was counted, so a second call does nothing.
    if (m_associatedArg.IsValid())
        m_module->Arguments().DecrementArgumentInstanceCount(m_associatedArg, m_associatedEntry);
    m_associatedArg.Reset();
    m_associatedEntry.reset();
}

bool BLAlert::BindAssociatedArg(const AlertExprArgDesc& descriptor)
{
    ArgumentsListManager& arguments = m_module->Arguments();
    // An unknown descriptor is registered before its use is counted. On failure m_associatedArg is
    // left as the caller left it, which is reset on every path that calls this.
    if (!arguments.Find(descriptor))
        arguments.Register(descriptor);
    if (!arguments.IncrementArgumentInstanceCount(descriptor, m_associatedEntry))
        return false;
    m_associatedArg = descriptor;
    return true;
}

void BLAlert::SetId(std::uint32_t id)
{
    m_id = id;
    // kNoId reaches the sides as -1 through the cast.
    m_sellSide.SetAlertId(static_cast<int>(id));
    m_buySide.SetAlertId(static_cast<int>(id));
}

BLAlert::TestedMemory BLAlert::GetTestedMemory() const
{
    const auto [sell, sellCount] = m_sellSide.TestedExpressions();
    const auto [buy, buyCount] = m_buySide.TestedExpressions();
    TestedMemory memory{sell, buy, nullptr, nullptr, nullptr, sellCount, buyCount, 0, 0};
    if (m_generatedTexts)
    {
        const std::vector<AlertExprArgDesc>& arguments = m_generatedTexts->SnapshotArguments();
        memory.generatedTexts = m_generatedTexts.get();
        memory.snapshotArguments = arguments.data();
        // The count is capped at four, so only the first four snapshot descriptors are noted for
        // prefetching.
        memory.snapshotArgumentsCount = static_cast<std::uint8_t>(std::min<std::size_t>(arguments.size(), 4));
    }
    // Before the first alert, CheckArgumentTime returns before it reads the ring, so its memory is
    // not noted.
    if (m_properties.LastGenerated() != AlertProps::kNoneGenerated)
    {
        memory.recentTimes = m_recentArgumentTimes.data();
        memory.recentTimesBytes = static_cast<std::uint32_t>(m_recentArgumentTimes.size() * sizeof(ArgumentTime));
    }
    return memory;
}

void BLAlert::Prefetch(const TestedMemory& memory) const
{
    // The whole object: a test is followed by the making of the alert's test record anew,
    // which reads the ring's place and the associated argument too, and a test that changes
    // the alert mostly generates an alert, which reads the rest.
    PrefetchBytes(this, sizeof(BLAlert));
    // Each comparison fetches only the bytes a test reads, while stepping by the full SimpleExpr
    // size.
    for (std::uint8_t i = 0; i < memory.sellExpressionsCount; ++i)
        PrefetchBytes(memory.sellExpressions + i, SimpleExpr::TestedBytes());
    for (std::uint8_t i = 0; i < memory.buyExpressionsCount; ++i)
        PrefetchBytes(memory.buyExpressions + i, SimpleExpr::TestedBytes());
    PrefetchBytes(memory.recentTimes, memory.recentTimesBytes);
    PrefetchBytes(memory.generatedTexts, memory.generatedTexts ? sizeof(GeneratedAlertTexts) : 0);
    PrefetchBytes(memory.snapshotArguments, memory.snapshotArgumentsCount * sizeof(AlertExprArgDesc));
}

void BLAlert::Execute()
{
    // An invalid argument name on either side stops the whole alert, even when that side is
    // disabled. With neither side enabled nothing runs.
    if (!m_executeAllowed || !m_active || !m_sellSide.HasValidArgumentNames() || !m_buySide.HasValidArgumentNames())
        return;
    const bool sell = m_sellSide.IsSideEnabled();
    const bool buy = m_buySide.IsSideEnabled();
    if (sell && buy)
        ExecuteBothSides();
    else if (sell)
        ExecuteSide(kSellSide);
    else if (buy)
        ExecuteSide(kBuySide);
}

bool BLAlert::TestSide(BLDirectAlert& side)
{
    // Short-circuit: the side's Execute runs only on initialised and updated arguments. There is
    // no edge check here; alternation in ExecuteBothSides keeps one side from firing twice in a
    // row.
    return side.AreArgumentsInitialised() && side.AreArgumentsUpdated() && side.Execute(m_properties.Synchronious());
}

void BLAlert::Generate(unsigned side)
{
    m_module->GenerateAlert(*this, side);
    m_properties.SetLastGenerated(side);
    // Synchronous alerts clear the updated flags of both sides, so each side waits for fresh
    // values of all its arguments before its next test.
    if (m_properties.Synchronious())
        ResetArgumentsUpdated();
}

void BLAlert::ExecuteSide(unsigned sideNumber)
{
    BLDirectAlert& side = Side(sideNumber);
    if (!side.AreArgumentsInitialised())
        return;
    // With OnlyOnce, a side that already generated stops for good. A last value of none passes.
    if (m_properties.OnlyOnce() && m_properties.LastGenerated() == sideNumber)
        return;
    // This is taken before the side's Execute runs, so it is the result from before this test. For
    // example, false then true fires, true then true does not, and true, false, true fires again.
    const bool wasTrue = side.GetLastExecutionResult();
    if (!side.AreArgumentsUpdated() || !side.Execute(m_properties.Synchronious()))
        return;
    // Edge triggered: a condition that stays true fires once.
    if (wasTrue)
        return;
    Generate(sideNumber);
}

void BLAlert::ExecuteBothSides()
{
    const std::uint32_t last = m_properties.LastGenerated();
    // With OnlyOnce, any earlier alert stops both sides.
    if (m_properties.OnlyOnce() && last != AlertProps::kNoneGenerated)
        return;
    if (last == AlertProps::kNoneGenerated)
    {
        // Buy is tested first, and sell only when buy does not fire. Afterwards the sides
        // alternate (buy, sell, buy…). A last value other than none, sell or buy tests nothing.
        if (TestSide(m_buySide))
            Generate(kBuySide);
        else if (TestSide(m_sellSide))
            Generate(kSellSide);
    }
    else if (last == kBuySide)
    {
        if (TestSide(m_sellSide))
            Generate(kSellSide);
    }
    else if (last == kSellSide)
    {
        if (TestSide(m_buySide))
            Generate(kBuySide);
    }
}

bool BLAlert::CheckArgumentTime(const AlertExprArgDesc& descriptor, const OleDate& time, const Argument* entry)
{
    const std::uint32_t last = m_properties.LastGenerated();
    // Every update passes before the first alert, and nothing is noted, so the ring stays empty.
    if (last == AlertProps::kNoneGenerated)
        return true;
    if (m_sellSide.IsSideEnabled() && m_buySide.IsSideEnabled())
    {
        // For a last value other than sell or buy this picks sell, but the check below then does
        // not apply.
        const BLDirectAlert& due = last == kSellSide ? m_buySide : m_sellSide;
        if ((last == kSellSide || last == kBuySide) && !due.UsesArgument(descriptor, entry))
            return false;
    }
    const auto sameSeries = [&descriptor, &time](const ArgumentTime& record) {
        return SameTime(record.time, time) && record.series.IsSameSeries(descriptor);
    };
    // A second delivery of the same series with the same value time is rejected without a test.
    if (std::any_of(m_recentArgumentTimes.begin(), m_recentArgumentTimes.end(), sameSeries))
        return false;
    // One ring record per comparison: 3 sell and 2 buy comparisons give a ring of 5.
    NoteArgumentTime(descriptor, time, m_sellSide.ExpressionsCount() + m_buySide.ExpressionsCount());
    return true;
}

void BLAlert::NoteArgumentTime(const AlertExprArgDesc& descriptor, const OleDate& time, std::size_t capacity)
{
    // The ring grows until it reaches capacity, then overwrites in order. When capacity is zero
    // and the ring is empty, both branches skip, so the modulo never divides by zero.
    if (m_recentArgumentTimes.size() < capacity)
    {
        m_recentArgumentTimes.push_back(ArgumentTime{descriptor, time});
    }
    else if (capacity > 0)
    {
        // This wraps the write position after the last record, and also handles a position copied
        // from a larger ring. For example, with size 3 and position 3, record 0 is written and the
        // position becomes 1.
        m_oldestTime %= m_recentArgumentTimes.size();
        ArgumentTime& oldest = m_recentArgumentTimes[m_oldestTime++];
        oldest.series = descriptor;
        oldest.time = time;
    }
}

void BLAlert::MarkArgumentUpdated(const AlertExprArgDesc& descriptor, const Argument* entry)
{
    m_sellSide.MarkArgumentUpdated(descriptor, entry);
    m_buySide.MarkArgumentUpdated(descriptor, entry);
}

void BLAlert::ResetArgumentsUpdated()
{
    m_sellSide.ResetArgumentsUpdated();
    m_buySide.ResetArgumentsUpdated();
}

void BLAlert::DeactivateArgUsage(const AlertExprArgDesc& descriptor)
{
    // Both sides are always called, so each drops its own uses before the flags are combined.
    const bool sellUsed = m_sellSide.DeactivateArgUsage(descriptor);
    const bool buyUsed = m_buySide.DeactivateArgUsage(descriptor);
    if (m_associatedArg.IsValid() && m_associatedArg == descriptor)
    {
        ReleaseAssociatedArg();
        // Execution stays off until SetExecuteAllowed or Unserialize turns it back on.
        m_executeAllowed = false;
    }
    else if (sellUsed || buyUsed)
    {
        m_executeAllowed = false;
    }
}

void BLAlert::SetAssociatedArg(const AlertExprArgDesc& descriptor)
{
    if (!descriptor.IsValid() || (m_associatedArg.IsValid() && m_associatedArg == descriptor))
        return;
    // The old use is given back before the new one is taken. If binding fails, the alert is left
    // with no associated argument.
    ReleaseAssociatedArg();
    BindAssociatedArg(descriptor);
}

void BLAlert::UpdateRequestId(std::uint32_t baseSourceId, std::uint32_t newSourceId)
{
    m_sellSide.UpdateRequestId(baseSourceId, newSourceId);
    m_buySide.UpdateRequestId(baseSourceId, newSourceId);
    const AlertExprArgDesc current = m_associatedArg;
    // Only a valid, series-based associated argument of the base request moves. Equal ids change
    // nothing.
    if (!current.IsValid() || !current.IsSeriesBased() || current.GetBaseArgumentSourceID() != baseSourceId
        || baseSourceId == newSourceId)
        return;
    AlertExprArgDesc moved = current;
    moved.SetSeriesBasedArgumentSourceID(newSourceId, current.GetExtendedArgumentSourceID());
    // The use moves with the argument; the old request's argument is given back.
    const std::shared_ptr<Argument> old = std::move(m_associatedEntry);
    m_associatedArg.Reset();
    BindAssociatedArg(moved);
    m_module->Arguments().DecrementArgumentInstanceCount(current, old);
}

void BLAlert::RenewArgumentUses()
{
    m_sellSide.RenewArgumentUses();
    m_buySide.RenewArgumentUses();
    // Nothing is rebound while the entry is still registered. Otherwise the argument is bound
    // again without decrementing the stale entry.
    if (!m_associatedArg.IsValid() || (m_associatedEntry && m_associatedEntry->IsRegistered()))
        return;
    const AlertExprArgDesc associated = m_associatedArg;
    m_associatedArg.Reset();
    m_associatedEntry.reset();
    BindAssociatedArg(associated);
}

bool BLAlert::HasSameDefinition(const BLAlert& other) const
{
    // Properties, flags and ids are not compared.
    return m_sellSide.HasSameDefinition(other.m_sellSide) && m_buySide.HasSameDefinition(other.m_buySide);
}

void BLAlert::TakeFiringState(const BLAlert& replaced)
{
    // The side generated last is taken unless this copy has OnlyOnce and the replaced alert did
    // not. Three of the four OnlyOnce combinations take it.
    if (!m_properties.OnlyOnce() || replaced.m_properties.OnlyOnce())
        m_properties.SetLastGenerated(replaced.m_properties.LastGenerated());
    m_sellSide.TakeTestState(replaced.m_sellSide);
    m_buySide.TakeTestState(replaced.m_buySide);
    // The ring is copied together with its write position, so duplicate screening and overwrite
    // order carry on unchanged.
    m_recentArgumentTimes = replaced.m_recentArgumentTimes;
    m_oldestTime = replaced.m_oldestTime;
}

std::vector<AlertExprArgDesc> BLAlert::UsedArguments() const
{
    std::vector<AlertExprArgDesc> arguments;
    // Order: the associated argument, then the sell comparisons (left operand before right), then
    // buy. Duplicates are kept.
    if (m_associatedArg.IsValid())
        arguments.push_back(m_associatedArg);
    for (const BLDirectAlert* side : {&m_sellSide, &m_buySide})
    {
        for (std::size_t i = 0; i < side->ExpressionsCount(); ++i)
        {
            for (const SimpleExpr::EOperandSide operand : {SimpleExpr::eLeft, SimpleExpr::eRight})
            {
                if (side->Expression(i).GetArgument(operand).IsValid())
                    arguments.push_back(side->Expression(i).GetArgument(operand));
            }
        }
    }
    return arguments;
}

QString BLAlert::GetDescription(unsigned side, const std::optional<OleDate>& time) const
{
    if (side == kSellSide || side == kBuySide)
    {
        QString text = Name() + QStringLiteral("   ");
        if (time && time->IsValid())
        {
            const QTime clock = time->ToQTime();
            // %2.2d pads to two digits, so 9:05:07 prints as 09:05:07.
            text += QString::asprintf("%2.2d:%2.2d:%2.2d", clock.hour(), clock.minute(), clock.second())
                    + QStringLiteral("   ");
        }
        if (side == kBuySide)
            return text + QStringLiteral(" kupno  -  ") + m_buySide.GetDescription(true);
        return text + QStringLiteral(" sprzedaż  -  ") + m_sellSide.GetDescription(true);
    }
    // Any side other than 0 or 1 gives the multi-line form, with the flags printed as 0 or 1.
    return Name() + QStringLiteral("   jednorazowy: ")
           + (m_properties.OnlyOnce() ? QStringLiteral("tak") : QStringLiteral("nie")) + QStringLiteral("\n  kupno:")
           + m_buySide.GetDescription(false) + QStringLiteral("\n  sprzedaż:") + m_sellSide.GetDescription(false)
           + QString::asprintf("\n  Właściwości: aktywny-%d okno-%d dźwięk-%d mail-%d synchroniczny-%d",
                               int(m_active), int(m_properties.Window()), int(m_properties.Sound()),
                               int(m_properties.Mail()), int(m_properties.Synchronious()));
}

void BLAlert::TakeArgumentValues(std::vector<double>& values) const
{
    // Values are appended; the caller's vector is not cleared.
    m_sellSide.TakeArgumentValues(values);
    m_buySide.TakeArgumentValues(values);
}

const GeneratedAlertTexts& BLAlert::GeneratedTexts()
{
    if (m_generatedTexts && m_generatedTexts->Describes(*this))
        return *m_generatedTexts;
    // The new texts are made before the old ones are handed over. A reference returned earlier
    // stays valid only while the module keeps the old object.
    auto made = std::make_shared<const GeneratedAlertTexts>(*this);
    if (m_generatedTexts)
        m_module->KeepUntilAnnounced(std::move(m_generatedTexts));
    m_generatedTexts = std::move(made);
    return *m_generatedTexts;
}

void BLAlert::Serialize(Settings& node) const
{
    // Nothing is written to an invalid node; only the error is logged.
    if (!node.IsValid())
    {
        AlertSettingsNode::WriteError("BLAlert::Serialize", __LINE__, QStringLiteral("Alert: niepoprawny obiekt ustawień"));
        return;
    }
    m_sellSide.Serialize(node["SellAlert"]);
    m_buySide.Serialize(node["BuyAlert"]);
    node["ID"] = m_id;
    if (m_associatedArg.IsValid())
        m_associatedArg.Serialize(node["AssociatedArg"]);
    node["Active"] = m_active;
    node["ExecuteAllowed"] = m_executeAllowed;
    m_properties.Serialize(node["Properties"]);
}

void BLAlert::Unserialize(const Settings& node, const QString& instrument, const QStringList* listedInstruments)
{
    if (!node.IsValid())
    {
        AlertSettingsNode::WriteError("BLAlert::Unserialize", __LINE__,
                                      QStringLiteral("Alert: niepoprawny obiekt ustawień"));
        return;
    }
    m_sellSide.Unserialize(node["SellAlert"], instrument, listedInstruments);
    m_buySide.Unserialize(node["BuyAlert"], instrument, listedInstruments);
    // A missing or unreadable ID keeps the current id, and the sides keep theirs.
    if (const std::optional<std::uint32_t> id = AlertSettingsNode::ReadUInt(node, "ID"))
        SetId(*id);
    else
        AlertSettingsNode::WriteError("BLAlert::Unserialize", __LINE__,
                                      QStringLiteral("Alert: niepoprawny obiekt ustawień ID alertu"));
    if (node.Exists(QStringLiteral("AssociatedArg")))
    {
        AlertExprArgDesc associated;
        // The associated argument goes through SetAssociatedArg, so the registry counts its use.
        // One that fails to parse is ignored silently.
        if (associated.Unserialize(node["AssociatedArg"], instrument, listedInstruments))
            SetAssociatedArg(associated);
    }
    // A missing flag keeps its current value. Properties are read last, whatever happened before.
    if (const std::optional<bool> active = AlertSettingsNode::ReadBool(node, "Active"))
        m_active = *active;
    else
        AlertSettingsNode::WriteError("BLAlert::Unserialize", __LINE__,
                                      QStringLiteral("Alert: niepoprawny obiekt ustawień flagi aktywności"));
    if (const std::optional<bool> allowed = AlertSettingsNode::ReadBool(node, "ExecuteAllowed"))
        m_executeAllowed = *allowed;
    else
        AlertSettingsNode::WriteError(
            "BLAlert::Unserialize", __LINE__,
            QStringLiteral("Alert: niepoprawny obiekt ustawień flagi pozwolenia na przeliczenie alertu"));
    m_properties.Unserialize(node["Properties"]);
}
