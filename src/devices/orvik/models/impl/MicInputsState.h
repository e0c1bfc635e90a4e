#pragma once
// The mic inputs report (type 57, 12 bytes) and preset block 12: per input i, byte 4i the line,
// 4i + 1 the mic and 4i + 2 the phantom gain index, 4i + 3 the flags (bits 0-1 input mode, 2
// compressor type, 3 line-mode compressor, 4 mode lock, 5 gain lock). A report that differs from
// the device's last one reaches the UI thread through the report intake, which raises there each
// input's changed gains, then each changed flag field. The UI copy is behind the state's lock.
#include "devices/orvik/models/IMicInputsState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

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

    MicInputsState();

    const Vt::Lib::Event<MicInputReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Network receive thread: false for a body of any size but 12 bytes.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    std::array<std::uint8_t, cSize> Cached() const;

private:
    using Table = std::array<std::uint8_t, cSize>;

    void TakeOver(const Table& report);

    mutable std::mutex m_locker;
    Table m_cachedData{}; // guarded by m_locker; written on the UI thread
    Vt::Lib::Event<MicInputReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Table> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
