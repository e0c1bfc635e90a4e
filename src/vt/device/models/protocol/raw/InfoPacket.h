#pragma once
// The device information record of current firmware (128 bytes; an Info datagram of 144 bytes):
// the legacy record, then the Dante and second firmware versions (short versions).
#include "vt/device/models/protocol/raw/LegacyInfoPacket.h"
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct InfoPacket
{
    static constexpr std::uint32_t Size = 128;

    LegacyInfoPacket info;
    std::uint16_t danteVersion = 0;
    std::uint16_t dfu2Version = 0;
    std::uint32_t m_reserved2 = 0;

    static InfoPacket Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        InfoPacket p;
        p.danteVersion = ByteOrder::LoadLe<std::uint16_t>(b, 120);
        p.dfu2Version = ByteOrder::LoadLe<std::uint16_t>(b, 122);
        p.m_reserved2 = ByteOrder::LoadLe<std::uint32_t>(b, 124);
        p.info = LegacyInfoPacket::Read(b);
        return p;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 124, m_reserved2); // the furthest field first: a short span changes nothing
        info.Write(b);
        ByteOrder::StoreLe(b, 120, danteVersion);
        ByteOrder::StoreLe(b, 122, dfu2Version);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
