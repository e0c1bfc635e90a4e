#pragma once
// The dashboard box of a speaker's panel: the amplifier temperature text, following the control
// view model while shown (an absent text shows empty).
#include "devices/corlaspeakers/viewmodels/IControlVm.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::CorlaSpeakers::Views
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

} // namespace Devices::CorlaSpeakers::Views
