/*
 * Holds each monitor's source bus and line output switch, the test tone switch and the main meter
 * index, and keeps device and listeners in step with them. Changes arrive either from a device
 * report, through the intake and TakeOver, or from the Send methods, which store the value, send
 * the command and raise the event. Both paths compare with the same stored values under one lock,
 * so a report that merely repeats a value already set here raises nothing. Events and commands go
 * out after the lock is released.
 */
#include "devices/orvik/models/impl/MonitorState.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/PresetType.h"

#include <algorithm>

namespace Devices::Orvik::Models::Impl
{

namespace
{

constexpr std::int32_t cNumBuses = static_cast<std::int32_t>(DeviceDefs::NumMixerBuses);
// Indices 0 to 93 are accepted.
constexpr std::int32_t cNumMeters = 94;

bool IsBus(std::int32_t bus)
{
    return bus >= 0 && bus < cNumBuses;
}

bool IsMeter(std::int32_t index)
{
    return index >= 0 && index < cNumMeters;
}

} // namespace

MonitorState::MonitorState(Models::ICommandSender& commandSender)
    : m_commandSender(commandSender),
      m_intake([this](const Report&, const Report& report) { TakeOver(report); })
{
}

// An unknown monitor yields bus 0, which is also a valid bus, so the caller cannot tell the two
// apart.
std::int32_t MonitorState::GetSourceBus(std::int32_t monitor) const
{
    std::lock_guard lock(m_locker);
    return IsMonitor(monitor) ? m_monitors[static_cast<std::size_t>(monitor)].sourceBusNum : 0;
}

bool MonitorState::GetLineOutEnabled(std::int32_t monitor) const
{
    std::lock_guard lock(m_locker);
    return IsMonitor(monitor) && m_monitors[static_cast<std::size_t>(monitor)].lineOutEnabled;
}

bool MonitorState::IsTestToneEnabled() const
{
    std::lock_guard lock(m_locker);
    return m_testToneEnabled;
}

std::int32_t MonitorState::MainMeterIndex() const
{
    std::lock_guard lock(m_locker);
    return m_mainMeterIndex;
}

bool MonitorState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    // TakeOver indexes the report without further checks and relies on this size test.
    if (data.size() != cSize)
        return false;
    Report report{};
    std::copy_n(data.begin(), cSize, report.begin());
    m_intake.TakeIn(report);
    return true;
}

// Works in two passes: the first stores the report and notes what changed, the second raises the
// events. They are separate because the getters used for raising take the lock themselves.
void MonitorState::TakeOver(const Report& data)
{
    std::uint32_t sourceMask = 0;
    std::uint32_t lineOutMask = 0;
    bool toneChanged = false;
    bool meterChanged = false;
    {
        std::lock_guard lock(m_locker);
        for (std::size_t m = 0; m < m_monitors.size(); ++m)
        {
            auto& monitor = m_monitors[m];
            const std::int32_t bus = data[2 * m];
            // A bus outside 0 to 47 leaves the stored one in place, but the rest of the report
            // still applies.
            if (IsBus(bus) && bus != monitor.sourceBusNum)
            {
                monitor.sourceBusNum = bus;
                // Bit m stands for monitor m, so changes on monitors 0 and 2 give a mask of 5.
                sourceMask |= 1u << m;
            }
            const bool lineOut = data[2 * m + 1] != 0;
            if (lineOut != monitor.lineOutEnabled)
            {
                monitor.lineOutEnabled = lineOut;
                lineOutMask |= 1u << m;
            }
        }
        const bool tone = data[6] != 0;
        toneChanged = tone != m_testToneEnabled;
        m_testToneEnabled = tone;
        const std::int32_t meter = data[7];
        // An index of 94 or more counts as no change and keeps the previous meter.
        meterChanged = IsMeter(meter) && meter != m_mainMeterIndex;
        if (meterChanged)
            m_mainMeterIndex = meter;
    }
    // Values are read again at raise time, so if an earlier handler has changed one, the later
    // event carries the current value and not the report's.
    for (std::int32_t m = 0; m < cNumMonitors; ++m)
        if ((lineOutMask >> m & 1u) != 0)
            m_onLineOutEnableChanged.Raise(m, GetLineOutEnabled(m));
    for (std::int32_t m = 0; m < cNumMonitors; ++m)
        if ((sourceMask >> m & 1u) != 0)
            m_onSourceBusChanged.Raise(m, GetSourceBus(m));
    if (toneChanged)
        m_onTestToneEnableChanged.Raise(IsTestToneEnabled());
    if (meterChanged)
        m_onMainMeterIndexChanged.Raise(MainMeterIndex());
}

