#pragma once
// What the panels read of a Halvek station's status besides the meters: the unit temperature
// and its changes.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class IStatusReceiver
{
public:
    virtual ~IStatusReceiver() = default;

    // The temperature byte changed; raised on the UI thread with the value current then.
    virtual const Vt::Lib::Event<std::int32_t>& OnTemperature() const = 0;
    // Half degrees above 44 °C, sign-extended; 0 until the byte first differs from 0.
    virtual std::int32_t Temperature() const = 0;
};

} // namespace Devices::HalvekFamily::Models
