/*
 * Builds the voices, hands them to the family's page, which owns them, and routes each voice
 * status report to the voice it names. The page keeps plain pointers to the same voices, once as
 * the concrete type for storing values and once as the interface for the views. Reports arrive
 * only between OnViewLoaded and OnViewUnloaded, through one subscription.
 */
#include "devices/solvane/viewmodels/operation/impl/FunctionVm.h"

#include "devices/solvane/DeviceDefs.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::ViewModels::Operation::Impl
{

using Op = Models::StatusArgs::Opcode;

namespace
{

// Called within the base's argument list, so the device is checked before its parameters and state
// are read.
Models::Impl::Device& Checked(const std::shared_ptr<Models::Impl::Device>& device)
{
    return Vt::Lib::NotNull(device, "device");
}

} // namespace

// The base is initialised while the device parameter still holds its pointer; only then is it
// moved into m_device. The constructor body must use m_device, as the parameter is empty by then.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator,
                       SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm)
    : SolvaneCommon::ViewModels::Operation::Impl::FunctionVm(MakeVoices(Checked(device), displayOptionsVm),
                                                             Checked(device).DeviceParams(),
                                                             Checked(device).DeviceState(), navigator),
      m_device(std::move(device))
{
    for (const auto& voice : SolvaneCommon::ViewModels::Operation::Impl::FunctionVm::Voices())
    {
        // The static_cast holds because MakeVoices creates nothing but this namespace's VoiceVm;
        // another voice type there would break it.
        m_voices.push_back(static_cast<VoiceVm*>(voice.get()));
        m_voiceFaces.push_back(m_voices.back());
    }
}

FunctionVm::~FunctionVm() = default;

std::vector<std::unique_ptr<SolvaneCommon::ViewModels::Operation::Impl::VoiceVm>>
FunctionVm::MakeVoices(Models::Impl::Device& device,
                       SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm)
{
    std::vector<std::unique_ptr<SolvaneCommon::ViewModels::Operation::Impl::VoiceVm>> voices;
    // Voice v goes to position v, which OnStatus relies on when it uses the voice number as an
    // index.
    for (std::uint32_t v = 0; v < DeviceDefs::NumVoices; ++v)
        voices.push_back(std::make_unique<VoiceVm>(v, device, displayOptionsVm, DeviceDefs::MixPotParams()));
    return voices;
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::Operation::Impl::FunctionVm::OnViewLoaded();
    auto& receiver = m_device->DeviceState().StatusReceiver();
    m_statusSubscription =
        receiver.OnVoiceStatus().Subscribe([this](const Models::StatusArgs& e) { OnStatus(e); });
    // Comes after subscribing, so that the reports fetched again find this page listening.
    receiver.InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    // Ends the subscription before the base unloads, so no report reaches the voices during or
    // after that.
    m_statusSubscription.Unsubscribe();
    SolvaneCommon::ViewModels::Operation::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnStatus(const Models::StatusArgs& e)
{
    // Handled before the range check because the lamp belongs to the page: its report counts
    // whatever voice number it carries.
    if (e.opcode == Op::OnAirLed)
    {
        StoreOnAir(e.value != 0);
        return;
    }
    // With three voices, number 3 is the first one dropped.
    if (e.voiceNumber >= m_voices.size())
        return;
    auto& voice = *m_voices[e.voiceNumber];
    const bool on = e.value != 0;
    switch (e.opcode)
    {
    case Op::AnalogueInputMode:
        // The mask keeps only the mode's own bits, so other bits in the value can't produce a mode
        // outside the enum's range.
        voice.StoreAnalogueInputMode(static_cast<Vt::Device::Types::AnalogueInputMode>(
            e.value & static_cast<std::uint32_t>(Vt::Device::Types::AnalogueInputMode::_Mask)));
        break;
    case Op::AnalogueGainIndex:
        voice.StoreGainIndex(static_cast<std::int32_t>(e.value));
        break;
    case Op::CompressorEnabledInLineMode:
        voice.StoreCompressorEnabledInLineMode(on);
        break;
    case Op::CompressorSlow:
        voice.StoreCompressorSlow(on);
        break;
    case Op::CompressorType:
        voice.StoreCompressorType(static_cast<std::int32_t>(e.value));
        break;
    case Op::CompressorDisabledOnSwitchedOut:
        voice.StoreCompressorDisabledOnSwitchedOut(on);
        break;
    case Op::InputModeLock:
        voice.StoreInputModeLocked(on);
        break;
    case Op::InputGainLock:
        voice.StoreInputGainLocked(on);
        break;
    default:
        break; // the pan lock is the button modes page's; the filters the audio settings'
    }
}

} // namespace Devices::Solvane::ViewModels::Operation::Impl
