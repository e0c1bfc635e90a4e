/*
 * Repeats the last block with a longer pause between packets; the derived class's SendLast does
 * the sending.
 */
#include "vt/device/models/impl/BaseBlockSender.h"

namespace Vt::Device::Models::Impl
{

BaseBlockSender::BaseBlockSender(ISender& transport, const Protocol::TransportParams& params)
    : m_transport(transport), cMaxUniPacketPayloadSize(params.MaxUniPacketBlockPayloadSize()),
      cMaxMultiPacketPayloadSize(params.MaxMultiPacketBlockPayloadSize())
{
}

void BaseBlockSender::ResendLast()
{
    if (!m_hasLast)
        return;
    // The destructor restores the normal gap even when SendLast throws, so later blocks are not
    // slowed.
    struct GapRestore
    {
        std::uint32_t& gap;
        ~GapRestore() { gap = cNormalGapMs; }
    } restore{m_interPacketGapMs};
    m_interPacketGapMs = cLongGapMs;
    SendLast();
}

} // namespace Vt::Device::Models::Impl
