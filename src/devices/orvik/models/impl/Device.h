#pragma once
// The Orvik's device model: the framework's device with 32 Dante receive and transmit
// channels, the family's filter choices, no sample-rate or clock-source choices and no legacy
// transport or presets; the Orvik's commands, state and sizes. Not started when built.
#include "devices/orvik/models/IDevice.h"
#include "devices/orvik/models/impl/CommandSender.h"
#include "devices/orvik/models/impl/DeviceState.h"
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/IDevice.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::Orvik::Models::Impl
{

class Device final
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice,
                                                SolvaneCommon::Models::IDevice>
{
public:
    explicit Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
                    std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    const SolvaneCommon::DeviceParams& DeviceParams() const override { return m_deviceParams; }

    static std::shared_ptr<const Vt::Device::Models::DeviceInfo>
    MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity);

private:
    struct Parts
    {
        std::unique_ptr<Impl::CommandSender> sender;
        std::unique_ptr<Impl::DeviceState> state;
    };
    static Parts MakeParts(const Vt::Device::Models::DeviceInfo& info);

    Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
    Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info, Parts parts,
           std::shared_ptr<Vt::Network::IUdpHub> hub);

    SolvaneCommon::DeviceParams m_deviceParams;
};

} // namespace Devices::Orvik::Models::Impl
