#pragma once
// The settings record of a Tarn device: the framework's basic settings (password, access wish,
// favourite presets) followed by five display bytes, each 0 or 1 (any nonzero byte reads as
// true): narrow channels, channel names, controls, input meters, output meters. A record that
// ends before them (written before they existed) keeps the defaults of those it lacks.
#include "devices/tarncommon/models/IDeviceSettings.h"
#include "vt/device/models/impl/BasicSettings.h"

namespace Devices::TarnCommon::Models::Impl
{

class DeviceSettings : public Vt::Device::Models::Impl::BasicSettings, public Models::IDeviceSettings
{
public:
    // storage: the device's settings file; protector: the per-user data protection of the
    // password (the process's one when null).
    explicit DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                            std::shared_ptr<Platform::IDataProtector> protector = nullptr);

    bool DisplayNarrowChannels() const override { return m_displayNarrowChannels; }
    bool SetDisplayNarrowChannels(bool value) override
    {
        return SetIfDifferent(m_displayNarrowChannels, value);
    }
    bool DisplayChannelNames() const override { return m_displayChannelNames; }
    bool SetDisplayChannelNames(bool value) override { return SetIfDifferent(m_displayChannelNames, value); }
    bool DisplayControls() const override { return m_displayControls; }
    bool SetDisplayControls(bool value) override { return SetIfDifferent(m_displayControls, value); }
    bool DisplayInputMeters() const override { return m_displayInputMeters; }
    bool SetDisplayInputMeters(bool value) override { return SetIfDifferent(m_displayInputMeters, value); }
    bool DisplayOutputMeters() const override { return m_displayOutputMeters; }
    bool SetDisplayOutputMeters(bool value) override { return SetIfDifferent(m_displayOutputMeters, value); }

    Vt::Lib::Task<bool> Save() override { return BasicSettings::Save(); }

    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

private:
    bool m_displayNarrowChannels = false;
    bool m_displayChannelNames = false;
    bool m_displayControls = true;
    bool m_displayInputMeters = true;
    bool m_displayOutputMeters = true;
};

} // namespace Devices::TarnCommon::Models::Impl
