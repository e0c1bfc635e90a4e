#pragma once
#include "vt/device/models/IChannelInfos.h"
#include "vt/device/models/IOutputInfo.h"

namespace Vt::Device::Models
{

class IOutputInfos : public virtual IChannelInfos
{
public:
    // Bit k: the pairing of channels 2k and 2k + 1 changed; raised on the UI thread.
    virtual const Vt::Lib::Event<std::uint32_t>& OnPairingsChanged() const = 0;
    // The info of a channel number.
    virtual const IOutputInfo& Item(std::int32_t channelNum) const = 0;
};

} // namespace Vt::Device::Models
