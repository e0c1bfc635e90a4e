#pragma once
// The dashboard box of a mixer's panel: a lamp for each of the unit's two network links, two PoE
// inputs and two power supplies, lit green while up and red while down. Each model says which
// power supply state each of the two supply lamps shows.
#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::ViewModels
{
class IControlVm;
}

namespace Devices::SolvaneCommon::Views
{

class DashboardBox : public QWidget
{
    Q_OBJECT

public:
    // The index into PsuState that the fifth and the sixth lamp show.
    using SupplyOrder = std::array<std::size_t, 2>;

    // The view model outlives the box.
    DashboardBox(Vt::Device::ViewModels::IControlVm& viewModel, SupplyOrder supplies,
                 QWidget* parent = nullptr);
    ~DashboardBox() override;

    // Link 1 and 2, PoE 1 and 2, then the two supply lamps.
    QWidget& Lamp(std::size_t index) const { return *m_lamps.at(index); }
    // Whether the lamp shows its good state, for tests.
    static bool IsLampOk(const QWidget& lamp);

private:
    std::array<QWidget*, 6> m_lamps{};
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views
