#pragma once
// Vennic's operation page: four talk buttons and eight pots over the Ui state, the microphone
// input, and the LEDs. It listens to the device only while its view is shown (between
// OnViewLoaded and OnViewUnloaded); each showing has the state announce its modes again and the
// next status its LEDs.
#include "devices/compactunits/viewmodels/operation/impl/FunctionVmBase.h"
#include "devices/vennic/viewmodels/operation/IFunctionVm.h"
#include "devices/vennic/viewmodels/operation/impl/RxChannelVm.h"
#include "devices/vennic/viewmodels/operation/impl/TxChannelVm.h"

#include <memory>
#include <vector>

namespace Devices::Vennic::ViewModels::Operation::Impl
{

class FunctionVm : public CompactUnits::ViewModels::Operation::Impl::FunctionVmBase,
                   public virtual Operation::IFunctionVm
{
public:
    // The navigator and the display options outlive the page (the control view model holds
    // them).
    FunctionVm(std::shared_ptr<CompactUnits::Models::Impl::Device> device,
               Vt::Common::ViewModels::INavigator& navigator,
               CompactUnits::ViewModels::IDisplayOptionsEx& displayOptions);
    ~FunctionVm() override;

    const std::vector<std::shared_ptr<ITxChannelVm>>& TxChannels() const override { return m_txChannelVms; }
    CompactUnits::ViewModels::Operation::IMicInputVm& MicInputVm() override { return MicInput(); }
    const Vt::Common::PotParams& PotParams() const override;
    RxChannelVm& GetRxChannel(std::int32_t index) override;
    std::span<const std::uint8_t> CaptureMeters() override { return Meters(); }
    void ToggleSettings() override;
    bool ShowSettings() const { return m_showSettings; }

private:
    void OnUiReport(std::int32_t code) override;
    void OnLeds(std::uint32_t leds) override;

    std::vector<std::shared_ptr<TxChannelVm>> m_txChannels;
    std::vector<std::shared_ptr<ITxChannelVm>> m_txChannelVms; // the same buttons, as the views see them
    std::vector<std::shared_ptr<RxChannelVm>> m_rxChannels;
    bool m_showSettings = false;
};

} // namespace Devices::Vennic::ViewModels::Operation::Impl
