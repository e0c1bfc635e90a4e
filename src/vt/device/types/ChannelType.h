// Kind of an audio channel; picks the channel icon.
#pragma once

#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::Device::Types
{

// The numbering is this enumeration's own: Dante is 6 here but 3 in InputType, OutputType and
// BusType, so convert between these types member by member, not by casting.
enum class ChannelType : std::int32_t
{
    Aes3 = 0,
    Mic = 1,
    MicRaw = 2,
    LineIn = 3,
    LineOut = 4,
    Headphone = 5,
    Dante = 6,
    Mix = 7,
    Invalid = 8,
};

// Invalid has a row too, so a lookup by name can return it.
constexpr std::array<EnumMember<ChannelType>, 9> EnumMembers(ChannelType)
{
    return {{
        {"Aes3", ChannelType::Aes3},
        {"Mic", ChannelType::Mic},
        {"MicRaw", ChannelType::MicRaw},
        {"LineIn", ChannelType::LineIn},
        {"LineOut", ChannelType::LineOut},
        {"Headphone", ChannelType::Headphone},
        {"Dante", ChannelType::Dante},
        {"Mix", ChannelType::Mix},
        {"Invalid", ChannelType::Invalid},
    }};
}

} // namespace Vt::Device::Types
