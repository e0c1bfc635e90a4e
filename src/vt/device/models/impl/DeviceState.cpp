/*
 * Routes each report block to the state that keeps it and confirms its generation once that state
 * has taken it. In the other direction it collects the parts of those states into a preset, or
 * applies a preset's parts to them when the device is fake. Legacy devices leave the block path:
 * their preset data is opaque bytes, raised as an event when it arrives and wrapped unparsed. A
 * derived class adds its own parts by overriding SerialisePresets and DeserialisePresetPart.
 */
#include "vt/device/models/impl/DeviceState.h"

#include "vt/device/models/impl/Preset.h"
#include "vt/device/models/protocol/PresetType.h"
#include "vt/device/models/protocol/ReportType.h"
#include "vt/device/models/protocol/raw/BlockHeader.h"

#include <stdexcept>

namespace Vt::Device::Models::Impl
{

using Protocol::ReportType;

namespace
{

constexpr std::uint8_t TypeByte(ReportType t)
{
    return static_cast<std::uint8_t>(t);
}

} // namespace

DeviceState::DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver, const DeviceInfo& deviceInfo)
    : m_statusReceiver(std::move(statusReceiver)), m_isLegacy(deviceInfo.IsLegacyPresets()),
      m_isFake(deviceInfo.DeviceIdentity().IsFake()),
      m_danteChannelNamesState(deviceInfo.NumDanteRxChannels(), deviceInfo.NumDanteTxChannels())
{
    // Tests the member, because the parameter has already been moved from. The other initialisers
    // do not touch the receiver, so a null one gets as far as this check.
    if (!m_statusReceiver)
        throw std::invalid_argument("statusReceiver");
}

const Vt::Lib::Event<std::int32_t>& DeviceState::OnPresetApplied() const
{
    return m_statusReceiver->OnPresetApplied();
}

// Compares for inequality, not for a higher number, so a generation that wraps from 255 to 0 still
// counts as new.
bool DeviceState::IsChanged(std::uint8_t type, std::uint8_t generation) const
{
    return m_statusReceiver->GetReportGeneration(type) != generation;
}

void DeviceState::Confirm(std::uint8_t type, std::uint8_t generation)
{
    m_statusReceiver->ConfirmReportReceived(type, generation);
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    // An unchanged report is still handed to its state, with changed false; only the confirmation
    // at the end is skipped.
    const bool changed = IsChanged(type, generation);
    bool taken = false;
    switch (type)
    {
    case TypeByte(ReportType::Preset):
        // Not marked as taken: legacy presets are asked for explicitly.
        m_onLegacyPresetReceived.Raise(payload);
        return;
    case TypeByte(ReportType::Device):
        taken = m_unitState.OnReportReceived(changed, payload);
        break;
    case TypeByte(ReportType::InChannelNames):
        taken = m_isLegacy ? m_danteChannelNamesState.OnLegacyReportReceived(changed, payload)
                           : m_danteChannelNamesState.OnReportReceived(type, changed, payload);
        break;
    case TypeByte(ReportType::OutChannelNames):
        taken = m_danteChannelNamesState.OnReportReceived(type, changed, payload);
        break;
    default:
        break; // the base knows no model reports
    }
    // A report its state refused stays unconfirmed, so its generation keeps counting as changed
    // and a later copy gets another chance.
    if (taken && changed)
        Confirm(type, generation);
}

std::shared_ptr<IPreset> DeviceState::CreateLegacyPreset(const std::string& name,
                                                         std::span<const std::uint8_t> data) const
{
    return std::make_shared<Preset>(name, std::vector<std::uint8_t>(data.begin(), data.end()));
}

bool DeviceState::IsStateRead() const
{
    return m_isFake || m_statusReceiver->HasTakenEveryReport();
}

std::shared_ptr<IPreset> DeviceState::SerialisePreset(const std::string& name)
{
    if (m_isLegacy)
    {
        // A fake legacy device has no hardware to ask, so it gets 256 zero bytes. For a real one
        // the result is null, which the caller must expect.
        if (m_isFake)
            return std::make_shared<Preset>(name, std::vector<std::uint8_t>(256, 0));
        return nullptr; // the device is asked for its own data
    }
    BlockSerialiser serialiser;
    m_unitState.WritePreset(serialiser);
    m_danteChannelNamesState.WritePreset(serialiser);
    // Virtual and called last, so the parts of a derived class follow the two written here.
    return SerialisePresets(name, serialiser);
}

std::shared_ptr<IPreset> DeviceState::SerialisePresets(const std::string& name, BlockSerialiser& serialiser)
{
    // The bytes are copied into the preset, which outlives the serialiser: that is a local of
    // SerialisePreset.
    const auto data = serialiser.GetData();
    return std::make_shared<Preset>(name, std::vector<std::uint8_t>(data.begin(), data.end()));
}

// Returns true for a real device without looking at the data. A fake one returns false, with the
// parts applied here, or with nothing applied when it is legacy.
bool DeviceState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (!m_isFake)
        return true;
    if (m_isLegacy)
        return false;
    std::size_t position = 0;
    // The position never passes the end of the data, so the unsigned subtraction cannot wrap. A
    // tail shorter than a block header ends the walk.
    while (data.size() - position >= Protocol::Raw::BlockHeader::Size)
    {
        const auto header =
            Protocol::Raw::BlockHeader::Read(data.subspan(position, Protocol::Raw::BlockHeader::Size));
        const std::size_t start = position + Protocol::Raw::BlockHeader::Size;
        // A part that claims more than is left ends the walk, and the parts before it stay
        // applied. In 20 bytes with 4-byte headers, a first part of 12 moves the position to 16; a
        // second header there leaves 0 bytes, so any payload it claims stops the loop.
        if (header.PayloadSize() > data.size() - start)
            break;
        const auto payload = data.subspan(start, header.PayloadSize());
        switch (header.type)
        {
        case static_cast<std::uint8_t>(Protocol::PresetType::Device):
            m_unitState.ReadPreset(payload);
            break;
        case static_cast<std::uint8_t>(Protocol::PresetType::ChannelNames):
            m_danteChannelNamesState.ReadPreset(payload);
            break;
        default:
            DeserialisePresetPart(header.type, payload);
            break;
        }
        position = start + payload.size();
    }
    return false;
}

void DeviceState::DeserialisePresetPart(std::uint8_t, std::span<const std::uint8_t>)
{
}

} // namespace Vt::Device::Models::Impl
