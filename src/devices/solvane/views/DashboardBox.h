#pragma once
// The dashboard box of a Solvane panel: a lamp for each of the unit's two network links, two PoE
// inputs and two power supplies, lit green while up and red while down.
#include <QWidget>

#include <array>
#include <memory>

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::ViewModels
{
class IControlVm;
}

namespace Devices::Solvane::Views
{

class DashboardBox : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit DashboardBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
    ~DashboardBox() override;

    // Link 1 and 2, PoE 1 and 2, power supply 1 and 2.
    QWidget& Lamp(std::size_t index) const { return *m_lamps.at(index); }
    // Whether the lamp shows its good state, for tests.
    static bool IsLampOk(const QWidget& lamp);

private:
    std::array<QWidget*, 6> m_lamps{};
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views
