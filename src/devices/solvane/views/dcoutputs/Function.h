#pragma once
// The Solvane's "DC Outputs" page: the four pins with their wires and direction switches, the
// three voices whose switches connect each button to the selected output pin, and the restore
// of the DC pins.
#include "devices/solvane/views/dcoutputs/Voice.h"
#include "devices/solvane/views/settings/SettingsPage.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/IFunctionVm.h"

#include <memory>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::Solvane::Views::Settings
{
class PinColumn;
}

namespace Devices::Solvane::Views::DcOutputs
{

class Output;

class Function : public Settings::SettingsPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<SolvaneCommon::ViewModels::DcOutputs::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    Settings::PinColumn& Outputs() const { return *m_outputs; }
    const std::vector<Output*>& Pins() const { return m_pins; }
    const std::vector<Voice*>& Voices() const { return m_voices; }

private:
    std::shared_ptr<SolvaneCommon::ViewModels::DcOutputs::IFunctionVm> m_functionVm;
    Settings::PinColumn* m_outputs;
    std::vector<Output*> m_pins;
    std::vector<Voice*> m_voices;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcOutputs
