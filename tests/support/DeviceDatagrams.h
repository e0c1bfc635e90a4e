#pragma once
// Device datagrams framed and read by hand from the documented layouts, so that no test lets
// the application's own packet code be the only judge of itself.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace TestSupport
{

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t IpBe(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    // As the address lies in memory: first octet in the lowest byte.
    return static_cast<std::uint32_t>(a) | (static_cast<std::uint32_t>(b) << 8) |
           (static_cast<std::uint32_t>(c) << 16) | (static_cast<std::uint32_t>(d) << 24);
}

// A device datagram framed by hand: plain magic "VT Ctrl\0", size (bit 15 for a part),
// opcode, flags, sequence byte and three zero bytes, then the payload.
inline Bytes DeviceDatagram(std::uint8_t opcode, const Bytes& payload, std::uint8_t sequence = 0,
                            std::uint8_t flags = 0, bool multiPacket = false)
{
    Bytes d{'V', 'T', ' ', 'C', 't', 'r', 'l', 0};
    const std::size_t size = 16 + payload.size();
    d.push_back(static_cast<std::uint8_t>(size));
    d.push_back(static_cast<std::uint8_t>((size >> 8) | (multiPacket ? 0x80 : 0)));
    d.push_back(opcode);
    d.push_back(flags);
    d.insert(d.end(), {sequence, 0, 0, 0});
    d.insert(d.end(), payload.begin(), payload.end());
    return d;
}

// Opcodes as they are on the wire.
enum WireOpcode : std::uint8_t
{
    WStatus = 1,
    WSetControl = 3,
    WConfig = 6,
    WGetConfig = 7,
    WSetPassword = 9,
    WReport = 10,
    WGetReport = 11,
    WSetPreset = 12,
};

inline std::uint16_t Le16(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::uint64_t Le64(const Bytes& b, std::size_t at)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
    return v;
}

inline Bytes Payload(const Bytes& datagram)
{
    return Bytes(datagram.begin() + 16, datagram.end());
}

} // namespace TestSupport
