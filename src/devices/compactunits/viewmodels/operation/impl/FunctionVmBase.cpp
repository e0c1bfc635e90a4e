/*
 * Ties a page's listening to its view: loading subscribes to the LEDs and the Ui codes and asks
 * for both to be announced afresh, and unloading drops both subscriptions.
 */
#include "devices/compactunits/viewmodels/operation/impl/FunctionVmBase.h"

#include "vt/lib/NotNull.h"

namespace Devices::CompactUnits::ViewModels::Operation::Impl
{

// The null check runs in the base initializer, before device is moved into m_device. From there on
// the parameter is empty, so the state is taken from the member.
FunctionVmBase::FunctionVmBase(std::shared_ptr<Models::Impl::Device> device,
                               Vt::Common::ViewModels::INavigator& navigator,
                               ViewModels::IDisplayOptionsEx& displayOptions)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_deviceState(m_device->DeviceState()),
      m_micInputVm(std::make_shared<Impl::MicInputVm>(m_deviceState.MicInputState(), displayOptions))
{
}

FunctionVmBase::~FunctionVmBase() = default;

void FunctionVmBase::OnViewLoaded()
{
    auto& receiver = m_deviceState.StatusReceiver();
    m_ledsSubscription = receiver.OnLeds().Subscribe([this](std::uint32_t leds) { OnLeds(leds); });
    // Comes after the subscription, so that the announcement it brings finds its handler.
    receiver.InvalidateCache();
    m_uiSubscription =
        m_deviceState.UiState().OnReport().Subscribe([this](std::int32_t c) { OnUiReport(c); });
    m_deviceState.UiState().ForceUpdate();
}

void FunctionVmBase::OnViewUnloaded()
{
    m_uiSubscription.Unsubscribe();
    m_ledsSubscription.Unsubscribe();
}

} // namespace Devices::CompactUnits::ViewModels::Operation::Impl
