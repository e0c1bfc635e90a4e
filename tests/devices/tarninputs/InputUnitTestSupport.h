#pragma once
// Input-unit devices over a hub without sockets, and status payloads framed by hand from the
// documented layout: u32 flags, the four framework generation bytes, then the model block.
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/MakeIdentity.h"

#include <cstdint>
#include <vector>

namespace InputUnitTests
{

using TestSupport::Bytes;

// One input unit's status block as the device lays it out: meter bytes, gain bytes (each at the
// model's offset) and the input-mode word.
struct Block
{
    std::uint32_t size;
    std::uint32_t gainsOffset;
    std::uint32_t modesOffset;
    Bytes bytes;

    Block(std::uint32_t blockSize, std::uint32_t gains, std::uint32_t modes)
        : size(blockSize), gainsOffset(gains), modesOffset(modes), bytes(blockSize, 0xFF)
    {
        SetModes(0);
        for (std::uint32_t i = gains; i < modes; ++i)
            bytes[i] = 0;
    }

    Block& SetMeter(std::uint32_t channel, std::uint8_t reading)
    {
        bytes[channel] = reading;
        return *this;
    }
    Block& SetGain(std::uint32_t channel, std::uint8_t gain)
    {
        bytes[gainsOffset + channel] = gain;
        return *this;
    }
    Block& SetModes(std::uint32_t word)
    {
        for (std::uint32_t i = 0; i < 4; ++i)
            bytes[modesOffset + i] = static_cast<std::uint8_t>(word >> (8 * i));
        return *this;
    }
};

inline Block TarnABlock()
{
    return Block(12, 4, 8);
}
inline Block TarnBBlock()
{
    return Block(12, 4, 8);
}
inline Block TarnCBlock()
{
    return Block(20, 8, 16);
}

inline Bytes StatusPayload(const Block& block, Bytes generations = {0, 0, 0, 0}, std::uint32_t flags = 0)
{
    Bytes b{static_cast<std::uint8_t>(flags), static_cast<std::uint8_t>(flags >> 8),
            static_cast<std::uint8_t>(flags >> 16), static_cast<std::uint8_t>(flags >> 24)};
    generations.resize(4, 0);
    b.insert(b.end(), generations.begin(), generations.end());
    b.insert(b.end(), block.bytes.begin(), block.bytes.end());
    return b;
}

} // namespace InputUnitTests
