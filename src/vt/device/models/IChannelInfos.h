#pragma once
// The channels of one kind of a mixer module.
#include "vt/device/models/NameChangeArgs.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Vt::Device::Models
{

class IChannelInfos
{
public:
    virtual ~IChannelInfos() = default;

    virtual std::int32_t Length() const = 0;
    virtual const Vt::Lib::Event<NameChangeArgs>& OnNameChanged() const = 0;
};

} // namespace Vt::Device::Models
