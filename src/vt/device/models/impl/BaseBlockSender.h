#pragma once
// Sends the blocks of one transport: a block that fits one packet goes as one, a larger one as
// a multi-packet transaction of numbered parts under one transaction id. Keeps the last block
// for a resend. Runs on the sending thread only.
#include "vt/device/models/ISender.h"
#include "vt/device/models/protocol/TransportParams.h"

#include <vector>

namespace Vt::Device::Models::Impl
{

class BaseBlockSender
{
public:
    static constexpr std::uint32_t cSystemTimerResoutionMs = 1;
    static constexpr std::uint32_t cNormalGapMs = 10;
    static constexpr std::uint32_t cLongGapMs = 20;

    virtual ~BaseBlockSender() = default;
    BaseBlockSender(const BaseBlockSender&) = delete;
    BaseBlockSender& operator=(const BaseBlockSender&) = delete;

    // Sends the last block again exactly as before (a multi-packet one under a new id), with
    // the long gap. Nothing when no block was sent yet.
    void ResendLast();

    std::uint8_t TransactionId() const { return m_transactionId; }

protected:
    BaseBlockSender(ISender& transport, const Protocol::TransportParams& params);

    // Sends the remembered block with the current gap.
    virtual void SendLast() = 0;

    // Takes the next transaction id; wraps after 255.
    std::uint8_t NextTransactionId() { return m_transactionId++; }

    ISender& m_transport;
    const std::uint32_t cMaxUniPacketPayloadSize;
    const std::uint32_t cMaxMultiPacketPayloadSize;
    Protocol::EOpcode m_lastOpcode{};
    std::vector<std::uint8_t> m_lastData;
    bool m_hasLast = false;
    std::uint32_t m_interPacketGapMs = cNormalGapMs;

private:
    std::uint8_t m_transactionId = 0;
};

} // namespace Vt::Device::Models::Impl
