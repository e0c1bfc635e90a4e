/*
 * Translates between the plain values a mic panel works with and the enums of the device's mic
 * state. A setter only sends to the state and raises no change itself; the getters read the state
 * afresh, so no value is cached here. Changes come back as reports, which OnReport turns into
 * property notifications. OnViewLoaded opens that path and OnViewUnloaded closes it.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/MicInputVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

using Vt::Device::Types::EnableState;
using Vt::Device::Types::LockState;
using Vt::Device::Types::OffOnState;

namespace
{

LockState LockOf(bool locked)
{
    return locked ? LockState::Locked : LockState::Unlocked;
}

} // namespace

MicInputVm::MicInputVm(Models::IMicInputState& model, IDisplayOptionsVm& displayOptionsVm,
                       std::uint32_t meterIndex)
    : m_model(model), m_displayOptionsVm(displayOptionsVm), m_meterIndex(meterIndex)
{
}

bool MicInputVm::Phantom() const
{
    // Whatever is not Off counts as on; the filter and lock getters below compare with their off
    // value in the same way.
    return m_model.Power() != OffOnState::Off;
}

void MicInputVm::SetPhantom(bool on)
{
    m_model.SendPower(on ? OffOnState::On : OffOnState::Off);
}

void MicInputVm::SetCompressorMode(std::int32_t mode)
{
    // The mode is the enum's own number, the same one that CompressorMode returns.
    m_model.SendCompressorMode(static_cast<Types::CompressorMode>(mode));
}

bool MicInputVm::HpfEnable() const
{
    return m_model.MicHpfEnable() != EnableState::Disabled;
}

void MicInputVm::SetHpfEnable(bool enable)
{
    m_model.SendMicHpfEnable(enable ? EnableState::Enabled : EnableState::Disabled);
}

bool MicInputVm::MicSelectionLock() const
{
    return m_model.MicSelectLock() != LockState::Unlocked;
}

void MicInputVm::SetMicSelectionLock(bool locked)
{
    m_model.SendMicSelectionLock(LockOf(locked));
}

bool MicInputVm::PhantomLock() const
{
    return m_model.PowerLock() != LockState::Unlocked;
}

void MicInputVm::SetPhantomLock(bool locked)
{
    m_model.SendPowerLock(LockOf(locked));
}

bool MicInputVm::GainLock() const
{
    return m_model.GainLock() != LockState::Unlocked;
}

void MicInputVm::SetGainLock(bool locked)
{
    m_model.SendGainLock(LockOf(locked));
}

std::string MicInputVm::MicPowerText() const
{
    // Xlr alone gives "Phantom"; every other input reads "5V Bias".
    return m_model.SelectedMic() == Types::MicInput::Xlr ? "Phantom" : "5V Bias";
}

void MicInputVm::SetNoiseReductionLevel(std::int32_t, std::int32_t value)
{
    // The slider runs from -70 to -20; the state holds the level as positive dB.
    m_model.SendNoiseReductionLevel(static_cast<std::uint8_t>(-value));
}

void MicInputVm::OnGainChanged(std::int32_t, std::int32_t value)
{
    m_model.SendGain(static_cast<std::uint8_t>(value));
}

void MicInputVm::OnViewLoaded()
{
    // Subscribed before ForceUpdate, so that reports raised by the update already find OnReport
    // listening.
    m_reportSubscription =
        m_model.OnMicReport().Subscribe([this](Models::MicInputReportType code) { OnReport(code); });
    m_model.ForceUpdate();
}

void MicInputVm::OnViewUnloaded()
{
    m_reportSubscription.Unsubscribe();
}

void MicInputVm::OnReport(Models::MicInputReportType code)
{
    using Code = Models::MicInputReportType;
    switch (code)
    {
    case Code::Gain:
        NotifyChanged(cGainIndexProperty);
        break;
    case Code::Compressor:
        NotifyChanged(cCompressorModeProperty);
        break;
    case Code::Hpf:
        NotifyChanged(cHpfEnableProperty);
        break;
    case Code::NoiseReduction:
        NotifyChanged(cNoiseReductionLevelProperty);
        break;
    case Code::Power:
        NotifyChanged(cPhantomProperty);
        break;
    // The power text is derived from the selected mic, so it has to be refreshed along with it.
    case Code::MicSelection:
        NotifyChanged(cMicInputProperty);
        NotifyChanged(cMicPowerTextProperty);
        break;
    // One report covers the three locks without telling which changed, so all three are notified.
    case Code::UiLock:
        NotifyChanged(cGainLockProperty);
        NotifyChanged(cPhantomLockProperty);
        NotifyChanged(cMicSelectionLockProperty);
        break;
    }
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
