#pragma once
// The device model of a Halvek station: the framework's device with the model's Dante channel
// counts and the family's filter choices, over the model's layout. Not started when built; the
// models' own Device fixes the layout and the channel counts.
#include "devices/halvekfamily/models/IDevice.h"
#include "devices/halvekfamily/models/impl/CommandSender.h"
#include "devices/halvekfamily/models/impl/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::HalvekFamily::Models::Impl
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice>
{
public:
    Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const FamilyLayout& layout,
           std::uint32_t numDanteChannels, std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    const FamilyLayout& Layout() const override { return m_layout; }

private:
    // The sender and the state that refers to it, made before either is handed on.
    struct Parts
    {
        std::unique_ptr<Impl::CommandSender> sender;
        std::unique_ptr<Impl::DeviceState> state;
    };
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const FamilyLayout& layout,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
    static Parts MakeParts(const FamilyLayout& layout, const Vt::Device::Models::DeviceInfo& info);

    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const FamilyLayout& layout,
           Parts parts, std::shared_ptr<Vt::Network::IUdpHub> hub);

    const FamilyLayout m_layout;
};

} // namespace Devices::HalvekFamily::Models::Impl
