/*
 * Sets what the monitor output strips share and renames them when the monitor changes; the name
 * itself comes from the derived class.
 */
#include "devices/orvik/viewmodels/mixer/impl/MonitorOutputVm.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

// Leaves the name unset, since NameOf is still pure virtual at this point.
MonitorOutputVm::MonitorOutputVm(Vt::Device::Types::StripType type,
                                 Vt::Device::Types::ChannelType channelType, std::string caption,
                                 const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                                 const Vt::Common::PotParams& potParams)
    : StripVm(type, 0, init, potParams, std::move(caption))
{
    SetChannelType(channelType);
    SetPairing(Vt::Device::Types::ChannelPairing::Stereo);
    SetHasSettings(true);
    InitDisplayed(true);
}

// Takes the number unchecked; MonitorVm filters the range before calling.
void MonitorOutputVm::SetSelectedMonitor(std::int32_t monitor)
{
    m_selectedMonitor = monitor;
    UpdateName();
}

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
