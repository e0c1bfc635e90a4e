#pragma once
// The button links as the button-links report (type 8) and preset block 5 bring them. A button
// that gains its first link or loses its last is announced; a changed link only for the master
// button selected (MasterButtonIndex), never a master's link to itself. A report goes through
// the report intake and is compared on the UI thread with the image there (a preset may have
// moved it ahead of the device); a preset is taken at once. The image and the selection live on
// the UI thread.
#include "devices/solvane/models/IButtonLinksState.h"
#include "devices/solvane/models/raw/ButtonLinksReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>
#include <variant>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class ButtonLinksState final : public Models::IButtonLinksState
{
public:
    static constexpr std::uint32_t cSize = Raw::ButtonLinksReport::Size;

    using Data = Raw::ButtonLinksReport;

    ButtonLinksState();

    const Vt::Lib::Event<ButtonLinkReportArgs>& OnReport() const override { return m_onReport; }
    const Vt::Lib::Event<ButtonLinkInfoArgs>& OnInfo() const override { return m_onInfo; }
    void ForceUpdateReport() override;
    void ForceUpdateInfo() override;
    std::uint32_t MasterButtonIndex() const override { return m_masterButtonIndex; }
    void SetMasterButtonIndex(std::uint32_t index) override;

    // Network receive thread: false for a body shorter than 216 bytes (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: preset block 5; a block of any size but 216 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    // UI thread: the image the listeners were told about.
    Data Cached() const { return m_cachedData; }

private:
    using Event = std::variant<ButtonLinkInfoArgs, ButtonLinkReportArgs>;

    // Takes the words over into the cache and gives the events, in the order raised.
    std::vector<Event> TakeOver(const Data& data);
    void Raise(const std::vector<Event>& events) const;

    Data m_cachedData;
    std::uint32_t m_masterButtonIndex = cNoMaster;
    Vt::Lib::Event<ButtonLinkReportArgs> m_onReport;
    Vt::Lib::Event<ButtonLinkInfoArgs> m_onInfo;
    Vt::Device::Models::Impl::ReportIntake<Data> m_intake;
};

} // namespace Devices::Solvane::Models::Impl
