#pragma once
// The talk settings panel over the logic state, on the talk output panel's view model (the
// buttons and LEDs). With solo flags it follows the state's ButtonMode and ButtonSolo reports
// while shown; without them, as the HalvekMx panel does, it shows the modes read when built.
// UI thread only.
#include "devices/halvekfamily/models/LogicCodes.h"
#include "devices/halvekfamily/viewmodels/operation/ITalkOutSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/TalkOutputVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class TalkOutSettingsVm final : public TalkOutputVm, public virtual ITalkOutSettingsVm
{
public:
    // The state outlives the view model; codes: the model's numbers of the logic reports.
    TalkOutSettingsVm(Models::ILogicState& model, const Models::LogicCodes& codes, bool hasSoloFlags);

    bool HasSoloFlags() const override { return m_hasSoloFlags; }
    std::int32_t TeamButtonMode() const override;
    void SetTeamButtonMode(std::int32_t mode) override;
    std::int32_t MeButtonMode() const override;
    void SetMeButtonMode(std::int32_t mode) override;
    bool IsTeamSolo() const override;
    void SetIsTeamSolo(bool solo) override;
    bool IsMeSolo() const override;
    void SetIsMeSolo(bool solo) override;
    bool MutesMe() const override { return m_mutesMe; }
    void SetMutesMe(bool mutes) override { m_mutesMe = mutes; }
    bool MutesTalk() const override { return m_mutesTalk; }
    void SetMutesTalk(bool mutes) override { m_mutesTalk = mutes; }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnReport(std::uint8_t code);

    Models::ILogicState& m_logicState;
    const Models::LogicCodes m_codes;
    const bool m_hasSoloFlags;
    bool m_mutesMe = false;
    bool m_mutesTalk = false;
    Vt::Lib::Subscription m_subscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
