#pragma once
// What a NativeReader or NativeWriter can read or write in one piece: a little-endian scalar, or a
// fixed-layout record that reads and writes itself at explicit offsets:
//
//     struct Rec { static constexpr std::size_t Size = 8;
//                  static Rec Read(std::span<const std::uint8_t, Size> bytes);
//                  void Write(std::span<std::uint8_t, Size> bytes) const; };
//
// (Read and Write may take a span of dynamic extent instead; they are always given Size bytes.)
//
// Records never depend on the host's layout or alignment; no pointer is ever cast to a struct.
#include "vt/lib/ByteOrder.h"

#include <concepts>
#include <cstdint>
#include <span>

namespace Vt::Lib
{

template <class T>
concept WireRecord = requires(std::span<const std::uint8_t, T::Size> in, std::span<std::uint8_t, T::Size> out,
                              const T& rec)
{
    {
        T::Read(in)
        } -> std::same_as<T>;
    rec.Write(out);
};

template <class T>
concept WireType = WireRecord<T> || ByteOrderScalar<T>;

struct Wire final
{
    Wire() = delete;

    template <WireType T> static constexpr std::uint32_t SizeOf()
    {
        if constexpr (WireRecord<T>)
        {
            return static_cast<std::uint32_t>(T::Size);
        }
        else
        {
            return sizeof(T);
        }
    }

    // The bytes must hold at least SizeOf<T>() bytes.
    template <WireType T> static T Read(std::span<const std::uint8_t> bytes)
    {
        if constexpr (WireRecord<T>)
        {
            if (bytes.size() < T::Size)
            {
                throw RangeError("offset");
            }
            return T::Read(bytes.template first<T::Size>());
        }
        else
        {
            return ByteOrder::LoadLe<T>(bytes, 0);
        }
    }

    template <WireType T> static void Write(std::span<std::uint8_t> bytes, const T& value)
    {
        if constexpr (WireRecord<T>)
        {
            if (bytes.size() < T::Size)
            {
                throw RangeError("offset");
            }
            value.Write(bytes.template first<T::Size>());
        }
        else
        {
            ByteOrder::StoreLe<T>(bytes, 0, value);
        }
    }
};

} // namespace Vt::Lib
