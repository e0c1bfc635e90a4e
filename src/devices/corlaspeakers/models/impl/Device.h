#pragma once
// The device model of a Corla or a CorlaB (the model given as data): the framework's device
// with four Dante receive channels and no transmit channels, no converter, sample-rate or clock
// choices, current transport and presets, the speakers' commands, status and report. Not
// started when built.
#include "devices/corlaspeakers/models/IDevice.h"
#include "devices/corlaspeakers/models/SpeakerModel.h"
#include "devices/corlaspeakers/models/impl/CommandSender.h"
#include "devices/corlaspeakers/models/impl/DeviceState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <memory>

namespace Devices::CorlaSpeakers::Models::Impl
{

class Device
    : public Vt::Device::Models::Impl::DeviceOf<Impl::CommandSender, Impl::DeviceState, Models::IDevice>
{
public:
    // model outlives the device (a model's constant); dfuVersion is the firmware the speaker
    // reports running (a short version).
    Device(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity, const SpeakerModel& model,
           std::uint32_t dfuVersion, std::shared_ptr<Vt::Network::IUdpHub> hub = nullptr);

private:
    // The state holds the sender it sends through.
    struct Parts
    {
        std::unique_ptr<Impl::CommandSender> sender;
        std::unique_ptr<Impl::DeviceState> state;
    };
    static Parts MakeParts(const Vt::Device::Models::DeviceInfo& info, const SpeakerModel& model,
                           std::uint32_t dfuVersion);

    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, const SpeakerModel& model,
           std::uint32_t dfuVersion, std::shared_ptr<Vt::Network::IUdpHub> hub);
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> info, Parts parts,
           std::shared_ptr<Vt::Network::IUdpHub> hub);
};

} // namespace Devices::CorlaSpeakers::Models::Impl
