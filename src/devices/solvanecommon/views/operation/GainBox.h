#pragma once
// A voice's input mode and gain on a mixer's operation page: the mode list above the gain pot.
// The user's choice of mode and turn of the pot are sent; the shown gain follows the device's
// next report.
#include "devices/solvanecommon/viewmodels/operation/IVoiceVm.h"

#include <QWidget>

#include <memory>

namespace Vt::Controls
{
class Bindings;
class InputControl;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Operation
{

class GainBox : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit GainBox(ViewModels::Operation::IVoiceVm& viewModel, QWidget* parent = nullptr);
    ~GainBox() override;

    Vt::Controls::InputControl& Input() const { return *m_input; }

private:
    ViewModels::Operation::IVoiceVm& m_viewModel;
    Vt::Controls::InputControl* m_input;
    Vt::Lib::Subscription m_gainSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Operation
