/*
 * Passes the panel's reads and writes on to two states and turns their reports into property
 * notifications. The setters notify nobody themselves: a view hears of a change when the state
 * reports it. Logic reports arrive as numbers that depend on the model and are matched against the
 * codes given at construction, while headphone settings reports arrive as an enum.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/HpOutputVm.h"

#include "devices/halvekfamily/viewmodels/operation/EncoderIds.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

using Vt::Device::Types::LockState;

namespace
{

constexpr std::uint8_t cHalvekMix = 0; // HpSource::HalvekMix of both models

LockState ToLock(bool locked)
{
    return locked ? LockState::Locked : LockState::Unlocked;
}

} // namespace

HpOutputVm::HpOutputVm(Models::ILogicState& logicState, Models::IHpSettingsState& hpSettingsState,
                       const Models::LogicCodes& codes, std::uint32_t meterIndex, bool locksEncodersApart)
    : m_logicState(logicState), m_hpSettingsState(hpSettingsState), m_codes(codes), m_meterIndex(meterIndex),
      m_locksEncodersApart(locksEncodersApart)
{
}

// Names the outputs that carry the Halvek mix. With HpSource 0 and HsSource 2 only the first
// matches, which gives "Headphones Mix".
std::string HpOutputVm::Caption() const
{
    const bool hp = m_hpSettingsState.HpSource() == cHalvekMix;
    const bool hs = m_hpSettingsState.HsSource() == cHalvekMix;
    if (hp && hs)
        return "HP and HS Mix";
    if (hp)
        return "Headphones Mix";
    if (hs)
        return "Headset Mix";
    return "HALVEK Mix (not routed)";
}

// Any state other than Unlocked shows as locked, while SetKnobsLocked writes just Locked or
// Unlocked. The single knob's lock follows the same rule.
bool HpOutputVm::KnobsLocked() const
{
    return m_logicState.GlobalEncodersLock() != LockState::Unlocked;
}

void HpOutputVm::SetKnobsLocked(bool locked)
{
    m_logicState.SetGlobalEncodersLock(ToLock(locked));
}

bool HpOutputVm::IsKnobLocked(Types::EncoderId encoder) const
{
    return m_logicState.GetEncoderLock(encoder) != LockState::Unlocked;
}

void HpOutputVm::SetKnobLocked(Types::EncoderId encoder, bool locked)
{
    m_logicState.SendEncoderLock(encoder, ToLock(locked));
}

std::int32_t HpOutputVm::GetVolume(Types::EncoderId encoder) const
{
    return m_logicState.GetVolume(encoder);
}

std::int32_t HpOutputVm::GetPan(Types::EncoderId encoder) const
{
    return m_logicState.GetPan(encoder);
}

// The id comes from the view's control, and one that matches no encoder is ignored. The volume has
// to fit an unsigned byte, as the cast keeps its low eight bits.
void HpOutputVm::SetVolume(std::int32_t id, std::int32_t volume)
{
    if (const auto encoder = EncoderIds::FromId(id))
        m_logicState.SendVolume(*encoder, static_cast<std::uint8_t>(volume));
}

void HpOutputVm::SetPan(std::int32_t id, std::int32_t pan)
{
    // Pan goes through a signed byte, so -6 stays -6.
    if (const auto encoder = EncoderIds::FromId(id))
        m_logicState.SendPan(*encoder, static_cast<std::int8_t>(pan));
}

// Each state is asked to update after its own subscription is made, so that reports the update
// brings on are not missed.
void HpOutputVm::OnViewLoaded()
{
    m_logicSubscription =
        m_logicState.OnReport().Subscribe([this](std::uint8_t code) { OnLogicReport(code); });
    m_logicState.ForceUpdate();
    m_hpSettingsSubscription = m_hpSettingsState.OnReport().Subscribe(
        [this](Models::HpSettingsReportType type) { OnHpSettingsReport(type); });
    m_hpSettingsState.ForceUpdate();
}

void HpOutputVm::OnViewUnloaded()
{
    m_logicSubscription.Unsubscribe();
    m_hpSettingsSubscription.Unsubscribe();
}

void HpOutputVm::OnLogicReport(std::uint8_t code)
{
    // A report does not say which encoder moved, so one notification stands for the volumes of
    // them all, and likewise for pan.
    if (code == m_codes.volume)
        NotifyChanged(cGetVolumeProperty);
    else if (code == m_codes.pan)
        NotifyChanged(cGetPanProperty);
    else if (code == m_codes.uiLock)
    {
        // One lock code serves both kinds of model. Without separate locks a single property
        // covers the knobs; with them every encoder has a property of its own, and each is raised
        // because the report does not tell which lock changed.
        if (!m_locksEncodersApart)
        {
            NotifyChanged(cKnobsLockedProperty);
            return;
        }
        for (const auto encoder : EncoderIds::cAll)
            NotifyChanged(KnobLockedProperty(encoder));
    }
}

void HpOutputVm::OnHpSettingsReport(Models::HpSettingsReportType type)
{
    // Either output's source can change the caption, so both reports raise the same property.
    if (type == Models::HpSettingsReportType::HpSource || type == Models::HpSettingsReportType::HsSource)
        NotifyChanged(cCaptionProperty);
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
