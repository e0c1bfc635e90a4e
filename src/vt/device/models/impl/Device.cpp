#include "vt/device/models/impl/Device.h"

#include "vt/device/models/protocol/raw/BlockHeader.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/device/models/protocol/raw/Password.h"

#include <stdexcept>

namespace Vt::Device::Models::Impl
{

using Protocol::EOpcode;
using Protocol::TransactionType;
namespace Raw = Protocol::Raw;

Device::Device(std::unique_ptr<Impl::CommandSender> sender, std::unique_ptr<Impl::DeviceState> deviceState,
               std::shared_ptr<const Models::DeviceInfo> deviceInfo, std::shared_ptr<Network::IUdpHub> hub)
    : BaseDevice(std::move(deviceInfo), std::move(hub)), m_commandSender(std::move(sender)),
      m_deviceState(std::move(deviceState))
{
    if (!m_commandSender || !m_deviceState)
        throw std::invalid_argument("sender and deviceState");
    m_commandSender->SetSender(&Transport());
    m_presetIo = std::make_unique<Impl::PresetIo>(*m_commandSender, *m_deviceState);
    // Status comes many times a second from every open device: it goes straight to the state's
    // receiver, which lives as long as this device (the transport stops before the state goes).
    Transport().SetStatusHandler([&receiver = m_deviceState->StatusReceiver()](
                                     const Vt::Lib::NativeReader& reader) { receiver.Parse(reader); });
    m_reportMissingSubscription = m_deviceState->StatusReceiver().OnReportMissing().Subscribe(
        [this](std::int32_t type) { OnReportMissing(type); });
    m_reportSubscription = Transport().OnReport().Subscribe([this](std::span<const std::uint8_t> data)
                                                            { ProcessRawReports(data); });
}

Device::~Device()
{
    // Stopped before the state goes, so no datagram reaches a half-destroyed device.
    Transport().Stop();
}

void Device::OnPoll(std::uint32_t now)
{
    BaseDevice::OnPoll(now);
    m_presetIo->OnPoll(now);
}

void Device::OnStartStop(bool running)
{
    BaseDevice::OnStartStop(running);
    if (!running)
        m_presetIo->Cancel();
}

Vt::Lib::Task<std::shared_ptr<IPreset>> Device::CreatePreset(const std::string& name)
{
    return m_presetIo->CreatePreset(name);
}

Vt::Lib::Task<bool> Device::ApplyPreset(const IPreset& preset, std::uint32_t selection, std::int32_t numParts)
{
    return m_presetIo->ApplyPreset(preset, selection, numParts);
}

void Device::OnReportMissing(std::int32_t reportType)
{
    if (reportType <= 0 || reportType > 0xFF)
        return;
    m_commandSender->SendReportQuery(static_cast<std::uint8_t>(reportType));
}

void Device::ProcessRawReports(std::span<const std::uint8_t> data)
{
    std::size_t offset = 0;
    while (data.size() - offset >= Raw::BlockHeader::Size)
    {
        const auto header = Raw::BlockHeader::Read(data.subspan(offset, Raw::BlockHeader::Size));
        const std::size_t n = header.PayloadSize();
        const std::size_t remaining = data.size() - offset - Raw::BlockHeader::Size;
        if (n > remaining)
            return; // the blocks before it have been handled
        m_deviceState->ParseReport(header.type, header.param,
                                   data.subspan(offset + Raw::BlockHeader::Size, n));
        offset += Raw::BlockHeader::Size + n;
    }
}

void Device::SendNewPassword(std::string_view password)
{
    auto& transport = Transport();
    const bool wasExclusive = transport.Exclusive();
    transport.SetExclusive(true);
    const std::uint64_t newValue = PasswordValue(password);
    const Raw::Password record{Raw::Header::MAGIC ^ newValue, 0};

    // The first packet is made under the old password, the second under the new one, so the
    // device takes the change whichever it holds by then.
    auto first =
        transport.MakePacket(EOpcode::SetPassword, Raw::Password::Size, TransactionType::SinglePacket);
    transport.SetPassword(newValue);
    first.Write(record);
    transport.Send(0);
    auto second =
        transport.MakePacket(EOpcode::SetPassword, Raw::Password::Size, TransactionType::SinglePacket);
    second.Write(record);
    transport.Send(0);

    transport.SetExclusive(wasExclusive);
    SendGetConfig();
}

} // namespace Vt::Device::Models::Impl
