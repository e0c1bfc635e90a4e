/*
 * Wires up the mixer page around one gain and one mute controller set, over which the bus, master,
 * input and monitor strips are built. A bus selection goes through OnBusSelected to both sets and
 * the monitor section; an input selection goes through OnInputSelection to the input list. Loading
 * starts the family's page, then the controllers, then the input and monitor strips, and asks the
 * states for their values last. Unloading takes the strips down before the controllers and the
 * family's page after both.
 */
#include "devices/orvik/viewmodels/mixer/impl/FunctionVm.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/PresetType.h"
#include "devices/orvik/viewmodels/DisplayOption.h"
#include "devices/solvanecommon/models/SettingsParts.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

namespace
{

using SolvaneCommon::Models::SettingsParts;
using SolvaneCommon::ViewModels::Mixer::IBasicStrip;
using SolvaneCommon::ViewModels::Mixer::StripEvent;
using SolvaneCommon::ViewModels::Mixer::Impl::BusVm;
using SolvaneCommon::ViewModels::Mixer::Impl::StripInitData;

constexpr std::int32_t cMeters = Bits(DisplayOption::MixerMeters);

} // namespace

// The sets draw on separate states: gains on the pots, mutes on the buttons, each with the direct
// values and the assignments of its own kind.
Detail::MixerControllers::MixerControllers(Models::Impl::DeviceState& state)
    : gainControllers(state.DirectGainsState(), state.PotsState(), state.PotAssignmentsState()),
      muteControllers(state.DirectMutesState(), state.ButtonsState(), state.ButtonAssignmentsState())
{
}

// MixerControllers is the first base, so both sets exist when the strips are made in the arguments
// of the second. The family's page owns the master strip and the unit map made here; the members
// only refer to them, and the dynamic_cast throws if the page returns an object of another type.
FunctionVm::FunctionVm(Models::Impl::Device& device,
                       SolvaneCommon::ViewModels::IDisplayOptions& displayOptions,
                       Vt::Common::ViewModels::INavigator& navigator)
    : Detail::MixerControllers(device.DeviceState()),
      SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm(
          device, device.DeviceState(),
          std::make_unique<BusVm>(device.DeviceState().InputInfos(),
                                  StripInitData(gainControllers, muteControllers), *DeviceDefs::PotParams()),
          std::make_unique<Impl::MasterStripVm>(
              device.DeviceState().BusInfos(), device.DeviceState().MonitorState(),
              device.DeviceState().PairingsState(), StripInitData(gainControllers, muteControllers),
              *DeviceDefs::PotParams()),
          std::make_unique<Impl::UnitMapVm>(), navigator, displayOptions),
      m_deviceState(device.DeviceState()), m_commandSender(device.CommandSender()),
      m_masterStripVm(dynamic_cast<Impl::MasterStripVm&>(MasterStrip())),
      m_unitMapVm(dynamic_cast<Impl::UnitMapVm&>(UnitMap())),
      m_inputsVm(std::make_unique<Impl::InputsVm>(m_deviceState.InputInfos(), m_deviceState.PairingsState(),
                                                  StripInitData(gainControllers, muteControllers),
                                                  *DeviceDefs::PotParams())),
      m_monitorVm(std::make_unique<Impl::MonitorVm>(m_deviceState.BusInfos(), m_deviceState.MonitorState(),
                                                    gainControllers, muteControllers,
                                                    *DeviceDefs::PotParams(), BusSelectorVm()))
{
    // The input list and the monitor section are made here and not passed to the family's page, so
    // this handler forwards their strip events to its OnStripEvent.
    const auto onStrip = [this](IBasicStrip& strip, StripEvent e) { OnStripEvent(strip, e); };
    m_inputEvents = m_inputsVm->OnStripEvent().Subscribe(onStrip);
    m_monitorEvents = m_monitorVm->OnStripEvent().Subscribe(onStrip);
    // Later changes arrive through OnUpdateDisplayOptions; the flags already in force have to be
    // handed over once.
    m_inputsVm->SetDisplayOptions(DisplayOptions());
}

FunctionVm::~FunctionVm() = default;

