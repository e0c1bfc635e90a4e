/*
 * Builds the device in stages through delegating constructors: first the device info, then the
 * sender and the state that depends on it, and last the framework base that takes them over. The
 * order matters because the state needs both the finished info and a live sender.
 */
#include "devices/halvekfamily/models/impl/Device.h"

#include "devices/halvekfamily/FamilyDefs.h"

namespace Devices::HalvekFamily::Models::Impl
{

namespace
{

// One count serves as both channel counts. The filter lists are copied from the family's tables,
// while the sample rate and clock source lists stay empty.
std::shared_ptr<const Vt::Device::Models::DeviceInfo>
MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, std::uint32_t numDanteChannels)
{
    return std::make_shared<Vt::Device::Models::DeviceInfo>(
        std::move(identity), numDanteChannels, numDanteChannels,
        std::vector<Vt::Device::Types::AdcFilter>(FamilyDefs::AdcFilters.begin(),
                                                  FamilyDefs::AdcFilters.end()),
        std::vector<Vt::Device::Types::DacFilter>(FamilyDefs::DacFilters.begin(),
                                                  FamilyDefs::DacFilters.end()),
        std::vector<Vt::Device::Types::Srate>{}, std::vector<Vt::Device::Types::ClockSource>{}, false, false);
}

} // namespace

Device::Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
               const FamilyLayout& layout, std::uint32_t numDanteChannels,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(MakeInfo(std::move(identity), numDanteChannels), layout, std::move(hub))
{
}

// The info is copied, not moved, into the next constructor: arguments have no fixed evaluation
// order, so a move could empty the pointer before MakeParts dereferences it.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const FamilyLayout& layout,
               std::shared_ptr<Vt::Network::IUdpHub> hub)
    : Device(info, layout, MakeParts(layout, *info), std::move(hub))
{
}

Device::Parts Device::MakeParts(const FamilyLayout& layout, const Vt::Device::Models::DeviceInfo& info)
{
    Parts parts;
    // Must come before the state, which is given a reference to this object. Moving the owning
    // pointers later leaves the object where it is, so that reference stays valid.
    parts.sender = std::make_unique<Impl::CommandSender>();
    parts.state = std::make_unique<Impl::DeviceState>(layout, info, *parts.sender);
    return parts;
}

Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const FamilyLayout& layout,
               Parts parts, std::shared_ptr<Vt::Network::IUdpHub> hub)
    : DeviceOf(std::move(parts.sender), std::move(parts.state), std::move(info), std::move(hub)),
      m_layout(layout)
{
}

} // namespace Devices::HalvekFamily::Models::Impl
