/*
 * Lets an ostream serialise straight into a buffer's free bytes and then counts what was written
 * as produced. Until UpdatePosition runs, those bytes are missing from the buffer's Data().
 */
#include "vt/lib/NativeWriteStream.h"

#include "vt/lib/NativeBuffer.h"
#include "vt/lib/RangeError.h"

namespace Vt::Lib
{

namespace
{

// The range is fixed at construction; a full buffer gives an empty one.
std::span<std::uint8_t> FreeRange(NativeBuffer& buffer)
{
    return buffer.Bytes().subspan(buffer.WritePosition(), buffer.FreeSize());
}

} // namespace

NativeWriteStream::NativeWriteStream(NativeBuffer& buffer)
    : m_buffer(&buffer), m_start(buffer.WritePosition()),
      m_streamBuf(FreeRange(buffer), SpanStreamBuf::Mode::Write), m_stream(&m_streamBuf)
{
}

NativeWriteStream::~NativeWriteStream()
{
    if (!m_disposed)
    {
        // An exception leaving a destructor would end the program, so it is caught here.
        try
        {
            UpdatePosition();
        }
        catch (const RangeError&)
        {
            // Only possible when the buffer was disposed under the stream; there is nothing to keep.
        }
    }
}

void NativeWriteStream::UpdatePosition()
{
    const std::uint64_t pos = static_cast<std::uint64_t>(m_start) + m_streamBuf.Position();
    // Filling the buffer exactly is allowed: start 12 plus 20 bytes fits capacity 32.
    if (pos > m_buffer->Capacity())
    {
        throw RangeError("WritePosition");
    }
    m_buffer->SetWritePosition(static_cast<std::uint32_t>(pos));
}

void NativeWriteStream::Dispose()
{
    UpdatePosition();
    m_disposed = true;
}

} // namespace Vt::Lib
