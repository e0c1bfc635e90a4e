#pragma once
// The stored front-input settings, as the front-inputs report (type 13, exactly 12 bytes) and
// preset block 11 bring them; it announces nothing (the live values come with the status). The
// body is written on the receive thread and, for presets, on the UI thread, under its lock.
// Not on the report intake: it announces nothing, so there is no hand-over to make.
#include "devices/solvane/models/raw/FrontInputsReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

namespace Devices::Solvane::Models::Impl
{

class FrontInputsState final
{
public:
    // Network receive thread: false for a body of any size but 12.
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: preset block 11; a block of any size but 12 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data) { OnReportReceived(data); }

    std::array<std::uint8_t, Raw::FrontInputsReport::Size> State() const;

private:
    mutable std::mutex m_locker;
    std::array<std::uint8_t, Raw::FrontInputsReport::Size> m_state{}; // guarded by m_locker
};

} // namespace Devices::Solvane::Models::Impl
