/*
 * Adds an output type to the channel interface, again through a virtual, shareable base.
 */
#pragma once
#include "vt/device/models/IChannelInfo.h"
#include "vt/device/types/OutputType.h"

namespace Vt::Device::Models
{

class IOutputInfo : public virtual IChannelInfo
{
public:
    virtual Types::OutputType Type() const = 0;
};

} // namespace Vt::Device::Models
