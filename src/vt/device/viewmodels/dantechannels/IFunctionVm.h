#pragma once
// The "Dante Channel Names" page: the device's receive and transmit channel names, renaming
// and restoring the defaults.
#include "vt/device/types/IoDirection.h"
#include "vt/device/viewmodels/IFunctionVm.h"
#include "vt/device/viewmodels/dantechannels/IDirectionVm.h"

#include <array>
#include <cstdint>
#include <string>

namespace Vt::Device::ViewModels::DanteChannels
{

class IFunctionVm : public virtual ViewModels::IFunctionVm
{
public:
    // Index 0 the inputs, 1 the outputs.
    virtual const std::array<IDirectionVm*, 2>& DirectionVms() const = 0;
    // index: the channel number from 0. An empty name returns the channel to its default name.
    virtual void SendChannelName(Types::IoDirection direction, std::uint32_t index,
                                 const std::string& name) = 0;
    // Asks the device to restore every channel name to its default.
    virtual void SendRestoreDefaults() = 0;
};

} // namespace Vt::Device::ViewModels::DanteChannels
