#pragma once
// A DC pin's row on the "DC Inputs" page: its lamp (white with a fuchsia ring while selected,
// light gray with a gray ring while it has operations), "Output" for an output pin, else the
// list of its modes (item index = mode value). Tapped, an input pin becomes the selection.
#include "devices/solvanecommon/viewmodels/dcinputs/IInputVm.h"
#include "devices/solvanecommon/views/settings/PinRow.h"

#include <memory>

class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::DcInputs
{

class Input : public SolvaneCommon::Views::Settings::PinRow
{
    Q_OBJECT

public:
    explicit Input(QWidget* parent = nullptr);
    ~Input() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::DcInputs::IInputVm* viewModel);

    QLabel& OutputText() const { return *m_outputText; }
    QComboBox& ModeList() const { return *m_modes; }

private:
    void ShowLamp();

    SolvaneCommon::ViewModels::DcInputs::IInputVm* m_viewModel = nullptr;
    QLabel* m_outputText;
    QComboBox* m_modes;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcInputs
