#pragma once
// A button of the "Button Relations" page: tapped, it becomes the master (tapped again, the
// selection clears). Its hint says what it is; as a slave it shows its link list instead, and
// its lamp shows its role and link in the colours of the link.
#include "devices/solvanecommon/viewmodels/buttonlinks/IControlClusterVm.h"
#include "devices/solvanecommon/views/settings/ClusterFrame.h"

#include <memory>

class QComboBox;
class QLabel;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::ButtonLinks
{

class ControlCluster : public Settings::ClusterFrame
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::ButtonLinks::IControlClusterVm* viewModel);

    QLabel& HintText() const { return *m_text; }
    QComboBox& LinkList() const { return *m_combo; }

    static QString Hint(SolvaneCommon::ViewModels::ButtonLinks::ButtonRole role);

private:
    void ShowRole();

    SolvaneCommon::ViewModels::ButtonLinks::IControlClusterVm* m_viewModel = nullptr;
    QLabel* m_text;
    QComboBox* m_combo;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::ButtonLinks
