#pragma once
// The speaker's operation page: the input strips CH 1-CH 4, the mix strips 1-2, 3-4 and 1-4 and
// the output strip, fed by the state objects' codes while the page is shown (between
// OnViewLoaded and OnViewUnloaded); every showing has the state objects raise everything again
// and the speaker's report fetched again. Its caption stays empty. UI thread only.
#include "devices/corlaspeakers/models/IDevice.h"
#include "devices/corlaspeakers/viewmodels/operation/IFunctionVm.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/ChannelVm.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/InputChannelVm.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/OutputVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/UiGuard.h"

#include <memory>
#include <vector>

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual Operation::IFunctionVm
{
public:
    // The navigator outlives the page (the control view model holds it).
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator);
    ~FunctionVm() override;

    const std::vector<std::shared_ptr<IInputChannelVm>>& InputChannelVms() const override
    {
        return m_inputVms;
    }
    const std::vector<std::shared_ptr<IChannelVm>>& MixChannelVms() const override { return m_mixVms; }
    IOutputVm& MasterChannelVm() const override { return *m_outputVm; }
    bool IsFourChannels() const override;
    std::string SpeakerGroup() const override;
    std::int32_t GetMeterIndex(std::int32_t i) const override { return i; }
    std::span<const std::uint8_t> CaptureMeters() override { return m_deviceState.CaptureMeters(); }
    void ToggleSettings() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    std::shared_ptr<Models::IDevice> m_device;
    Models::IDeviceState& m_deviceState;
    std::vector<std::shared_ptr<InputChannelVm>> m_inputChannels;
    std::vector<std::shared_ptr<ChannelVm>> m_mixChannels;
    std::vector<std::shared_ptr<IInputChannelVm>> m_inputVms;
    std::vector<std::shared_ptr<IChannelVm>> m_mixVms;
    std::shared_ptr<OutputVm> m_outputVm;
    bool m_showSettings = false;
    Vt::Device::ViewModels::Impl::UiGuard m_ui;
    Vt::Lib::Subscription m_speakerSubscription;
    Vt::Lib::Subscription m_unitSubscription;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
