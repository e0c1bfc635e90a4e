#pragma once
// The team mix panel over the matrix state: the model's team mix inputs as strips, listed once.
// UI thread only.
#include "devices/halvekfamily/viewmodels/operation/ITeamSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannels.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class TeamSettingsVm final : public Vt::Lib::Notifier, public virtual ITeamSettingsVm
{
public:
    // The tables and the state outlive the view model.
    TeamSettingsVm(Models::IMatrixState& matrixState, const Models::ModelTables& tables,
                   std::uint32_t productId);

    const std::vector<Vt::Common::ViewModels::ViewDescriptor>& Channels() override;
    std::uint32_t MixMeterIndex() const override { return m_mixMeterIndex; }
    void OnViewLoaded() override {}
    void OnViewUnloaded() override {}

private:
    Models::IMatrixState& m_matrixState;
    const std::uint32_t m_mixMeterIndex;
    MixChannels m_channels;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
