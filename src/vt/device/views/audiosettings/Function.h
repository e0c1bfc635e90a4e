#pragma once
// The audio settings page of a device panel: the sample rate and clock source in use with the
// clock lock, the clock source and converter filter choices the model offers (rows the model
// cannot use are removed), a module's own audio view when it has one, and restoring the
// defaults behind a confirmation.
#include "vt/common/viewmodels/INavigator.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/viewmodels/audiosettings/IFunctionVm.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"

#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;

namespace Vt::Controls
{
class Bindings;
class Shape;
} // namespace Vt::Controls

namespace Vt::Device::Views::AudioSettings
{

class Function : public FunctionPage
{
    Q_OBJECT

public:
    // The navigator and the factory outlive the page.
    Function(std::shared_ptr<ViewModels::AudioSettings::IFunctionVm> functionVm,
             Common::ViewModels::INavigator& navigator, Common::Views::IViewFactory& viewFactory,
             QWidget* parent = nullptr);
    ~Function() override;

    Common::ViewModels::INavigator& Navigator() const { return m_navigator; }
    Flyout& RestoreFlyout() const { return *m_flyout; }

private:
    std::shared_ptr<ViewModels::AudioSettings::IFunctionVm> m_functionVm;
    Common::ViewModels::INavigator& m_navigator;
    QWidget* m_panel;
    QGridLayout* m_grid;
    RestoreDefaultsFlyout* m_flyout;
    Controls::Shape* m_lockLed;
    QLabel* m_lockText;
    QLabel* m_sampleRate;
    QLabel* m_clockSource;
    QComboBox* m_danteSrcCombo;
    QComboBox* m_adcCombo;
    QComboBox* m_dacCombo;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views::AudioSettings
