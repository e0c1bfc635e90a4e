/*
 * Connects the device's reports to the page's voices and meter selector between load and unload.
 * Microphone reports and the on-air state pass through HandOver, and ApplyMicInputs then picks the
 * voice by input number. Main meter and pairing events go straight to the selector. The microphone
 * subscription doubles as the page's loaded flag, so subscribing and unsubscribing it also decides
 * whether work handed over still runs.
 */
#include "devices/orvik/viewmodels/operation/impl/FunctionVm.h"

#include "devices/orvik/DeviceDefs.h"
#include "vt/lib/NotNull.h"

namespace Devices::Orvik::ViewModels::Operation::Impl
{

using Op = Models::MicInputReportArgs::Opcode;
using Mode = Vt::Device::Types::AnalogueInputMode;
using SolvaneCommon::ViewModels::Operation::Impl::VoiceVm;
using Vt::Device::ViewModels::Impl::UiGuard;

namespace
{

// The base class is built from the device before m_device exists, so the null check has to sit in
// the base's arguments. Each use is checked because C++ does not fix the order in which arguments
// are evaluated.
Models::Impl::Device& Checked(const std::shared_ptr<Models::Impl::Device>& device)
{
    return Vt::Lib::NotNull(device, "device");
}

} // namespace

// The base takes its arguments from the parameter first, and only then is the pointer moved into
// m_device. The meter selector reads m_device, so that member must stay declared before it.
FunctionVm::FunctionVm(std::shared_ptr<Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator,
                       SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm)
    : SolvaneCommon::ViewModels::Operation::Impl::FunctionVm(MakeVoices(Checked(device), displayOptionsVm),
                                                             Checked(device).DeviceParams(),
                                                             Checked(device).DeviceState(), navigator),
      m_device(std::move(device)),
      m_meterSelectorVm(m_device->DeviceState().MonitorState(), m_device->DeviceState().InputInfos(),
                        m_device->DeviceState().OutputInfos()),
      m_viewDescriptor{Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::None), this}
{
    // The same voices are kept under two types: the concrete one for ApplyMicInputs and the
    // interface one for VoiceVms. Both lists keep the order of Voices().
    for (const auto& voice : Voices())
    {
        m_voices.push_back(voice.get());
        m_voiceFaces.push_back(voice.get());
    }
}

FunctionVm::~FunctionVm() = default;

// Static because it runs while the base class is still being built, when no member of the page can
// be used. A voice's position in the vector equals its number.
std::vector<std::unique_ptr<VoiceVm>>
FunctionVm::MakeVoices(Models::Impl::Device& device,
                       SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm)
{
    auto& state = device.DeviceState();
    std::vector<std::unique_ptr<VoiceVm>> voices;
    for (std::uint32_t v = 0; v < DeviceDefs::NumVoices; ++v)
        voices.push_back(std::make_unique<VoiceVm>(v, device.CommandSender(), state.StatusReceiver(), state,
                                                   device.DeviceParams(), displayOptionsVm,
                                                   DeviceDefs::PotParams()));
    return voices;
}

std::uint32_t FunctionVm::MainMeterIndex() const
{
    return static_cast<std::uint32_t>(m_device->DeviceState().MonitorState().MainMeterIndex());
}

void FunctionVm::MeterSelectorClick()
{
    const auto none = Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::None);
    // A click toggles the area: none becomes the selector, and the next click makes it none again.
    m_viewDescriptor.viewType = m_viewDescriptor.viewType == none ? cMeterSelectorViewType : none;
    NotifyChanged(cMeterSelectorViewDescriptorProperty);
}

void FunctionVm::OnViewLoaded()
{
    SolvaneCommon::ViewModels::Operation::Impl::FunctionVm::OnViewLoaded();
    auto& state = m_device->DeviceState();
    m_meterSubscription = state.MonitorState().OnMainMeterIndexChanged().Subscribe(
        [this](std::int32_t index) { m_meterSelectorVm.OnMainMeterIndex(index); });
    // A pair joined or split changes the sources listed and whether the metered one is stereo.
    m_inputPairingsSubscription = state.InputInfos().OnPairingsChanged().Subscribe(
        [this](std::uint32_t) { m_meterSelectorVm.Refresh(); });
    m_outputPairingsSubscription = state.OutputInfos().OnPairingsChanged().Subscribe(
        [this](std::uint32_t) { m_meterSelectorVm.Refresh(); });
    // Raised on the UI thread; a handler runs only while the page is loaded.
    const auto token = m_ui.GetToken();
    // The report is copied into the work, because the work may run after this handler has returned
    // and its argument is gone.
    m_micSubscription = state.MicInputsState().OnReport().Subscribe(
        [this, token](const Models::MicInputReportArgs& e)
        { HandOver(this, token, [this, e] { ApplyMicInputs(e); }); });
    m_onAirSubscription = state.StatusReceiver().OnOnAir().Subscribe(
        [this, token](bool onAir) { HandOver(this, token, [this, onAir] { StoreOnAir(onAir); }); });
    // The requests come after the subscriptions, so that the reports they bring find a handler.
    state.MicInputsState().ForceUpdate();
    // The next status is read whole, so the on-air state is announced again.
    state.StatusReceiver().InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    m_onAirSubscription.Unsubscribe();
    // From here IsLoaded is false, so work still waiting for the UI thread does nothing when it
    // runs.
    m_micSubscription.Unsubscribe();
    m_outputPairingsSubscription.Unsubscribe();
    m_inputPairingsSubscription.Unsubscribe();
    m_meterSubscription.Unsubscribe();
    SolvaneCommon::ViewModels::Operation::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::HandOver(FunctionVm* page, UiGuard::Token token, std::function<void()> work)
{
    // The token guards the raw page pointer, so the page is touched only inside the work. The
    // loaded state is tested when the work runs, not when it is queued.
    UiGuard::Invoke(std::move(token),
                    [page, work = std::move(work)]
                    {
                        if (page->IsLoaded())
                            work();
                    });
}

void FunctionVm::ApplyMicInputs(const Models::MicInputReportArgs& e)
{
    // With three voices, inputs 0 to 2 pass and 3 is dropped before it can index past the end.
    if (e.inputNum >= m_voices.size())
        return;
    auto& voice = *m_voices[e.inputNum];
    switch (e.opcode)
    {
    case Op::Gains:
        voice.UpdateInputGains(e.value, e.value2, e.value3);
        break;
    case Op::Mode:
        // The raw byte is checked against the enum's range before the cast, so a value outside
        // Line to Phantom leaves the voice's mode unchanged.
        if (e.value >= static_cast<std::uint8_t>(Mode::Line) &&
            e.value <= static_cast<std::uint8_t>(Mode::Phantom))
            voice.UpdateInputMode(static_cast<Mode>(e.value));
        break;
    case Op::CompressorType:
        voice.StoreCompressorSlow(e.value > 0);
        break;
    default:
        break; // the line-mode compressor and the locks are not this page's
    }
}

} // namespace Devices::Orvik::ViewModels::Operation::Impl
