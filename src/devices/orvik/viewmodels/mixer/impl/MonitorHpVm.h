/*
 * Gives MonitorOutputVm the headphone type and caption, and the letter it asks for when a monitor
 * is selected.
 */
#pragma once
// The selected monitor's headphone strip, named after the monitor ("A", "B", "C").
#include "devices/orvik/viewmodels/mixer/IMonitorHpVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorOutputVm.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class MonitorHpVm final : public MonitorOutputVm, public virtual Mixer::IMonitorHpVm
{
public:
    MonitorHpVm(const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                const Vt::Common::PotParams& potParams)
        : MonitorOutputVm(Vt::Device::Types::StripType::MonitorHp, Vt::Device::Types::ChannelType::Headphone,
                          "HP", init, potParams)
    {
        // Called here because during the base constructor NameOf would not yet reach this class.
        UpdateName();
    }

protected:
    // Counts from zero: monitor 2 gives "C".
    std::string NameOf(std::int32_t monitor) const override
    {
        return std::string(1, static_cast<char>('A' + monitor));
    }
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
