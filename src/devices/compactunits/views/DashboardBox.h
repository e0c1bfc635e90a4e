#pragma once
// The dashboard tile of a compact unit's panel: the unit's temperature text, empty until the
// unit reports its first temperature. While shown it follows the control view model.
#include "devices/compactunits/viewmodels/IControlVm.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::CompactUnits::Views
{

class DashboardBox : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
    ~DashboardBox() override;

    QLabel& TemperatureText() const { return *m_temperature; }

private:
    ViewModels::IControlVm& m_viewModel;
    QLabel* m_temperature;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CompactUnits::Views
