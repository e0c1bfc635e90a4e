#include "vt/device/models/protocol/PacketCodec.h"

#include "vt/lib/Utils.h"

namespace Vt::Device::Models::Protocol
{

PacketCodec::PacketCodec(std::uint32_t txBufferSize) : m_txBuffer(txBufferSize)
{
}

Lib::NativeWriter PacketCodec::MakePacket(EOpcode opcode, std::uint32_t payloadSize,
                                          TransactionType transactionType)
{
    m_isSendPending = true;
    m_txBuffer.Clear();
    Raw::Header header;
    header.magic = Raw::Header::MAGIC ^ m_password;
    header.size = static_cast<std::uint16_t>((payloadSize + Raw::Header::Size) |
                                             static_cast<std::uint32_t>(transactionType));
    header.opcode = static_cast<std::uint8_t>(opcode);
    header.flags = m_headerFlags;
    header.id = Lib::Utils::HardwareId();
    const Lib::NativeWriter writer = m_txBuffer.GetWriter();
    writer.Write(header);
    return writer;
}

bool PacketCodec::ParseDatagram(const Lib::NativeReader& reader)
{
    bool isOk = false;
    const auto header = reader.ConsumeAs<Raw::Header>(isOk);
    if (!isOk || !header.IsValid(reader.UnconsumedSize()))
    {
        return false;
    }

    // A non-zero sequence equal to the last one is the copy of a datagram already received over
    // the other network. The exchange keeps this right when both copies arrive on two threads.
    const std::uint32_t sequence = header.Sequence();
    const std::uint32_t last = m_sequence.exchange(sequence, std::memory_order_acq_rel);
    if (sequence != 0 && sequence == last)
    {
        return false;
    }

    switch (header.Opcode())
    {
    case EOpcode::Status:
        if (m_statusHandler)
        {
            m_statusHandler(reader);
        }
        break;
    case EOpcode::Config:
        m_onConfig.Raise(reader, header);
        break;
    case EOpcode::Report:
    {
        const auto block = ReceiveBlock(reader, header.GetTransactionType());
        if (!block.empty())
        {
            m_onReport.Raise(block);
        }
        break;
    }
    case EOpcode::UpdateProgress:
        m_onUpdateProgress.Raise(reader);
        break;
    default:
        // Info answers are discovery's; everything else is not for a device transport.
        break;
    }
    return true;
}

} // namespace Vt::Device::Models::Protocol
