#pragma once
// Ostrel's operation page: the talk, listen and sidetone strips over the Ui state, the
// microphone input, and the LEDs. It listens to the device only while its view is shown; each
// showing has the state announce everything again and the next status its LEDs.
#include "devices/compactunits/viewmodels/operation/impl/FunctionVmBase.h"
#include "devices/ostrel/viewmodels/operation/IFunctionVm.h"
#include "devices/ostrel/viewmodels/operation/impl/StripVms.h"

#include <memory>
#include <vector>

namespace Devices::Ostrel::ViewModels::Operation::Impl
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

    const std::vector<std::shared_ptr<ITxChannelVm>>& TxChannelVms() const override { return m_txChannelVms; }
    const std::vector<std::shared_ptr<IRxChannelVm>>& RxChannelVms() const override { return m_rxChannelVms; }
    Impl::SidetoneVm& SidetoneVm() override { return *m_sidetoneVm; }
    CompactUnits::ViewModels::Operation::IMicInputVm& MicInputVm() override { return MicInput(); }
    const Vt::Common::PotParams& PotParams() const override;
    bool ShowSettings() const override { return m_showSettings; }
    std::span<const std::uint8_t> CaptureMeters() override { return Meters(); }
    void ToggleSettings() override;

private:
    void OnUiReport(std::int32_t code) override;
    void OnLeds(std::uint32_t leds) override;
    // The listen strips, then the sidetone strip.
    void NotifyPots(const char* property) const;

    std::vector<std::shared_ptr<TxChannelVm>> m_txChannels;
    std::vector<std::shared_ptr<ITxChannelVm>> m_txChannelVms;
    std::vector<std::shared_ptr<RxChannelVm>> m_rxChannels;
    std::vector<std::shared_ptr<IRxChannelVm>> m_rxChannelVms;
    std::shared_ptr<Impl::SidetoneVm> m_sidetoneVm;
    bool m_showSettings = false;
};

} // namespace Devices::Ostrel::ViewModels::Operation::Impl
