/*
 * Assembles an input unit's device from its layout through a chain of delegating constructors: the
 * first makes the status receiver, the second the DeviceInfo, the third the command sender and the
 * state. The info, sender and state all get their channel count from the same layout.
 */
#include "devices/tarninputs/models/impl/Device.h"

#include "devices/tarninputs/DeviceDefs.h"

namespace Devices::TarnInputs::Models::Impl
{

namespace
{

// The DAC filter, sample rate and clock source lists stay empty, and the one legacy flag fills
// both of the last two arguments.
std::shared_ptr<const Vt::Device::Models::DeviceInfo>
MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, std::uint32_t numChannels,
         bool isLegacy)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), TarnInputs::DeviceDefs::NumDanteInputs, numChannels,
        std::vector<Vt::Device::Types::AdcFilter>(TarnInputs::DeviceDefs::AdcFilters.begin(),
                                                  TarnInputs::DeviceDefs::AdcFilters.end()),
        std::vector<Vt::Device::Types::DacFilter>{}, std::vector<Vt::Device::Types::Srate>{},
        std::vector<Vt::Device::Types::ClockSource>{}, isLegacy, isLegacy);
}

} // namespace

// A layout that does not fit its status size makes the receiver's constructor throw
// std::invalid_argument.
Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               const InputUnitLayout& layout, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(std::move(identity), layout, std::make_unique<Impl::StatusReceiver>(layout), false,
             std::move(hub))
{
}

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               const InputUnitLayout& layout, std::unique_ptr<Impl::StatusReceiver> statusReceiver,
               bool isLegacy, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity), layout.numChannels, isLegacy), layout, std::move(statusReceiver),
             std::move(hub))
{
}

// The state needs *info, so info is made one constructor earlier. It is passed on without a move
// because argument evaluation order is not fixed and a move could empty it before the dereference.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const InputUnitLayout& layout,
               std::unique_ptr<Impl::StatusReceiver> statusReceiver,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::make_unique<Impl::CommandSender>(layout.numChannels),
               std::make_unique<Impl::DeviceState>(std::move(statusReceiver), *info, layout.numChannels),
               info, std::move(hub))
{
}

} // namespace Devices::TarnInputs::Models::Impl
