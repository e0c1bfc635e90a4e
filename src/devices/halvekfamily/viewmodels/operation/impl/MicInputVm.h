/*
 * Gives the mic panel one object for two sources: the mic values come from the device state, the
 * fold state from the display options. The short getters forward on each call and hold no copy, so
 * a value sent shows only once the state itself returns it. What this class keeps of its own is
 * the meter index and the report subscription.
 */
#pragma once
// The mic input panel's view model over the device's mic input state and the panel's display
// options (the fold state). Listens to the state only while its view is shown.
#include "devices/halvekfamily/models/IMicInputState.h"
#include "devices/halvekfamily/viewmodels/IDisplayOptionsVm.h"
#include "devices/halvekfamily/viewmodels/operation/IMicInputVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class MicInputVm final : public Vt::Lib::Notifier, public virtual IMicInputVm
{
public:
    // The state and the display options outlive the view model.
    MicInputVm(Models::IMicInputState& model, IDisplayOptionsVm& displayOptionsVm, std::uint32_t meterIndex);

    Types::MicInput MicInput() const override { return m_model.SelectedMic(); }
    void SetMicInput(Types::MicInput mic) override { m_model.SendSelectedMic(mic); }
    bool Phantom() const override;
    void SetPhantom(bool on) override;
    std::int32_t CompressorMode() const override
    {
        return static_cast<std::int32_t>(m_model.CompressorMode());
    }
    void SetCompressorMode(std::int32_t mode) override;
    bool HpfEnable() const override;
    void SetHpfEnable(bool enable) override;
    // Negated to match the slider: a stored level of 45 reads as -45, and SetNoiseReductionLevel
    // turns -45 back into 45.
    std::int32_t NoiseReductionLevel() const override { return -std::int32_t{m_model.NoiseReductionLevel()}; }
    bool MicSelectionLock() const override;
    void SetMicSelectionLock(bool locked) override;
    bool PhantomLock() const override;
    void SetPhantomLock(bool locked) override;
    bool GainLock() const override;
    void SetGainLock(bool locked) override;
    std::int32_t GainIndex() const override { return m_model.Gain(); }
    bool IsMicPanelOpen() const override { return m_displayOptionsVm.IsMicPanelOpen(); }
    std::string MicPowerText() const override;
    std::uint32_t MeterIndex() const override { return m_meterIndex; }

    // Goes to the display options, not to the device; the caller gets their task and its result
    // unchanged.
    Vt::Lib::Task<bool> SetMicPanelOpen(bool open) override
    {
        return m_displayOptionsVm.SetMicPanelOpen(open);
    }
    void SetNoiseReductionLevel(std::int32_t controlId, std::int32_t value) override;
    void OnGainChanged(std::int32_t controlId, std::int32_t value) override;
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnReport(Models::MicInputReportType code);

    Models::IMicInputState& m_model;
    IDisplayOptionsVm& m_displayOptionsVm;
    const std::uint32_t m_meterIndex;
    // Assigned in OnViewLoaded with a callback that captures this, and ended in OnViewUnloaded.
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
