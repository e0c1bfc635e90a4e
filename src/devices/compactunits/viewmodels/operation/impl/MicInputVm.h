/*
 * Presents the microphone state and the panel's open flag as properties without keeping copies of
 * either. Getters read straight through, and the switch and gain setters only send: they raise
 * nothing themselves. A view hears of a change when the state reports its code, which OnReport
 * turns into a property name.
 */
#pragma once
// The microphone input over the model's microphone state and the panel's display options. UI
// thread only.
#include "devices/compactunits/models/IMicInputState.h"
#include "devices/compactunits/viewmodels/IDisplayOptionsVm.h"
#include "devices/compactunits/viewmodels/operation/IMicInputVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::CompactUnits::ViewModels::Operation::Impl
{

class MicInputVm : public Vt::Lib::Notifier, public virtual IMicInputVm
{
public:
    // Both outlive the view model (the device and the control view model hold them).
    MicInputVm(Models::IMicInputState& state, ViewModels::IDisplayOptionsVm& displayOptionsVm);

    std::int32_t MeterIndex() const override;
    std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter() const override { return m_potFormatter; }
    bool Phantom() const override { return m_state.Phantom(); }
    void SetPhantom(bool on) override { m_state.SendPhantom(on); }
    bool PhantomLock() const override { return m_state.PhantomLock(); }
    void SetPhantomLock(bool locked) override { m_state.SendPhantomLock(locked); }
    bool GainLock() const override { return m_state.GainLock(); }
    void SetGainLock(bool locked) override { m_state.SendGainLock(locked); }
    bool CompressorSlow() const override { return m_state.Compressor(); }
    void SetCompressorSlow(bool slow) override { m_state.SendCompressor(slow); }
    std::int32_t GainIndex() const override { return m_state.Gain(); }
    void OnGainChanged(std::int32_t controlId, std::int32_t value) override;
    bool IsMicPanelOpen() const override { return m_displayOptionsVm.IsMicPanelOpen(); }
    // Hands on the display options' own task, so its completion and any failure reach the caller.
    Vt::Lib::Task<> SetMicPanelOpen(bool open) override { return m_displayOptionsVm.SetMicPanelOpen(open); }
    void OnViewLoaded() override;
    // Only the notifications stop; the getters still read the current state.
    void OnViewUnloaded() override { m_subscription.Unsubscribe(); }

private:
    void OnReport(std::int32_t code);

    Models::IMicInputState& m_state;
    ViewModels::IDisplayOptionsVm& m_displayOptionsVm;
    std::shared_ptr<const Vt::Common::ValueFormatter> m_potFormatter;
    // Its handler captures this. Being the last member, it is destroyed before the other members.
    Vt::Lib::Subscription m_subscription;
};

} // namespace Devices::CompactUnits::ViewModels::Operation::Impl
