/*
 * Stores a 16-bit value low byte first.
 */
#include "vt/device/models/impl/BinaryWriter.h"

#include <stdexcept>

namespace Vt::Device::Models::Impl
{

void BinaryWriter::PatchU16(std::size_t pos, std::uint16_t v)
{
    // The remaining size is subtracted rather than adding to pos, which could overflow.
    if (pos > m_bytes.size() || m_bytes.size() - pos < 2)
        throw std::out_of_range("pos");
    m_bytes[pos] = static_cast<std::uint8_t>(v);
    m_bytes[pos + 1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace Vt::Device::Models::Impl
