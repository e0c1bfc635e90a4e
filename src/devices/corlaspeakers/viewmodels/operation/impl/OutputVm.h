/*
 * Keeps no copy of the output's values: getters read the output state and setters send to it. The
 * choices made from a list go through SendIndex, which hands the state's sender a byte, while the
 * volume is passed on as it comes. No setter here raises a change; that happens when the state
 * reports a code to the handler set by Subscribe.
 */
#pragma once
// The output strip (mix type 8): the volume and the output's limits over the output state,
// followed while subscribed.
#include "devices/corlaspeakers/models/IOutputState.h"
#include "devices/corlaspeakers/viewmodels/SendIndex.h"
#include "devices/corlaspeakers/viewmodels/operation/IOutputVm.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/StripVm.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

class OutputVm : public StripVm, public virtual IOutputVm
{
public:
    // The state is held by reference and must outlive the strip. The fixed mix type decides label
    // and meter: type 8 gives meter index 7.
    OutputVm(Models::IOutputState& state, std::int32_t settingsViewType)
        : StripVm(MixType::Speaker, settingsViewType), m_state(state)
    {
    }

    // The volume knob's formatter: 0 to 127 as "0 %" to "100 %".
    static const std::shared_ptr<const Vt::Common::ValueFormatter>& VolumeFormatter();

    std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter() const override
    {
        return VolumeFormatter();
    }
    std::int32_t Volume() const override { return m_state.Volume(); }
    Labels MinVolumes() const override { return DeviceDefs::MinVolumes; }
    std::int32_t MinVolumeIndex() const override { return m_state.MinVolume(); }
    void SetMinVolumeIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendMinVolume(b); });
    }
    Labels VolumeLimits() const override { return DeviceDefs::VolumeLimits; }
    std::int32_t VolumeLimitIndex() const override { return m_state.VolumeLimit(); }
    void SetVolumeLimitIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendVolumeLimit(b); });
    }
    Labels VolumeBoosts() const override { return DeviceDefs::VolumeBoosts; }
    std::int32_t VolumeBoostIndex() const override { return m_state.VolumeBoost(); }
    void SetVolumeBoostIndex(std::int32_t index) override
    {
        SendIndex(index, [this](std::uint8_t b) { m_state.SendVolumeBoost(b); });
    }
    // Passes the knob's whole int32 value to the state, with no narrowing to a byte here.
    void OnVolumeChanged(std::int32_t value) override { m_state.SendVolume(value); }

    void Subscribe();
    void Unsubscribe() { m_subscription.Unsubscribe(); }

private:
    Models::IOutputState& m_state;
    Vt::Lib::Subscription m_subscription;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
