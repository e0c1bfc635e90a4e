#pragma once
// What the HpOutput report (type 5) tells: the headphone and headset volumes and sources and the
// swap. The report intake keeps the device copy (receive thread) and hands every report to the
// UI thread, where it is taken over into the local copy (UI thread only) with the volumes held
// at 100: the local copy moves ahead of the device when the user changes it, so a report that
// repeats the device's value sets it back.
#include "devices/halvekfamily/models/ICommandSender.h"
#include "devices/halvekfamily/models/IHpSettingsState.h"
#include "devices/halvekfamily/models/raw/HpSettings.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>

namespace Devices::HalvekFamily::Models::Impl
{

class HpSettingsState final : public IHpSettingsState
{
public:
    explicit HpSettingsState(ICommandSender& commandSender) : m_commandSender(commandSender) {}
    HpSettingsState(const HpSettingsState&) = delete;
    HpSettingsState& operator=(const HpSettingsState&) = delete;

    const Vt::Lib::Event<HpSettingsReportType>& OnReport() const override { return m_onReport; }
    std::uint8_t HpVolume() const override { return m_local.hpVolume; }
    void SetHpVolume(std::uint8_t volume) override;
    std::uint8_t HsVolume() const override { return m_local.hsVolume; }
    void SetHsVolume(std::uint8_t volume) override;
    std::uint8_t HpSource() const override { return m_local.flags & Raw::HpSettings::cHpSourceMask; }
    void SetHpSource(std::uint8_t source) override;
    std::uint8_t HsSource() const override
    {
        return static_cast<std::uint8_t>((m_local.flags & Raw::HpSettings::cHsSourceMask) >>
                                         Raw::HpSettings::cHsSourceShift);
    }
    void SetHsSource(std::uint8_t source) override;
    bool HpSwap() const override { return (m_local.flags & Raw::HpSettings::cSwapBit) != 0; }
    void SetHpSwap(bool swap) override;
    void ForceUpdate() override;

    // Receive thread: takes the report in and queues its takeover; false (nothing kept) for one
    // shorter than 4 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread: takes a report over (a queued one, or the tail of a Mixer preset part).
    void UpdateFrom(const Raw::HpSettings& report);

    Raw::HpSettings LocalState() const;

private:
    // Stores the new local record when it differs; returns whether it did.
    bool Store(const Raw::HpSettings& next);

    ICommandSender& m_commandSender;
    Raw::HpSettings m_local;
    Vt::Lib::Event<HpSettingsReportType> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Raw::HpSettings> m_intake{
        [this](const Raw::HpSettings&, const Raw::HpSettings& report) { UpdateFrom(report); }};
};

} // namespace Devices::HalvekFamily::Models::Impl
