#pragma once
// The settings record of a mixer: the framework's basic settings (password, access wish,
// favourite presets), then one byte for the channel names (0 or 1, any nonzero byte reads as
// true) and one byte with a bit per voice whose microphone panel is open. A record that ends
// before either (written before they existed) keeps their defaults: names shown, panels closed.
#include "devices/solvanecommon/models/IDeviceSettings.h"
#include "vt/device/models/impl/BasicSettings.h"

#include <cstdint>

namespace Devices::SolvaneCommon::Models::Impl
{

class DeviceSettings : public Vt::Device::Models::Impl::BasicSettings, public Models::IDeviceSettings
{
public:
    // storage: the device's settings file; protector: the per-user data protection of the
    // password (the process's one when null).
    explicit DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                            std::shared_ptr<Platform::IDataProtector> protector = nullptr);

    bool DisplayChannelNames() const override { return m_displayChannelNames; }
    bool SetDisplayChannelNames(bool value) override { return SetIfDifferent(m_displayChannelNames, value); }
    bool IsMicPanelOpen(std::uint32_t voiceNum) const override;
    bool SetMicPanelOpen(std::uint32_t voiceNum, bool isOpen) override;
    Vt::Lib::Task<bool> Save() override { return BasicSettings::Save(); }

    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

private:
    static constexpr std::uint32_t cVoiceBits = 8;

    bool m_displayChannelNames = true;
    std::uint8_t m_micPanelStates = 0; // bit v: voice v's panel is open
};

} // namespace Devices::SolvaneCommon::Models::Impl
