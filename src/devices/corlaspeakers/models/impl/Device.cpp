/*
 * Builds a speaker's device through a chain of three constructors, because the framework's base
 * wants the info, the sender and the state together and the state needs the other two first. The
 * public constructor makes the info, the second makes the parts from it, and the third moves
 * everything into the base.
 */
#include "devices/corlaspeakers/models/impl/Device.h"

#include "devices/corlaspeakers/DeviceDefs.h"

namespace Devices::CorlaSpeakers::Models::Impl
{

namespace
{

std::shared_ptr<const Vt::Device::Models::DeviceInfo>
MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), DeviceDefs::NumDanteInputs, DeviceDefs::NumDanteOutputs,
        std::vector<Vt::Device::Types::AdcFilter>{}, std::vector<Vt::Device::Types::DacFilter>{},
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, false, false);
}

} // namespace

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const SpeakerModel& model,
               std::uint32_t dfuVersion, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity)), model, dfuVersion, std::move(hub))
{
}

// info is copied, not moved, into the next constructor: MakeParts reads it in the same argument
// list, and the order in which arguments are evaluated is not fixed.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const SpeakerModel& model,
               std::uint32_t dfuVersion, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(info, MakeParts(*info, model, dfuVersion), std::move(hub))
{
}

Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, Parts parts,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::move(parts.sender), std::move(parts.state), std::move(info), std::move(hub))
{
}

Device::Parts Device::MakeParts(const Vt::Device::Models::DeviceInfo& info, const SpeakerModel& model,
                                std::uint32_t dfuVersion)
{
    // The sender comes first because the state takes a reference to it. Moving the unique_ptr
    // later does not move the sender itself, so that reference stays valid.
    auto sender = std::make_unique<Impl::CommandSender>();
    auto state = std::make_unique<Impl::DeviceState>(info, *sender, model, dfuVersion);
    return {std::move(sender), std::move(state)};
}

} // namespace Devices::CorlaSpeakers::Models::Impl
