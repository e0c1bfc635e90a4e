/*
 * Decodes fixed-size integers and raw byte runs from a stream it does not own. The integer methods
 * go through Read, which fetches exactly the bytes of the type and then assembles them in the
 * chosen order, so the host's own byte order does not matter. Each call advances the stream's
 * position.
 */
#include "vt/lib/VtBinaryReader.h"

#include "vt/lib/ByteOrder.h"
#include "vt/lib/StreamError.h"

#include <array>

namespace Vt::Lib
{

template <class T, bool BigEndian> T VtBinaryReader::Read()
{
    std::array<std::uint8_t, sizeof(T)> bytes{};
    m_stream->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // gcount tells how many bytes arrived, so a value cut short is never assembled from the zeros
    // left in the array. Of the bytes 12 34 (hex), the big-endian form makes 0x1234 and the
    // little-endian one 0x3412.
    if (m_stream->gcount() != static_cast<std::streamsize>(bytes.size()))
    {
        throw StreamError("Unable to read beyond the end of the stream");
    }
    return BigEndian ? ByteOrder::LoadBe<T>(bytes) : ByteOrder::LoadLe<T>(bytes);
}

std::uint8_t VtBinaryReader::ReadByte()
{
    return Read<std::uint8_t, false>();
}

std::vector<std::uint8_t> VtBinaryReader::ReadBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    m_stream->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    // The vector is made at full length for the read and then cut to what came: asking for 10
    // bytes with 4 left returns 4, and at the end of the stream it returns none.
    bytes.resize(static_cast<std::size_t>(m_stream->gcount()));
    if (m_stream->eof())
    {
        // A short read is a result, not a failure: the stream stays usable for seeking.
        m_stream->clear();
    }
    return bytes;
}

std::uint16_t VtBinaryReader::ReadUInt16()
{
    return Read<std::uint16_t, false>();
}
std::uint32_t VtBinaryReader::ReadUInt32()
{
    return Read<std::uint32_t, false>();
}
std::uint64_t VtBinaryReader::ReadUInt64()
{
    return Read<std::uint64_t, false>();
}
std::int16_t VtBinaryReader::ReadInt16()
{
    return Read<std::int16_t, false>();
}
std::int32_t VtBinaryReader::ReadInt32()
{
    return Read<std::int32_t, false>();
}
std::int64_t VtBinaryReader::ReadInt64()
{
    return Read<std::int64_t, false>();
}

std::uint16_t VtBinaryReader::ReadUshortBe()
{
    return Read<std::uint16_t, true>();
}
std::uint32_t VtBinaryReader::ReadUintBe()
{
    return Read<std::uint32_t, true>();
}
std::uint64_t VtBinaryReader::ReadUlongBe()
{
    return Read<std::uint64_t, true>();
}
std::int16_t VtBinaryReader::ReadShortBe()
{
    return Read<std::int16_t, true>();
}
std::int32_t VtBinaryReader::ReadIntBe()
{
    return Read<std::int32_t, true>();
}
std::int64_t VtBinaryReader::ReadLongBe()
{
    return Read<std::int64_t, true>();
}

} // namespace Vt::Lib
