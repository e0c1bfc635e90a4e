#pragma once
// The button links as the button-links report (type 8) and preset block 5 bring them. A button
// that gains its first link or loses its last is announced; a changed link only for the master
// button selected (MasterButtonIndex), never a master's link to itself. From a report the events
// go through the UI thread's Invoke, from a preset at once. The images and the selection are
// guarded by the state's lock (the receive thread reads the selection).
#include "devices/solvane/models/IButtonLinksState.h"
#include "devices/solvane/models/raw/ButtonLinksReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <mutex>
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

    const Vt::Lib::Event<ButtonLinkReportArgs>& OnReport() const override { return m_onReport; }
    const Vt::Lib::Event<ButtonLinkInfoArgs>& OnInfo() const override { return m_onInfo; }
    void ForceUpdateReport() override;
    void ForceUpdateInfo() override;
    std::uint32_t MasterButtonIndex() const override;
    void SetMasterButtonIndex(std::uint32_t index) override;

    // Network receive thread: false for a body shorter than 216 bytes (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);
    bool ReadFrom(std::span<const std::uint8_t> data);

    // UI thread: preset block 5; a block of any size but 216 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    Data Cached() const;

private:
    using Event = std::variant<ButtonLinkInfoArgs, ButtonLinkReportArgs>;

    // Takes the words over into the cache and gives the events, in the order raised.
    std::vector<Event> TakeOver(const Data& data);
    void Raise(const std::vector<Event>& events) const;

    mutable std::mutex m_locker;
    Data m_deviceData;                             // guarded by m_locker
    Data m_cachedData;                             // guarded by m_locker
    std::uint32_t m_masterButtonIndex = cNoMaster; // guarded by m_locker
    Vt::Lib::Event<ButtonLinkReportArgs> m_onReport;
    Vt::Lib::Event<ButtonLinkInfoArgs> m_onInfo;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
