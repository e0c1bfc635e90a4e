/*
 * Puts the mixer page together from the family's common page, one bus of input strips, a master
 * strip and a unit map. The gain and mute controllers are shared by the strips and follow the
 * page: they load and unload with it and are switched when another bus is selected. Bus selection
 * and strip highlighting also drive the unit map's sockets. The restore methods each send a
 * command for a single part of the settings.
 */
#include "devices/solvane/viewmodels/mixer/impl/FunctionVm.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvanecommon/models/SettingsParts.h"

namespace Devices::Solvane::ViewModels::Mixer::Impl
{

namespace
{

using SolvaneCommon::Models::SettingsParts;
using SolvaneCommon::ViewModels::Mixer::Impl::BusVm;
using SolvaneCommon::ViewModels::Mixer::Impl::StripInitData;

constexpr auto cNumStrips = static_cast<std::int32_t>(DeviceDefs::NumMixerInputs);

} // namespace

// Each controller set combines the direct values, the physical controls and the assignments that
// tie the two together: gains with pots, mutes with buttons. Both are sized for the same number of
// strips.
Detail::MixerControllers::MixerControllers(SolvaneCommon::Models::IDeviceState& state)
    : gainControllers(state.DirectGainsState(), state.PotsState(), state.PotAssignmentsState(), cNumStrips),
      muteControllers(state.DirectMutesState(), state.ButtonsState(), state.ButtonAssignmentsState(),
                      cNumStrips)
{
}

// The controllers are a base class rather than members because the strips passed to the common
// page's constructor are built from them. That base must therefore stay ahead of the common page,
// or the strips would be given controllers not yet constructed.
FunctionVm::FunctionVm(SolvaneCommon::Models::IDevice& device, Vt::Device::Models::IDevice& frameworkDevice,
                       SolvaneCommon::ViewModels::IDisplayOptions& displayOptions,
                       Vt::Common::ViewModels::INavigator& navigator)
    : Detail::MixerControllers(device.DeviceState()),
      SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm(
          device, frameworkDevice.DeviceState(),
          std::make_unique<BusVm>(device.DeviceState().InputInfos(),
                                  StripInitData(gainControllers, muteControllers),
                                  *DeviceDefs::MixPotParams()),
          std::make_unique<Impl::MasterStripVm>(device.DeviceState().BusInfos(),
                                                StripInitData(gainControllers, muteControllers),
                                                *DeviceDefs::OutPotParams()),
          std::make_unique<Impl::UnitMapVm>(), navigator, displayOptions),
      m_socketMap(dynamic_cast<Impl::UnitMapVm&>(UnitMap())),
      m_commandSender(frameworkDevice.CommandSender()),
      m_statusReceiver(frameworkDevice.DeviceState().StatusReceiver())
{
}

SolvaneCommon::ViewModels::Mixer::IStripVm& FunctionVm::MasterStripVm()
{
    return MasterStrip();
}

Mixer::IUnitMapVm& FunctionVm::SolvaneUnitMapVm()
{
    return m_socketMap;
}

void FunctionVm::SendRestoreDefaultGains()
{
    // Names only the direct gains, so the assignments are not part of this command.
    m_commandSender.SendRestoreDefaults(SettingsParts::DirectGains);
}

void FunctionVm::SendRestoreDefaultPotAssignments()
{
    m_commandSender.SendRestoreDefaults(SettingsParts::PotAssignments);
}

void FunctionVm::SendRestoreDefaultButtonAssignments()
{
    m_commandSender.SendRestoreDefaults(SettingsParts::ButtonAssignments);
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm::OnViewLoaded();
    gainControllers.OnViewLoaded();
    muteControllers.OnViewLoaded();
    // Comes last, when the page and both controller sets are loaded, so that they are ready for
    // the full status that follows.
    m_statusReceiver.InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    // The reverse of loading: the controllers are unloaded while the common page is still loaded.
    gainControllers.OnViewUnloaded();
    muteControllers.OnViewUnloaded();
    SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm::OnViewUnloaded();
}

// Before the common page re-runs the filtered view: the strips are judged on the new bus.
void FunctionVm::OnBusSelected(const SolvaneCommon::ViewModels::Mixer::IBusItemVm& bus)
{
    // The controllers take the bus as a signed number, the map as it is; the bus number doubles as
    // the output socket's index.
    const auto busNum = static_cast<std::int32_t>(bus.BusNum());
    gainControllers.SetCurrentBus(busNum);
    muteControllers.SetCurrentBus(busNum);
    m_socketMap.SetSelectedOutputIndex(bus.BusNum());
}

void FunctionVm::OnStripHighlit(SolvaneCommon::ViewModels::Mixer::IBasicStrip* strip)
{
    auto& map = m_socketMap;
    // A null strip, or one that is not an IStrip, makes the cast yield null, which leaves the map
    // without a selected strip.
    map.SetSelectedStrip(dynamic_cast<SolvaneCommon::ViewModels::Mixer::IStrip*>(strip));
    // Only a bus node strip stands for an input socket: one at position 5 selects input 5, while
    // any other type, or no strip, selects none. The null test must come before StripType() is
    // called.
    map.SetSelectedInputIndex(strip != nullptr && strip->StripType() == Vt::Device::Types::StripType::BusNode
                                  ? strip->Position()
                                  : Impl::UnitMapVm::cNone);
}

} // namespace Devices::Solvane::ViewModels::Mixer::Impl
