#include "devices/solvane/models/impl/Device.h"

#include "devices/solvane/DeviceDefs.h"

namespace Devices::Solvane::Models::Impl
{

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               std::uint32_t protocolVersion, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity), protocolVersion), protocolVersion, std::move(hub))
{
}

Device::Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info,
               std::uint32_t protocolVersion, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(info, MakeParts(*info, protocolVersion), std::move(hub))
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

Device::Parts Device::MakeParts(const Vt::Device::Models::DeviceInfo& info, std::uint32_t protocolVersion)
{
    Parts parts;
    parts.sender = std::make_unique<Impl::CommandSender>();
    parts.state = std::make_unique<Impl::DeviceState>(info, protocolVersion, *parts.sender);
    return parts;
}

std::shared_ptr<const Vt::Device::Models::DeviceInfo>
Device::MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                 std::uint32_t protocolVersion)
{
    const bool isLegacy = protocolVersion <= 3;
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), DeviceDefs::NumDanteInputs, DeviceDefs::NumDanteOutputs,
        std::vector<Vt::Device::Types::AdcFilter>(DeviceDefs::AdcFilters.begin(),
                                                  DeviceDefs::AdcFilters.end()),
        std::vector<Vt::Device::Types::DacFilter>(DeviceDefs::DacFilters.begin(),
                                                  DeviceDefs::DacFilters.end()),
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, isLegacy,
        isLegacy);
}

} // namespace Devices::Solvane::Models::Impl
