#pragma once
// One mix control of a voice on the Orvik's operation page: its name as caption, its label, its
// button, its pan slider and its pot. The user's edit of the label, press, pan drag and turn of the
// pot are sent through the view model; what the device reports comes back through it, and a value
// put into a control from there is never sent.
#include "devices/solvanecommon/viewmodels/operation/IControlClusterVm.h"
#include "vt/controls/ControlPanel.h"

#include <memory>

namespace Vt::Controls
{
class Bindings;
class EditableTextBlock;
class MicroSlider;
class MultimodeButton;
class PotControl;
} // namespace Vt::Controls

namespace Devices::Orvik::Views::Operation
{

class ControlCluster : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    SolvaneCommon::ViewModels::Operation::IControlClusterVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::Operation::IControlClusterVm* viewModel);

    Vt::Controls::EditableTextBlock& Label() const { return *m_label; }
    Vt::Controls::MultimodeButton& Button() const { return *m_button; }
    Vt::Controls::MicroSlider& Pan() const { return *m_pan; }
    Vt::Controls::PotControl& Pot() const { return *m_pot; }

private:
    SolvaneCommon::ViewModels::Operation::IControlClusterVm* m_viewModel = nullptr;
    Vt::Controls::EditableTextBlock* m_label;
    Vt::Controls::MultimodeButton* m_button;
    Vt::Controls::MicroSlider* m_pan;
    Vt::Controls::PotControl* m_pot;
    Vt::Lib::Subscription m_buttonSubscription;
    Vt::Lib::Subscription m_panSubscription;
    Vt::Lib::Subscription m_potSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Operation
