#pragma once
// The operation page of an input unit: one channel view model per input, fed by the device's
// channel status while the page is shown (between OnViewLoaded and OnViewUnloaded) and by its
// transmit names for as long as it lives: the view factory makes it once, and a name reported
// while another page is shown must still reach the strip. Every showing asks the device for a
// full status report.
#include "devices/tarninputs/models/IDevice.h"
#include "devices/tarninputs/viewmodels/operation/IFunctionEx.h"
#include "devices/tarninputs/viewmodels/operation/impl/ChannelVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

namespace Devices::TarnInputs::ViewModels::Operation::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual Operation::IFunctionEx
{
public:
    // The navigator and the display options outlive the page (the control view model holds
    // them).
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
               TarnCommon::ViewModels::IDisplayOptions& displayOptions);
    ~FunctionVm() override;

    std::uint32_t NumChannels() const override { return static_cast<std::uint32_t>(m_channels.size()); }
    TarnCommon::ViewModels::IDisplayOptions& DisplayOptions() const override { return m_displayOptions; }
    std::int32_t GetMeterIndex(std::int32_t channel) const override;
    std::span<const std::uint8_t> CaptureMeters() override { return m_device->DeviceState().CaptureMeters(); }
    const std::vector<std::shared_ptr<IChannelVm>>& ChannelViewModels() const override
    {
        return m_channelVms;
    }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnChannelStatus(const Models::StatusArgs& args);
    void OnOutputNameReport(std::int32_t channel);

    std::shared_ptr<Models::IDevice> m_device;
    TarnCommon::ViewModels::IDisplayOptions& m_displayOptions;
    std::vector<std::shared_ptr<ChannelVm>> m_channels;
    std::vector<std::shared_ptr<IChannelVm>> m_channelVms; // the same channels, as the views see them
    Vt::Lib::Subscription m_statusSubscription;
    Vt::Lib::Subscription m_nameSubscription;
};

} // namespace Devices::TarnInputs::ViewModels::Operation::Impl
