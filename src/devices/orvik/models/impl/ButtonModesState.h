#pragma once
// The button modes report (type 30) and preset block 5: 12 bytes, byte i the modes of buttons
// 2i (low nibble) and 2i + 1 (high nibble). A report that differs from the device's last one
// reaches the UI thread through the report intake, which raises each changed nibble there. The
// UI copy is behind the state's lock (presets may read it off the UI thread).
#include "devices/orvik/models/IButtonModesState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <mutex>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class ButtonModesState final : public Models::IButtonModesState
{
public:
    static constexpr std::size_t cNumButtonPairs = 12;

    ButtonModesState();

    const Vt::Lib::Event<ButtonModeReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // False for a body of any size but 12 bytes.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    std::array<std::uint8_t, cNumButtonPairs> Modes() const;

private:
    using Table = std::array<std::uint8_t, cNumButtonPairs>;

    void TakeOver(const Table& report);

    mutable std::mutex m_locker;
    Table m_cachedData{}; // guarded by m_locker; written on the UI thread
    Vt::Lib::Event<ButtonModeReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Table> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
