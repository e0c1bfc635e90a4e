#include "devices/halvekfamily/viewmodels/operation/impl/TeamSettingsVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

namespace
{

constexpr std::uint8_t cTeamBus = 0; // MixerBus::Team of both models

} // namespace

TeamSettingsVm::TeamSettingsVm(Models::IMatrixState& matrixState, const Models::ModelTables& tables,
                               std::uint32_t productId)
    : m_matrixState(matrixState), m_mixMeterIndex(tables.teamMixMeter),
      m_channels(tables, productId, matrixState)
{
    m_channels.Fill(tables.teamMixInputs(productId));
}

const std::vector<Vt::Common::ViewModels::ViewDescriptor>& TeamSettingsVm::Channels()
{
    // Before any strip reads a value: the game mix may have made its own bus current.
    m_matrixState.SetCurrentBus(cTeamBus);
    return m_channels.Descriptors();
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
