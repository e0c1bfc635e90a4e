#pragma once
// A stream over the unconsumed bytes of a NativeBuffer (read position up to write position), for
// stream-based parsers. UpdatePosition (and Dispose, and the destructor unless Dispose ran) moves
// the buffer's read position to where the stream stands.
#include "vt/lib/SpanStreamBuf.h"

#include <cstdint>
#include <istream>

namespace Vt::Lib
{

class NativeBuffer;

class NativeReadStream
{
public:
    explicit NativeReadStream(NativeBuffer& buffer);
    NativeReadStream(const NativeReadStream&) = delete;
    NativeReadStream& operator=(const NativeReadStream&) = delete;
    ~NativeReadStream();

    std::istream& Stream() noexcept { return m_stream; }

    // Read position := opening read position + stream position; beyond the write position raises
    // RangeError("ReadPosition"). May be called more than once.
    void UpdatePosition();
    void Dispose();

private:
    NativeBuffer* m_buffer;
    std::uint32_t m_start;
    SpanStreamBuf m_streamBuf;
    std::istream m_stream;
    bool m_disposed = false;
};

} // namespace Vt::Lib