// An invalid monitor or bus is dropped without a command or an event.
void MonitorState::SendSourceBusNum(std::int32_t monitor, std::int32_t bus)
{
    if (!IsMonitor(monitor) || !IsBus(bus))
        return;
    {
        std::lock_guard lock(m_locker);
        auto& stored = m_monitors[static_cast<std::size_t>(monitor)].sourceBusNum;
        // Sending the bus already stored ends here, which also stops a listener that sends back
        // the value it was just given from looping.
        if (stored == bus)
            return;
        stored = bus;
    }
    // The new bus is already stored when the command leaves, so a getter called from a handler
    // returns it.
    m_commandSender.SendMonitorSourceBusNum(monitor, bus);
    m_onSourceBusChanged.Raise(monitor, bus);
}

void MonitorState::SendLineOutEnabled(std::int32_t monitor, bool enabled)
{
    if (!IsMonitor(monitor))
        return;
    {
        std::lock_guard lock(m_locker);
        auto& stored = m_monitors[static_cast<std::size_t>(monitor)].lineOutEnabled;
        if (stored == enabled)
            return;
        stored = enabled;
    }
    m_commandSender.SendMonitorLineOutEnabled(monitor, enabled);
    m_onLineOutEnableChanged.Raise(monitor, enabled);
}

// The comparison and the store share one lock, so no report can slip in between them.
void MonitorState::SendTestToneEnabled(bool enabled)
{
    {
        std::lock_guard lock(m_locker);
        if (m_testToneEnabled == enabled)
            return;
        m_testToneEnabled = enabled;
    }
    m_commandSender.SendTestToneEnable(enabled);
    m_onTestToneEnableChanged.Raise(enabled);
}

void MonitorState::SendMainMeterIndex(std::int32_t index)
{
    if (!IsMeter(index))
        return;
    {
        std::lock_guard lock(m_locker);
        if (m_mainMeterIndex == index)
            return;
        m_mainMeterIndex = index;
    }
    m_commandSender.SendMainMeterIndex(index);
    m_onMainMeterIndexChanged.Raise(index);
}

// Raises the stored values whether or not they changed, and sends nothing to the device.
void MonitorState::ForceUpdate()
{
    for (std::int32_t m = 0; m < cNumMonitors; ++m)
    {
        m_onSourceBusChanged.Raise(m, GetSourceBus(m));
        m_onLineOutEnableChanged.Raise(m, GetLineOutEnabled(m));
    }
    m_onTestToneEnableChanged.Raise(IsTestToneEnabled());
    m_onMainMeterIndexChanged.Raise(MainMeterIndex());
}

void MonitorState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    std::array<std::uint8_t, cSize> block{};
    {
        // The block is filled under a single lock so that it cannot mix values from before and
        // after a change. Monitor 1 on bus 5 with its line output on gives block[2] = 5 and
        // block[3] = 1, the layout TakeOver reads.
        std::lock_guard lock(m_locker);
        for (std::size_t m = 0; m < m_monitors.size(); ++m)
        {
            block[2 * m] = static_cast<std::uint8_t>(m_monitors[m].sourceBusNum);
            block[2 * m + 1] = m_monitors[m].lineOutEnabled ? 1 : 0;
        }
        block[6] = m_testToneEnabled ? 1 : 0;
        block[7] = static_cast<std::uint8_t>(m_mainMeterIndex);
    }
    serialiser.StartBlock(ToByte(PresetType::Monitor)).WriteBytes(block);
    serialiser.EndBlock();
}

} // namespace Devices::Orvik::Models::Impl
