/*
 * Pairs a channel number with a name as one value.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Vt::Device::Models
{

struct NameChangeArgs
{
    std::int32_t channelNum = 0;
    std::string name;
};

} // namespace Vt::Device::Models
