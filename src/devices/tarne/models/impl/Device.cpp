/*
 * Builds a TarnE device in two steps. The public constructor turns the identity into a DeviceInfo
 * and delegates to the private one, which creates the command sender and the state with its status
 * receiver and hands them to the framework's base.
 */
#include "devices/tarne/models/impl/Device.h"

#include "devices/tarne/DeviceDefs.h"

namespace Devices::TarnE::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity)), std::move(hub))
{
}

// The info pointer is copied, not moved, into the base: arguments are evaluated in no fixed order,
// so a move could empty it before *info is read.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::make_unique<Impl::CommandSender>(),
               std::make_unique<Impl::DeviceState>(std::make_unique<Impl::StatusReceiver>(), *info), info,
               std::move(hub))
{
}

std::shared_ptr<const Vt::Device::Models::DeviceInfo>
Device::MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), DeviceDefs::NumDanteInputs, DeviceDefs::NumDanteOutputs,
        std::vector<Vt::Device::Types::AdcFilter>{},
        std::vector<Vt::Device::Types::DacFilter>(DeviceDefs::DacFilters.begin(),
                                                  DeviceDefs::DacFilters.end()),
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, false, false);
}

} // namespace Devices::TarnE::Models::Impl
