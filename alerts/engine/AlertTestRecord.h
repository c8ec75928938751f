#pragma once
// What testing an alert reads, in 48 bytes, for an alert whose every comparison sets
// one argument against a constant: which of its sides an update tests and the result each
// must keep for the alert to stay as it was, and the recent value times. The alert list keeps
// one beside each link, so that the worker tells from these records alone which alerts an
// update leaves as they were, and touches only the others: most values change no alert, and
// the alerts' own memory lies far apart.
//
// A record follows its alert only as far as the list makes it anew after every change of the
// alert; it belongs to the list and is read and written under the list's lock. It does not
// hold its alert: the list, which keeps the alert beside it, passes it in where it is needed,
// so that the records of an argument's alerts take fewer lines to read for every value.
//
// Once the alert's ring of recent value times is full, a time noted overwrites a slot in the
// record alone: the alert's own memory is not touched for an update that changes nothing else.
// The alert is marked as owing times, and the list writes them back (WriteNotedTimes) before
// anything reads or writes the alert's ring, and before the record goes or is made anew.

#include "alerts/engine/Argument.h"
#include "platform/base/OleDate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <tuple>

class AlertExprArgDesc;
class BLAlert;

class AlertTestRecord
{
public:
    // What an update of the argument does to the alert.
    enum class Effect : std::uint8_t
    {
        // Nothing.
        eNone,
        // It only notes the value time among the recent ones (NoteTime).
        eNoteTime,
        // Anything else, or what the record cannot tell: the alert runs its test itself.
        eTest,
    };

    // Of no alert: every update tests.
    AlertTestRecord() = default;
    // Of the alert for updates of argument, whose registry entry the link holds; an alert of
    // any other form gets a record that always tests.
    AlertTestRecord(BLAlert& alert, const AlertExprArgDesc& argument, const Argument* entry);

    // The alert's records are all about to be made anew: none decides for it until then.
    static void ForgetRecords(BLAlert& alert);

    // The record made anew after a test of its alert through it, which changed the alert's
    // state but not its form: only the state is read again. The same as a record made from
    // the alert; a record that owes times has written them back first.
    void Renew(BLAlert& alert, const AlertExprArgDesc& argument, const Argument* entry);

    // Whether two records decide alike from the same copies; for checks.
    friend bool operator==(const AlertTestRecord&, const AlertTestRecord&) = default;

    // reading: the argument's entry as the update left it; time: the value's time.
    Effect EffectOf(const Argument::Reading& reading, const OleDate& time) const;
    // Notes the time in the record of the alert, as EffectOf said; in the alert's ring too
    // while it grows. The alert is reached through the list's pointer only when it is written.
    void NoteTime(const std::shared_ptr<BLAlert>& alert, const AlertExprArgDesc& argument, const OleDate& time);
    // Writes the times noted in the record alone into the alert's ring. argument: the one the
    // record was made for.
    void WriteNotedTimes(BLAlert& alert, const AlertExprArgDesc& argument);
    // The updates that leave the alerts of a link as they were, save that the alerts that fired
    // note the value time: a value strictly between floor and ceiling at a plain time later
    // than latest. Made by narrowing the widest band by every record of the link.
    struct QuietBand
    {
        double floor = -std::numeric_limits<double>::infinity();
        double ceiling = std::numeric_limits<double>::infinity();
        double latest = -std::numeric_limits<double>::infinity();
        // Some record notes the times of such updates.
        bool notes = false;
    };
    // Narrows the band to the updates that leave this record's alert as it was or only note
    // their time in a full ring; false when the record cannot tell any update so.
    bool NarrowQuietBand(QuietBand& band) const;
    // Whether an update inside the band notes its time here.
    bool NotesQuietTimes() const { return m_fired && m_ringCapacity > 0; }
    // Notes, as NoteTime would one by one, the last count times of updates inside the band,
    // the newest at times[(count - 1) % 2] and the one before it at times[(count - 2) % 2]:
    // older ones would be overwritten by these two. The alert owes them since the first was
    // noted for the link (OweQuietTimes).
    void NoteQuietTimes(const std::array<double, 2>& times, std::uint64_t count);
    void OweQuietTimes(BLAlert& alert) const;
    // Whether every update runs the alert's test: the record holds no copy of its state.
    bool TestsAlways() const { return m_testsAlways; }
    // Every comparison of the alert sets this record's argument against a constant: a record
    // of any other argument's link always tests.
    bool ComparesItsArgumentAlone() const { return m_formRead; }

private:
    static constexpr std::size_t kRing = 2;

    // A recent value time: of another series, of the argument's at a time from the epoch on
    // (compared by its raw value), or of the argument's at another time, which a test reads.
    enum class Recent : std::uint8_t
    {
        eOtherSeries,
        eAt,
        eUnknown,
    };

