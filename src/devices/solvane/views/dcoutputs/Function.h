#pragma once
// The Solvane's "DC Outputs" page: the four pins with their wires and direction switches, the
// three voices whose switches connect each button to the selected output pin, and the restore
// of the DC pins.
#include "devices/solvane/views/dcoutputs/Voice.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/IFunctionVm.h"
#include "devices/solvanecommon/views/settings/SettingsPage.h"

#include <memory>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Settings
{
class PinColumn;
}

namespace Devices::Solvane::Views::DcOutputs
{

class Output;

class Function : public SolvaneCommon::Views::Settings::SettingsPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<SolvaneCommon::ViewModels::DcOutputs::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    SolvaneCommon::Views::Settings::PinColumn& Outputs() const { return *m_outputs; }
    const std::vector<Output*>& Pins() const { return m_pins; }
    const std::vector<Voice*>& Voices() const { return m_voices; }

private:
    std::shared_ptr<SolvaneCommon::ViewModels::DcOutputs::IFunctionVm> m_functionVm;
    SolvaneCommon::Views::Settings::PinColumn* m_outputs;
    std::vector<Output*> m_pins;
    std::vector<Voice*> m_voices;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcOutputs
