#pragma once
// One Vennic pot over the Ui state. Setters send through the state, whose event comes back
// through the page as the property's notification. UI thread only.
#include "devices/compactunits/models/IUiState.h"
#include "devices/vennic/viewmodels/operation/IRxChannelVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::Vennic::ViewModels::Operation::Impl
{

class RxChannelVm : public Vt::Lib::Notifier, public virtual IRxChannelVm
{
public:
    // The state outlives the pot (the device holds it).
    RxChannelVm(CompactUnits::Models::IUiState& uiState, std::uint32_t pot, std::int32_t meterIndex);

    std::string Label() const override;
    std::int32_t Volume() const override { return m_uiState.GetVolume(m_potFunction); }
    std::int32_t Pan() const override { return m_uiState.GetPan(m_potFunction); }
    // A mode of 2 or 3 reads as limited, as any mode but 0 does.
    bool IsPotLimited() const override { return m_uiState.GetPotMode(m_potFunction) != 0; }
    void SetIsPotLimited(bool limited) override { m_uiState.SendPotMode(m_potFunction, limited ? 1 : 0); }
    bool ShowSettings() const override { return m_showSettings; }
    std::int32_t MeterIndex() const override { return m_meterIndex; }
    void OnVolumeChanged(std::int32_t, std::int32_t value) override
    {
        m_uiState.SendVolume(m_potFunction, static_cast<std::uint8_t>(value));
    }
    void OnPanChanged(std::int32_t, std::int32_t value) override
    {
        m_uiState.SendPan(m_potFunction, static_cast<std::int8_t>(value));
    }

    void SetShowSettings(bool show) { SetAndNotify(m_showSettings, show, cShowSettingsProperty); }
    void Notify(const char* property) const { NotifyChanged(property); }

private:
    CompactUnits::Models::IUiState& m_uiState;
    const std::uint32_t m_potFunction;
    const std::int32_t m_meterIndex;
    bool m_showSettings = false;
};

} // namespace Devices::Vennic::ViewModels::Operation::Impl
