// Volume and pan of one mixer control, in the two bytes the devices send it as:
// byte 0 the volume (0 to 255), byte 1 the pan (signed, -128 to 127).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Vt::Device::Types
{

struct VolPan
{
    static constexpr std::size_t Size = 2;

    std::uint8_t volume = 0;
    std::int8_t pan = 0;

    // The VolPan at byte offset `offset` of received data; throws std::out_of_range when
    // fewer than Size bytes are left there.
    static VolPan Read(std::span<const std::uint8_t> data, std::size_t offset);

    friend bool operator==(const VolPan&, const VolPan&) = default;

    std::int32_t HashCode() const;

    // "VolPan { volume = 200, pan = -5 }".
    std::string ToString() const;
};

} // namespace Vt::Device::Types

template <> struct std::hash<Vt::Device::Types::VolPan>
{
    std::size_t operator()(const Vt::Device::Types::VolPan& v) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.HashCode()));
    }
};
