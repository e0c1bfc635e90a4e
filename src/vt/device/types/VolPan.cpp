/*
 * Decodes a volume and pan pair from received bytes and gives the value its hash and text form.
 */
#include "vt/device/types/VolPan.h"

#include <bit>
#include <stdexcept>

namespace Vt::Device::Types
{

VolPan VolPan::Read(std::span<const std::uint8_t> data, std::size_t offset)
{
    // The offset is compared first because the unsigned subtraction would wrap: offset 3 of 2
    // bytes would leave a huge remainder and pass.
    if (offset > data.size() || data.size() - offset < Size)
        throw std::out_of_range("VolPan: " + std::to_string(Size) + " bytes needed at offset " +
                                std::to_string(offset) + " of " + std::to_string(data.size()));
    VolPan v;
    v.volume = data[offset];
    // Keeps the bit pattern, so byte 0xFB becomes pan -5.
    v.pan = std::bit_cast<std::int8_t>(data[offset + 1]);
    return v;
}

std::int32_t VolPan::HashCode() const
{
    // Unsigned arithmetic wraps like the 32-bit hash this combination comes from.
    constexpr std::uint32_t cFactor = 0xA5555529u; // -1521134295
    // Pan is sign-extended before it turns unsigned, so volume 0 with pan -1 hashes to -1, not
    // 255.
    const std::uint32_t h = static_cast<std::uint32_t>(volume) * cFactor +
                            static_cast<std::uint32_t>(static_cast<std::int32_t>(pan));
    return std::bit_cast<std::int32_t>(h);
}

std::string VolPan::ToString() const
{
    return "VolPan { volume = " + std::to_string(volume) + ", pan = " + std::to_string(pan) + " }";
}

} // namespace Vt::Device::Types
