#include "devices/halvekfamily/views/DashboardBox.h"

#include "devices/halvekfamily/viewmodels/IControlVm.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views
{

DashboardBox::DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_temperature(new QLabel(this))
{
    setObjectName(QStringLiteral("dashboardBox"));
    m_temperature->setObjectName(QStringLiteral("temperature"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->addWidget(m_temperature);
    layout->addStretch(1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(
        m_viewModel, m_viewModel.cTemperatureProperty,
        [this]
        { m_temperature->setText(Vt::Device::Views::ViewUtils::ToQString(m_viewModel.Temperature())); });
}

DashboardBox::~DashboardBox() = default;

} // namespace Devices::HalvekFamily::Views
