#pragma once
// The TarnD for the fuzz programs (TarnDFuzz.cpp and the device program's model table), of
// current and of old firmware: what every change event must hold (a channel 0-15 or pair 0-7
// of the device and a value its field can hold), 32 captured levels after every datagram, and
// after the last, on a demonstration device of current firmware, a preset made and applied to
// another gives the same parts when applied and made again.
#include "FuzzCheck.h"
#include "FuzzModel.h"
#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "vt/device/models/impl/Preset.h"
#include "vt/products/ProductIds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Fuzz::TarnD
{

using Devices::TarnD::DeviceDefs;
using Devices::TarnD::Models::ReportArgs;
namespace Impl = Devices::TarnD::Models::Impl;

inline bool IsPairOp(ReportArgs::Opcode op)
{
    using Op = ReportArgs::Opcode;
    return op == Op::ChannelPairing || op == Op::InputChoice || op == Op::SelectedInput || op == Op::Aes3Lock;
}

inline std::uint32_t FieldMax(ReportArgs::Opcode op)
{
    using Op = ReportArgs::Opcode;
    switch (op)
    {
    case Op::AnalogueInputMode:
    case Op::InputChoice:
        return 3;
    case Op::AnalogueGainIndex:
        return 255;
    default:
        return 1;
    }
}

inline void CheckEvent(const ReportArgs& e)
{
    Check(e.index < (IsPairOp(e.opcode) ? DeviceDefs::NumStereoPairs : DeviceDefs::NumChannels),
          "an event names a channel or pair of the device");
    Check(static_cast<std::uint32_t>(e.opcode) <= 5, "an event is of a known kind");
    Check(e.value <= FieldMax(e.opcode), "an event's value fits its field");
}

inline void CheckEvents(const std::vector<ReportArgs>& events)
{
    for (const auto& e : events)
        CheckEvent(e);
}

inline std::vector<std::uint8_t> PresetData(Vt::Device::Models::Impl::DeviceState& state)
{
    const auto preset = state.SerialisePreset("fuzz");
    auto* framework = dynamic_cast<Vt::Device::Models::Impl::Preset*>(preset.get());
    return framework && framework->RawData() ? *framework->RawData() : std::vector<std::uint8_t>{};
}

// The blocks of the TarnD's own parts (types 2 and 3) of preset data.
inline std::vector<std::uint8_t> OwnParts(const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> own;
    for (std::size_t at = 0; data.size() - at >= 4;)
    {
        const std::size_t end = at + 4 + 4u * (data[at + 2] | (data[at + 3] << 8));
        Check(end <= data.size(), "a preset's blocks fit its data");
        if (data[at] == 2 || data[at] == 3)
            own.insert(own.end(), data.begin() + static_cast<long>(at),
                       data.begin() + static_cast<long>(end));
        at = end;
    }
    return own;
}

// A TarnD whose events are checked as they are raised (without a UI dispatcher they run at
// once, on the caller); the subscription lives as long as the device.
template <typename TDevice> struct CheckedDevice
{
    explicit CheckedDevice(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
        : device(std::move(identity)), events(device.DeviceState().OnChanged().Subscribe(&CheckEvent))
    {
    }

    TDevice device;
    Vt::Lib::Subscription events;
};

template <typename TDevice>
std::shared_ptr<Vt::Device::Models::Impl::Device>
Make(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    auto checked = std::make_shared<CheckedDevice<TDevice>>(std::move(identity));
    return {checked, &checked->device};
}

inline void CheckStates(Vt::Device::Models::Impl::Device& device)
{
    auto& tarnD = dynamic_cast<Devices::TarnD::Models::IDevice&>(device);
    Check(tarnD.DeviceState().CaptureMeters().size() == DeviceDefs::NumMeterChannels, "32 meters");
}

inline void CheckPresetRoundTrip(Vt::Device::Models::Impl::Device& device)
{
    if (!device.DeviceInfo().DeviceIdentity().IsFake() || device.DeviceInfo().IsLegacyPresets())
        return;
    // The first application maps each value into its range; from then on a preset is stable.
    Impl::Device once(device.DeviceInfo().DeviceIdentityPtr());
    once.DeviceState().DeserialisePreset(PresetData(device.DeviceState()));
    const auto written = PresetData(once.DeviceState());
    Impl::Device twice(device.DeviceInfo().DeviceIdentityPtr());
    twice.DeviceState().DeserialisePreset(written);
    Check(OwnParts(PresetData(twice.DeviceState())) == OwnParts(written),
          "a preset applied and made again gives the same parts");
}

inline constexpr FuzzModel cTarnD{Vt::Products::ProductIds::TarnD, &Make<Impl::Device>, &CheckStates,
                                  &CheckPresetRoundTrip};
inline constexpr FuzzModel cTarnDLegacy{Vt::Products::ProductIds::TarnD, &Make<Impl::Legacy::Device>,
                                        &CheckStates};

} // namespace Fuzz::TarnD
