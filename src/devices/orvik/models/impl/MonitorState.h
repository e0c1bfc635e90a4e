#pragma once
// The monitor report (type 61, 8 bytes) and preset block 14: per monitor m, byte 2m its source
// bus and 2m + 1 its line-out flag; byte 6 the test tone, byte 7 the main meter index. A bus
// outside the 48 or a meter index outside the 94 meters is not taken (views index tables with
// them). Every report reaches the UI thread through the report intake and is compared there with
// the UI copy, which a send moves ahead of the device and raises at once. The UI copy is behind
// the state's lock (presets may read it off the UI thread).
#include "devices/orvik/models/ICommandSender.h"
#include "devices/orvik/models/IMonitorState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <mutex>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class MonitorState final : public Models::IMonitorState
{
public:
    static constexpr std::size_t cSize = 8;
    static constexpr std::int32_t cNumMonitors = 3;

    explicit MonitorState(Models::ICommandSender& commandSender);

    const Vt::Lib::Event<std::int32_t, std::int32_t>& OnSourceBusChanged() const override
    {
        return m_onSourceBusChanged;
    }
    const Vt::Lib::Event<std::int32_t, bool>& OnLineOutEnableChanged() const override
    {
        return m_onLineOutEnableChanged;
    }
    const Vt::Lib::Event<bool>& OnTestToneEnableChanged() const override { return m_onTestToneEnableChanged; }
    const Vt::Lib::Event<std::int32_t>& OnMainMeterIndexChanged() const override
    {
        return m_onMainMeterIndexChanged;
    }

    std::int32_t GetSourceBus(std::int32_t monitor) const override;
    bool GetLineOutEnabled(std::int32_t monitor) const override;
    bool IsTestToneEnabled() const override;
    std::int32_t MainMeterIndex() const override;

    void SendSourceBusNum(std::int32_t monitor, std::int32_t bus) override;
    void SendLineOutEnabled(std::int32_t monitor, bool enabled) override;
    void SendTestToneEnabled(bool enabled) override;
    void SendMainMeterIndex(std::int32_t index) override;
    void ForceUpdate() override;

    // Network receive thread: false for a body of any size but 8 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

private:
    struct MonitorData
    {
        std::int32_t sourceBusNum = 0;
        bool lineOutEnabled = false;
    };

    using Report = std::array<std::uint8_t, cSize>;

    static bool IsMonitor(std::int32_t monitor) { return monitor >= 0 && monitor < cNumMonitors; }
    void TakeOver(const Report& report);

    Models::ICommandSender& m_commandSender;
    mutable std::mutex m_locker;
    std::array<MonitorData, cNumMonitors> m_monitors{}; // guarded by m_locker
    bool m_testToneEnabled = false;                     // guarded by m_locker
    std::int32_t m_mainMeterIndex = 0;                  // guarded by m_locker
    Vt::Lib::Event<std::int32_t, std::int32_t> m_onSourceBusChanged;
    Vt::Lib::Event<std::int32_t, bool> m_onLineOutEnableChanged;
    Vt::Lib::Event<bool> m_onTestToneEnableChanged;
    Vt::Lib::Event<std::int32_t> m_onMainMeterIndexChanged;
    Vt::Device::Models::Impl::ReportIntake<Report> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
