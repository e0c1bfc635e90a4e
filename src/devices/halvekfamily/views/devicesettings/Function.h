#pragma once
// The HalvekMx's device settings page: the USB-Ethernet switch, showing the value read when the
// page is built.
#include "devices/halvekfamily/viewmodels/devicesettings/IFunctionVm.h"
#include "vt/device/views/FunctionPage.h"

#include <memory>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::HalvekFamily::Views::DeviceSettings
{

class Function : public Vt::Device::Views::FunctionPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::DeviceSettings::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    QCheckBox& UsbEtherSwitch() const { return *m_usbEther; }

private:
    std::shared_ptr<ViewModels::DeviceSettings::IFunctionVm> m_functionVm;
    QCheckBox* m_usbEther;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::DeviceSettings
