/*
 * Keeps no copy of any setting: getters read the state at the moment of the call and setters hand
 * the value on. Reports of the headphone settings state are followed between OnViewLoaded and
 * OnViewUnloaded and become property notifications. The view therefore has to be loaded before it
 * can follow changes made elsewhere.
 */
#pragma once
// The headphone settings panel over the headphone settings state and, for the swap lock, the
// logic state. UI thread only.
#include "devices/halvekfamily/models/IHpSettingsState.h"
#include "devices/halvekfamily/models/ILogicState.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "devices/halvekfamily/viewmodels/operation/IHpSettingsVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class HpSettingsVm : public Vt::Lib::Notifier, public virtual IHpSettingsVm
{
public:
    // The states and the tables outlive the view model (the device holds them).
    HpSettingsVm(Models::IHpSettingsState& model, Models::ILogicState& logicState,
                 const Models::ModelTables& tables);

    // Built anew at each call. One list serves both outputs, and a position in it is the source
    // number.
    std::vector<std::string> SourceNames() const override;

    std::uint8_t HpSource() const override { return m_model.HpSource(); }
    void SetHpSource(std::uint8_t source) override { m_model.SetHpSource(source); }
    std::uint8_t HsSource() const override { return m_model.HsSource(); }
    void SetHsSource(std::uint8_t source) override { m_model.SetHsSource(source); }
    // The volumes have no setters beside their getters; they are changed through OnHpVolumeChanged
    // and OnHsVolumeChanged.
    std::uint8_t HpVolume() const override { return m_model.HpVolume(); }
    std::uint8_t HsVolume() const override { return m_model.HsVolume(); }
    bool IsHpSwapped() const override { return m_model.HpSwap(); }
    void SetIsHpSwapped(bool swapped) override { m_model.SetHpSwap(swapped); }
    bool IsHpSwapLocked() const override;
    void SetIsHpSwapLocked(bool locked) override;
    void OnHpVolumeChanged(std::int32_t id, std::int32_t value) override;
    void OnHsVolumeChanged(std::int32_t id, std::int32_t value) override;
    void OnViewLoaded() override;
    // The handler captures this object, so the subscription has to end before the object goes.
    void OnViewUnloaded() override { m_subscription.Unsubscribe(); }

private:
    void OnReport(Models::HpSettingsReportType type);

    Models::IHpSettingsState& m_model;
    // Used for the swap lock alone; the swap itself belongs to m_model.
    Models::ILogicState& m_logicState;
    const Models::ModelTables& m_tables;
    Vt::Lib::Subscription m_subscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
