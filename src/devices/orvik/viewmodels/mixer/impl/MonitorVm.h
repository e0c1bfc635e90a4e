#pragma once
// The mixer page's monitor section: the selected monitor and its three strips. The page hands it
// every bus the user or the selector chose (SetSelectedBus), and it points the page's bus
// selector at the selected monitor's source whenever that changes, by the device, by a command
// or by choosing another monitor. The round between the two ends because an equal bus sends and
// raises nothing. The headphone and line strips' events are re-raised as the section's own. The
// monitor state is followed only while loaded. UI thread.
#include "devices/orvik/models/IMonitorState.h"
#include "devices/orvik/models/impl/GainControllers.h"
#include "devices/orvik/models/impl/MuteControllers.h"
#include "devices/orvik/viewmodels/mixer/IMonitorVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorBusVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorHpVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorLineVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IBusSelectorVm.h"
#include "vt/lib/Notifier.h"

#include <memory>

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class MonitorVm final : public Vt::Lib::Notifier, public virtual Mixer::IMonitorVm
{
public:
    using StripEventHandler = Vt::Lib::Event<SolvaneCommon::ViewModels::Mixer::IBasicStrip&,
                                             SolvaneCommon::ViewModels::Mixer::StripEvent>;

    // Everything outlives the section; the strips register with the controller sets here.
    MonitorVm(Vt::Device::Models::IBusInfos& busInfos, Models::IMonitorState& monitorState,
              Models::Impl::GainControllers& gains, Models::Impl::MuteControllers& mutes,
              const Vt::Common::PotParams& potParams,
              SolvaneCommon::ViewModels::Mixer::IBusSelectorVm& busSelector);
    MonitorVm(const MonitorVm&) = delete;
    MonitorVm& operator=(const MonitorVm&) = delete;

    Impl::MonitorBusVm& MonitorBusVm() override { return *m_monitorBusVm; }
    Impl::MonitorHpVm& MonitorHpVm() override { return *m_monitorHpVm; }
    Impl::MonitorLineVm& MonitorLineVm() override { return *m_monitorLineVm; }
    bool ShowLineOut() const override { return m_showLineOut; }
    std::int32_t SelectedMonitor() const override { return m_selectedMonitor; }
    void SetSelectedMonitor(std::int32_t monitor) override;

    // The bus the page shows now.
    void SetSelectedBus(std::uint32_t bus);
    const StripEventHandler& OnStripEvent() const { return m_onStripEvent; }
    void OnViewLoaded();
    void OnViewUnloaded();

private:
    void ShowSourceOnPage(std::int32_t monitor, std::int32_t bus);

    Models::IMonitorState& m_monitorState;
    SolvaneCommon::ViewModels::Mixer::IBusSelectorVm& m_busSelector;
    std::unique_ptr<Impl::MonitorBusVm> m_monitorBusVm;
    std::unique_ptr<Impl::MonitorHpVm> m_monitorHpVm;
    std::unique_ptr<Impl::MonitorLineVm> m_monitorLineVm;
    Models::IGainControllers& m_monitorGains;
    Models::IMuteControllers& m_monitorMutes;
    StripEventHandler m_onStripEvent;
    bool m_showLineOut = false;
    std::int32_t m_selectedMonitor = 0;
    Vt::Lib::Subscription m_hpEvents;
    Vt::Lib::Subscription m_lineEvents;
    Vt::Lib::Subscription m_lineOuts;
    Vt::Lib::Subscription m_sourceBuses;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
