#pragma once
// The family's "Button Relations" page: the voices a model's page adds and the restore of the
// links, sent only when its box is ticked.
#include "devices/solvanecommon/viewmodels/buttonlinks/IFunctionVm.h"
#include "devices/solvanecommon/views/settings/SettingsPage.h"

#include <memory>

namespace Devices::SolvaneCommon::Views::ButtonLinks
{

class Function : public Settings::SettingsPage
{
    Q_OBJECT

public:
    ~Function() override;

protected:
    Function(std::shared_ptr<ViewModels::ButtonLinks::IFunctionVm> functionVm, QWidget* parent);

private:
    std::shared_ptr<ViewModels::ButtonLinks::IFunctionVm> m_functionVm;
};

} // namespace Devices::SolvaneCommon::Views::ButtonLinks
