#pragma once
// The TarnD's operation page: eight channel pairs, fed by the device's change events and Dante
// names while the page is shown (between OnViewLoaded and OnViewUnloaded); every showing has the
// device announce its whole state. Its caption stays empty.
#include "devices/tarncommon/viewmodels/IDisplayOptions.h"
#include "devices/tarnd/models/IDevice.h"
#include "devices/tarnd/viewmodels/operation/IFunctionVm.h"
#include "devices/tarnd/viewmodels/operation/impl/ChannelPairVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>
#include <vector>

namespace Devices::TarnD::ViewModels::Operation::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual Operation::IFunctionVm
{
public:
    // The navigator and the display options outlive the page (the control view model holds
    // them).
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
               TarnCommon::ViewModels::IDisplayOptions& displayOptions);
    ~FunctionVm() override;

    Models::ICommandSender& CommandSender() const override { return m_commandSender; }
    TarnCommon::ViewModels::DisplayOptions DisplayOptions() const override
    {
        return m_displayOptions.DisplayOptions();
    }
    std::span<const std::uint8_t> CaptureMeters() override { return m_deviceState.CaptureMeters(); }
    // Pair p at index p.
    const std::vector<std::shared_ptr<ChannelPairVm>>& ChannelPairViewModels() const
    {
        return m_channelPairs;
    }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnDeviceChange(const Models::ReportArgs& args);
    void OnInputNameReport(std::int32_t channel);
    void OnOutputNameReport(std::int32_t channel);
    void UpdateToolTip(std::int32_t channel);

    std::shared_ptr<Models::IDevice> m_device;
    Models::IDeviceState& m_deviceState;
    Models::ICommandSender& m_commandSender;
    Vt::Device::Models::IDanteChannelNamesState& m_danteChannelNames;
    TarnCommon::ViewModels::IDisplayOptions& m_displayOptions;
    std::vector<std::shared_ptr<ChannelPairVm>> m_channelPairs;
    Vt::Lib::Subscription m_displayOptionsSubscription;
    Vt::Lib::Subscription m_inputNameSubscription;
    Vt::Lib::Subscription m_outputNameSubscription;
    Vt::Lib::Subscription m_deviceSubscription;
};

} // namespace Devices::TarnD::ViewModels::Operation::Impl
