/*
 * Keeps two records of who holds what, a byte table indexed by location and a list per control,
 * and turns changes in them into bit masks for the views. Device reports and preset blocks both
 * enter through UpdateFromDevice and end in TakeOver, while a strip's choice edits both records
 * directly and then goes to the command sender. Both records are edited under m_locker. Sends and
 * events come after the lock is released, and a path that may change a view's contents calls
 * CopyViews before it raises a mask.
 */
#include "devices/orvik/models/impl/AssignmentsState.h"

#include "devices/orvik/models/PresetType.h"
#include "vt/lib/ByteOrder.h"

#include <algorithm>

namespace Devices::Orvik::Models::Impl
{

using SolvaneCommon::Models::AssignmentType;
using Vt::Device::Types::StripType;
using Vt::Lib::ByteOrder;

namespace
{

// A table byte holds control + 1 in its low seven bits, which leaves the top bit free for 24
// controls. TakeOver uses that bit as a temporary mark and must remove it before unlocking, since
// the table is copied out as it stands.
constexpr std::uint8_t cMark = 0x80;
constexpr std::uint8_t cOwner = 0x7F;
constexpr std::uint64_t cAll = ~std::uint64_t{0};

} // namespace

// The callback drops its first argument because TakeOver compares with m_cachedData and the table,
// which local choices may have moved. m_intake is declared last, so it is built after the members
// its callback uses and destroyed before them.
AssignmentsState::AssignmentsState(AssignmentType assignmentType,
                                   SolvaneCommon::Models::ICommandSender& commandSender)
    : m_assignmentType(assignmentType), m_commandSender(commandSender),
      m_intake([this](const Reported&, const Reported& report) { TakeOver(report); })
{
}

// Turns a location into a bit of the view that shows it: 2359 sets output bit 7, and with bus 2
// (locations 96 to 143) location 100 sets node bit 4. A node of another bus sets nothing, as no
// view shows it.
void AssignmentsState::Changes::Record(std::size_t location)
{
    const auto busBase = static_cast<std::size_t>(bus) * cNumInputs;
    if (location >= cFirstOutput)
        outputs |= std::uint64_t{1} << (location - cFirstOutput);
    else if (location >= cFirstInput)
        inputs |= std::uint64_t{1} << (location - cFirstInput);
    else if (location >= busBase && location < busBase + cNumInputs)
        nodes |= std::uint64_t{1} << (location - busBase);
}

std::int32_t AssignmentsState::CurrentBus() const
{
    std::lock_guard lock(m_locker);
    return m_currentBus;
}

std::int32_t AssignmentsState::CurrentMonitor() const
{
    std::lock_guard lock(m_locker);
    return m_currentMonitor;
}

std::array<std::uint8_t, AssignmentsState::cNumLocations> AssignmentsState::Table() const
{
    std::lock_guard lock(m_locker);
    return m_assignments;
}

AssignmentsState::Data AssignmentsState::Cached() const
{
    std::lock_guard lock(m_locker);
    return m_cachedData;
}

// The lock is held for the copying alone, so event handlers that run afterwards can call back into
// this class without blocking on the mutex.
void AssignmentsState::CopyViews(std::int32_t bus)
{
    std::lock_guard lock(m_locker);
    if (bus == m_currentBus)
        std::copy_n(m_assignments.begin() + static_cast<std::ptrdiff_t>(bus) * cNumInputs, cNumInputs,
                    m_busData.begin());
    std::copy_n(m_assignments.begin() + cFirstInput, cNumInputs, m_inputData.begin());
    std::copy_n(m_assignments.begin() + cFirstOutput, cNumOutputs, m_outputData.begin());
}

void AssignmentsState::Announce(const Changes& changes)
{
    CopyViews(changes.bus);
    if (changes.nodes != 0)
        m_onBusAssignmentsReport.Raise(changes.bus, changes.nodes);
    if (changes.inputs != 0)
        m_onInputAssignmentsReport.Raise(changes.inputs);
    if (changes.outputs != 0)
        m_onOutputAssignmentsReport.Raise(changes.outputs);
}

// The body is a little-endian count followed by that many 16-bit locations, so a count of 3 needs
// at least 8 bytes. Everything is checked before the intake is touched, and a refused report
// leaves the earlier lists in place.
bool AssignmentsState::UpdateFromDevice(std::size_t control, std::span<const std::uint8_t> data)
{
    if (control >= cNumControls || data.size() < 2)
        return false;
    const std::size_t n = ByteOrder::LoadLe<std::uint16_t>(data, 0);
    if (n > cMaxPerControl || data.size() < 2 + 2 * n)
        return false;
    m_intake.Change(
        [&](Reported& reported)
        {
            // Entries past the new count keep the values of earlier reports, so readers must stop
            // at counts[control]. The clamp keeps each location a valid index into the table.
            auto& fresh = reported.data.locations[control];
            reported.data.counts[control] = static_cast<std::uint8_t>(n);
            for (std::size_t i = 0; i < n; ++i)
                fresh[i] = std::min(ByteOrder::LoadLe<std::uint16_t>(data, 2 + 2 * i), cLastLocation);
            reported.control = control;
        });
    return true;
}

// Works in three passes: mark the old locations, claim the new ones, free what is still marked.
// With control 0 (owner 1) going from {5, 9} to {9, 12}, bytes 5 and 9 become 0x81, 9 returns to 1
// unrecorded, 12 becomes 1 and is recorded, and 5 is cleared and recorded.
void AssignmentsState::TakeOver(const Reported& report)
{
    const std::size_t control = report.control;
    const std::size_t n = report.data.counts[control];
    const auto& fresh = report.data.locations[control];
    const auto owner = static_cast<std::uint8_t>(control + 1);
    Changes changes;
    {
        std::lock_guard lock(m_locker);
        const auto old = std::span(m_cachedData.locations[control]).first(m_cachedData.counts[control]);
        // Taken under the same lock as the table edits, so the node bits and the bus they are
        // raised with belong together.
        changes.bus = m_currentBus;
        // Only what this control still holds is marked, and only what is still marked for it is
        // let go: a location another control took stays with that one.
        for (const std::uint16_t location : old)
            if ((m_assignments[location] & cOwner) == owner)
                m_assignments[location] = owner | cMark;
        for (std::size_t i = 0; i < n; ++i)
        {
            // The mark is masked off here, so a location the control keeps does not count as a
            // change, nor does a second copy of one in the same list.
            if ((m_assignments[fresh[i]] & cOwner) != owner)
                changes.Record(fresh[i]);
            m_assignments[fresh[i]] = owner;
        }
        for (const std::uint16_t location : old)
        {
            if (m_assignments[location] == (owner | cMark))
            {
                m_assignments[location] = 0;
                changes.Record(location);
            }
        }
        // The cached list may be replaced only now, because `old` is a view into it and both loops
        // over it must see the previous locations.
        m_cachedData.counts[control] = report.data.counts[control];
        m_cachedData.locations[control] = fresh;
    }
    // Announce locks m_locker again through CopyViews, and the mutex is not recursive, so this has
    // to stay outside the block above.
    if (changes.nodes != 0 || changes.inputs != 0 || changes.outputs != 0)
        Announce(changes);
}

// Frees a location in the table and in its owner's list. Returns false when nobody held it, which
// keeps a choice of none for a free location from being sent.
bool AssignmentsState::UnassignLocked(std::size_t location)
{
    const std::size_t p = m_assignments[location] & cOwner;
    m_assignments[location] = 0;
    if (p == 0 || p > cNumControls)
        return false;
    auto& count = m_cachedData.counts[p - 1];
    auto& list = m_cachedData.locations[p - 1];
    const auto end = list.begin() + count;
    const auto found = std::find(list.begin(), end, static_cast<std::uint16_t>(location));
    // The last entry fills the gap, so the list's order is not kept: removing 5 from {5, 9, 12}
    // leaves {12, 9}.
    if (found != end)
    {
        *found = list[count - 1u];
        --count;
    }
    return true;
}

// Appends to the control's list and sets the table byte. The caller must have released the
// location from its previous owner first, since only the new owner's list is touched here.
bool AssignmentsState::AssignLocked(std::size_t location, std::size_t control)
{
    auto& count = m_cachedData.counts[control];
    auto& list = m_cachedData.locations[control];
    if (count >= cMaxPerControl || std::find(list.begin(), list.begin() + count,
                                             static_cast<std::uint16_t>(location)) != list.begin() + count)
        return false;
    list[count++] = static_cast<std::uint16_t>(location);
    m_assignments[location] = static_cast<std::uint8_t>(control + 1);
    return true;
}

// Changes both records and sends the result, but refreshes no view and raises no event; the strip
// overload does that after calling this one.
void AssignmentsState::SendAssignmentChoice(std::int32_t choice, std::int32_t location)
{
    if (location < 0 || static_cast<std::size_t>(location) >= cNumLocations || choice < 0 ||
        static_cast<std::size_t>(choice) > cNumControls)
        return;
    const auto l = static_cast<std::size_t>(location);
    bool done = false;
    {
        std::lock_guard lock(m_locker);
        if (choice == 0)
            done = UnassignLocked(l);
        else
        {
            const std::size_t control = static_cast<std::size_t>(choice) - 1;
            const auto& list = m_cachedData.locations[control];
            const auto end = list.begin() + m_cachedData.counts[control];
            // A full control that does not hold the location cannot take it: nothing moves.
            if (m_cachedData.counts[control] >= cMaxPerControl &&
                std::find(list.begin(), end, static_cast<std::uint16_t>(l)) == end)
                return;
            // Releasing first also serves a choice of the control that already holds the location:
            // a full one drops from 32 to 31 entries and can take it back, where AssignLocked
            // would otherwise refuse.
            UnassignLocked(l);
            done = AssignLocked(l, control);
        }
    }
    if (!done)
        return;
    // Choices count from 1 and the wire counts controls from 0, so choice 5 is sent as 4, and
    // choice 0 as the sender's value for no controller.
    const std::int32_t wire = choice == 0 ? SolvaneCommon::Models::ICommandSender::cNoController : choice - 1;
    if (m_assignmentType == AssignmentType::Pot)
        m_commandSender.SendPotAssignment(wire, location);
    else
        m_commandSender.SendButtonAssignment(wire, location);
}

// Finds the location behind a strip and the bit its view uses for it. Bus 5, node 3 gives location
// 5 * 48 + 3 = 243 and bit 3. An index out of range leaves location at -1 and ends the call before
// the bit is used.
void AssignmentsState::SendAssignmentChoice(std::int32_t choice, StripType stripType, std::int32_t index)
{
    const std::int32_t bus = CurrentBus();
    const std::int32_t monitor = CurrentMonitor();
    std::int32_t location = -1;
    std::uint32_t bit = 0;
    switch (stripType)
    {
    case StripType::Input:
        if (index >= 0 && static_cast<std::size_t>(index) < cNumInputs)
            location = static_cast<std::int32_t>(cFirstInput) + index;
        bit = static_cast<std::uint32_t>(index);
        break;
    case StripType::BusNode:
        if (index >= 0 && static_cast<std::size_t>(index) < cNumInputs)
            location = bus * static_cast<std::int32_t>(cNumInputs) + index;
        bit = static_cast<std::uint32_t>(index);
        break;
    // Each monitor takes a step of two among the outputs: headphones at bits 32, 34 and 36, lines
    // at 38, 40 and 42. Monitor 1 therefore maps to locations 2386 and 2392, and index plays no
    // part.
    case StripType::MonitorHp:
        bit = 32 + 2 * static_cast<std::uint32_t>(monitor);
        location = static_cast<std::int32_t>(cFirstOutput + bit);
        break;
    case StripType::MonitorLine:
        bit = 38 + 2 * static_cast<std::uint32_t>(monitor);
        location = static_cast<std::int32_t>(cFirstOutput + bit);
        break;
    // Any other strip type stands for the current bus's own output, so index is ignored here too.
    default:
        bit = static_cast<std::uint32_t>(bus);
        location = static_cast<std::int32_t>(cFirstOutput) + bus;
        break;
    }
    if (location < 0)
        return;
    SendAssignmentChoice(choice, location);
    // The event is raised even when the choice was refused, so listeners read back the assignment
    // that really holds. It cannot be left to the device's report, which finds the table already
    // changed and records nothing.
    CopyViews(bus);
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    if (stripType == StripType::Input)
        m_onInputAssignmentsReport.Raise(mask);
    else if (stripType == StripType::BusNode)
        m_onBusAssignmentsReport.Raise(bus, mask);
    else
        m_onOutputAssignmentsReport.Raise(mask);
}

// All nodes are announced because the whole bus view now shows another row of the table. The
// output bit follows since the strip for the current bus now stands for a different output.
void AssignmentsState::SetCurrentBus(std::int32_t bus)
{
    if (bus < 0 || static_cast<std::size_t>(bus) >= cNumBuses)
        return;
    {
        std::lock_guard lock(m_locker);
        if (bus == m_currentBus)
            return;
        m_currentBus = bus;
    }
    CopyViews(bus);
    m_onBusAssignmentsReport.Raise(bus, cAll);
    m_onOutputAssignmentsReport.Raise(std::uint64_t{1} << bus);
}

// No copy is needed, as the output view holds all 48 outputs whichever monitor is chosen. Monitor
// 2 raises bits 36 and 42.
void AssignmentsState::SetCurrentMonitor(std::int32_t monitor)
{
    if (monitor < 0 || static_cast<std::size_t>(monitor) >= cNumMonitors)
        return;
    {
        std::lock_guard lock(m_locker);
        if (monitor == m_currentMonitor)
            return;
        m_currentMonitor = monitor;
    }
    const auto m = static_cast<std::uint32_t>(monitor);
    m_onOutputAssignmentsReport.Raise((std::uint64_t{1} << (32 + 2 * m)) |
                                      (std::uint64_t{1} << (38 + 2 * m)));
}

void AssignmentsState::ForceUpdate()
{
    const std::int32_t bus = CurrentBus();
    CopyViews(bus);
    m_onOutputAssignmentsReport.Raise(cAll);
    m_onInputAssignmentsReport.Raise(cAll);
    m_onBusAssignmentsReport.Raise(bus, cAll);
}

// Works on one copy taken under the lock, so the counts written first match the locations that
// follow even if a report is taken over meanwhile.
void AssignmentsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    const Data data = Cached();
    const auto type = m_assignmentType == AssignmentType::Pot
                          ? SolvaneCommon::Models::SettingsType::PotAssignments
                          : SolvaneCommon::Models::SettingsType::ButtonAssignments;
    auto& writer = serialiser.StartBlock(ToByte(type));
    writer.WriteBytes(data.counts);
    for (std::size_t c = 0; c < cNumControls; ++c)
        for (std::size_t i = 0; i < data.counts[c]; ++i)
            writer.WriteU16(data.locations[c][i]);
    serialiser.EndBlock();
}

// Checks all the counts and the total size before applying anything, so a bad block changes no
// control. Counts adding up to 10 need 24 + 20 = 44 bytes.
void AssignmentsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() < cNumControls)
        return;
    std::size_t total = 0;
    for (std::size_t c = 0; c < cNumControls; ++c)
    {
        if (data[c] > cMaxPerControl)
            return;
        total += data[c];
    }
    // The block is padded to whole words.
    if (data.size() < cNumControls + 2 * total)
        return;
    std::size_t at = cNumControls;
    for (std::size_t c = 0; c < cNumControls; ++c)
    {
        // Each control's part as its report lays it out: the count, then the locations.
        std::vector<std::uint8_t> report{data[c], 0};
        report.insert(report.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                      data.begin() + static_cast<std::ptrdiff_t>(at + 2u * data[c]));
        at += 2u * data[c];
        // Going through the report path gives preset data the same clamping and change events as
        // device data. A control with a count of 0 is passed on too, which empties its list.
        UpdateFromDevice(c, report);
    }
}

} // namespace Devices::Orvik::Models::Impl
