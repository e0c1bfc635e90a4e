#pragma once
// The buttons' modes as the button-modes report (type 7) and preset block 4 bring them, kept as
// one word per voice (bits 3m to 3m + 2: the mode of cluster m). Each changed mode is announced:
// from a report queued to the UI thread, from a preset at once. Both images are guarded by the
// state's lock (the receive thread and preset application on the UI thread write them).
#include "devices/solvane/models/IButtonModesState.h"
#include "devices/solvane/models/raw/ButtonModesReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <array>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class ButtonModesState final : public Models::IButtonModesState
{
public:
    static constexpr std::uint32_t cSize = Raw::ButtonModesReport::Size;

    // One word per voice.
    struct Data
    {
        std::array<std::uint32_t, 3> modes{};

        static Data Unpack(const Raw::ButtonModesReport& report);
        Raw::ButtonModesReport Pack() const;
    };

    const Vt::Lib::Event<ButtonModeReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Network receive thread: false for a body shorter than 12 bytes (nothing changes); else
    // every changed mode is queued to the UI thread.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    bool ReadFrom(std::span<const std::uint8_t> data);

    // UI thread: preset block 4 in the report's layout; a block of any size but 12 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    // The image the listeners were told about.
    Data Cached() const;

private:
    // Takes the words over into the cache and gives the modes that changed.
    std::vector<ButtonModeReportArgs> TakeOver(const Data& data);

    mutable std::mutex m_locker;
    Data m_deviceData; // guarded by m_locker
    Data m_cachedData; // guarded by m_locker
    Vt::Lib::Event<ButtonModeReportArgs> m_onReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
