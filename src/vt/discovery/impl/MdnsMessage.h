#pragma once
// The two multicast DNS messages of the finder: the PTR question for the maker's service, and
// the answer parser that takes a device's IPv4 address from a response. Every read of an answer
// is bounded by the datagram: a truncated answer, a pointer loop or a label longer than the rest
// of the datagram fails the parse, nothing is read past the end.
#include "vt/lib/NativeBuffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vt::Discovery::Impl
{

class MdnsMessage
{
public:
    static constexpr std::uint32_t cMaxLabelSize = 63;
    // The longest name text GetFullString builds.
    static constexpr std::size_t cMaxNameLength = 512;
    // Length bytes and pointers GetFullString follows at most.
    static constexpr int cMaxNameSteps = 10;
    static constexpr std::uint16_t cTypeA = 1;
    static constexpr std::uint16_t cTypePtr = 12;
    static constexpr std::uint16_t cClassIn = 1;

    MdnsMessage() = delete;

    // Writes a standard query with one PTR question for name (labels split at '.') at the
    // buffer's write position. A label longer than 63 bytes or a buffer too small raises.
    static void MakeQuery(Lib::NativeBuffer& buffer, std::string_view name);

    // The address (network byte order) of the first A record in the additional section of a
    // response whose PTR answer names the service; nothing for anything else. Never raises.
    static std::optional<std::uint32_t> FindDeviceAddress(std::span<const std::uint8_t> datagram,
                                                          std::string_view serviceName);

    // The position after the name at pos: a zero length ends it, a length above 63 is a pointer
    // that ends it two bytes on. Raises std::out_of_range past the end.
    static std::size_t SkipText(std::span<const std::uint8_t> datagram, std::size_t pos);

    // The name at pos as dotted text with a trailing '.', following pointers, for at most 10
    // steps (the text so far is the result then). Raises std::out_of_range past the end and
    // std::length_error beyond 512 characters.
    static std::string GetFullString(std::span<const std::uint8_t> datagram, std::size_t pos);
};

} // namespace Vt::Discovery::Impl
