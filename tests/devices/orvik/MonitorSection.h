#pragma once
// The monitor section wired into a stand-in for the mixer page: the page's bus selector hands
// every selection to the section, and the page loads the selector, then the controller sets,
// then the section (and unloads them the other way round).
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/GainControllers.h"
#include "devices/orvik/models/impl/MuteControllers.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BusSelectorVm.h"

#include <utility>

namespace OrvikTests
{

struct MonitorSection
{
    explicit MonitorSection(Devices::Orvik::Models::Impl::DeviceState& state)
        : gains(state.DirectGainsState(), state.PotsState(), state.PotAssignmentsState()),
          mutes(state.DirectMutesState(), state.ButtonsState(), state.ButtonAssignmentsState()),
          selector(state.BusInfos()), monitor(state.BusInfos(), state.MonitorState(), gains, mutes,
                                              *Devices::Orvik::DeviceDefs::PotParams(), selector),
          selection(selector.OnBusSelection().Subscribe(
              [this](const std::shared_ptr<Devices::SolvaneCommon::ViewModels::Mixer::IBusItemVm>& bus)
              {
                  ++selections;
                  monitor.SetSelectedBus(bus->BusNum());
              }))
    {
    }
    ~MonitorSection() { Unload(); }

    void Load()
    {
        selector.OnViewLoaded();
        gains.OnViewLoaded();
        mutes.OnViewLoaded();
        monitor.OnViewLoaded();
        loaded = true;
    }
    void Unload()
    {
        if (!std::exchange(loaded, false))
            return;
        monitor.OnViewUnloaded();
        mutes.OnViewUnloaded();
        gains.OnViewUnloaded();
        selector.OnViewUnloaded();
    }
    // The bus the page shows (99: none).
    std::uint32_t Shown() const { return selector.SelectedBus() ? selector.SelectedBus()->BusNum() : 99; }

    Devices::Orvik::Models::Impl::GainControllers gains;
    Devices::Orvik::Models::Impl::MuteControllers mutes;
    Devices::SolvaneCommon::ViewModels::Mixer::Impl::BusSelectorVm selector;
    Devices::Orvik::ViewModels::Mixer::Impl::MonitorVm monitor;
    int selections = 0;
    bool loaded = false;
    Vt::Lib::Subscription selection;
};

} // namespace OrvikTests
