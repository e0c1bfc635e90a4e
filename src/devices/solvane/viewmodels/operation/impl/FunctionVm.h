#pragma once
// The Solvane's operation page: three voices on the mix scale's pots, the on-air lamp, the main
// meter (Dante transmit channel 13, byte 25 of the meters) and each voice's microphone meter.
// While loaded it also follows the voices' status; each load asks for the whole status again,
// so the next one refreshes every field. UI thread only.
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/viewmodels/operation/IFunctionVm.h"
#include "devices/solvane/viewmodels/operation/impl/VoiceVm.h"
#include "devices/solvanecommon/viewmodels/operation/impl/FunctionVm.h"

#include <memory>
#include <vector>

namespace Devices::Solvane::ViewModels::Operation::Impl
{

class FunctionVm final : public SolvaneCommon::ViewModels::Operation::Impl::FunctionVm,
                         public virtual IFunctionVm
{
public:
    static constexpr std::uint32_t cMainMeterIndex = 25;

    // The device and the display options outlive the page (the device's controller holds them).
    FunctionVm(std::shared_ptr<Models::Impl::Device> device, Vt::Common::ViewModels::INavigator& navigator,
               SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm);
    ~FunctionVm() override;

    std::span<IVoiceVm* const> VoiceVms() const override { return m_voiceFaces; }
    std::span<VoiceVm* const> Voices() const { return m_voices; }
    std::uint32_t MainMeterIndex() const override { return cMainMeterIndex; }
    std::uint32_t GetVoiceMeterIndex(std::uint32_t voiceNum) const override { return voiceNum; }
    std::span<const std::uint8_t> CaptureMeters() override { return m_device->DeviceState().CaptureMeters(); }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;
    // One field of a voice's front input, or the on-air lamp; the pan lock and the filters are
    // not this page's. A voice beyond the three is ignored.
    void OnStatus(const Models::StatusArgs& e);

private:
    static std::vector<std::unique_ptr<SolvaneCommon::ViewModels::Operation::Impl::VoiceVm>>
    MakeVoices(Models::Impl::Device& device, SolvaneCommon::ViewModels::IDisplayOptionsVm& displayOptionsVm);

    std::shared_ptr<Models::Impl::Device> m_device;
    std::vector<VoiceVm*> m_voices;
    std::vector<IVoiceVm*> m_voiceFaces;
    Vt::Lib::Subscription m_statusSubscription;
};

} // namespace Devices::Solvane::ViewModels::Operation::Impl
