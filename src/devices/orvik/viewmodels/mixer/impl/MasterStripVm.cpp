/*
 * Three inputs drive this strip: a bus selection, a pairing change and a line-out announcement.
 * Each ends in a stored flag or index, and LineOutMonitor decides whether the line-out part
 * applies to the present bus. The rerouted flag is written through StoreIsRerouted, which also
 * picks the view again, since GetStripViewType depends on it.
 */
#include "devices/orvik/viewmodels/mixer/impl/MasterStripVm.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/viewmodels/ViewType.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

using VtChannelType = Vt::Device::Types::ChannelType;
using VtStripType = Vt::Device::Types::StripType;

MasterStripVm::MasterStripVm(Vt::Device::Models::IBusInfos& busInfos, Models::IMonitorState& monitorState,
                             SolvaneCommon::Models::IPairingsState& pairingsState,
                             const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                             const Vt::Common::PotParams& potParams)
    : MeteredStripVm(VtStripType::MasterOutput, busInfos, init, potParams), m_busInfos(busInfos),
      m_monitorState(monitorState), m_pairingsState(pairingsState)
{
    SetHasSettings(true);
}

// The new flag is shown at once and sent for the pair, so positions 6 and 7 both address pair 3.
// OnPairingChanged stores without sending, so an announced pairing does not go back out as a
// command.
void MasterStripVm::SetIsStereo(bool isStereo)
{
    if (isStereo == IsStereo())
        return;
    StoreIsStereo(isStereo);
    m_pairingsState.SendBusPairing(Position() >> 1, isStereo);
}

// Nothing is stored here: the flag follows when the monitor state announces the line-out.
void MasterStripVm::SetIsRerouted(bool isRerouted)
{
    const std::int32_t monitor = LineOutMonitor();
    if (monitor >= 0)
        m_monitorState.SendLineOutEnabled(monitor, isRerouted);
}

void MasterStripVm::OnViewLoaded()
{
    m_lineOuts = m_monitorState.OnLineOutEnableChanged().Subscribe(
        [this](std::int32_t monitor, bool enabled)
        {
            // The monitor is worked out at each event, because the selected bus may have changed
            // since subscribing. Without the test for a negative number, an event for -1 would
            // match a bus that has no monitor.
            if (monitor >= 0 && monitor == LineOutMonitor())
                StoreIsRerouted(enabled);
        });
    MeteredStripVm::OnViewLoaded();
}

void MasterStripVm::OnViewUnloaded()
{
    MeteredStripVm::OnViewUnloaded();
    m_lineOuts.Unsubscribe();
}

void MasterStripVm::OnPairingChanged(Vt::Device::Types::ChannelPairing pairing)
{
    MeteredStripVm::OnPairingChanged(pairing);
    StoreIsStereo(pairing != Vt::Device::Types::ChannelPairing::Mono);
}

// The line-out is read afresh because announcements for monitors other than the selected one were
// ignored. The view is updated even if the rerouted flag stays equal, as the new bus may be of
// another type.
void MasterStripVm::OnBusSelected(std::uint32_t busNum)
{
    SetMeterIndexes(m_busInfos.Item(static_cast<std::int32_t>(busNum)).MeterIndex());
    const std::int32_t monitor = LineOutMonitor();
    StoreIsRerouted(monitor >= 0 && m_monitorState.GetLineOutEnabled(monitor));
    SetCaption(StripType() == VtStripType::MasterOutput ? "Out" : "Bus");
    UpdateViewType();
}

// Open settings win over rerouting, and rerouting wins over meters. A rerouted line output borrows
// the view of a mix bus, which has no metered form.
std::int32_t MasterStripVm::GetStripViewType() const
{
    if (ChannelType() == VtChannelType::LineOut)
    {
        if (IsSettingsOpen())
            return ToViewId(ViewType::MasterLineOutSettings);
        if (m_isRerouted)
            return ToViewId(ViewType::MasterBus);
        return ToViewId(ShowMeters() ? ViewType::MeteredMasterOutput : ViewType::MasterOutput);
    }
    if (StripType() == VtStripType::MasterOutput)
    {
        if (IsSettingsOpen())
            return ToViewId(ViewType::MasterOutputSettings);
        return ToViewId(ShowMeters() ? ViewType::MeteredMasterOutput : ViewType::MasterOutput);
    }
    return ToViewId(IsSettingsOpen() ? ViewType::MasterBusSettings : ViewType::MasterBus);
}

// Two outputs share a monitor: offsets 2 and 3 from the first line output both give monitor 1. The
// position is compared with the offset before subtracting, so the difference cannot fall below
// zero. Outputs past the last monitor's pair give -1.
std::int32_t MasterStripVm::LineOutMonitor() const
{
    if (ChannelType() != VtChannelType::LineOut || Position() < DeviceDefs::LineOutOffset)
        return -1;
    const auto monitor = static_cast<std::int32_t>((Position() - DeviceDefs::LineOutOffset) >> 1);
    return monitor < static_cast<std::int32_t>(DeviceDefs::NumMonitors) ? monitor : -1;
}

void MasterStripVm::StoreIsRerouted(bool isRerouted)
{
    if (SetAndNotify(m_isRerouted, isRerouted, cIsReroutedProperty))
        UpdateViewType();
}

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
