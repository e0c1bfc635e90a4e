#pragma once
// The Orvik's operation page: the family's page with three voices of eight clusters on the
// Orvik's pots and buttons, the main meter at the index the device reports and its source
// picker. While loaded it follows the microphone inputs (gains, mode, compressor speed), the
// main meter index, the pairings (for the picker) and the on-air state; each load asks for all
// of them again. The inputs and the on-air state are announced on the receive thread and handed
// to the UI thread here: work for a page unloaded or gone by then is dropped. UI thread only.
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/viewmodels/operation/IFunctionVm.h"
#include "devices/orvik/viewmodels/operation/MeterSelectorVm.h"
#include "devices/solvanecommon/viewmodels/operation/impl/FunctionVm.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/viewmodels/impl/UiGuard.h"

#include <functional>
#include <memory>
#include <vector>

namespace Devices::Orvik::ViewModels::Operation::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::Operation::Impl::FunctionVm,
                         public virtual IFunctionVm
{
public:
    // The meter selector's view id (the page's area shows it or nothing).
    static constexpr std::int32_t cMeterSelectorViewType = 1020;

    // The device and the display options outlive the page (the device's controller holds them).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator,
               SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm);
    ~FunctionVm() override;

    std::span<SolvaneCommon::ViewModels::Operation::IVoiceVm* const> VoiceVms() const override
    {
        return m_voiceFaces;
    }
    Operation::MeterSelectorVm& MeterSelectorVm() override { return m_meterSelectorVm; }
    const Vt::Common::ViewModels::ViewDescriptor& MeterSelectorViewDescriptor() const override
    {
        return m_viewDescriptor;
    }
    void MeterSelectorClick() override;

    std::uint32_t MainMeterIndex() const override;
    std::uint32_t GetVoiceMeterIndex(std::uint32_t voiceNum) const override { return voiceNum; }
    std::span<const std::uint8_t> CaptureMeters() override { return m_device->DeviceState().CaptureMeters(); }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    static std::vector<std::unique_ptr<SolvaneCommon::ViewModels::Operation::Impl::VoiceVm>>
    MakeVoices(Models::Impl::Device& device, SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm);
    // Runs work on the UI thread while the page is there and loaded; callable from any thread
    // (it touches nothing of the page before that).
    static void HandOver(FunctionVm* page, Vt::Device::ViewModels::Impl::UiGuard::Token token,
                         std::function<void()> work);
    // One changed field of a microphone input (UI thread); an input beyond the three is ignored.
    void ApplyMicInputs(const Models::MicInputReportArgs& e);
    bool IsLoaded() const { return m_micSubscription.IsSubscribed(); }

    std::shared_ptr<Models::Impl::Device> m_device;
    std::vector<SolvaneCommon::ViewModels::Operation::Impl::VoiceVm*> m_voices;
    std::vector<SolvaneCommon::ViewModels::Operation::IVoiceVm*> m_voiceFaces;
    Operation::MeterSelectorVm m_meterSelectorVm;
    Vt::Common::ViewModels::ViewDescriptor m_viewDescriptor;
    Vt::Lib::Subscription m_meterSubscription;
    Vt::Lib::Subscription m_inputPairingsSubscription;
    Vt::Lib::Subscription m_outputPairingsSubscription;
    Vt::Lib::Subscription m_micSubscription;
    Vt::Lib::Subscription m_onAirSubscription;
    Vt::Device::ViewModels::Impl::UiGuard m_ui;
};

} // namespace Devices::Orvik::ViewModels::Operation::Impl
