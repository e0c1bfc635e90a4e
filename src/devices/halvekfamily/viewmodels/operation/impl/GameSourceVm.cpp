/*
 * Looks the source's name up in the model's table at every read, so there is no stored name to
 * keep in step with the state.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/GameSourceVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

GameSourceVm::GameSourceVm(Models::IGameSourceState& model, const Models::ModelTables& tables)
    : m_model(model), m_tables(tables)
{
}

std::string GameSourceVm::GameSourceName() const
{
    return m_tables.gameSourceName(m_model.GameSource());
}

void GameSourceVm::OnViewLoaded()
{
    m_reportSubscription = m_model.OnGameSourceReport().Subscribe(
        [this](Models::GameSourceReportType code)
        {
            if (code == Models::GameSourceReportType::GameSource)
                NotifyChanged(cGameSourceNameProperty);
        });
    // Follows the subscription so that a report brought on by the update finds the handler in
    // place.
    m_model.ForceUpdate();
}

void GameSourceVm::OnViewUnloaded()
{
    m_reportSubscription.Unsubscribe();
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
