// Kind of a mixer strip; picks the strip's colour.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

enum class StripType : std::int32_t
{
    Input = 0,
    BusNode = 1,
    MasterBus = 2,
    MasterOutput = 3,
    MonitorBus = 4,
    MonitorHp = 5,
    MonitorLine = 6,
};

// Rows stand in value order without gaps, so index 5 holds MonitorHp, value 5. A member added to
// the enumeration but not here still compiles, yet a search of this table by name will not find
// it.
constexpr std::array<EnumMember<StripType>, 7> EnumMembers(StripType)
{
    return {{
        {"Input", StripType::Input},
        {"BusNode", StripType::BusNode},
        {"MasterBus", StripType::MasterBus},
        {"MasterOutput", StripType::MasterOutput},
        {"MonitorBus", StripType::MonitorBus},
        {"MonitorHp", StripType::MonitorHp},
        {"MonitorLine", StripType::MonitorLine},
    }};
}

} // namespace Vt::Device::Types
