#pragma once
// A little-endian writer that appends to a growing byte array: the writer handed to the
// preset serialisers of the device state and the device modules.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vt::Device::Models::Impl
{

class BinaryWriter
{
public:
    explicit BinaryWriter(std::size_t initialCapacity = 0) { m_bytes.reserve(initialCapacity); }

    void WriteU8(std::uint8_t v) { m_bytes.push_back(v); }
    void WriteU16(std::uint16_t v) { WriteLe(v, 2); }
    void WriteU32(std::uint32_t v) { WriteLe(v, 4); }
    void WriteU64(std::uint64_t v) { WriteLe(v, 8); }
    void WriteI8(std::int8_t v) { WriteU8(static_cast<std::uint8_t>(v)); }
    void WriteI16(std::int16_t v) { WriteU16(static_cast<std::uint16_t>(v)); }
    void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
    void WriteBytes(std::span<const std::uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    void WriteBytes(std::string_view text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }

    std::size_t Position() const { return m_bytes.size(); }
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }

    // Overwrites two bytes already written.
    void PatchU16(std::size_t pos, std::uint16_t v);
    void Clear() { m_bytes.clear(); }

private:
    void WriteLe(std::uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace Vt::Device::Models::Impl
