#pragma once
// The TarnE's operation page: eight stereo pairs, fed by the Settings report's events, the AES3
// locks and the Dante names while the page is shown (between OnViewLoaded and OnViewUnloaded);
// every showing has the device announce its whole state. Its caption stays empty.
#include "devices/tarncommon/viewmodels/IDisplayOptions.h"
#include "devices/tarne/models/IDevice.h"
#include "devices/tarne/viewmodels/operation/IFunctionVm.h"
#include "devices/tarne/viewmodels/operation/impl/ChannelPairVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>
#include <vector>

namespace Devices::TarnE::ViewModels::Operation::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual Operation::IFunctionVm
{
public:
    // The navigator and the display options outlive the page (the control view model holds
    // them).
    FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
               TarnCommon::ViewModels::IDisplayOptions& displayOptions);
    ~FunctionVm() override;

    const std::vector<std::shared_ptr<IChannelPairVm>>& ChannelPairVms() const override { return m_pairVms; }
    Models::ICommandSender& CommandSender() const override { return m_commandSender; }
    TarnCommon::ViewModels::IDisplayOptions& DisplayOptions() const override { return m_displayOptions; }
    std::span<const std::uint8_t> CaptureMeters() override { return m_deviceState.CaptureMeters(); }
    ChannelPairVm& Pair(std::size_t p) const { return *m_pairs.at(p); }

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void OnReport(const Models::ReportArgs& args);
    void ApplyInputChoices(std::uint16_t word);
    void ApplyInputSelections(std::uint8_t bits);
    void OnRxLocks(std::uint8_t locks);
    void OnTxLock(bool locked);
    void OnInputNameReport(std::int32_t channel);
    void OnOutputNameReport(std::int32_t channel);
    void UpdateToolTip(std::int32_t channel);

    std::shared_ptr<Models::IDevice> m_device;
    Models::IDeviceState& m_deviceState;
    Models::ICommandSender& m_commandSender;
    Vt::Device::Models::IDanteChannelNamesState& m_danteChannelNames;
    TarnCommon::ViewModels::IDisplayOptions& m_displayOptions;
    std::vector<std::shared_ptr<ChannelPairVm>> m_pairs;
    std::vector<std::shared_ptr<IChannelPairVm>> m_pairVms;
    std::uint8_t m_rxLocks = 0;
    std::uint16_t m_inputChoices = 0;
    std::uint8_t m_inputSelections = 0;
    Vt::Lib::Subscription m_inputNameSubscription;
    Vt::Lib::Subscription m_outputNameSubscription;
    Vt::Lib::Subscription m_rxLocksSubscription;
    Vt::Lib::Subscription m_txLockSubscription;
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::TarnE::ViewModels::Operation::Impl
