#pragma once
// Which of the 27 pots (or buttons) drives each of the Solvane's 1048 mixer locations: byte k of
// the table is location k, 0 for none, n for controller n (bytes above 27 are kept as 27). The
// table is written on the receive thread and by the user's choices, under m_locker; the views
// the controller sets read (the current bus's nodes, the inputs, the outputs) are copies kept
// on the UI thread. A report's work for a bus that is no longer the current one by the time it
// runs leaves the bus view alone: the bus change already copied the new bus.
// Not on the report intake: a bus change copies the new bus from the table before any hand-over runs.
#include "devices/solvanecommon/models/AssignmentType.h"
#include "devices/solvanecommon/models/IAssignmentsState.h"
#include "devices/solvanecommon/models/ICommandSender.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <array>
#include <mutex>

namespace Devices::Solvane::Models::Impl
{

class AssignmentsState final : public SolvaneCommon::Models::IAssignmentsState
{
public:
    static constexpr std::size_t cNumLocations = 1048;
    static constexpr std::size_t cFirstInput = 1024;
    static constexpr std::size_t cNumInputs = 11;
    static constexpr std::size_t cFirstOutput = 1035;
    static constexpr std::size_t cNumOutputs = 13;
    static constexpr std::uint8_t cMaxController = 27;

    AssignmentsState(SolvaneCommon::Models::AssignmentType assignmentType,
                     SolvaneCommon::Models::ICommandSender& commandSender);

    const Vt::Lib::Event<std::int32_t, std::uint64_t>& OnBusAssignmentsReport() const override
    {
        return m_onBusAssignmentsReport;
    }
    const Vt::Lib::Event<std::uint64_t>& OnInputAssignmentsReport() const override
    {
        return m_onInputAssignmentsReport;
    }
    const Vt::Lib::Event<std::uint64_t>& OnOutputAssignmentsReport() const override
    {
        return m_onOutputAssignmentsReport;
    }
    std::span<const std::uint8_t> BusAssignments() const override { return m_busData; }
    std::span<const std::uint8_t> InputAssignments() const override { return m_inputData; }
    std::span<const std::uint8_t> OutputAssignments() const override { return m_outputData; }
    std::int32_t CurrentBus() const override;
    void SetCurrentBus(std::int32_t bus) override;
    void ForceUpdate() override;
    void SendAssignmentChoice(std::int32_t choice, Vt::Device::Types::StripType stripType,
                              std::int32_t position) override;

    // Network receive thread: false for a body shorter than 1048 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread: block 6 (pots) or 3 (buttons), the 1048 table bytes.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block of any other size is ignored.
    void DeserialisePreset(std::span<const std::uint8_t> data);
    // The whole table as it stands.
    std::array<std::uint8_t, cNumLocations> Table() const;

private:
    struct Changes
    {
        std::int32_t bus = 0;
        std::uint32_t busChanges = 0;
        std::uint32_t outputChanges = 0;
    };
    Changes Store(std::span<const std::uint8_t> data);
    // UI thread: the views from the table; the bus view only while `bus` is the current bus.
    bool CopyBus(std::int32_t bus);
    void CopyInputsAndOutputs();

    mutable std::mutex m_locker;
    SolvaneCommon::Models::AssignmentType m_assignmentType;
    SolvaneCommon::Models::ICommandSender& m_commandSender;
    std::array<std::uint8_t, cNumLocations> m_assignments{}; // guarded by m_locker
    std::array<std::uint8_t, cNumInputs> m_inputData{};      // UI thread
    std::array<std::uint8_t, cNumOutputs> m_outputData{};    // UI thread
    std::array<std::uint8_t, 32> m_busData{};                // UI thread
    Vt::Lib::Event<std::int32_t, std::uint64_t> m_onBusAssignmentsReport;
    Vt::Lib::Event<std::uint64_t> m_onInputAssignmentsReport;
    Vt::Lib::Event<std::uint64_t> m_onOutputAssignmentsReport;
    std::int32_t m_currentBus = 0; // guarded by m_locker
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
