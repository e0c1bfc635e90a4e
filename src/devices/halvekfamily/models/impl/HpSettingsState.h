#pragma once
// What the HpOutput report (type 5) tells: the headphone and headset volumes and sources and the
// swap. Device copy (receive thread, under the lock) and local copy (UI thread) as for the
// other states; a report is taken over on the UI thread with the volumes held at 100.
#include "devices/halvekfamily/models/ICommandSender.h"
#include "devices/halvekfamily/models/IHpSettingsState.h"
#include "devices/halvekfamily/models/raw/HpSettings.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <mutex>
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

    // Receive thread: keeps the report and queues its takeover; false (nothing kept) for one
    // shorter than 4 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread: takes a report over (a queued one, or the tail of a Mixer preset part).
    void UpdateFrom(const Raw::HpSettings& report);

    Raw::HpSettings LocalState() const;

private:
    // Stores the new local record when it differs; returns whether it did.
    bool Store(const Raw::HpSettings& next);

    ICommandSender& m_commandSender;
    mutable std::mutex m_locker;
    Raw::HpSettings m_local;
    Raw::HpSettings m_device;
    Vt::Lib::Event<HpSettingsReportType> m_onReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::HalvekFamily::Models::Impl
