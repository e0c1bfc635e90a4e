/*
 * Keeps the mixer meters bit of the family's flags in step with the settings record.
 */
#include "devices/orvik/viewmodels/impl/DisplayOptionsVm.h"

#include "devices/orvik/viewmodels/DisplayOption.h"

namespace Devices::Orvik::ViewModels::Impl
{

DisplayOptionsVm::DisplayOptionsVm(std::shared_ptr<Models::Impl::DeviceSettings> settings)
    : SolvaneCommon::ViewModels::Impl::DisplayOptionsVm(settings), m_settings(std::move(settings))
{
    SetFlags(Bits(DisplayOption::MixerMeters), m_settings->DisplayMixerMeters());
}

Vt::Lib::Task<> DisplayOptionsVm::SetDisplayMixerMeters(bool value)
{
    if (!m_settings->SetDisplayMixerMeters(value))
        return Vt::Lib::Task<>::Completed();
    // Record and flags both hold the new value before DisplayMixerMeters is raised, so a listener
    // that reads them back gets the current state.
    SetFlags(Bits(DisplayOption::MixerMeters), value);
    NotifyChanged(cDisplayMixerMetersProperty);
    return Commit();
}

} // namespace Devices::Orvik::ViewModels::Impl
