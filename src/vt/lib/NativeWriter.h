#pragma once
// Writes into a NativeBuffer at its write position and advances it.
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/RangeError.h"
#include "vt/lib/Wire.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace Vt::Lib
{

class NativeWriter
{
public:
    explicit NativeWriter(NativeBuffer& buffer) noexcept : m_buffer(&buffer) {}

    NativeBuffer& Buffer() const noexcept { return *m_buffer; }
    std::uint32_t FreeSize() const noexcept { return m_buffer->FreeSize(); }
    std::uint32_t Position() const noexcept { return m_buffer->WritePosition(); }

    // The next size free bytes, now produced. They are not cleared: the caller writes all of them.
    // Beyond the capacity raises RangeError("WritePosition") and changes nothing.
    std::span<std::uint8_t> Allocate(std::uint32_t size) const
    {
        const std::uint32_t pos = m_buffer->WritePosition();
        m_buffer->Produce(size);
        return m_buffer->Bytes().subspan(pos, size);
    }

    // A scalar (little-endian) or record written at the write position (RangeError
    // "WritePosition" when it does not fit).
    template <WireType T> void Write(const T& value) const
    {
        Wire::Write(Allocate(Wire::SizeOf<T>()), value);
    }

    void Write(std::span<const std::uint8_t> bytes) const
    {
        if (bytes.size() > FreeSize())
        {
            throw RangeError("WritePosition");
        }
        const auto target = Allocate(static_cast<std::uint32_t>(bytes.size()));
        if (!bytes.empty())
        {
            std::memcpy(target.data(), bytes.data(), bytes.size());
        }
    }

private:
    NativeBuffer* m_buffer;
};

} // namespace Vt::Lib
