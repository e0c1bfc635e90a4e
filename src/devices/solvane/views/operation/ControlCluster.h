#pragma once
// One control cluster of a voice: its label display (volume bar, pan marker, label) above its
// pot and its button. The user's turn of the pot sends the volume, a pan gesture the pan, an
// edited label the label and a press the button's state; what the device reports comes back
// through the view model. Values the view model puts into the controls are never sent.
#include "devices/solvanecommon/viewmodels/operation/IControlClusterVm.h"
#include "vt/controls/Style.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Vt::Controls
{
class Bindings;
class MultimodeButton;
class PotControl;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views
{
class Display;
}

namespace Devices::Solvane::Views::Operation
{

class ControlCluster : public QWidget
{
    Q_OBJECT

public:
    explicit ControlCluster(QWidget* parent = nullptr);
    ~ControlCluster() override;

    SolvaneCommon::ViewModels::Operation::IControlClusterVm* ViewModel() const { return m_viewModel; }
    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::Operation::IControlClusterVm* viewModel);

    // A style for the button; none hides the button and drops it.
    void SetButtonStyle(const std::optional<Vt::Controls::Style>& style);
    // A style for the pot's dial; none hides the pot and drops it.
    void SetDialStyle(const std::optional<Vt::Controls::Style>& style);

    // Null once dropped.
    Vt::Controls::PotControl* Pot() const { return m_pot; }
    SolvaneCommon::Views::Display& Display() const { return *m_display; }
    Vt::Controls::MultimodeButton* Button() const { return m_button; }

private:
    void Bind();

    SolvaneCommon::ViewModels::Operation::IControlClusterVm* m_viewModel = nullptr;
    Vt::Controls::PotControl* m_pot;
    SolvaneCommon::Views::Display* m_display;
    Vt::Controls::MultimodeButton* m_button;
    Vt::Lib::Subscription m_potSubscription;
    Vt::Lib::Subscription m_panSubscription;
    Vt::Lib::Subscription m_labelSubscription;
    Vt::Lib::Subscription m_buttonSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::Operation
