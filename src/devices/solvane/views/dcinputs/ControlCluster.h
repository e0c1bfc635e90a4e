#pragma once
// A cluster of the "DC Inputs" page: what the selected input pin does to its button, chosen in a
// list (item index = operation value, usable only while a pin is selected) and shown on its lamp.
#include "devices/solvanecommon/viewmodels/dcinputs/IControlClusterVm.h"
#include "devices/solvanecommon/views/settings/ClusterFrame.h"

#include <memory>

class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::DcInputs
{

class ControlCluster : public SolvaneCommon::Views::Settings::ClusterFrame
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::DcInputs::IControlClusterVm* viewModel);

    QComboBox& OperationList() const { return *m_combo; }

private:
    void ShowLamp(SolvaneCommon::Models::DcInputOperation operation);

    SolvaneCommon::ViewModels::DcInputs::IControlClusterVm* m_viewModel = nullptr;
    QComboBox* m_combo;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcInputs
