#pragma once
// A stream over the free bytes of a NativeBuffer (write position up to the capacity), for
// stream-based serialisers. UpdatePosition (and Dispose, and the destructor unless Dispose ran)
// moves the buffer's write position to where the stream stands.
#include "vt/lib/SpanStreamBuf.h"

#include <cstdint>
#include <ostream>

namespace Vt::Lib
{

class NativeBuffer;

class NativeWriteStream
{
public:
    explicit NativeWriteStream(NativeBuffer& buffer);
    NativeWriteStream(const NativeWriteStream&) = delete;
    NativeWriteStream& operator=(const NativeWriteStream&) = delete;
    ~NativeWriteStream();

    std::ostream& Stream() noexcept { return m_stream; }

    // Write position := opening write position + stream position; beyond the capacity raises
    // RangeError("WritePosition"). May be called more than once.
    void UpdatePosition();
    void Dispose();

private:
    NativeBuffer* m_buffer;
    std::uint32_t m_start;
    SpanStreamBuf m_streamBuf;
    std::ostream m_stream;
    bool m_disposed = false;
};

} // namespace Vt::Lib
