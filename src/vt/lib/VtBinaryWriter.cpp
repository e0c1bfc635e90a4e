/*
 * Encodes integers and byte runs onto a stream it does not own. The integer overloads pass through
 * Put, which lays the value out in a small array in the chosen byte order, and then through the
 * span form of Write, the one place that touches the stream and checks for failure.
 */
#include "vt/lib/VtBinaryWriter.h"

#include "vt/lib/ByteOrder.h"
#include "vt/lib/StreamError.h"

#include <array>

namespace Vt::Lib
{

template <class T, bool BigEndian> void VtBinaryWriter::Put(T value)
{
    std::array<std::uint8_t, sizeof(T)> bytes{};
    // The order is fixed at compile time. 0x1234 goes out as 34 12 in the little-endian form and
    // as 12 34 in the big-endian one.
    if constexpr (BigEndian)
    {
        ByteOrder::StoreBe<T>(bytes, 0, value);
    }
    else
    {
        ByteOrder::StoreLe<T>(bytes, 0, value);
    }
    Write(bytes);
}

void VtBinaryWriter::Write(std::span<const std::uint8_t> bytes)
{
    // An empty run returns before the stream is touched, so it raises nothing even on a stream
    // that has already failed.
    if (bytes.empty())
    {
        return;
    }
    m_stream->write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!*m_stream)
    {
        // The error state is dropped before the throw, so the caller can catch the error and go on
        // using the stream. Part of the run may already have been taken by then.
        m_stream->clear();
        throw StreamError("The stream cannot take more bytes");
    }
}

void VtBinaryWriter::Write(std::uint8_t value)
{
    Put<std::uint8_t, false>(value);
}
void VtBinaryWriter::Write(std::uint16_t value)
{
    Put<std::uint16_t, false>(value);
}
void VtBinaryWriter::Write(std::uint32_t value)
{
    Put<std::uint32_t, false>(value);
}
void VtBinaryWriter::Write(std::uint64_t value)
{
    Put<std::uint64_t, false>(value);
}
void VtBinaryWriter::Write(std::int16_t value)
{
    Put<std::int16_t, false>(value);
}
void VtBinaryWriter::Write(std::int32_t value)
{
    Put<std::int32_t, false>(value);
}
void VtBinaryWriter::Write(std::int64_t value)
{
    Put<std::int64_t, false>(value);
}

void VtBinaryWriter::WriteBe(std::uint16_t value)
{
    Put<std::uint16_t, true>(value);
}
void VtBinaryWriter::WriteBe(std::uint32_t value)
{
    Put<std::uint32_t, true>(value);
}
void VtBinaryWriter::WriteBe(std::uint64_t value)
{
    Put<std::uint64_t, true>(value);
}
void VtBinaryWriter::WriteBe(std::int16_t value)
{
    Put<std::int16_t, true>(value);
}
void VtBinaryWriter::WriteBe(std::int32_t value)
{
    Put<std::int32_t, true>(value);
}
void VtBinaryWriter::WriteBe(std::int64_t value)
{
    Put<std::int64_t, true>(value);
}

} // namespace Vt::Lib
