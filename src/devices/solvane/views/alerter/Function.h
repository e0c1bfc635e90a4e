#pragma once
// The Solvane's "Alert Senders and Receivers" page: the three voices' alert channels and chimes
// and the restore of the alerts.
#include "devices/solvane/viewmodels/alerter/IFunctionVm.h"
#include "devices/solvanecommon/views/settings/SettingsPage.h"

#include <memory>

namespace Devices::Solvane::Views::Alerter
{

class Voice;

class Function : public SolvaneCommon::Views::Settings::SettingsPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::Alerter::IFunctionVm> functionVm,
                      QWidget* parent = nullptr);
    ~Function() override;

    const std::vector<Voice*>& Voices() const { return m_voices; }

private:
    std::shared_ptr<ViewModels::Alerter::IFunctionVm> m_functionVm;
    std::vector<Voice*> m_voices;
};

} // namespace Devices::Solvane::Views::Alerter
