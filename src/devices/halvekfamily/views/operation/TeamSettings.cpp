/*
 * Fills the shared mix panel for the team mix: the constructor passes the meter's index and the
 * callbacks to the base, then binds the listing of the channel strips.
 */
#include "devices/halvekfamily/views/operation/TeamSettings.h"

#include "vt/controls/Bindings.h"

namespace Devices::HalvekFamily::Views::Operation
{

// The view model and the navigator are not kept as members; only the lambdas hold references to
// them. The meter index is read once, at construction.
TeamSettings::TeamSettings(ViewModels::Operation::ITeamSettingsVm& viewModel,
                           Vt::Common::Views::IViewFactory& viewFactory,
                           ViewModels::Operation::INavigationVm& navigator, QWidget* parent)
    : MixPanel(
          viewModel.MixMeterIndex(), viewFactory, [&navigator] { navigator.CloseSettings(); },
          [&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); }, parent)
{
    setObjectName(QStringLiteral("teamSettings"));
    Finish(QStringLiteral("Team Mix"));
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // Read at every showing, before any strip reads a value: it makes the Team bus current.
    m_bindings->OneTime([this, &viewModel] { ShowStrips(viewModel.Channels()); });
}

// Placed here because deleting the bindings needs their full type.
TeamSettings::~TeamSettings() = default;

} // namespace Devices::HalvekFamily::Views::Operation
