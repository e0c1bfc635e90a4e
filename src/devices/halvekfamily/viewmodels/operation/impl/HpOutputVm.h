#pragma once
// The headphone output panel over the logic state (encoders and their locks) and the headphone
// settings state (the two outputs' sources, for the caption). Keeps no device values of its own.
// UI thread only.
#include "devices/halvekfamily/models/IHpSettingsState.h"
#include "devices/halvekfamily/models/ILogicState.h"
#include "devices/halvekfamily/models/LogicCodes.h"
#include "devices/halvekfamily/viewmodels/operation/IHpOutputVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class HpOutputVm : public Vt::Lib::Notifier, public virtual IHpOutputVm
{
public:
    // The states outlive the view model (the device holds them). codes: the model's numbers of
    // the logic reports; meterIndex: the headphone output's left level.
    HpOutputVm(Models::ILogicState& logicState, Models::IHpSettingsState& hpSettingsState,
               const Models::LogicCodes& codes, std::uint32_t meterIndex, bool locksEncodersApart);

    std::string Caption() const override;
    std::uint32_t MeterIndex() const override { return m_meterIndex; }
    bool LocksEncodersApart() const override { return m_locksEncodersApart; }
    bool KnobsLocked() const override;
    void SetKnobsLocked(bool locked) override;
    bool IsKnobLocked(Types::EncoderId encoder) const override;
    void SetKnobLocked(Types::EncoderId encoder, bool locked) override;
    std::int32_t GetVolume(Types::EncoderId encoder) const override;
    std::int32_t GetPan(Types::EncoderId encoder) const override;
    void SetVolume(std::int32_t id, std::int32_t volume) override;
    void SetPan(std::int32_t id, std::int32_t pan) override;
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnLogicReport(std::uint8_t code);
    void OnHpSettingsReport(Models::HpSettingsReportType type);

    Models::ILogicState& m_logicState;
    Models::IHpSettingsState& m_hpSettingsState;
    const Models::LogicCodes m_codes;
    const std::uint32_t m_meterIndex;
    const bool m_locksEncodersApart;
    Vt::Lib::Subscription m_logicSubscription;
    Vt::Lib::Subscription m_hpSettingsSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
