#pragma once
// Builds a sequence of blocks {type, param, length in words, payload padded to 4 bytes}: the
// form presets are made of.
#include "vt/device/models/impl/BinaryWriter.h"

#include <optional>

namespace Vt::Device::Models::Impl
{

class BlockSerialiser
{
public:
    BlockSerialiser() : m_writer(16384) {}

    // Opens a block; the caller writes its payload with the returned writer.
    BinaryWriter& StartBlock(std::uint8_t type, std::uint8_t param = 0);
    // Closes the open block: fills in its length, pads to 4 bytes with zeros and returns the
    // padded payload length in bytes. Throws std::logic_error with no block open, and
    // std::length_error for a payload beyond what a block header can announce.
    std::uint32_t EndBlock();

    std::span<const std::uint8_t> GetData() const { return m_writer.Bytes(); }
    void Reset();

private:
    BinaryWriter m_writer;
    std::optional<std::size_t> m_lengthPos;
};

} // namespace Vt::Device::Models::Impl
