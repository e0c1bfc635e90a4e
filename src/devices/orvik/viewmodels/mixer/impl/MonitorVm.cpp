/*
 * Coordinates the strips, the controller sets and the page's bus selector around one selected
 * monitor. A choice of monitor or an announced source ends in ShowSourceOnPage, which moves the
 * selector; the page's bus comes back through SetSelectedBus to the bus strip, which may send it
 * as a source. Loading starts the bus strip, subscribes and then forces an update, and unloading
 * undoes this in reverse.
 */
#include "devices/orvik/viewmodels/mixer/impl/MonitorVm.h"

#include "devices/orvik/DeviceDefs.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

using SolvaneCommon::ViewModels::Mixer::IBasicStrip;
using SolvaneCommon::ViewModels::Mixer::StripEvent;
using SolvaneCommon::ViewModels::Mixer::Impl::StripInitData;

MonitorVm::MonitorVm(Vt::Device::Models::IBusInfos& busInfos, Models::IMonitorState& monitorState,
                     Models::Impl::GainControllers& gains, Models::Impl::MuteControllers& mutes,
                     const Vt::Common::PotParams& potParams,
                     SolvaneCommon::ViewModels::Mixer::IBusSelectorVm& busSelector)
    : m_monitorState(monitorState), m_busSelector(busSelector),
      m_monitorBusVm(std::make_unique<Impl::MonitorBusVm>(monitorState, busInfos)),
      m_monitorHpVm(std::make_unique<Impl::MonitorHpVm>(StripInitData(gains, mutes), potParams)),
      m_monitorLineVm(std::make_unique<Impl::MonitorLineVm>(StripInitData(gains, mutes), potParams)),
      m_monitorGains(gains), m_monitorMutes(mutes)
{
    // Both subscriptions use this handler, which captures the section's address, so the section
    // must stay where it was built.
    const auto forward = [this](IBasicStrip& strip, StripEvent e) { m_onStripEvent.Raise(strip, e); };
    m_hpEvents = m_monitorHpVm->OnStripEvent().Subscribe(forward);
    m_lineEvents = m_monitorLineVm->OnStripEvent().Subscribe(forward);
}

// Monitor 0 is selected from construction, so choosing it first returns early; its line-out flag
// arrives with the forced update at loading. The selector is moved last: the bus it hands back
// goes to the bus strip's selected monitor, which would still be the previous one if the order
// were turned round.
void MonitorVm::SetSelectedMonitor(std::int32_t monitor)
{
    if (monitor == m_selectedMonitor || monitor < 0 ||
        monitor >= static_cast<std::int32_t>(DeviceDefs::NumMonitors))
        return;
    m_selectedMonitor = monitor;
    SetAndNotify(m_showLineOut, m_monitorState.GetLineOutEnabled(monitor), cShowLineOutProperty);
    m_monitorBusVm->SetSelectedMonitor(monitor);
    m_monitorHpVm->SetSelectedMonitor(monitor);
    m_monitorLineVm->SetSelectedMonitor(monitor);
    m_monitorGains.SetSelectedMonitor(monitor);
    m_monitorMutes.SetSelectedMonitor(monitor);
    NotifyChanged(cSelectedMonitorProperty);
    ShowSourceOnPage(monitor, m_monitorState.GetSourceBus(monitor));
}

void MonitorVm::SetSelectedBus(std::uint32_t bus)
{
    m_monitorBusVm->SetSelectedBus(static_cast<std::int32_t>(bus));
}

// Announcements for other monitors leave the page alone. A negative bus is dropped before the
// cast, which would turn -1 into 4294967295.
void MonitorVm::ShowSourceOnPage(std::int32_t monitor, std::int32_t bus)
{
    // The selector raises only for a bus it does not show yet.
    if (monitor == m_selectedMonitor && bus >= 0)
        m_busSelector.SelectBus(static_cast<std::uint32_t>(bus));
}

// The subscriptions must stand before the forced update, or its announcements would reach no
// handler here. The bus strip is loaded first because it sends nothing until then.
void MonitorVm::OnViewLoaded()
{
    m_monitorBusVm->OnViewLoaded();
    m_lineOuts = m_monitorState.OnLineOutEnableChanged().Subscribe(
        [this](std::int32_t monitor, bool enabled)
        {
            if (monitor == m_selectedMonitor)
                SetAndNotify(m_showLineOut, enabled, cShowLineOutProperty);
        });
    m_sourceBuses = m_monitorState.OnSourceBusChanged().Subscribe(
        [this](std::int32_t monitor, std::int32_t bus) { ShowSourceOnPage(monitor, bus); });
    // Every monitor's source and line-out again, so the strips and the page show the device.
    m_monitorState.ForceUpdate();
}

void MonitorVm::OnViewUnloaded()
{
    m_sourceBuses.Unsubscribe();
    m_lineOuts.Unsubscribe();
    m_monitorBusVm->OnViewUnloaded();
}

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
