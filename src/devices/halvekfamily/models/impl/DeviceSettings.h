#pragma once
// The settings record of a Halvek station: the framework's basic settings, then one byte, the
// mic panel state (0 closed, else open). A record written before the byte existed keeps 0.
#include "devices/halvekfamily/models/IDeviceSettings.h"
#include "vt/device/models/impl/BasicSettings.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models::Impl
{

class DeviceSettings : public Vt::Device::Models::Impl::BasicSettings, public Models::IDeviceSettings
{
public:
    // storage: the device's settings file; protector: the per-user data protection of the
    // password (the process's one when null).
    explicit DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                            std::shared_ptr<Platform::IDataProtector> protector = nullptr);

    bool IsMicPanelOpen() const override { return m_micPanelState != 0; }
    bool SetMicPanelOpen(bool open) override;
    Vt::Lib::Task<bool> Save() override { return BasicSettings::Save(); }

    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

private:
    std::uint8_t m_micPanelState = 0;
};

} // namespace Devices::HalvekFamily::Models::Impl
