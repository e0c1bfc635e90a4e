#pragma once
// The buttons' modes as the button-modes report (type 7) and preset block 4 bring them, kept as
// one word per voice (bits 3m to 3m + 2: the mode of cluster m). Each changed mode is announced:
// a report through the report intake, compared on the UI thread with the image there (a preset
// may have moved it ahead of the device); a preset at once.
#include "devices/solvane/models/IButtonModesState.h"
#include "devices/solvane/models/raw/ButtonModesReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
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
        bool operator==(const Data&) const = default;
    };

    ButtonModesState();

    const Vt::Lib::Event<ButtonModeReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Network receive thread: false for a body shorter than 12 bytes (nothing changes); else
    // every changed mode is queued to the UI thread.
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: preset block 4 in the report's layout; a block of any size but 12 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    // UI thread: the image the listeners were told about.
    Data Cached() const { return m_cachedData; }

private:
    // UI thread: takes the words over into the cache and announces the modes that changed.
    void TakeOver(const Data& data);

    Data m_cachedData; // UI thread
    Vt::Lib::Event<ButtonModeReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Data> m_intake;
};

} // namespace Devices::Solvane::Models::Impl
