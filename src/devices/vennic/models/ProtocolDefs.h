#pragma once
// Vennic's meter point of each pot: the cue pots show Dante inputs 1 to 4 (points 8 to 11), the
// headphone master the headphone output (2), sidetone 13, aux 12, background 14.
#include "devices/compactunits/models/ProtocolDefs.h"
#include "devices/vennic/DeviceDefs.h"

namespace Devices::Vennic::Models
{

struct ProtocolDefs : CompactUnits::Models::ProtocolDefs
{
    static constexpr std::int32_t GetMeterIndex(PotFunction pot)
    {
        switch (pot)
        {
        case PotFunction::Hp:
            return 2;
        case PotFunction::Sidetone:
            return 13;
        case PotFunction::Aux:
            return 12;
        case PotFunction::Background:
            return 14;
        default:
            return static_cast<std::int32_t>(pot) + 8;
        }
    }
};

} // namespace Devices::Vennic::Models
