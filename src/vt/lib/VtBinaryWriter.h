#pragma once
// A binary writer over a byte stream: little-endian Write as any binary writer, plus WriteBe, most
// significant byte first (network byte order). A stream that takes fewer bytes (a full buffer view)
// raises StreamError.
#include <cstdint>
#include <ostream>
#include <span>

namespace Vt::Lib
{

class VtBinaryWriter
{
public:
    explicit VtBinaryWriter(std::ostream& stream) noexcept : m_stream(&stream) {}

    std::ostream& BaseStream() const noexcept { return *m_stream; }

    void Write(std::uint8_t value);
    void Write(std::span<const std::uint8_t> bytes);
    void Write(std::uint16_t value);
    void Write(std::uint32_t value);
    void Write(std::uint64_t value);
    void Write(std::int16_t value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);

    void WriteBe(std::uint16_t value);
    void WriteBe(std::uint32_t value);
    void WriteBe(std::uint64_t value);
    void WriteBe(std::int16_t value);
    void WriteBe(std::int32_t value);
    void WriteBe(std::int64_t value);

private:
    template <class T, bool BigEndian> void Put(T value);

    std::ostream* m_stream;
};

} // namespace Vt::Lib
