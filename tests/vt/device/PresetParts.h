#pragma once
// Preset data built by hand: parts (type, a zero byte, length in 32-bit words, the words) and
// a preset of four of them (device, channel names and two model parts).
#include "vt/device/models/impl/Preset.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace DeviceTests
{

using Bytes = std::vector<std::uint8_t>;

inline Bytes Part(std::uint8_t type, std::uint16_t words, std::uint8_t fill)
{
    Bytes part{type, 0, static_cast<std::uint8_t>(words), static_cast<std::uint8_t>(words >> 8)};
    part.insert(part.end(), 4u * words, fill);
    return part;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

inline const Bytes cDevice = Part(0, 1, 0xD0);
inline const Bytes cNames = Part(1, 2, 0xC1);
inline const Bytes cModelA = Part(2, 1, 0xA2);
inline const Bytes cModelB = Part(3, 3, 0xB3);
inline const Vt::Device::Models::Impl::Preset cFourParts("Show", Concat({cDevice, cNames, cModelA, cModelB}));

} // namespace DeviceTests
