#pragma once
// A strip of the selected monitor's stereo output pair: displayed from the start, with settings,
// its controllers given by the Orvik's controller sets for the monitor the section shows, and
// named after that monitor. UI thread.
#include "devices/solvanecommon/viewmodels/mixer/impl/StripVm.h"

#include <cstdint>
#include <string>

namespace Devices::Orvik::ViewModels::Mixer::Impl
{

class MonitorOutputVm : public SolvaneCommon::ViewModels::Mixer::Impl::StripVm
{
public:
    std::int32_t SelectedMonitor() const { return m_selectedMonitor; }
    void SetSelectedMonitor(std::int32_t monitor);

protected:
    MonitorOutputVm(Vt::Device::Types::StripType type, Vt::Device::Types::ChannelType channelType,
                    std::string caption, const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                    const Vt::Common::PotParams& potParams);

    // The strip's name for a monitor.
    virtual std::string NameOf(std::int32_t monitor) const = 0;
    // Derived constructors call it once their NameOf is in place.
    void UpdateName() { SetName(NameOf(m_selectedMonitor)); }

private:
    std::int32_t m_selectedMonitor = 0;
};

} // namespace Devices::Orvik::ViewModels::Mixer::Impl
