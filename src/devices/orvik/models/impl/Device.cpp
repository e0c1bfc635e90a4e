/*
 * Builds the device through a chain of delegating constructors, because the base needs the sender,
 * the state and the info ready before it is constructed. The first makes the info from the
 * identity, the second makes the parts from the info, and the third moves the parts into the base
 * and sets up the device parameters.
 */
#include "devices/orvik/models/impl/Device.h"

#include "devices/orvik/DeviceDefs.h"

namespace Devices::Orvik::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity)), std::move(hub))
{
}

Device::Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(info, MakeParts(*info), std::move(hub))
{
}

Device::Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info, Parts parts,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::move(parts.sender), std::move(parts.state), info, std::move(hub)),
      m_deviceParams(info, DeviceDefs::NumVoices, DeviceDefs::NumMixControlsPerVoice,
                     DeviceDefs::NumMixerInputs, DeviceDefs::NumMixerBuses,
                     DeviceDefs::MixControlIndexToLabel())
{
}

// The sender is made first because the state is given a reference to it. Moving the unique_ptrs
// later transfers ownership but not the objects, so that reference still points at the same
// sender.
Device::Parts Device::MakeParts(const Vt::Device::Models::DeviceInfo& info)
{
    Parts parts;
    parts.sender = std::make_unique<Impl::CommandSender>();
    parts.state = std::make_unique<Impl::DeviceState>(info, *parts.sender);
    return parts;
}

std::shared_ptr<const Vt::Device::Models::DeviceInfo>
Device::MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    // The filter lists are copied into vectors that the info takes over.
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), DeviceDefs::NumDanteInputs, DeviceDefs::NumDanteOutputs,
        std::vector<Vt::Device::Types::AdcFilter>(DeviceDefs::AdcFilters.begin(),
                                                  DeviceDefs::AdcFilters.end()),
        std::vector<Vt::Device::Types::DacFilter>(DeviceDefs::DacFilters.begin(),
                                                  DeviceDefs::DacFilters.end()),
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, false, false);
}

} // namespace Devices::Orvik::Models::Impl
