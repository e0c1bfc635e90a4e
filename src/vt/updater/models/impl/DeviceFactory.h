#pragma once
// Makes the updater's devices on the hub the program hands in: no Dante channels, no audio
// choices, the current transport and presets, so the packet limits follow the product's
// transport kind alone.
#include "vt/device/controllers/ModuleContext.h"
#include "vt/updater/models/IDeviceFactory.h"
#include "vt/updater/models/impl/Device.h"

namespace Vt::Updater::Models::Impl
{

class DeviceFactory final : public Models::IDeviceFactory
{
public:
    // tickSource: as the device takes it (the system's tick when empty).
    explicit DeviceFactory(Vt::Device::Controllers::ModuleContext context,
                           Device::TickSource tickSource = {});

    std::shared_ptr<IDevice>
    CreateDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity) override;

private:
    Vt::Device::Controllers::ModuleContext m_context;
    Device::TickSource m_tickSource;
};

} // namespace Vt::Updater::Models::Impl
