#pragma once
// A binary reader over a byte stream: little-endian reads as any binary reader, plus the Be reads
// that take the value most significant byte first (network byte order). Running past the end of
// the stream raises StreamError.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

namespace Vt::Lib
{

class VtBinaryReader
{
public:
    explicit VtBinaryReader(std::istream& stream) noexcept : m_stream(&stream) {}

    std::istream& BaseStream() const noexcept { return *m_stream; }

    std::uint8_t ReadByte();
    // Up to count bytes; fewer at the end of the stream.
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint64_t ReadUInt64();
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();

    std::uint16_t ReadUshortBe();
    std::uint32_t ReadUintBe();
    std::uint64_t ReadUlongBe();
    std::int16_t ReadShortBe();
    std::int32_t ReadIntBe();
    std::int64_t ReadLongBe();

private:
    template <class T, bool BigEndian> T Read();

    std::istream* m_stream;
};

} // namespace Vt::Lib
