/*
 * Adds the modes and solo flags of the Team and Me buttons to the LED handling of the base class.
 * Both classes work on the same logic state but hold separate subscriptions, so a report reaches
 * each of them and each picks out its own codes. Setters only send; the panel is notified when a
 * matching report arrives, which needs the solo flags option.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/TalkOutSettingsVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

using Types::TalkButtonId;

namespace
{

// Four bits hold 0 to 15. The setters compare before narrowing to a byte, since 256 would
// otherwise turn into 0 and pass as a valid mode.
constexpr std::int32_t cMaxMode = 15; // four bits per button

} // namespace

TalkOutSettingsVm::TalkOutSettingsVm(Models::ILogicState& model, const Models::LogicCodes& codes,
                                     bool hasSoloFlags)
    : TalkOutputVm(model, codes.led), m_logicState(model), m_codes(codes), m_hasSoloFlags(hasSoloFlags)
{
}

std::int32_t TalkOutSettingsVm::TeamButtonMode() const
{
    return m_logicState.GetButtonMode(TalkButtonId::Team);
}

// A mode outside the four bits is not sent: no list position stands for it.
void TalkOutSettingsVm::SetTeamButtonMode(std::int32_t mode)
{
    if (mode >= 0 && mode <= cMaxMode)
        m_logicState.SendButtonMode(TalkButtonId::Team, static_cast<std::uint8_t>(mode));
}

std::int32_t TalkOutSettingsVm::MeButtonMode() const
{
    return m_logicState.GetButtonMode(TalkButtonId::Me);
}

void TalkOutSettingsVm::SetMeButtonMode(std::int32_t mode)
{
    if (mode >= 0 && mode <= cMaxMode)
        m_logicState.SendButtonMode(TalkButtonId::Me, static_cast<std::uint8_t>(mode));
}

bool TalkOutSettingsVm::IsTeamSolo() const
{
    return m_logicState.GetIsSolo(TalkButtonId::Team);
}

void TalkOutSettingsVm::SetIsTeamSolo(bool solo)
{
    m_logicState.SendIsSolo(TalkButtonId::Team, solo);
}

bool TalkOutSettingsVm::IsMeSolo() const
{
    return m_logicState.GetIsSolo(TalkButtonId::Me);
}

void TalkOutSettingsVm::SetIsMeSolo(bool solo)
{
    m_logicState.SendIsSolo(TalkButtonId::Me, solo);
}

void TalkOutSettingsVm::OnViewLoaded()
{
    // Subscribed first, so that the base's forced update reaches the modes and solo flags too.
    if (m_hasSoloFlags)
        m_subscription = m_logicState.OnReport().Subscribe([this](std::uint8_t code) { OnReport(code); });
    TalkOutputVm::OnViewLoaded();
}

// Also runs when no solo flags exist and m_subscription was never assigned.
void TalkOutSettingsVm::OnViewUnloaded()
{
    TalkOutputVm::OnViewUnloaded();
    m_subscription.Unsubscribe();
}

void TalkOutSettingsVm::OnReport(std::uint8_t code)
{
    // The codes are run-time values of the model, hence comparisons and no switch. A report does
    // not name the button, so both buttons' properties are notified.
    if (code == m_codes.buttonMode)
    {
        NotifyChanged(cTeamButtonModeProperty);
        NotifyChanged(cMeButtonModeProperty);
    }
    else if (code == m_codes.buttonSolo)
    {
        NotifyChanged(cIsTeamSoloProperty);
        NotifyChanged(cIsMeSoloProperty);
    }
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
