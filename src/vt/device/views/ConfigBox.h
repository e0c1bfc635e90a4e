#pragma once
// The configuration box of a device's overlay: a radio group that chooses the function page
// the device panel shows (FunctionViewId of the control view model, both ways). Modules with a
// configuration box of their own answer the view id themselves.
#include "vt/device/viewmodels/IControlVm.h"

#include <QWidget>

#include <memory>

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
} // namespace Vt::Controls

namespace Vt::Device::Views
{

class ConfigBox : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the box.
    explicit ConfigBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
    ~ConfigBox() override;

    Controls::RadioGroup& Group() const { return *m_radioGroup; }

private:
    ViewModels::IControlVm& m_viewModel;
    Controls::RadioGroup* m_radioGroup;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
