/*
 * Gives MonitorOutputVm the line type and caption, and the output numbers it asks for when a
 * monitor is selected.
 */
#pragma once
// The selected monitor's line strip, named after its line outputs ("1-2", "3-4", "5-6").
#include "devices/orvik/viewmodels/mixer/IMonitorLineVm.h"
#include "devices/orvik/viewmodels/mixer/impl/MonitorOutputVm.h"

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class MonitorLineVm final : public MonitorOutputVm, public virtual Mixer::IMonitorLineVm
{
public:
    MonitorLineVm(const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                  const Vt::Common::PotParams& potParams)
        : MonitorOutputVm(Vt::Device::Types::StripType::MonitorLine, Vt::Device::Types::ChannelType::LineOut,
                          "Line", init, potParams)
    {
        // The base constructor cannot do this, as this class's NameOf is not yet in place there.
        UpdateName();
    }

protected:
    // Monitors count from zero but outputs from one: monitor 1 gives "3-4".
    std::string NameOf(std::int32_t monitor) const override
    {
        return std::to_string(2 * monitor + 1) + "-" + std::to_string(2 * monitor + 2);
    }
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
