#pragma once
// The Dante receive and transmit channel names of a device.
#include "vt/lib/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vt::Device::Models
{

class IDanteChannelNamesState
{
public:
    virtual ~IDanteChannelNamesState() = default;

    // The index of a receive (input) or transmit (output) channel whose name was announced;
    // raised on the UI thread.
    virtual const Vt::Lib::Event<std::int32_t>& OnInputNameReport() const = 0;
    virtual const Vt::Lib::Event<std::int32_t>& OnOutputNameReport() const = 0;
    // The announced name; nothing before one was reported or beyond the channel count.
    virtual std::optional<std::string> GetInputName(std::int32_t index) const = 0;
    virtual std::optional<std::string> GetOutputName(std::int32_t index) const = 0;
    // The next names report is announced for every channel.
    virtual void InvalidateCache() = 0;
};

} // namespace Vt::Device::Models
