#pragma once
// The button links report (type 31) and preset block 6: 24 blocks of 12 bytes, block b the
// links of button b; byte j's low nibble is its link to button 2j, the high nibble to 2j + 1
// (a nibble above Reset reads as Reset). A report that differs from the device's last one
// reaches the UI thread through the report intake, which announces there the master button's
// every change and any other button's first link gained or last one lost. The UI copy and the
// master are behind the state's lock; each event carries a copy of the links.
#include "devices/orvik/models/IButtonLinksState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <mutex>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class ButtonLinksState final : public Models::IButtonLinksState
{
public:
    static constexpr std::size_t cNumButtons = 24;
    static constexpr std::size_t cBlockSize = 12;
    static constexpr std::size_t cSize = cNumButtons * cBlockSize;

    using Links = std::array<Vt::Device::Types::ButtonLinkEx, cNumButtons>;
    struct Data
    {
        std::array<Links, cNumButtons> links{};
        std::array<std::int32_t, cNumButtons> numLinks{};
        bool operator==(const Data&) const = default;
    };

    ButtonLinksState();

    const Vt::Lib::Event<ButtonLinksReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;
    std::int32_t MasterButtonNum() const override;
    void SetMasterButtonNum(std::int32_t button) override;

    // False for a body of any size but 288 bytes.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    Data Cached() const;

private:
    ButtonLinksReportArgs ArgsLocked(std::size_t button) const;
    void TakeOver(const Data& report);

    mutable std::mutex m_locker;
    Data m_cachedData;                   // guarded by m_locker; written on the UI thread
    std::int32_t m_masterButtonNum = -1; // guarded by m_locker
    Vt::Lib::Event<ButtonLinksReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Data> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
