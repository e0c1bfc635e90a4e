#pragma once
// Wire bytes to values and back: IPv4 addresses (network byte order, first octet in the lowest
// byte), ports, 16-bit short versions (major 4 bits, minor 4 bits, patch 8 bits), fixed-width text
// fields, device temperatures, byte-order swaps and records read from / written to bytes.
//
// Parse errors: FormatError (not a number, a field too large), std::overflow_error (a number beyond
// its type), std::out_of_range (a part missing).
#include "vt/lib/RangeError.h"
#include "vt/lib/Wire.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vt::Lib
{

struct Conversions final
{
    Conversions() = delete;

    // The record at the start of the bytes; fewer bytes than the record raises RangeError("span").
    template <WireType T> static T AsStruct(std::span<const std::uint8_t> bytes)
    {
        if (bytes.size() < Wire::SizeOf<T>())
        {
            throw RangeError("span");
        }
        return Wire::Read<T>(bytes);
    }

    // As many whole records as the bytes hold; trailing bytes are not covered.
    template <WireType T> static std::vector<T> AsStructs(std::span<const std::uint8_t> bytes)
    {
        const std::size_t size = Wire::SizeOf<T>();
        std::vector<T> records;
        records.reserve(bytes.size() / size);
        for (std::size_t offset = 0; offset + size <= bytes.size(); offset += size)
        {
            records.push_back(Wire::Read<T>(bytes.subspan(offset, size)));
        }
        return records;
    }

    // A record's wire bytes.
    template <WireType T> static std::array<std::uint8_t, Wire::SizeOf<T>()> AsBytes(const T& value)
    {
        std::array<std::uint8_t, Wire::SizeOf<T>()> bytes{};
        Wire::Write(std::span<std::uint8_t>(bytes), value);
        return bytes;
    }

    // "a.b.c.d" with a the lowest byte.
    static std::string ToIpStringBe(std::uint32_t ipBe);
    static std::string ToPortString(std::uint16_t port);
    // Decimal 0-65535, surrounding white space allowed.
    static std::uint16_t ToPort(std::string_view text);
    // Four dotted decimal parts 0-255 (surrounding white space allowed) to network byte order.
    // Fewer than four parts: std::out_of_range; a fifth part or a non-number: FormatError; a part
    // above 255: std::overflow_error.
    static std::uint32_t ToIpBe(std::string_view text);

    // "a.b.c" to a << 12 | b << 8 | c. A missing "." raises RangeError; a part that is not a
    // number, a > 15, b > 15 or c > 255 raises FormatError.
    static std::uint32_t ToShortVersion(std::string_view text);
    // Bits 12-15, 8-11 and 0-7 as "a.b.c"; higher bits are ignored.
    static std::string ToShortVersionString(std::uint32_t value);

    // Bytes before the first zero byte (all when there is none).
    static std::int32_t Strlen(std::span<const std::uint8_t> bytes);
    // The bytes before the first zero byte as UTF-8 text; invalid sequences become U+FFFD.
    static std::string Utf8ToString(std::span<const std::uint8_t> bytes);
    // As Utf8ToString as ASCII: bytes above 127 become "?".
    static std::string AsciiToString(std::span<const std::uint8_t> bytes);

    // A reading in half degrees offset by 44 degrees.
    static double ToCelsius(std::int32_t value);
    // ToCelsius with one decimal and a point, then "°C" (UTF-8).
    static std::string ToCelsiusString(std::int32_t value);

    static std::uint32_t SwapEndians(std::uint32_t value);
    static std::int32_t SwapEndians(std::int32_t value);
    static std::uint16_t SwapEndians(std::uint16_t value);
    static std::int16_t SwapEndians(std::int16_t value);
};

} // namespace Vt::Lib
