#pragma once
// The Solvane's "DC Inputs" page: the four pins with their wires, the three voices whose lists
// show what the selected input pin does to each button, and the restore of the DC pins.
#include "devices/solvane/views/dcinputs/Voice.h"
#include "devices/solvanecommon/viewmodels/dcinputs/IFunctionVm.h"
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

namespace Devices::Solvane::Views::DcInputs
{

class Input;

class Function : public SolvaneCommon::Views::Settings::SettingsPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<SolvaneCommon::ViewModels::DcInputs::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    SolvaneCommon::Views::Settings::PinColumn& Inputs() const { return *m_inputs; }
    const std::vector<Input*>& Pins() const { return m_pins; }
    const std::vector<Voice*>& Voices() const { return m_voices; }

private:
    std::shared_ptr<SolvaneCommon::ViewModels::DcInputs::IFunctionVm> m_functionVm;
    SolvaneCommon::Views::Settings::PinColumn* m_inputs;
    std::vector<Input*> m_pins;
    std::vector<Voice*> m_voices;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views::DcInputs
