#pragma once
// A cluster of the alerter page: the Dante transmit channel it sends an alert on and the receive
// channel it takes one from, each chosen in a list (entry index = channel). A renamed channel
// changes its entry in place; a list shows nothing (-1) until the device's value arrives, and a
// list being filled sends nothing.
#include "devices/solvane/viewmodels/alerter/IControlClusterVm.h"
#include "devices/solvanecommon/views/settings/ClusterFrame.h"

#include <memory>

class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::Alerter
{

class ControlCluster : public SolvaneCommon::Views::Settings::ClusterFrame
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    // Only the first view model is taken; it outlives the view.
    void SetViewModel(ViewModels::Alerter::IControlClusterVm* viewModel);

    QComboBox& Senders() const { return *m_senders; }
    QComboBox& Receivers() const { return *m_receivers; }

private:
    ViewModels::Alerter::IControlClusterVm* m_viewModel = nullptr;
    QComboBox* m_senders;
    QComboBox* m_receivers;
    Vt::Lib::Subscription m_inNames;
    Vt::Lib::Subscription m_outNames;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Alerter
