/*
 * Holds one table of controller numbers and reports changes to it as bit masks, one bit per node
 * or output. Device reports and presets enter through Store, which merges them under the lock and
 * returns the masks; a user's choice writes its single byte directly and is then sent to the
 * device. The view arrays are refreshed from the table by CopyBus and CopyInputsAndOutputs before
 * an event that depends on them is raised. The mutex is not recursive, so it is released before
 * those helpers, the command sender or a listener is called.
 */
#include "devices/solvane/models/impl/AssignmentsState.h"

#include "devices/solvane/models/PresetType.h"

#include <algorithm>

namespace Devices::Solvane::Models::Impl
{

using SolvaneCommon::Models::AssignmentType;
using Vt::Device::Types::StripType;

AssignmentsState::AssignmentsState(AssignmentType assignmentType,
                                   SolvaneCommon::Models::ICommandSender& commandSender)
    : m_assignmentType(assignmentType), m_commandSender(commandSender)
{
}

std::int32_t AssignmentsState::CurrentBus() const
{
    std::lock_guard lock(m_locker);
    return m_currentBus;
}

std::array<std::uint8_t, AssignmentsState::cNumLocations> AssignmentsState::Table() const
{
    std::lock_guard lock(m_locker);
    return m_assignments;
}

bool AssignmentsState::CopyBus(std::int32_t bus)
{
    std::lock_guard lock(m_locker);
    // A bus that is no longer current, or lies outside 0 to 31, leaves the view as it was. The
    // range check keeps the copy inside the 1024 node bytes.
    if (bus != m_currentBus || bus < 0 || bus >= 32)
        return false;
    std::copy_n(m_assignments.begin() + 32 * bus, 32, m_busData.begin());
    return true;
}

void AssignmentsState::CopyInputsAndOutputs()
{
    std::lock_guard lock(m_locker);
    std::copy_n(m_assignments.begin() + cFirstInput, cNumInputs, m_inputData.begin());
    std::copy_n(m_assignments.begin() + cFirstOutput, cNumOutputs, m_outputData.begin());
}

// Needs at least 1048 bytes, which both callers check first. The current bus is read under the
// same lock as the merge, so the bus mask belongs to exactly the bus named in the result.
AssignmentsState::Changes AssignmentsState::Store(std::span<const std::uint8_t> data)
{
    Changes changes;
    std::lock_guard lock(m_locker);
    changes.bus = m_currentBus;
    for (std::size_t k = 0; k < 1024; ++k)
    {
        // The comparison uses the limited value, so a device that keeps sending 200 is stored as
        // 27 once and reported as a change once.
        const std::uint8_t v = std::min(data[k], cMaxController);
        if (m_assignments[k] == v)
            continue;
        m_assignments[k] = v;
        // Locations run bus by bus, 32 nodes each: k = 70 is bus 2, node 6, and sets bit 6 if bus
        // 2 is current. Changes on other buses are stored without a mask, because SetCurrentBus
        // copies the whole bus when it is selected.
        if (static_cast<std::int32_t>(k / 32) == changes.bus)
            changes.busChanges |= 1u << (k % 32);
    }
    for (std::size_t k = cFirstOutput; k < cNumLocations; ++k)
    {
        const std::uint8_t v = std::min(data[k], cMaxController);
        if (m_assignments[k] == v)
            continue;
        m_assignments[k] = v;
        changes.outputChanges |= 1u << (k - cFirstOutput);
    }
    // The input trims' bytes are not read from the device.
    return changes;
}

bool AssignmentsState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    if (data.size() < cNumLocations)
        return false;
    const Changes changes = Store(data);
    if (changes.busChanges != 0 || changes.outputChanges != 0)
    {
        // The masks are captured by value, while the views are copied only when this runs on the
        // UI thread. They therefore show the table as it stands by then, which may already be
        // newer than this report.
        m_ui.Enqueue(
            [this, changes]
            {
                if (changes.busChanges != 0 && CopyBus(changes.bus))
                    m_onBusAssignmentsReport.Raise(changes.bus, changes.busChanges);
                if (changes.outputChanges != 0)
                {
                    CopyInputsAndOutputs();
                    m_onOutputAssignmentsReport.Raise(changes.outputChanges);
                }
            });
    }
    return true;
}

void AssignmentsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cNumLocations)
        return;
    const Changes changes = Store(data);
    // Both views are refreshed before either event, so a listener to one report can read the other
    // view too.
    CopyBus(changes.bus);
    CopyInputsAndOutputs();
    if (changes.busChanges != 0)
        m_onBusAssignmentsReport.Raise(changes.bus, changes.busChanges);
    if (changes.outputChanges != 0)
        m_onOutputAssignmentsReport.Raise(changes.outputChanges);
}

void AssignmentsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    const auto type =
        m_assignmentType == AssignmentType::Pot ? PresetType::PotAssignments : PresetType::ButtonAssignments;
    // Table() hands over a copy made under the lock, so the lock is not held while the serialiser
    // writes.
    serialiser.StartBlock(static_cast<std::uint8_t>(type)).WriteBytes(Table());
    serialiser.EndBlock();
}

void AssignmentsState::SetCurrentBus(std::int32_t bus)
{
    {
        std::lock_guard lock(m_locker);
        if (bus == m_currentBus)
            return;
        m_currentBus = bus;
    }
    // The view must hold the new bus before the full mask tells listeners to reread its nodes. The
    // output strip follows the current bus as well, hence the single output bit for buses 0 to 12.
    CopyBus(bus);
    m_onBusAssignmentsReport.Raise(bus, ~std::uint64_t{0});
    if (bus >= 0 && bus < static_cast<std::int32_t>(cNumOutputs))
        m_onOutputAssignmentsReport.Raise(std::uint64_t{1} << bus);
}

void AssignmentsState::ForceUpdate()
{
    m_onOutputAssignmentsReport.Raise(~std::uint64_t{0});
    const std::int32_t bus = CurrentBus();
    if (bus >= 0 && bus < 32)
        m_onBusAssignmentsReport.Raise(bus, ~std::uint64_t{0});
}

// Turns a strip position into a table location, stores and sends the choice, then raises the
// strip's report. The report is raised even when the choice was refused, so the listener can go
// back to the stored value.
void AssignmentsState::SendAssignmentChoice(std::int32_t choice, StripType stripType, std::int32_t position)
{
    const std::int32_t bus = CurrentBus();
    // A position outside its strip kind's range names no location (it would reach the next bus's).
    std::int32_t location = -1;
    std::int32_t bit = position;
    if (stripType == StripType::Input)
    {
        if (position >= 0 && position < static_cast<std::int32_t>(cNumInputs))
            location = static_cast<std::int32_t>(cFirstInput) + position;
    }
    else if (stripType == StripType::BusNode)
    {
        if (position >= 0 && position < 32)
            location = 32 * bus + position;
    }
    else
    {
        // The output strip ignores `position` and uses the current bus: bus 4 gives location 1039
        // and bit 4. Bus 13 would give 1048, which the range check below refuses.
        location = static_cast<std::int32_t>(cFirstOutput) + bus;
        bit = bus;
    }
    if (location >= 0 && location < static_cast<std::int32_t>(cNumLocations) && choice >= 0 &&
        choice <= cMaxController)
    {
        {
            std::lock_guard lock(m_locker);
            m_assignments[static_cast<std::size_t>(location)] = static_cast<std::uint8_t>(choice);
        }
        // The table counts controllers from 1 and the command from 0: choice 5 is stored as 5 and
        // sent as 4.
        const std::int32_t wire =
            choice == 0 ? SolvaneCommon::Models::ICommandSender::cNoController : choice - 1;
        if (m_assignmentType == AssignmentType::Pot)
            m_commandSender.SendPotAssignment(wire, location);
        else
            m_commandSender.SendButtonAssignment(wire, location);
    }
    CopyBus(bus);
    CopyInputsAndOutputs();
    // The remainder keeps the shift below 64, since a wider one is undefined in C++; a position of
    // -1 ends up as bit 63.
    const std::uint64_t mask = std::uint64_t{1} << (static_cast<std::uint32_t>(bit) % 64);
    if (stripType == StripType::Input)
        m_onInputAssignmentsReport.Raise(mask);
    else if (stripType == StripType::BusNode)
        m_onBusAssignmentsReport.Raise(bus, mask);
    else
        m_onOutputAssignmentsReport.Raise(mask);
}

} // namespace Devices::Solvane::Models::Impl
