#pragma once
// Sample-rate choices of the unit report and of the sample-rate command.
#include <cstdint>

namespace Vt::Device::Types
{

enum class Srate : std::uint8_t
{
    SrAuto = 0,
    SrUnknown = 0,
    Sr44100 = 1,
    Sr48000 = 2,
    Sr88200 = 3,
    Sr96000 = 4,
    Sr176400 = 5,
    Sr192000 = 6,
    Sr32000 = 7,
    _LastValid = 7,
};

} // namespace Vt::Device::Types
