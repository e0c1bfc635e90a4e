#pragma once
// The receive ("Inputs", rows "DIN n:") or transmit ("Outputs", rows "DOUT n:") channels of a
// device.
#include "vt/device/viewmodels/dantechannels/IChannelVm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vt::Device::ViewModels::DanteChannels
{

class IDirectionVm
{
public:
    virtual ~IDirectionVm() = default;

    virtual const std::string& Title() const = 0;
    // The row label's prefix; a row reads "{Label} {index + 1}:".
    virtual const std::string& Label() const = 0;
    // One per channel, in channel order; empty when the device has none in this direction.
    virtual const std::vector<IChannelVm*>& Channels() const = 0;
    virtual bool HasChannels() const = 0;
    virtual void SendChannelName(std::uint32_t index, const std::string& name) = 0;
};

} // namespace Vt::Device::ViewModels::DanteChannels