    // Where the argument's value lies against a level, a bit each; a value that is not a
    // number has none.
    static constexpr std::uint8_t kBelow = 1;
    static constexpr std::uint8_t kAt = 2;
    static constexpr std::uint8_t kAbove = 4;
    // When a comparison of the argument with a level holds: where the value lies, or, negated,
    // anywhere but there.
    struct Outcome
    {
        std::uint8_t holdsWhen = 0;
        bool negated = false;
    };
    static Outcome OutcomeOf(std::uint32_t compareOperator, bool argumentLeft);

    // The alert's form: every comparison sets the argument, bound through entry, against a
    // constant, one to a side that counts; false when it does not.
    bool ReadForm(const BLAlert& alert, const AlertExprArgDesc& argument, const Argument* entry);
    // The firing state and recent times, of an alert whose form was read.
    void ReadState(BLAlert& alert, const AlertExprArgDesc& argument);
    // Plans the tests of the sides that an update runs; false when one of them changes the
    // alert whatever the value.
    bool PlanTests(const BLAlert& alert);
    bool PlanTest(const BLAlert& alert, unsigned side, bool keeps);
    static bool IsPlainTime(const OleDate& time) { return time.IsValid() && time.Value() >= 0.0; }

    std::array<double, kRing> m_recentTimes{};
    // The tests of the sides an update runs, in the alert's order: each side's level, where
    // the value must lie against it for the comparison to hold, and whether the alert stays as
    // it was when the value lies there (else when it does not).
    std::array<double, 2> m_levels{};
    std::array<std::uint8_t, 2> m_holdsWhen{};
    std::array<bool, 2> m_keepsWhenMet{};
    std::uint8_t m_testCount = 0;
    std::array<Recent, kRing> m_recentKinds{};
    // Records the ring keeps: one per comparison of the alert.
    std::uint8_t m_ringCapacity = 0;
    std::uint8_t m_recentCount = 0;
    std::uint8_t m_oldestTime = 0;
    // The slots of the ring noted here and not yet in the alert's ring, a bit each.
    std::uint8_t m_notedSlots = 0;
    // Every update tests: the alert is of another form, or an update marks an operand
    // updated, or a side it tests changes the alert whatever the value.
    bool m_testsAlways = true;
    // After its first alert, an alert notes value times, and a time it holds stops a test.
    bool m_fired = false;
    // The form was read: for each side (a bit each, sell first), whether it counts, and, two
    // bits up, whether the argument is on its comparison's right.
    bool m_formRead = false;
    std::uint8_t m_sideForms = 0;
};

// Inline: the worker asks it of every linked alert for every value outside the quiet band.
inline AlertTestRecord::Effect AlertTestRecord::EffectOf(const Argument::Reading& reading, const OleDate& time) const
{
    if (m_testsAlways || !reading.registered)
        return Effect::eTest;
    // Without branches on what the records hold: the alerts of an argument differ in whether
    // they fired, which times they hold and how their sides compare, and a branch on any of
    // that would be guessed wrong for many of them. A slot of the ring that holds no time is of
    // another series, and a test not planned never changes the alert.
    static_assert(kRing == 2 && std::tuple_size_v<decltype(m_levels)> == 2);
    const auto unknown = [this](std::size_t i) { return m_recentKinds[i] == Recent::eUnknown; };
    const auto held = [this, &time](std::size_t i) {
        return (m_recentKinds[i] == Recent::eAt) & (m_recentTimes[i] == time.Value());
    };
    const bool plainTime = time.IsValid() & (time.Value() >= 0.0);
    // BLAlert::CheckArgumentTime, the ring in its order: once fired, a time it cannot compare
    // tests, a time it holds already changes nothing.
    const bool ringTests = m_fired & (!plainTime | unknown(0) | (!held(0) & unknown(1)));
    const bool ringHolds = m_fired & (held(0) | held(1));
    // An enabled side compares the argument, so the side due next always takes the update.
    const auto changes = [this, &reading](std::size_t i) {
        const unsigned order = (reading.value < m_levels[i] ? kBelow : 0u) | (reading.value == m_levels[i] ? kAt : 0u)
                               | (reading.value > m_levels[i] ? kAbove : 0u);
        return ((order & m_holdsWhen[i]) != 0) != m_keepsWhenMet[i];
    };
    const bool testChanges = changes(0) | changes(1);
    if (ringTests)
        return Effect::eTest;
    if (ringHolds)
        return Effect::eNone;
    if (testChanges)
        return Effect::eTest;
    return m_fired && m_ringCapacity > 0 ? Effect::eNoteTime : Effect::eNone;
}
