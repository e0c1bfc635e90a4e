/*
 * Moves the write and read positions of the byte block and hands out the readers, writers and
 * streams that work on it. Bytes are first stored, then counted by advancing the write position,
 * and parsed by advancing the read position towards it. Each throwing method tests its bound
 * before it assigns, so a failed call leaves both positions as they were.
 */
#include "vt/lib/NativeBuffer.h"

#include "vt/lib/RangeError.h"

#include <utility>

namespace Vt::Lib
{

namespace
{

// Position + size without wrapping: a sum beyond 32 bits is beyond every bound.
bool Fits(std::uint32_t pos, std::uint32_t size, std::uint32_t bound) noexcept
{
    // With pos 0xFFFFFFF0 and size 0x20 the 64-bit sum is 0x100000010 and fails; in 32 bits it
    // would wrap to 0x10 and pass.
    return static_cast<std::uint64_t>(pos) + size <= bound;
}

} // namespace

// Zero-filled once so that a packet never carries stale heap bytes.
NativeBuffer::NativeBuffer(std::uint32_t size)
    : m_memory(std::make_unique<std::uint8_t[]>(size)), m_capacity(size)
{
}

// The source is left with no block and capacity 0, so producing even one byte there raises
// RangeError.
NativeBuffer::NativeBuffer(NativeBuffer&& other) noexcept
    : m_memory(std::move(other.m_memory)), m_capacity(std::exchange(other.m_capacity, 0)),
      m_writePos(std::exchange(other.m_writePos, 0)), m_readPos(std::exchange(other.m_readPos, 0))
{
}

NativeBuffer& NativeBuffer::operator=(NativeBuffer&& other) noexcept
{
    if (this != &other)
    {
        m_memory = std::move(other.m_memory);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_writePos = std::exchange(other.m_writePos, 0);
        m_readPos = std::exchange(other.m_readPos, 0);
    }
    return *this;
}

void NativeBuffer::Dispose() noexcept
{
    m_memory.reset();
    m_capacity = 0;
    m_writePos = 0;
    m_readPos = 0;
}

NativeWriter NativeBuffer::GetWriter() noexcept
{
    return NativeWriter(*this);
}

NativeReader NativeBuffer::GetReader() noexcept
{
    return NativeReader(*this);
}

// The stream type can be neither copied nor moved; returning a temporary builds it directly in the
// caller's object. It keeps a pointer to this buffer, which must outlive it.
NativeReadStream NativeBuffer::GetReadStream()
{
    return NativeReadStream(*this);
}

NativeWriteStream NativeBuffer::GetWriteStream()
{
    return NativeWriteStream(*this);
}

void NativeBuffer::OffsetReadPosition(std::int32_t offset)
{
    // Signed 64-bit arithmetic keeps a step back below zero visible: read position 4 with offset
    // -6 gives -2 and is rejected.
    const std::int64_t pos = static_cast<std::int64_t>(m_readPos) + offset;
    if (pos < 0 || pos > m_writePos)
    {
        throw RangeError("offset");
    }
    m_readPos = static_cast<std::uint32_t>(pos);
}

void NativeBuffer::Clear() noexcept
{
    m_writePos = 0;
    m_readPos = 0;
}

void NativeBuffer::SetWritePosition(std::uint32_t value)
{
    if (value > m_capacity)
    {
        throw RangeError("WritePosition");
    }
    m_writePos = value;
}

void NativeBuffer::SetReadPosition(std::uint32_t value)
{
    if (value > m_writePos)
    {
        throw RangeError("ReadPosition");
    }
    m_readPos = value;
}

void NativeBuffer::Consume(std::uint32_t size)
{
    if (!Fits(m_readPos, size, m_writePos))
    {
        throw RangeError("ReadPosition");
    }
    m_readPos += size;
}

bool NativeBuffer::TryConsume(std::uint32_t size) noexcept
{
    // Comparing with the remainder avoids a sum that could wrap. On false nothing is consumed.
    if (size > UnconsumedSize())
    {
        return false;
    }
    m_readPos += size;
    return true;
}

void NativeBuffer::Produce(std::uint32_t size)
{
    if (!Fits(m_writePos, size, m_capacity))
    {
        throw RangeError("WritePosition");
    }
    m_writePos += size;
}

} // namespace Vt::Lib
