#pragma once
// A device's answer to an information request: an Info datagram, its header followed by the
// information record in the current (128-byte) or the legacy (120-byte) form and nothing else.
#include "vt/device/models/protocol/raw/InfoPacket.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Vt::Discovery::Impl
{

struct InfoAnswer
{
    Device::Models::Protocol::Raw::InfoPacket record;
    // The legacy form: the record has no Dante and second firmware versions.
    bool legacy = false;

    // Nothing when the datagram is not a well-formed Info answer.
    static std::optional<InfoAnswer> Parse(std::span<const std::uint8_t> datagram);
};

} // namespace Vt::Discovery::Impl
