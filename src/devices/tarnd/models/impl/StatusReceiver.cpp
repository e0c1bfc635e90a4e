#include "devices/tarnd/models/impl/StatusReceiver.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/models/impl/BitFields.h"
#include "devices/tarnd/models/raw/Status.h"

#include <vector>

namespace Devices::TarnD::Models::Impl
{

StatusReceiver::StatusReceiver()
    : Vt::Device::Models::Impl::StatusReceiver(Raw::Status::Size, Raw::Status::NumReportTypes),
      m_meterPeaks(DeviceDefs::NumMeterChannels)
{
}

void StatusReceiver::Parse(std::span<const std::uint8_t> block, bool force)
{
    const auto status = Raw::Status::Read(block);
    m_meterPeaks.Update(status.Meters());

    const std::uint8_t forceMask = force ? 0xFF : 0;
    std::vector<ReportArgs> events;
    ProcessBitFields<std::uint8_t>(m_aes3LockStates, status.aes3LockStates, forceMask, 1,
                                   ReportArgs::Opcode::Aes3Lock, events);
    ProcessBitFields<std::uint8_t>(m_inputSelections, status.inputSelections, forceMask, 1,
                                   ReportArgs::Opcode::SelectedInput, events);
    RaiseOnUi(Ui(), m_onChannelStatus, std::move(events));
}

} // namespace Devices::TarnD::Models::Impl
