/*
 * Adds a bus type to the channel interface, inherited virtually so that combined interfaces share
 * one base.
 */
#pragma once
#include "vt/device/models/IChannelInfo.h"
#include "vt/device/types/BusType.h"

namespace Vt::Device::Models
{

class IBusInfo : public virtual IChannelInfo
{
public:
    virtual Types::BusType Type() const = 0;
};

} // namespace Vt::Device::Models
