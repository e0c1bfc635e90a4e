#pragma once
// The Solvane's device model: the framework's device with 32 Dante receive and transmit
// channels, the family's filter choices, the Solvane's commands and state, and its sizes.
// Protocol 3 and lower has the legacy transport and presets; 4 and lower the older status
// layout. Not started when built.
#include "devices/solvane/models/IDevice.h"
#include "devices/solvane/models/impl/CommandSender.h"
#include "devices/solvane/models/impl/DeviceState.h"
#include "devices/solvanecommon/DeviceParams.h"
#include "devices/solvanecommon/models/IDevice.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::Solvane::Models::Impl
{

class Device final
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice,
                                                SolvaneCommon::Models::IDevice>
{
public:
    Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, std::uint32_t protocolVersion,
           std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

    const SolvaneCommon::DeviceParams& DeviceParams() const override { return m_deviceParams; }
    // A preset converted from an older version goes out with the unit's own sample rate and clock
    // source choices, which it never held; any other as it is.
    Vt::Lib::Task<bool> ApplyPreset(const Vt::Device::Models::IPreset& preset, std::uint32_t selection,
                                    std::int32_t numParts) override;

    static std::shared_ptr<const Vt::Device::Models::DeviceInfo>
    MakeInfo(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity,
             std::uint32_t protocolVersion);

private:
    struct Parts
    {
        std::unique_ptr<Impl::CommandSender> sender;
        std::unique_ptr<Impl::DeviceState> state;
    };
    static Parts MakeParts(const Vt::Device::Models::DeviceInfo& info, std::uint32_t protocolVersion);

    Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info, std::uint32_t protocolVersion,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
    Device(const std::shared_ptr<const Vt::Device::Models::DeviceInfo>& info, Parts parts,
           std::shared_ptr<Vt::Network::IUdpHub> hub);

    SolvaneCommon::DeviceParams m_deviceParams;
};

} // namespace Devices::Solvane::Models::Impl
