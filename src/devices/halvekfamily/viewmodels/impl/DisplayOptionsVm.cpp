/*
 * Passes the fold state to the settings record and saves only on a change.
 */
#include "devices/halvekfamily/viewmodels/impl/DisplayOptionsVm.h"

#include "vt/lib/NotNull.h"

namespace Devices::HalvekFamily::ViewModels::Impl
{

DisplayOptionsVm::DisplayOptionsVm(std::shared_ptr<Models::IDeviceSettings> settings)
    : m_settings(std::move(settings))
{
    Vt::Lib::NotNull(m_settings, "settings");
}

Vt::Lib::Task<bool> DisplayOptionsVm::SetMicPanelOpen(bool open)
{
    // False means the record already held this value: the finished task then carries false and
    // nothing is saved.
    if (!m_settings->SetMicPanelOpen(open))
        return Vt::Lib::Task<bool>::FromResult(false);
    return m_settings->Save();
}

} // namespace Devices::HalvekFamily::ViewModels::Impl
