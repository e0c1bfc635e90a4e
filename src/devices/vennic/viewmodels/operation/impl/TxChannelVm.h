#pragma once
// One Vennic talk button over the Ui state. Setters send through the state, whose event comes
// back through the page as the property's notification. UI thread only.
#include "devices/compactunits/models/IUiState.h"
#include "devices/vennic/viewmodels/operation/ITxChannelVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::Vennic::ViewModels::Operation::Impl
{

class TxChannelVm : public Vt::Lib::Notifier, public virtual ITxChannelVm
{
public:
    // The state outlives the button (the device holds it).
    TxChannelVm(CompactUnits::Models::IUiState& uiState, std::uint32_t button);

    std::string Label() const override;
    bool IsLedLit() const override { return m_isLedLit; }
    bool ShowSettings() const override { return m_showSettings; }
    bool MutesPgm() const override { return m_uiState.GetPgmMuteEnable(m_buttonId) != 0; }
    void SetMutesPgm(bool mutes) override { m_uiState.SendPgmMuteEnable(m_buttonId, mutes); }
    Vt::Device::Types::ButtonModeEx ButtonModeIndex() const override
    {
        return static_cast<Vt::Device::Types::ButtonModeEx>(m_uiState.GetButtonMode(m_buttonId));
    }
    void SetButtonModeIndex(Vt::Device::Types::ButtonModeEx mode) override
    {
        m_uiState.SendButtonMode(m_buttonId, static_cast<std::uint32_t>(mode));
    }
    void OnButtonPress(std::int32_t, bool pressed) override { m_uiState.SendButton(m_buttonId, pressed); }

    void SetLedLit(bool lit) { SetAndNotify(m_isLedLit, lit, cIsLedLitProperty); }
    void SetShowSettings(bool show) { SetAndNotify(m_showSettings, show, cShowSettingsProperty); }
    void Notify(const char* property) const { NotifyChanged(property); }

private:
    CompactUnits::Models::IUiState& m_uiState;
    const std::uint32_t m_buttonId;
    bool m_isLedLit = false;
    bool m_showSettings = false;
};

} // namespace Devices::Vennic::ViewModels::Operation::Impl
