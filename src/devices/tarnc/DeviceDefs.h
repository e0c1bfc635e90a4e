#pragma once
// TarnC: 8 analogue inputs feeding 8 Dante transmit channels. The gain ranges are the input
// units' own (TarnInputs::DeviceDefs).
#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/models/InputUnitLayout.h"
#include "devices/tarninputs/models/impl/Device.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

namespace Devices::TarnC
{

struct DeviceDefs : TarnInputs::DeviceDefs
{
    static constexpr std::uint32_t NumChannels = 8;

    // TarnC's block of the status packet (little-endian): meters at 0-7, gains at 8-15, input modes at 16
    // (bits 16-31 hold no channel).
    static constexpr TarnInputs::Models::InputUnitLayout Layout{
        .numChannels = NumChannels,
        .statusSize = 20,
        .metersOffset = 0,      // meter reading per channel: level = 255 - byte
        .gainsOffset = 8,       // gain index per channel
        .inputModesOffset = 16, // u32, channel c's mode in bits 2c and 2c+1
        .inputModeMask = 0xFFFFFFFFu,
    };

    // Variant 0 runs the old firmware: the legacy device model; every other variant the
    // current one.
    static std::shared_ptr<TarnInputs::Models::Impl::Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm& descriptor,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 std::shared_ptr<Vt::Network::IUdpHub> hub);
};

} // namespace Devices::TarnC
