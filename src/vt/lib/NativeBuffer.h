#pragma once
// A fixed-size block of bytes that never moves, with a write position (how far it has been filled)
// and a read position (how far it has been parsed): 0 <= read <= write <= capacity. Datagrams are
// built and parsed in place through NativeWriter / NativeReader and the two stream views.
#include <cstdint>
#include <memory>
#include <span>

namespace Vt::Lib
{

class NativeReader;
class NativeWriter;
class NativeReadStream;
class NativeWriteStream;

class NativeBuffer final
{
public:
    explicit NativeBuffer(std::uint32_t size);
    NativeBuffer(const NativeBuffer&) = delete;
    NativeBuffer& operator=(const NativeBuffer&) = delete;
    // Moving keeps the block where it is; readers and writers refer to the buffer object, so none
    // may be alive across a move.
    NativeBuffer(NativeBuffer&& other) noexcept;
    NativeBuffer& operator=(NativeBuffer&& other) noexcept;
    ~NativeBuffer() = default;

    // Frees the block; the buffer is then empty (capacity 0). A second call does nothing.
    void Dispose() noexcept;

    std::uint32_t Capacity() const noexcept { return m_capacity; }

    // The whole block, regardless of the positions.
    std::span<std::uint8_t> Bytes() noexcept { return {m_memory.get(), m_capacity}; }
    std::span<const std::uint8_t> ReadOnlyBytes() const noexcept { return {m_memory.get(), m_capacity}; }
    std::span<std::uint8_t> Memory() noexcept { return Bytes(); }

    // The produced, not yet consumed bytes (what is sent when the buffer is sent).
    std::span<const std::uint8_t> Data() const noexcept
    {
        return ReadOnlyBytes().subspan(m_readPos, m_writePos - m_readPos);
    }

    NativeWriter GetWriter() noexcept;
    NativeReader GetReader() noexcept;
    NativeReadStream GetReadStream();
    NativeWriteStream GetWriteStream();

    void RewindReadPosition() noexcept { m_readPos = 0; }
    // Moves the read position by a signed offset; below 0 or beyond the write position raises
    // RangeError("offset").
    void OffsetReadPosition(std::int32_t offset);
    // Lowers the write position to 0 and leaves the read position alone.
    void RewindWritePosition() noexcept { m_writePos = 0; }
    void Clear() noexcept;

    std::uint32_t UnconsumedSize() const noexcept { return m_writePos - m_readPos; }
    std::uint32_t FreeSize() const noexcept { return m_capacity - m_writePos; }

    std::uint32_t WritePosition() const noexcept { return m_writePos; }
    // Above the capacity raises RangeError("WritePosition"); the read position is not changed.
    void SetWritePosition(std::uint32_t value);
    std::uint32_t ReadPosition() const noexcept { return m_readPos; }
    // Above the write position raises RangeError("ReadPosition").
    void SetReadPosition(std::uint32_t value);

    void ConsumeAll() noexcept { m_readPos = m_writePos; }
    // Beyond the write position raises RangeError("ReadPosition").
    void Consume(std::uint32_t size);
    bool TryConsume(std::uint32_t size) noexcept;
    // Marks bytes written through Bytes() as produced; beyond the capacity raises
    // RangeError("WritePosition").
    void Produce(std::uint32_t size);

private:
    std::unique_ptr<std::uint8_t[]> m_memory;
    std::uint32_t m_capacity;
    std::uint32_t m_writePos = 0;
    std::uint32_t m_readPos = 0;
};

} // namespace Vt::Lib

// The views are part of the buffer's interface; one include brings them all.
#include "vt/lib/NativeReadStream.h"
#include "vt/lib/NativeReader.h"
#include "vt/lib/NativeWriteStream.h"
#include "vt/lib/NativeWriter.h"
