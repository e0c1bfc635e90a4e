#include "vt/device/models/impl/DeviceState.h"

#include "vt/device/models/protocol/ReportType.h"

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
    if (!m_statusReceiver)
        throw std::invalid_argument("statusReceiver");
}

const Vt::Lib::Event<std::int32_t>& DeviceState::OnPresetApplied() const
{
    return m_statusReceiver->OnPresetApplied();
}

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
    if (taken && changed)
        Confirm(type, generation);
}

} // namespace Vt::Device::Models::Impl
