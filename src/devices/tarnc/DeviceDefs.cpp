/*
 * Chooses TarnC's device model from the descriptor's variant and returns it as the shared base
 * type, so the caller handles both alike.
 */
#include "devices/tarnc/DeviceDefs.h"

#include "devices/tarnc/models/impl/legacy/Device.h"
#include "devices/tarninputs/models/impl/UnitDevice.h"

namespace Devices::TarnC
{

std::shared_ptr<TarnInputs::Models::Impl::Device>
DeviceDefs::CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm& descriptor,
                         std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                         std::shared_ptr<Vt::Network::IUdpHub> hub)
{
    // Identity and hub are moved in both branches, but only one branch runs, so neither is used
    // after its move.
    if (descriptor.VariantId() == 0)
        return std::make_shared<Models::Impl::Legacy::Device>(std::move(identity), std::move(hub));
    return std::make_shared<TarnInputs::Models::Impl::UnitDevice<DeviceDefs>>(std::move(identity),
                                                                              std::move(hub));
}

} // namespace Devices::TarnC
