#pragma once
// The mic inputs report (type 57, 12 bytes) and preset block 12: per input i, byte 4i the line,
// 4i + 1 the mic and 4i + 2 the phantom gain index, 4i + 3 the flags (bits 0-1 input mode, 2
// compressor type, 3 line-mode compressor, 4 mode lock, 5 gain lock). Changed gains, then each
// changed flag field, are raised on the receive thread; the tables are behind the state's lock.
#include "devices/orvik/models/IMicInputsState.h"
#include "vt/device/models/impl/BlockSerialiser.h"

#include <array>
#include <mutex>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class MicInputsState final : public Models::IMicInputsState
{
public:
    static constexpr std::size_t cSize = 12;
    static constexpr std::size_t cNumInputs = 3;

    const Vt::Lib::Event<MicInputReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Network receive thread: false for a body of any size but 12 bytes.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    std::array<std::uint8_t, cSize> Cached() const;

private:
    mutable std::mutex m_locker;
    std::array<std::uint8_t, cSize> m_deviceData{}; // guarded by m_locker
    std::array<std::uint8_t, cSize> m_cachedData{}; // guarded by m_locker
    Vt::Lib::Event<MicInputReportArgs> m_onReport;
};

} // namespace Devices::Orvik::Models::Impl
