#pragma once
// Buffers the stored-file fuzz entries read from and write into.
#include "FuzzCheck.h"
#include "vt/lib/NativeBuffer.h"
#include "vt/lib/NativeWriter.h"
#include "vt/lib/RangeError.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Fuzz
{

// A buffer holding the bytes, for a reader.
struct Held
{
    explicit Held(std::span<const std::uint8_t> bytes) : buffer(static_cast<std::uint32_t>(bytes.size()))
    {
        std::copy(bytes.begin(), bytes.end(), buffer.Bytes().begin());
        buffer.Produce(static_cast<std::uint32_t>(bytes.size()));
    }
    Vt::Lib::NativeBuffer buffer;
};

// What something writes, from a buffer that doubles until it fits.
template <typename Write> std::vector<std::uint8_t> Written(Write write)
{
    for (std::uint32_t capacity = 4096;; capacity *= 2)
    {
        Vt::Lib::NativeBuffer buffer(capacity);
        try
        {
            auto writer = buffer.GetWriter();
            write(writer);
            const auto data = buffer.Data();
            return {data.begin(), data.end()};
        }
        catch (const Vt::Lib::RangeError&)
        {
            Check(capacity < (1u << 26), "a record written fits 64 MiB");
        }
    }
}

} // namespace Fuzz
