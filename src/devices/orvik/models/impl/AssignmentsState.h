#pragma once
// Which of the 24 pots (or buttons) holds each of the Orvik's 2400 gain locations. The device
// reports each control's locations (up to 32, one report per control), which reach the UI thread
// through the report intake, every report, since a local choice moves the UI copy ahead of the
// device. There the table, one byte per location (0: none, c + 1: control c), is kept from those
// lists under m_locker (read off the UI thread by the presets): a report marks
// the locations its control held, takes the new ones, and clears those still marked for it, so
// a location another control took meanwhile stays with that control in whatever order the two
// reports come. The views the controller sets read (the current bus's nodes, the input and the
// output gains) are copies kept on the UI thread, refreshed before each event. A local choice
// moves the location at once and sends it;
// one that a full control cannot take changes nothing and sends nothing.
#include "devices/orvik/models/IAssignmentsState.h"
#include "devices/solvanecommon/models/AssignmentType.h"
#include "devices/solvanecommon/models/ICommandSender.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

class AssignmentsState final : public Models::IAssignmentsState
{
public:
    static constexpr std::size_t cNumControls = 24;
    static constexpr std::size_t cMaxPerControl = 32;
    static constexpr std::size_t cNumLocations = 2400;
    static constexpr std::uint16_t cLastLocation = 2399;
    static constexpr std::size_t cNumInputs = 48;
    static constexpr std::size_t cNumBuses = 48;
    static constexpr std::size_t cFirstInput = 2304;
    static constexpr std::size_t cFirstOutput = 2352;
    static constexpr std::size_t cNumOutputs = 48;
    static constexpr std::size_t cNumMonitors = 3;

    struct Data
    {
        std::array<std::uint8_t, cNumControls> counts{};
        std::array<std::array<std::uint16_t, cMaxPerControl>, cNumControls> locations{};
        bool operator==(const Data&) const = default;
    };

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
    std::int32_t CurrentMonitor() const override;
    void SetCurrentMonitor(std::int32_t monitor) override;
    void ForceUpdate() override;
    // UI thread: a strip's choice (0: none, k: control k - 1) for the location the strip shows.
    void SendAssignmentChoice(std::int32_t choice, Vt::Device::Types::StripType stripType,
                              std::int32_t index) override;
    // UI thread: the choice for one location; nothing for a location or choice out of range.
    void SendAssignmentChoice(std::int32_t choice, std::int32_t location);

    // Network receive thread: the report of one control; false (nothing kept) for a control
    // beyond the 24, a body shorter than 2 bytes or than its count's locations, or a count above
    // 32. Locations above 2399 read as 2399.
    bool UpdateFromDevice(std::size_t control, std::span<const std::uint8_t> data);
    // UI thread: the 24 counts, then the locations of each control that has any, as u16.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block too short for its counts' locations is ignored (what pads it to words is not read).
    void DeserialisePreset(std::span<const std::uint8_t> data);

    std::array<std::uint8_t, cNumLocations> Table() const;
    Data Cached() const;

private:
    struct Changes
    {
        std::int32_t bus = 0;
        std::uint64_t nodes = 0;
        std::uint64_t inputs = 0;
        std::uint64_t outputs = 0;
        void Record(std::size_t location);
    };
    // The device's lists, reported a control at a time; control is the one just reported.
    struct Reported
    {
        Data data;
        std::size_t control = 0;
        bool operator==(const Reported&) const = default;
    };

    void TakeOver(const Reported& report);
    bool UnassignLocked(std::size_t location);
    bool AssignLocked(std::size_t location, std::size_t control);
    // UI thread: the views from the table (the bus view only while `bus` is the current one).
    void CopyViews(std::int32_t bus);
    void Announce(const Changes& changes);

    mutable std::mutex m_locker;
    SolvaneCommon::Models::AssignmentType m_assignmentType;
    SolvaneCommon::Models::ICommandSender& m_commandSender;
    Data m_cachedData;                                       // guarded by m_locker; UI thread writes
    std::array<std::uint8_t, cNumLocations> m_assignments{}; // guarded by m_locker
    std::int32_t m_currentBus = 0;                           // guarded by m_locker
    std::int32_t m_currentMonitor = 0;                       // guarded by m_locker
    std::array<std::uint8_t, cNumBuses> m_busData{};         // UI thread
    std::array<std::uint8_t, cNumInputs> m_inputData{};      // UI thread
    std::array<std::uint8_t, cNumOutputs> m_outputData{};    // UI thread
    Vt::Lib::Event<std::int32_t, std::uint64_t> m_onBusAssignmentsReport;
    Vt::Lib::Event<std::uint64_t> m_onInputAssignmentsReport;
    Vt::Lib::Event<std::uint64_t> m_onOutputAssignmentsReport;
    Vt::Device::Models::Impl::ReportIntake<Reported> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
