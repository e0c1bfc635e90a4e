#pragma once
// The game source panel's view model over the device's game source state: the source's name
// from the model's table, refreshed by the state's GameSource reports while the view is shown.
#include "devices/halvekfamily/models/IGameSourceState.h"
#include "devices/halvekfamily/models/ModelTables.h"
#include "devices/halvekfamily/viewmodels/operation/IGameSourceVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class GameSourceVm final : public Vt::Lib::Notifier, public virtual IGameSourceVm
{
public:
    // The state and the tables outlive the view model.
    GameSourceVm(Models::IGameSourceState& model, const Models::ModelTables& tables);

    std::string GameSourceName() const override;
    std::uint32_t MeterIndex() const override { return m_tables.gameMixMeter; }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    Models::IGameSourceState& m_model;
    const Models::ModelTables& m_tables;
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
