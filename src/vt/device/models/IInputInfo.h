/*
 * Adds an input type to the channel interface, whose virtual base stays single when interfaces are
 * combined.
 */
#pragma once
#include "vt/device/models/IChannelInfo.h"
#include "vt/device/types/InputType.h"

namespace Vt::Device::Models
{

class IInputInfo : public virtual IChannelInfo
{
public:
    virtual Types::InputType Type() const = 0;
};

} // namespace Vt::Device::Models
