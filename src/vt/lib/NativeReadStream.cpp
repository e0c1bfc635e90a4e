/*
 * Lets an istream parse a buffer's unconsumed bytes in place and then carries the stream's
 * progress back to the buffer. Until UpdatePosition runs, the buffer's read position stays where
 * it was.
 */
#include "vt/lib/NativeReadStream.h"

#include "vt/lib/NativeBuffer.h"
#include "vt/lib/RangeError.h"

namespace Vt::Lib
{

namespace
{

std::span<std::uint8_t> UnconsumedRange(NativeBuffer& buffer)
{
    return buffer.Bytes().subspan(buffer.ReadPosition(), buffer.UnconsumedSize());
}

} // namespace

NativeReadStream::NativeReadStream(NativeBuffer& buffer)
    : m_buffer(&buffer), m_start(buffer.ReadPosition()),
      m_streamBuf(UnconsumedRange(buffer), SpanStreamBuf::Mode::Read), m_stream(&m_streamBuf)
{
}

NativeReadStream::~NativeReadStream()
{
    if (!m_disposed)
    {
        try
        {
            UpdatePosition();
        }
        catch (const RangeError&)
        {
            // Only possible when the buffer was rewound under the stream; there is nothing to keep.
        }
    }
}

// The sum starts from the saved opening position, so repeated calls do not count bytes twice:
// opened at 8 with 5 bytes read, it gives 13 each time.
void NativeReadStream::UpdatePosition()
{
    const std::uint64_t pos = static_cast<std::uint64_t>(m_start) + m_streamBuf.Position();
    if (pos > m_buffer->WritePosition())
    {
        throw RangeError("ReadPosition");
    }
    m_buffer->SetReadPosition(static_cast<std::uint32_t>(pos));
}

void NativeReadStream::Dispose()
{
    // If this throws, m_disposed stays false and the destructor tries once more.
    UpdatePosition();
    m_disposed = true;
}

} // namespace Vt::Lib
