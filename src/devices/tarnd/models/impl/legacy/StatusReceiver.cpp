#include "devices/tarnd/models/impl/legacy/StatusReceiver.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/impl/BitFields.h"
#include "devices/tarnd/models/impl/legacy/raw/Status.h"
#include "vt/device/models/protocol/ReportType.h"

#include <vector>

namespace Devices::TarnD::Models::Impl::Legacy
{

using Op = ReportArgs::Opcode;

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, 0),
      m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const auto status = Raw::Status::Read(block);
    m_meterPeaks.Update(status.Meters());

    std::vector<ReportArgs> events;
    ProcessBitFields<std::uint32_t>(m_inputModes, status.inputModes, force ? 0xFFFFFFFFu : 0u, 2,
                                    Op::AnalogueInputMode, events);
    for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c)
    {
        if (status.gains[c] == m_gains[c] && !force)
            continue;
        m_gains[c] = status.gains[c];
        events.push_back({Op::AnalogueGainIndex, static_cast<std::uint8_t>(c), status.gains[c]});
    }
    const std::uint8_t byteMask = force ? 0xFF : 0;
    ProcessBitFields<std::uint8_t>(m_pairings, status.pairings, byteMask, 1, Op::ChannelPairing, events);
    ProcessBitFields<std::uint16_t>(m_inputChoices, status.inputChoices, force ? 0xFFFF : 0, 2,
                                    Op::InputChoice, events);
    ProcessBitFields<std::uint8_t>(m_inputSelections, status.inputSelections, byteMask, 1, Op::SelectedInput,
                                   events);
    ProcessBitFields<std::uint8_t>(m_aes3LockStates, status.aes3LockStates, byteMask, 1, Op::Aes3Lock,
                                   events);
    RaiseOnUi(Ui(), m_onChannelStatus, std::move(events));
}

void StatusReceiver::OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation)
{
    if (reportType == static_cast<std::int32_t>(Vt::Device::Models::Protocol::ReportType::OutChannelNames))
    {
        ConfirmReportReceived(reportType, generation);
        return;
    }
    Vt::Device::Models::Impl::StatusReceiver::OnReportGenerationChanged(reportType, generation);
}

} // namespace Devices::TarnD::Models::Impl::Legacy
