#pragma once
// The source-bus strip of the monitor section. It shows the selected monitor's source bus (kind,
// name, pairing, output meters) and keeps a pin per monitor, in memory for the page's life. A
// bus the page selects becomes the selected monitor's source unless it is pinned; selecting the
// same bus again (the selector rebuilt its list after a pairing change) moves every monitor
// listening to that bus pair onto it. Commands go out only while loaded: the page's first
// selection at its load is not the user's. UI thread.
#include "devices/orvik/models/IMonitorState.h"
#include "devices/orvik/viewmodels/mixer/IMonitorBusVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BasicStripVm.h"
#include "vt/device/models/IBusInfos.h"

#include <array>

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class MonitorBusVm final : public SolvaneCommon::ViewModels::Mixer::Impl::BasicStripVm,
                           public virtual Mixer::IMonitorBusVm
{
public:
    MonitorBusVm(Models::IMonitorState& monitorState, Vt::Device::Models::IBusInfos& busInfos);

    bool IsPinned() const override { return m_isPinned; }
    bool IsStereo() const override { return m_isStereo; }
    std::int32_t MeterIndexL() const override { return m_meterIndexL; }
    std::int32_t MeterIndexR() const override { return m_meterIndexR; }
    std::int32_t MeterIndexMono() const override { return m_meterIndexMono; }
    void TogglePinned() override;
    void AlignCurrentBus() override;

    // The bus the page shows.
    void SetSelectedBus(std::int32_t bus);
    std::int32_t SelectedBus() const { return m_selectedBus; }
    void SetSelectedMonitor(std::int32_t monitor);
    // A source of another monitor, or a bus outside the bus infos, changes nothing.
    void OnSourceBusChanged(std::int32_t monitor, std::int32_t bus);
    void OnViewLoaded();
    void OnViewUnloaded();

protected:
    std::int32_t GetStripViewType() const override;

private:
    void Show(std::int32_t monitor, std::int32_t bus);
    void SendSourceBus(std::int32_t monitor, std::int32_t bus);

    Models::IMonitorState& m_monitorState;
    Vt::Device::Models::IBusInfos& m_busInfos;
    std::array<bool, 3> m_pinStates{};
    std::int32_t m_selectedBus = 0;
    std::int32_t m_selectedMonitor = 0;
    bool m_isPinned = false;
    std::int32_t m_meterIndexL = 16;
    std::int32_t m_meterIndexR = 17;
    std::int32_t m_meterIndexMono = 16;
    bool m_isStereo = false;
    bool m_isLoaded = false;
    Vt::Lib::Subscription m_sourceBuses;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
