#pragma once
// The dashboard box of a Halvek station's panel: the unit's temperature text, following the
// control view model while shown (empty until the first temperature change).
#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
}

// Declared only: moc cannot read the task header behind it.
namespace Devices::HalvekFamily::ViewModels
{
class IControlVm;
}

namespace Devices::HalvekFamily::Views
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

} // namespace Devices::HalvekFamily::Views
