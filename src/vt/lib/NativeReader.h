#pragma once
// Reads a NativeBuffer from its read position and advances it. The reader keeps no position of its
// own, so two readers of one buffer share it (and a const reader still consumes).
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/Wire.h"

#include <cstdint>
#include <span>

namespace Vt::Lib
{

class NativeReader
{
public:
    explicit NativeReader(NativeBuffer& buffer) noexcept : m_buffer(&buffer) {}

    NativeBuffer& Buffer() const noexcept { return *m_buffer; }
    std::uint32_t UnconsumedSize() const noexcept { return m_buffer->UnconsumedSize(); }
    // As NativeBuffer::OffsetReadPosition (RangeError "offset").
    void OffsetBy(std::int32_t offset) const { m_buffer->OffsetReadPosition(offset); }

    // The next size bytes, consumed; isOk false (and an empty span, nothing consumed) when fewer
    // remain.
    std::span<const std::uint8_t> Consume(std::uint32_t size, bool& isOk) const noexcept
    {
        isOk = size <= UnconsumedSize();
        if (!isOk)
        {
            return {};
        }
        const auto bytes = Unconsumed().first(size);
        m_buffer->TryConsume(size);
        return bytes;
    }

    std::span<const std::uint8_t> ConsumeAll() const noexcept
    {
        const auto bytes = Unconsumed();
        m_buffer->ConsumeAll();
        return bytes;
    }

    // A scalar (little-endian) or record read at the read position and consumed; isOk false (a
    // default value, nothing consumed) when it does not fit in the unconsumed bytes.
    template <WireType T> T ConsumeAs(bool& isOk) const
    {
        T value = PeekAs<T>(isOk);
        if (isOk)
        {
            m_buffer->TryConsume(Wire::SizeOf<T>());
        }
        return value;
    }

    // As ConsumeAs without moving the read position.
    template <WireType T> T PeekAs(bool& isOk) const
    {
        isOk = Wire::SizeOf<T>() <= UnconsumedSize();
        if (!isOk)
        {
            return T{};
        }
        return Wire::Read<T>(Unconsumed());
    }

private:
    std::span<const std::uint8_t> Unconsumed() const noexcept { return m_buffer->Data(); }

    NativeBuffer* m_buffer;
};

} // namespace Vt::Lib
