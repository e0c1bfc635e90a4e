#pragma once
// A DC pin's row on the "DC Outputs" page: its direction switch, its sources lamp (for an output
// pin) and its selection lamp (lit on the selected output pin, hidden on the other output pins,
// unlit on input pins). Tapped, the pin becomes the selection.
#include "devices/solvanecommon/viewmodels/dcoutputs/IOutputVm.h"
#include "devices/solvanecommon/views/settings/PinRow.h"

#include <memory>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
class OnOffIndicator;
} // namespace Vt::Controls

namespace Devices::Solvane::Views::DcOutputs
{

class Output : public SolvaneCommon::Views::Settings::PinRow
{
    Q_OBJECT

public:
    explicit Output(QWidget* parent = nullptr);
    ~Output() override;

    // The view model outlives the view.
    void SetViewModel(SolvaneCommon::ViewModels::DcOutputs::IOutputVm* viewModel);

    QCheckBox& DirectionSwitch() const { return *m_direction; }
    Vt::Controls::OnOffIndicator& SourcesIndicator() const { return *m_sources; }

private:
    void ShowLamp();

    SolvaneCommon::ViewModels::DcOutputs::IOutputVm* m_viewModel = nullptr;
    Vt::Controls::OnOffIndicator* m_sources;
    QCheckBox* m_direction;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcOutputs
