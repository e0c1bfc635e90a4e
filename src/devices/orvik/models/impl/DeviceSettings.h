#pragma once
// The Orvik's settings record: the mixer family's (framework part, channel names, open mic
// panels), then one byte for the mixer meters (any nonzero byte reads as true). A record that
// ends before it (written before it existed) keeps the default: meters shown.
#include "devices/solvanecommon/models/impl/DeviceSettings.h"

namespace Devices::Orvik::Models::Impl
{

class DeviceSettings final : public SolvaneCommon::Models::Impl::DeviceSettings
{
public:
    using SolvaneCommon::Models::Impl::DeviceSettings::DeviceSettings;

    bool DisplayMixerMeters() const { return m_displayMixerMeters; }
    // True when the value changed (the caller saves).
    bool SetDisplayMixerMeters(bool value) { return SetIfDifferent(m_displayMixerMeters, value); }

    void RestoreFrom(Vt::Lib::NativeReader& reader) override;
    void StoreTo(Vt::Lib::NativeWriter& writer) const override;

private:
    bool m_displayMixerMeters = true;
};

} // namespace Devices::Orvik::Models::Impl
