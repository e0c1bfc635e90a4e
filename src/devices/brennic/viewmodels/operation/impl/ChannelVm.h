#pragma once
// One Brennic talk channel over the Ui state (button c and pot c). Setters send through the
// state, whose event comes back through the page as the property's notification. The state
// outlives the channel (the device holds it). UI thread only.
#include "devices/brennic/viewmodels/operation/IChannelVm.h"
#include "devices/compactunits/models/IUiState.h"
#include "vt/lib/Notifier.h"

namespace Devices::Brennic::ViewModels::Operation::Impl
{

class ChannelVm : public Vt::Lib::Notifier, public virtual IChannelVm
{
public:
    ChannelVm(std::uint32_t channel, const Vt::Common::PotParams& potParams,
              CompactUnits::Models::IUiState& uiState);

    std::string Label() const override { return m_label; }
    bool IsAlive() const override { return m_isAlive; }
    bool IsButtonLedLit() const override { return m_isButtonLedLit; }
    bool IsCallLedLit() const override { return m_isCallLedLit; }
    bool IsPresenceLedLit() const override { return m_isPresenceLedLit; }
    std::int32_t Volume() const override { return m_uiState.GetVolume(m_potFunction); }
    std::int32_t Pan() const override { return m_uiState.GetPan(m_potFunction); }
    const Vt::Common::PotParams& PotParams() const override { return m_potParams; }
    bool ShowSettings() const override { return m_showSettings; }
    // A mode of 2 or 3 reads as limited, as any mode but 0 does.
    bool IsPotLimited() const override { return m_uiState.GetPotMode(m_potFunction) != 0; }
    void SetIsPotLimited(bool limited) override { m_uiState.SendPotMode(m_potFunction, limited ? 1 : 0); }
    Vt::Device::Types::ButtonModeEx ButtonMode() const override
    {
        return static_cast<Vt::Device::Types::ButtonModeEx>(m_uiState.GetButtonMode(m_button));
    }
    void SetButtonMode(Vt::Device::Types::ButtonModeEx mode) override
    {
        m_uiState.SendButtonMode(m_button, static_cast<std::uint32_t>(mode));
    }
    void OnButtonPress(std::int32_t, bool pressed) override { m_uiState.SendButton(m_button, pressed); }
    void OnVolumeChanged(std::int32_t, std::int32_t value) override
    {
        m_uiState.SendVolume(m_potFunction, static_cast<std::uint8_t>(value));
    }
    void OnPanChanged(std::int32_t, std::int32_t value) override
    {
        m_uiState.SendPan(m_potFunction, static_cast<std::int8_t>(value));
    }

    // v: the LED word shifted right by the channel.
    void SetLeds(std::uint32_t v);
    // Stored and announced whether or not it changed.
    void SetIsAlive(bool alive);
    void SetShowSettings(bool show);
    void Notify(const char* property) const { NotifyChanged(property); }

private:
    const std::string m_label;
    const std::uint32_t m_button;
    const std::uint32_t m_potFunction;
    const Vt::Common::PotParams& m_potParams;
    CompactUnits::Models::IUiState& m_uiState;
    bool m_isAlive = true;
    bool m_showSettings = false;
    bool m_isButtonLedLit = false;
    bool m_isCallLedLit = false;
    bool m_isPresenceLedLit = false;
};

} // namespace Devices::Brennic::ViewModels::Operation::Impl
