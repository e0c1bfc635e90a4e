#pragma once
// A speaker's per-device settings record: the framework's basic settings (password, access
// wish, favourite presets) and nothing more.
#include "vt/device/models/impl/BasicSettings.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

class DeviceSettings final : public Vt::Device::Models::Impl::BasicSettings
{
public:
    using BasicSettings::BasicSettings;
};

} // namespace Devices::CorlaSpeakers::Models::Impl
