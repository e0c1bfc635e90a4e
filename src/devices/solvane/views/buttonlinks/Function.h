#pragma once
// The Solvane's "Button Relations" page: the three voices' buttons and the restore of the
// links, sent only when its box is ticked.
#include "devices/solvane/views/buttonlinks/Voice.h"
#include "devices/solvane/views/settings/SettingsPage.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/IFunctionVm.h"

#include <memory>

namespace Devices::Solvane::Views::ButtonLinks
{

class Function : public Settings::SettingsPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<SolvaneCommon::ViewModels::ButtonLinks::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    const std::vector<Voice*>& Voices() const { return m_voices; }

private:
    std::shared_ptr<SolvaneCommon::ViewModels::ButtonLinks::IFunctionVm> m_functionVm;
    std::vector<Voice*> m_voices;
};

} // namespace Devices::Solvane::Views::ButtonLinks