bool FunctionVm::ShowMeters() const
{
    return (DisplayOptions() & cMeters) != 0;
}

void FunctionVm::SetShowMeters(bool show)
{
    SetDisplayOption(cMeters, show);
}

std::span<const std::uint8_t> FunctionVm::CaptureMeters()
{
    return m_deviceState.CaptureMeters();
}

void FunctionVm::SendRestoreDefaultGains()
{
    m_commandSender.SendRestoreDefaults(SettingsParts::DirectGains);
}

void FunctionVm::SendRestoreDefaultMutes()
{
    m_commandSender.SendRestoreDefaults(static_cast<std::uint32_t>(Models::PresetSelections::DirectMutes));
}

void FunctionVm::SendRestoreDefaultPots()
{
    m_commandSender.SendRestoreDefaults(SettingsParts::PotAssignments);
}

void FunctionVm::SendRestoreDefaultButtons()
{
    m_commandSender.SendRestoreDefaults(SettingsParts::ButtonAssignments);
}

void FunctionVm::OnViewLoaded()
{
    // Before the selectors load: their first selections reach the input list too.
    m_inputSelection = InputSelectorVm().OnSelectedChanged().Subscribe(
        [this](const std::shared_ptr<SolvaneCommon::ViewModels::Mixer::IInputItemVm>& input)
        {
            // The event can carry a null item, which leaves no input to show or hide.
            if (input)
                OnInputSelection(*input);
        });
    SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm::OnViewLoaded();
    gainControllers.OnViewLoaded();
    muteControllers.OnViewLoaded();
    m_inputsVm->OnViewLoaded();
    m_monitorVm->OnViewLoaded();
    // Asked last, when the controllers and strips are loaded, so that the values find them ready.
    m_deviceState.DirectGainsState().ForceUpdate();
    m_deviceState.PotsState().ForceUpdate();
    m_deviceState.DirectMutesState().ForceUpdate();
    m_deviceState.ButtonsState().ForceUpdate();
}

void FunctionVm::OnViewUnloaded()
{
    m_monitorVm->OnViewUnloaded();
    m_inputsVm->OnViewUnloaded();
    gainControllers.OnViewUnloaded();
    muteControllers.OnViewUnloaded();
    SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm::OnViewUnloaded();
    // Ended last, as it was begun first: a selection change raised while the family's page unloads
    // still reaches OnInputSelection.
    m_inputSelection.Unsubscribe();
}

void FunctionVm::OnUpdateDisplayOptions(std::int32_t options, std::int32_t bitDifference)
{
    m_inputsVm->SetDisplayOptions(options);
    SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm::OnUpdateDisplayOptions(options, bitDifference);
    // Raised only when the meters bit is among the changed ones, so switching another option does
    // not make the meters' binding read again.
    if ((bitDifference & cMeters) != 0)
        NotifyChanged(cShowMetersProperty);
}

// Before the common page re-runs the filtered view: the strips are judged on the new bus.
void FunctionVm::OnBusSelected(const SolvaneCommon::ViewModels::Mixer::IBusItemVm& bus)
{
    const auto busNum = static_cast<std::int32_t>(bus.BusNum());
    // Both sets and the monitor section have to move together; a set left behind would still be on
    // the previous bus while the page shows the new one.
    gainControllers.SetCurrentBus(busNum);
    muteControllers.SetCurrentBus(busNum);
    m_monitorVm->SetSelectedBus(bus.BusNum());
}

void FunctionVm::OnStripHighlit(IBasicStrip* strip)
{
    // The cast gives null for no strip and also for a basic strip that is not an IStrip; the unit
    // map is then given null as its selection.
    m_unitMapVm.SetSelectedStrip(dynamic_cast<SolvaneCommon::ViewModels::Mixer::IStrip*>(strip));
}

void FunctionVm::OnInputSelection(const SolvaneCommon::ViewModels::Mixer::IInputItemVm& input)
{
    // The item's present state decides, not a toggle, so a repeated event for a selected input
    // calls ShowStrip again and never hides it.
    if (input.IsSelected())
        m_inputsVm->ShowStrip(input);
    else
        m_inputsVm->HideStrip(input.Index());
}

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
