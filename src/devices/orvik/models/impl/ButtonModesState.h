#pragma once
// The button modes report (type 30) and preset block 5: 12 bytes, byte i the modes of buttons
// 2i (low nibble) and 2i + 1 (high nibble). Each changed nibble is raised on the receive thread;
// the tables are behind the state's lock (ForceUpdate and presets read them on the UI thread).
#include "devices/orvik/models/IButtonModesState.h"
#include "vt/device/models/impl/BlockSerialiser.h"

#include <array>
#include <mutex>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class ButtonModesState final : public Models::IButtonModesState
{
public:
    static constexpr std::size_t cNumButtonPairs = 12;

    const Vt::Lib::Event<ButtonModeReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // False for a body of any size but 12 bytes.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    std::array<std::uint8_t, cNumButtonPairs> Modes() const;

private:
    mutable std::mutex m_locker;
    std::array<std::uint8_t, cNumButtonPairs> m_deviceData{}; // guarded by m_locker
    std::array<std::uint8_t, cNumButtonPairs> m_cachedData{}; // guarded by m_locker
    Vt::Lib::Event<ButtonModeReportArgs> m_onReport;
};

} // namespace Devices::Orvik::Models::Impl
