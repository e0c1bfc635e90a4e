/*
 * Maps the section's properties onto three pot indices of the Ui state. Volume, pan and limit are
 * not cached: a getter asks the state at the time of the call, and a user's move is sent to the
 * state without raising anything here. The page raises the names through Notify when a report
 * arrives. Just the alive and settings flags are stored in this object, and the page pushes them
 * in.
 */
#pragma once
// Brennic's headphone master over the Ui state: pots Hp (4), Sidetone (5) and Chime (6). The
// state outlives it (the device holds it). UI thread only.
#include "devices/brennic/DeviceDefs.h"
#include "devices/brennic/viewmodels/operation/IHpMasterVm.h"
#include "devices/compactunits/models/IUiState.h"
#include "vt/lib/Notifier.h"

namespace Devices::Brennic::ViewModels::Operation::Impl
{

class HpMasterVm : public Vt::Lib::Notifier, public virtual IHpMasterVm
{
public:
    HpMasterVm(const Vt::Common::PotParams& potParams, CompactUnits::Models::IUiState& uiState)
        : m_potParams(potParams), m_uiState(uiState)
    {
    }

    bool IsAlive() const override { return m_isAlive; }
    const Vt::Common::PotParams& PotParams() const override { return m_potParams; }
    std::int32_t SidetoneVolume() const override { return m_uiState.GetVolume(cSidetone); }
    std::int32_t SidetonePan() const override { return m_uiState.GetPan(cSidetone); }
    std::int32_t ChimeVolume() const override { return m_uiState.GetVolume(cChime); }
    std::int32_t ChimePan() const override { return m_uiState.GetPan(cChime); }
    std::int32_t HpVolume() const override { return m_uiState.GetVolume(cHp); }
    std::int32_t HpPan() const override { return m_uiState.GetPan(cHp); }
    bool ShowSettings() const override { return m_showSettings; }
    // Reading treats any mode but 0 as limited, while the setter sends 0 or 1. Switching the limit
    // off and on again therefore turns a mode of 2 into 1.
    bool IsSidetonePotLimited() const override { return m_uiState.GetPotMode(cSidetone) != 0; }
    void SetIsSidetonePotLimited(bool limited) override { m_uiState.SendPotMode(cSidetone, limited ? 1 : 0); }
    bool IsChimePotLimited() const override { return m_uiState.GetPotMode(cChime) != 0; }
    void SetIsChimePotLimited(bool limited) override { m_uiState.SendPotMode(cChime, limited ? 1 : 0); }
    bool IsHpPotLimited() const override { return m_uiState.GetPotMode(cHp) != 0; }
    void SetIsHpPotLimited(bool limited) override { m_uiState.SendPotMode(cHp, limited ? 1 : 0); }
    // The handler itself decides the pot, so the control id is not needed.
    void OnHpVolumeChanged(std::int32_t, std::int32_t value) override { Volume(cHp, value); }
    void OnHpPanChanged(std::int32_t, std::int32_t value) override { Pan(cHp, value); }
    void OnSidetoneVolumeChanged(std::int32_t, std::int32_t value) override { Volume(cSidetone, value); }
    void OnSidetonePanChanged(std::int32_t, std::int32_t value) override { Pan(cSidetone, value); }
    void OnChimeVolumeChanged(std::int32_t, std::int32_t value) override { Volume(cChime, value); }
    void OnChimePanChanged(std::int32_t, std::int32_t value) override { Pan(cChime, value); }

    // Stored and announced whether or not they changed.
    void SetIsAlive(bool alive)
    {
        m_isAlive = alive;
        NotifyChanged(cIsAliveProperty);
    }
    void SetShowSettings(bool show)
    {
        m_showSettings = show;
        NotifyChanged(cShowSettingsProperty);
    }
    // Lets the page raise a name for a value held by the state. Listeners read the getter in
    // response, so the state must have the new value before this is called.
    void Notify(const char* property) const { NotifyChanged(property); }

private:
    // The state takes plain pot numbers, so the enum values are converted once here and used by
    // the getters and senders alike.
    static constexpr std::uint32_t cHp = static_cast<std::uint32_t>(PotFunction::Hp);
    static constexpr std::uint32_t cSidetone = static_cast<std::uint32_t>(PotFunction::Sidetone);
    static constexpr std::uint32_t cChime = static_cast<std::uint32_t>(PotFunction::Chime);

    void Volume(std::uint32_t pot, std::int32_t value)
    {
        // The value has to be within 0 to 255. The cast keeps the low eight bits, so 256 would go
        // out as 0.
        m_uiState.SendVolume(pot, static_cast<std::uint8_t>(value));
    }
    void Pan(std::uint32_t pot, std::int32_t value)
    {
        // Pan is signed, with a range of -128 to 127: -20 keeps its sign, while 200 would wrap to
        // -56.
        m_uiState.SendPan(pot, static_cast<std::int8_t>(value));
    }

    // Held by reference, so the parameters must outlive this object; the page passes the same ones
    // to its channels.
    const Vt::Common::PotParams& m_potParams;
    CompactUnits::Models::IUiState& m_uiState;
    // Reads as alive until the page first says otherwise.
    bool m_isAlive = true;
    bool m_showSettings = false;
};

} // namespace Devices::Brennic::ViewModels::Operation::Impl
