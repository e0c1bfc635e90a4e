#pragma once
// A cluster of the "Pot Ranges and Button Modes" page: its label, pot and button, the switch of
// the pot's limited range and the list of the button's modes (item index = mode value). The
// user's choices go to the view model; what the device reports comes back through it.
#include "devices/solvanecommon/viewmodels/buttonmodes/IControlClusterVm.h"
#include "devices/solvanecommon/views/settings/ClusterFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::ButtonModes
{

class ControlCluster : public Settings::ClusterFrame
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::ButtonModes::IControlClusterVm* viewModel);

    QCheckBox& RangeSwitch() const { return *m_range; }
    QComboBox& ModeList() const { return *m_modes; }

private:
    SolvaneCommon::ViewModels::ButtonModes::IControlClusterVm* m_viewModel = nullptr;
    QCheckBox* m_range;
    QComboBox* m_modes;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::ButtonModes
