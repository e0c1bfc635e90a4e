/*
 * Builds a compact unit's device in three chained constructors, because the state needs a
 * reference to a sender that the base is also given. The first makes the device info and the
 * sender, the second takes the reference, and the third passes the sender and a state built on it
 * to the base.
 */
#include "devices/compactunits/models/impl/Device.h"

#include "devices/compactunits/DeviceDefs.h"

namespace Devices::CompactUnits::Models::Impl
{

namespace
{

// Made before the device, so that its state can be handed the sender it keeps.
std::unique_ptr<Impl::CommandSender> MakeSender(const UnitLayout& layout)
{
    return std::make_unique<Impl::CommandSender>(layout.commands);
}

} // namespace

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const UnitLayout& layout,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity)), layout, std::move(hub), MakeSender(layout))
{
}

// The cast moves nothing by itself and the target takes an rvalue reference, so sender still owns
// its object when *sender is read, in whatever order the arguments are evaluated. A by-value
// parameter could leave it null.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const UnitLayout& layout,
               std::shared_ptr<Vt::Network::IUdpHub> hub, std::unique_ptr<Impl::CommandSender>&& sender)
    : Device(info, layout, std::move(hub), std::move(sender), *sender)
{
}

// The state is built from senderRef, since sender may already be empty by then; moving the pointer
// leaves the object at its address.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const UnitLayout& layout,
               std::shared_ptr<Vt::Network::IUdpHub> hub, std::unique_ptr<Impl::CommandSender>&& sender,
               Impl::CommandSender& senderRef)
    : DeviceOf(std::move(sender), std::make_unique<Impl::DeviceState>(*info, layout, senderRef), info,
               std::move(hub))
{
}

std::shared_ptr<const Vt::Device::Models::DeviceInfo>
Device::MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), DeviceDefs::NumDanteInputs, DeviceDefs::NumDanteOutputs,
        std::vector<Vt::Device::Types::AdcFilter>(DeviceDefs::AdcFilters.begin(),
                                                  DeviceDefs::AdcFilters.end()),
        std::vector<Vt::Device::Types::DacFilter>(DeviceDefs::DacFilters.begin(),
                                                  DeviceDefs::DacFilters.end()),
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, false, false);
}

} // namespace Devices::CompactUnits::Models::Impl
