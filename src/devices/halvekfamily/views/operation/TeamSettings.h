#pragma once
// The team mix panel: the team mix meter and one mix channel strip per input of the model's
// team mix, listed (and the Team bus made current) each time the panel is shown.
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/viewmodels/operation/ITeamSettingsVm.h"
#include "devices/halvekfamily/views/operation/MixPanel.h"

#include <memory>

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::HalvekFamily::Views::Operation
{

class TeamSettings : public MixPanel
{
    Q_OBJECT

public:
    // The view model, the factory and the navigator (the page) outlive the view.
    TeamSettings(ViewModels::Operation::ITeamSettingsVm& viewModel,
                 Vt::Common::Views::IViewFactory& viewFactory,
                 ViewModels::Operation::INavigationVm& navigator, QWidget* parent = nullptr);
    ~TeamSettings() override;

private:
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
