/*
 * Commands and display take separate paths. SetSelectedBus, TogglePinned and AlignCurrentBus send
 * a source bus through SendSourceBus, while the strip is redrawn by Show, reached from the state's
 * announcements, a monitor selection or a repeated bus. The selected bus and the shown source are
 * therefore two values, which differ while a pin holds the source.
 */
#include "devices/orvik/viewmodels/mixer/impl/MonitorBusVm.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/solvanecommon/Utils.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

using Vt::Device::Types::ChannelPairing;
using Kind = Vt::Device::Types::StripType;

namespace
{

// Mon1 to Mon6 of the meter array: monitor m's output pair starts at 16 + 2m.
constexpr std::int32_t cFirstMonitorMeter = 16;

// Guards the indexing of the pin array and ends the loop over the monitors.
bool IsMonitor(std::int32_t monitor)
{
    return monitor >= 0 && monitor < static_cast<std::int32_t>(DeviceDefs::NumMonitors);
}

} // namespace

MonitorBusVm::MonitorBusVm(Models::IMonitorState& monitorState, Vt::Device::Models::IBusInfos& busInfos)
    : BasicStripVm(Kind::MonitorBus, 0, "Bus"), m_monitorState(monitorState), m_busInfos(busInfos)
{
    Show(0, 0);
}

// The bus is remembered even while pinned, because unpinning sends it later. The pin is not
// consulted when the same bus comes again.
void MonitorBusVm::SetSelectedBus(std::int32_t bus)
{
    if (bus != m_selectedBus)
    {
        m_selectedBus = bus;
        if (!m_isPinned)
            SendSourceBus(m_selectedMonitor, bus);
        return;
    }
    // The same bus again: the selector rebuilt its list, so the pair may have joined.
    for (std::int32_t m = 0; IsMonitor(m); ++m)
    {
        // Halving compares pairs: with bus 4 selected, a monitor on bus 5 matches, as both give 2,
        // and is sent to 4. A monitor already on 4 needs no command, but is shown again because
        // its pairing may differ.
        const std::int32_t source = m_monitorState.GetSourceBus(m);
        if (source >> 1 != bus >> 1)
            continue;
        if (source != bus)
            SendSourceBus(m, bus);
        else
            OnSourceBusChanged(m, bus);
    }
}

// The number is stored first, since OnSourceBusChanged ignores monitors other than the selected
// one. Restoring the monitor's pin sends nothing.
void MonitorBusVm::SetSelectedMonitor(std::int32_t monitor)
{
    if (!IsMonitor(monitor))
        return;
    m_selectedMonitor = monitor;
    SetAndNotify(m_isPinned, m_pinStates[static_cast<std::size_t>(monitor)], cIsPinnedProperty);
    OnSourceBusChanged(monitor, m_monitorState.GetSourceBus(monitor));
}

// Unpinning makes the monitor catch up with the bus the page chose in the meantime; pinning leaves
// the source as it is.
void MonitorBusVm::TogglePinned()
{
    SetAndNotify(m_isPinned, !m_isPinned, cIsPinnedProperty);
    m_pinStates[static_cast<std::size_t>(m_selectedMonitor)] = m_isPinned;
    if (!m_isPinned)
        SendSourceBus(m_selectedMonitor, m_selectedBus);
}

// Sends the page's bus to the monitor even when it is pinned, and leaves the pin set.
void MonitorBusVm::AlignCurrentBus()
{
    SendSourceBus(m_selectedMonitor, m_selectedBus);
}

void MonitorBusVm::SendSourceBus(std::int32_t monitor, std::int32_t bus)
{
    // The state sends and raises only for a changed value, which ends the round between the
    // bus selector and the monitor.
    if (m_isLoaded)
        m_monitorState.SendSourceBusNum(monitor, bus);
}

void MonitorBusVm::OnSourceBusChanged(std::int32_t monitor, std::int32_t bus)
{
    if (monitor == m_selectedMonitor)
        Show(monitor, bus);
}

void MonitorBusVm::Show(std::int32_t monitor, std::int32_t bus)
{
    // The monitor state takes only buses 0 to 47; the infos are asked only within their length.
    if (bus < 0 || bus >= m_busInfos.Length())
        return;
    const auto& info = m_busInfos.Item(bus);
    const Kind stripType = SolvaneCommon::Utils::StripTypeFrom(info.Type());
    SetChannelType(SolvaneCommon::Utils::ChannelTypeFrom(info.Type()));
    if (stripType != StripType())
    {
        SetStripType(stripType);
        NotifyChanged(cStripTypeProperty);
    }
    SetName(info.Id());
    const bool isStereo = info.Pairing() != ChannelPairing::Mono;
    SetAndNotify(m_isStereo, isStereo, cIsStereoProperty);
    // Monitor 1 starts at meter 18: a stereo bus uses 18 and 19, while mono bus 5 is odd and uses
    // 19. The indexes of the other mode keep their old values.
    const std::int32_t first = cFirstMonitorMeter + 2 * monitor;
    if (isStereo)
    {
        m_meterIndexL = first;
        m_meterIndexR = first + 1;
    }
    else
    {
        m_meterIndexMono = first + (bus & 1);
    }
}

void MonitorBusVm::OnViewLoaded()
{
    m_isLoaded = true;
    m_sourceBuses = m_monitorState.OnSourceBusChanged().Subscribe(
        [this](std::int32_t monitor, std::int32_t bus) { OnSourceBusChanged(monitor, bus); });
}

void MonitorBusVm::OnViewUnloaded()
{
    m_sourceBuses.Unsubscribe();
    m_isLoaded = false;
}

std::int32_t MonitorBusVm::GetStripViewType() const
{
    return ToViewId(ViewType::MonitorBus);
}

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
