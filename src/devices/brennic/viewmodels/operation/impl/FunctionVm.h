#pragma once
// Brennic's operation page: four talk channels and the headphone master over the Ui state, the
// microphone input, the LED word, and the device's alive state, which the channels and the
// headphone master follow at any time. It listens to the device's reports and LEDs only while
// its view is shown; each showing has the state announce everything again and the next status
// its LEDs.
#include "devices/brennic/viewmodels/operation/IFunctionVm.h"
#include "devices/brennic/viewmodels/operation/impl/ChannelVm.h"
#include "devices/brennic/viewmodels/operation/impl/HpMasterVm.h"
#include "devices/compactunits/viewmodels/operation/impl/FunctionVmBase.h"

#include <memory>
#include <vector>

namespace Devices::Brennic::ViewModels::Operation::Impl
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

    const std::vector<std::shared_ptr<IChannelVm>>& ChannelVms() const override { return m_channelVms; }
    CompactUnits::ViewModels::Operation::IMicInputVm& MicInputVm() override { return MicInput(); }
    Impl::HpMasterVm& HpMasterVm() override { return *m_hpMasterVm; }
    CompactUnits::ViewModels::IDisplayOptionsEx& DisplayOptions() override { return m_displayOptions; }
    std::span<const std::uint8_t> CaptureMeters() override { return Meters(); }
    void ToggleSettings() override;

protected:
    void OnAliveChanged(bool isAlive) override;

private:
    void OnUiReport(std::int32_t code) override;
    void OnLeds(std::uint32_t leds) override;

    CompactUnits::ViewModels::IDisplayOptionsEx& m_displayOptions;
    std::vector<std::shared_ptr<ChannelVm>> m_channels;
    std::vector<std::shared_ptr<IChannelVm>> m_channelVms; // the same channels, as the views see them
    std::shared_ptr<Impl::HpMasterVm> m_hpMasterVm;
    bool m_showSettings = false;
};

} // namespace Devices::Brennic::ViewModels::Operation::Impl
