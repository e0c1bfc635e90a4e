#pragma once
// A cluster of the "DC Outputs" page: whether its button drives the selected output pin, a
// switch usable only while the selected pin is an output.
#include "devices/solvanecommon/viewmodels/dcoutputs/IControlClusterVm.h"
#include "devices/solvanecommon/views/settings/ClusterFrame.h"

#include <memory>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::DcOutputs
{

class ControlCluster : public SolvaneCommon::Views::Settings::ClusterFrame
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::DcOutputs::IControlClusterVm* viewModel);

    QCheckBox& ConnectSwitch() const { return *m_connect; }

private:
    SolvaneCommon::ViewModels::DcOutputs::IControlClusterVm* m_viewModel = nullptr;
    QCheckBox* m_connect;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcOutputs
