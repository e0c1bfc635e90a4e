/*
 * Frames payloads that the caller writes straight into the shared writer. StartBlock leaves a zero
 * length and remembers its position, and EndBlock patches it once the payload size is known.
 */
#include "vt/device/models/impl/BlockSerialiser.h"

#include <stdexcept>

namespace Vt::Device::Models::Impl
{

BinaryWriter& BlockSerialiser::StartBlock(std::uint8_t type, std::uint8_t param)
{
    m_writer.WriteU8(type);
    m_writer.WriteU8(param);
    m_lengthPos = m_writer.Position();
    m_writer.WriteU16(0);
    return m_writer;
}

std::uint32_t BlockSerialiser::EndBlock()
{
    if (!m_lengthPos)
        throw std::logic_error("EndBlock without StartBlock");
    const std::size_t payloadStart = *m_lengthPos + 2;
    const std::size_t payload = m_writer.Position() - payloadStart;
    // Rounds up to whole words: a 5-byte payload gives 2 words, gets 3 zero bytes and returns 8.
    const std::size_t words = (payload + 3) / 4;
    if (words > 0xFFFF)
        throw std::length_error("block payload too long");
    m_writer.PatchU16(*m_lengthPos, static_cast<std::uint16_t>(words));
    for (std::size_t i = payload; i < words * 4; ++i)
        m_writer.WriteU8(0);
    m_lengthPos.reset();
    return static_cast<std::uint32_t>(words * 4);
}

void BlockSerialiser::Reset()
{
    m_writer.Clear();
    m_lengthPos.reset();
}

} // namespace Vt::Device::Models::Impl
