#include "devices/compactunits/views/DashboardBox.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Devices::CompactUnits::Views
{

using Vt::Device::Views::ViewUtils;

DashboardBox::DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_temperature(new QLabel(this))
{
    setObjectName(QStringLiteral("dashboardBox"));
    m_temperature->setObjectName(QStringLiteral("temperature"));
    ViewUtils::SetForeground(*m_temperature,
                             Vt::Controls::Theme::Application().Brush(QStringLiteral("brushTextNormal")));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->addWidget(m_temperature);
    layout->addStretch(1);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cTemperatureProperty,
                       [this] { m_temperature->setText(ViewUtils::ToQString(m_viewModel.Temperature())); });
}

DashboardBox::~DashboardBox() = default;

} // namespace Devices::CompactUnits::Views
