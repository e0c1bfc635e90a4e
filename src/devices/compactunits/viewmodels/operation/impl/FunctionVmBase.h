#pragma once
// What the three models' operation pages share: the device and its state, the microphone input,
// the meters, and the listening while the view is shown. OnViewLoaded subscribes the LEDs,
// invalidates the status cache (the next status announces the LEDs and the temperature),
// subscribes the Ui state's codes and has it announce its model's list; OnViewUnloaded undoes
// both. A model's page turns the codes and the LEDs into its strips' properties.
#include "devices/compactunits/models/impl/Device.h"
#include "devices/compactunits/viewmodels/IDisplayOptionsEx.h"
#include "devices/compactunits/viewmodels/operation/impl/MicInputVm.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>
#include <span>

namespace Devices::CompactUnits::ViewModels::Operation::Impl
{

class FunctionVmBase : public Vt::Device::ViewModels::Impl::FunctionVm
{
public:
    ~FunctionVmBase() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

protected:
    // The navigator and the display options outlive the page (the control view model holds
    // them).
    FunctionVmBase(std::shared_ptr<Models::Impl::Device> device,
                   Vt::Common::ViewModels::INavigator& navigator,
                   ViewModels::IDisplayOptionsEx& displayOptions);

    // UI thread, while the view is shown.
    virtual void OnUiReport(std::int32_t code) = 0;
    virtual void OnLeds(std::uint32_t leds) = 0;

    Models::IUiState& UiState() const { return m_deviceState.UiState(); }
    Impl::MicInputVm& MicInput() const { return *m_micInputVm; }
    std::span<const std::uint8_t> Meters() const { return m_deviceState.CaptureMeters(); }

private:
    std::shared_ptr<Models::Impl::Device> m_device;
    Models::Impl::DeviceState& m_deviceState;
    std::shared_ptr<Impl::MicInputVm> m_micInputVm;
    Vt::Lib::Subscription m_ledsSubscription;
    Vt::Lib::Subscription m_uiSubscription;
};

} // namespace Devices::CompactUnits::ViewModels::Operation::Impl
