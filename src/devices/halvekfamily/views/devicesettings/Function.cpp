/*
 * Builds a page around one check box, bound both ways to the view model's USB-Ethernet flag. The
 * binding comes last, once the box it writes to stands in the page's content.
 */
#include "devices/halvekfamily/views/devicesettings/Function.h"

#include "vt/controls/Bindings.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::DeviceSettings
{

// Bases are initialised before members, so FunctionPage receives the pointer before the move into
// m_functionVm empties the parameter.
Function::Function(std::shared_ptr<ViewModels::DeviceSettings::IFunctionVm> functionVm, QWidget* parent)
    : FunctionPage(functionVm, parent), m_functionVm(std::move(functionVm)),
      m_usbEther(new QCheckBox(QStringLiteral("USB-Ethernet enabled")))
{
    setObjectName(QStringLiteral("deviceSettingsFunction"));
    m_usbEther->setObjectName(QStringLiteral("usbEtherSwitch"));
    m_usbEther->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(m_usbEther);
    column->addStretch(1);
    SetContent(content);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_functionVm;
    m_bindings->TwoWay(
        vm, vm.cIsUsbEtherEnabledProperty, [this, &vm] { m_usbEther->setChecked(vm.IsUsbEtherEnabled()); },
        m_usbEther, &QCheckBox::toggled, [this, &vm] { vm.SetIsUsbEtherEnabled(m_usbEther->isChecked()); });
}

// Defined here because the header only declares Bindings, and unique_ptr needs the full type to
// delete it.
Function::~Function() = default;

} // namespace Devices::HalvekFamily::Views::DeviceSettings
