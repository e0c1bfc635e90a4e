#pragma once
// The settings record of a compact unit: the framework's basic settings (password, access
// wish, favourite presets) followed by the module's bytes, each 0 or 1 (any nonzero byte reads
// as true): on Brennic the narrow-channels byte, then on every model the microphone panel byte.
// A record that ends before a byte (written before it existed) keeps its default (closed,
// wide). Vennic's and Ostrel's records have no narrow option: it stays off.
#include "devices/compactunits/models/IDeviceSettings.h"
#include "vt/device/models/impl/BasicSettings.h"

namespace Devices::CompactUnits::Models::Impl
{

class DeviceSettings : public Vt::Device::Models::Impl::BasicSettings, public Models::IDeviceSettings
{
public:
    // storage: the device's settings file; hasNarrowChannels: the record holds the narrow
    // option (Brennic); protector: the per-user data protection of the password (the
    // process's one when null).
    DeviceSettings(std::shared_ptr<Vt::Common::Models::IStorage> storage, bool hasNarrowChannels,
                   std::shared_ptr<Platform::IDataProtector> protector = nullptr);

    bool IsMicPanelOpen() const override { return m_micPanelState; }
    bool SetMicPanelOpen(bool open) override { return SetIfDifferent(m_micPanelState, open); }
    bool DisplayNarrowChannels() const override { return m_displayNarrowChannels; }
    bool SetDisplayNarrowChannels(bool narrow) override
    {
        return m_hasNarrowChannels && SetIfDifferent(m_displayNarrowChannels, narrow);
    }

    Vt::Lib::Task<bool> Save() override { return BasicSettings::Save(); }

    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

private:
    const bool m_hasNarrowChannels;
    bool m_displayNarrowChannels = false;
    bool m_micPanelState = false;
};

// One model's record (HasNarrowChannels: its DeviceDefs' flag), made from its storage alone as
// the kit's panel builder makes a record.
template <bool HasNarrowChannels> class DeviceSettingsOf final : public DeviceSettings
{
public:
    explicit DeviceSettingsOf(std::shared_ptr<Vt::Common::Models::IStorage> storage,
                              std::shared_ptr<Platform::IDataProtector> protector = nullptr)
        : DeviceSettings(std::move(storage), HasNarrowChannels, std::move(protector))
    {
    }
};

} // namespace Devices::CompactUnits::Models::Impl
