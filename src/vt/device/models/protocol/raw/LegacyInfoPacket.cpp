/*
 * Converts the fixed-layout information record between wire bytes and fields. Numbers go through
 * ByteOrder, while the three names are copied as raw 32-byte fields by two local helpers that
 * check the span first. Names stay undecoded until an accessor asks for the text, so Read followed
 * by Write keeps their bytes, padding included.
 */
#include "vt/device/models/protocol/raw/LegacyInfoPacket.h"

#include "vt/lib/ByteOrder.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/RangeError.h"

#include <algorithm>

namespace Vt::Device::Models::Protocol::Raw
{

namespace
{

using Name = std::array<std::uint8_t, LegacyInfoPacket::cNameSize>;

Name ReadName(std::span<const std::uint8_t> b, std::size_t offset)
{
    // The whole field must be present, even for a short name: the one at offset 88 needs a span of
    // at least 120 bytes.
    if (b.size() < offset + LegacyInfoPacket::cNameSize)
    {
        throw Vt::Lib::RangeError("offset");
    }
    Name name{};
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(offset), name.size(), name.begin());
    return name;
}

void WriteName(std::span<std::uint8_t> b, std::size_t offset, const Name& name)
{
    if (b.size() < offset + name.size())
    {
        throw Vt::Lib::RangeError("offset");
    }
    // Copies all 32 bytes, so the padding overwrites whatever the buffer held there.
    std::copy(name.begin(), name.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

std::string LegacyInfoPacket::HostName() const
{
    // Passes the full field, trailing zero bytes included, and decodes again on every call.
    return Vt::Lib::Conversions::Utf8ToString(m_hostName);
}

std::string LegacyInfoPacket::FriendlyName() const
{
    return Vt::Lib::Conversions::Utf8ToString(m_friendlyName);
}

std::string LegacyInfoPacket::DomainName() const
{
    return Vt::Lib::Conversions::Utf8ToString(m_domainName);
}

LegacyInfoPacket LegacyInfoPacket::Read(std::span<const std::uint8_t> b)
{
    using Vt::Lib::ByteOrder;
    LegacyInfoPacket p;
    p.firmwareVersion = ByteOrder::LoadLe<std::uint16_t>(b, 0);
    // Loaded like the other fields, so the network-order bytes stay swapped: port 5000 arrives as
    // 13 88 and is held as 0x8813.
    p.multicastPortBe = ByteOrder::LoadLe<std::uint16_t>(b, 2);
    p.multicastIpBe = ByteOrder::LoadLe<std::uint32_t>(b, 4);
    p.productId = ByteOrder::LoadLe<std::uint16_t>(b, 8);
    p.variantId = ByteOrder::LoadLe<std::uint8_t>(b, 10);
    p.protocolVersion = ByteOrder::LoadLe<std::uint8_t>(b, 11);
    p.flags = ByteOrder::LoadLe<std::uint16_t>(b, 12);
    p.danteProcessId = ByteOrder::LoadLe<std::uint16_t>(b, 14);
    p.danteId = ByteOrder::LoadLe<std::uint64_t>(b, 16);
    // Each name starts where the previous one ends: 24 + 32 = 56, 56 + 32 = 88, and 88 + 32 = 120,
    // the record size.
    p.m_hostName = ReadName(b, 24);
    p.m_friendlyName = ReadName(b, 56);
    p.m_domainName = ReadName(b, 88);
    return p;
}

void LegacyInfoPacket::Write(std::span<std::uint8_t> b) const
{
    using Vt::Lib::ByteOrder;
    ByteOrder::StoreLe(b, 0, firmwareVersion);
    // Stored without a swap, since the field already holds the wire order; a host-order port must
    // be swapped before it is assigned.
    ByteOrder::StoreLe(b, 2, multicastPortBe);
    ByteOrder::StoreLe(b, 4, multicastIpBe);
    ByteOrder::StoreLe(b, 8, productId);
    ByteOrder::StoreLe(b, 10, variantId);
    ByteOrder::StoreLe(b, 11, protocolVersion);
    ByteOrder::StoreLe(b, 12, flags);
    ByteOrder::StoreLe(b, 14, danteProcessId);
    ByteOrder::StoreLe(b, 16, danteId);
    WriteName(b, 24, m_hostName);
    WriteName(b, 56, m_friendlyName);
    WriteName(b, 88, m_domainName);
}

} // namespace Vt::Device::Models::Protocol::Raw
