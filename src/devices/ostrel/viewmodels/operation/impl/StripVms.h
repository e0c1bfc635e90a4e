#pragma once
// Ostrel's three kinds of strip over the Ui state. Setters send through the state, whose event
// comes back through the page as the property's notification. The state outlives the strips
// (the device holds it). UI thread only.
#include "devices/compactunits/models/IUiState.h"
#include "devices/ostrel/viewmodels/operation/IRxChannelVm.h"
#include "devices/ostrel/viewmodels/operation/ISidetoneVm.h"
#include "devices/ostrel/viewmodels/operation/ITxChannelVm.h"
#include "devices/ostrel/viewmodels/operation/impl/StripVm.h"

namespace Devices::Ostrel::ViewModels::Operation::Impl
{

class TxChannelVm : public StripVm, public virtual ITxChannelVm
{
public:
    TxChannelVm(ChannelId channelId, ButtonId button, CompactUnits::Models::IUiState& uiState)
        : StripVm(channelId), m_buttonId(static_cast<std::uint32_t>(button)), m_uiState(uiState)
    {
    }

    bool IsLedLit() const override { return m_isLedLit; }
    Vt::Device::Types::ButtonModeEx ButtonModeIndex() const override
    {
        return static_cast<Vt::Device::Types::ButtonModeEx>(m_uiState.GetButtonMode(m_buttonId));
    }
    void SetButtonModeIndex(Vt::Device::Types::ButtonModeEx mode) override
    {
        m_uiState.SendButtonMode(m_buttonId, static_cast<std::uint32_t>(mode));
    }
    bool IsSoloMode() const override { return m_uiState.GetButtonLink(m_buttonId) != 0; }
    void SetIsSoloMode(bool solo) override { m_uiState.SendButtonLink(m_buttonId, solo); }
    std::string SoloModeLabel() const override { return m_buttonId == 0 ? "Mute TB" : "Mute PGM"; }
    void OnButtonPress(std::int32_t, bool pressed) override { m_uiState.SendButton(m_buttonId, pressed); }

    void SetLedLit(bool lit) { SetAndNotify(m_isLedLit, lit, cIsLedLitProperty); }

private:
    const std::uint32_t m_buttonId;
    CompactUnits::Models::IUiState& m_uiState;
    bool m_isLedLit = false;
};

// A pot strip: listen strips and, with the pan, the sidetone strip.
template <typename TInterface> class PotStripVm : public StripVm, public virtual TInterface
{
public:
    PotStripVm(ChannelId channelId, PotFunction pot, CompactUnits::Models::IUiState& uiState)
        : StripVm(channelId), m_potFunction(static_cast<std::uint32_t>(pot)), m_uiState(uiState)
    {
    }

    std::int32_t Volume() const override { return m_uiState.GetVolume(m_potFunction); }
    // A mode of 2 or 3 reads as limited, as any mode but 0 does.
    bool IsPotLimited() const override { return m_uiState.GetPotMode(m_potFunction) != 0; }
    void SetIsPotLimited(bool limited) override { m_uiState.SendPotMode(m_potFunction, limited ? 1 : 0); }
    void OnVolumeChanged(std::int32_t, std::int32_t value) override
    {
        m_uiState.SendVolume(m_potFunction, static_cast<std::uint8_t>(value));
    }

protected:
    CompactUnits::Models::IUiState& UiState() const { return m_uiState; }

private:
    const std::uint32_t m_potFunction;
    CompactUnits::Models::IUiState& m_uiState;
};

using RxChannelVm = PotStripVm<IRxChannelVm>;

class SidetoneVm : public PotStripVm<ISidetoneVm>
{
public:
    explicit SidetoneVm(CompactUnits::Models::IUiState& uiState)
        : PotStripVm(ChannelId::Sidetone, PotFunction::SidetoneVolume, uiState)
    {
    }

    // The sidetone pan is pot 3 of the Ui state.
    std::int32_t Pan() const override { return UiState().GetPan(cPanPot); }
    void OnPanChanged(std::int32_t, std::int32_t value) override
    {
        UiState().SendPan(cPanPot, static_cast<std::int8_t>(value));
    }

private:
    static constexpr std::uint32_t cPanPot = static_cast<std::uint32_t>(PotFunction::SidetonePan);
};

} // namespace Devices::Ostrel::ViewModels::Operation::Impl
