/*
 * Translates between the panel's plain values and the two states behind it. User changes go
 * straight to a state, and the view is notified when the headphone settings state reports, not
 * when a setter is called.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/HpSettingsVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

using Vt::Device::Types::LockState;

HpSettingsVm::HpSettingsVm(Models::IHpSettingsState& model, Models::ILogicState& logicState,
                           const Models::ModelTables& tables)
    : m_model(model), m_logicState(logicState), m_tables(tables)
{
}

// Runs up to and including cMaxHpSource, so a name's position in the list is the source number
// that SetHpSource and SetHsSource take.
std::vector<std::string> HpSettingsVm::SourceNames() const
{
    std::vector<std::string> names;
    for (std::uint32_t source = 0; source <= Types::cMaxHpSource; ++source)
        names.push_back(m_tables.hpSourceName(static_cast<std::uint8_t>(source)));
    return names;
}

// Every state but Unlocked reads as locked.
bool HpSettingsVm::IsHpSwapLocked() const
{
    return m_logicState.HpSwapLock() != LockState::Unlocked;
}

void HpSettingsVm::SetIsHpSwapLocked(bool locked)
{
    m_logicState.SetHpSwapLock(locked ? LockState::Locked : LockState::Unlocked);
}

// The control id is not needed, as each volume has a handler of its own. The value must fit an
// unsigned byte.
void HpSettingsVm::OnHpVolumeChanged(std::int32_t, std::int32_t value)
{
    m_model.SetHpVolume(static_cast<std::uint8_t>(value));
}

void HpSettingsVm::OnHsVolumeChanged(std::int32_t, std::int32_t value)
{
    m_model.SetHsVolume(static_cast<std::uint8_t>(value));
}

void HpSettingsVm::OnViewLoaded()
{
    m_subscription =
        m_model.OnReport().Subscribe([this](Models::HpSettingsReportType type) { OnReport(type); });
    // Comes after the subscription, so reports that the update causes reach OnReport.
    m_model.ForceUpdate();
}

void HpSettingsVm::OnReport(Models::HpSettingsReportType type)
{
    // Each report type raises exactly one property, so a view rereads just the value that changed.
    // A new report type needs a case here, or its property goes unannounced.
    switch (type)
    {
    case Models::HpSettingsReportType::HpVolume:
        NotifyChanged(cHpVolumeProperty);
        break;
    case Models::HpSettingsReportType::HsVolume:
        NotifyChanged(cHsVolumeProperty);
        break;
    case Models::HpSettingsReportType::HpSource:
        NotifyChanged(cHpSourceProperty);
        break;
    case Models::HpSettingsReportType::HsSource:
        NotifyChanged(cHsSourceProperty);
        break;
    case Models::HpSettingsReportType::HpSwap:
        NotifyChanged(cIsHpSwappedProperty);
        break;
    }
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
