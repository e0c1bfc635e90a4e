/*
 * Lists the mix strips on demand for the inputs that belong to the current game source. A Channels
 * call that finds the list empty selects the Game bus and fills it; later calls return the same
 * list. A game source report replaces the list at once, and hiding the panel empties it.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/GameSettingsVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

namespace
{

constexpr std::uint8_t cGameBus = 1; // MixerBus::Game of both models

} // namespace

GameSettingsVm::GameSettingsVm(Models::IGameSourceState& model, Models::IMatrixState& matrixState,
                               const Models::ModelTables& tables, std::uint32_t productId,
                               std::uint8_t maxGameSource)
    : m_model(model), m_matrixState(matrixState), m_tables(tables), m_productId(productId),
      m_maxGameSource(maxGameSource), m_mixMeterIndex(tables.gameMixMeter),
      m_channels(tables, productId, matrixState)
{
}

// A name's position is its source number, and the largest source is included: a maximum of 3 gives
// four names. The counter is wider than a byte so that a maximum of 255 would still end the loop.
std::vector<std::string> GameSettingsVm::GameSourceNames() const
{
    std::vector<std::string> names;
    for (std::uint32_t source = 0; source <= m_maxGameSource; ++source)
        names.push_back(m_tables.gameSourceName(static_cast<std::uint8_t>(source)));
    return names;
}

const std::vector<Vt::Common::ViewModels::ViewDescriptor>& GameSettingsVm::Channels()
{
    if (m_channels.IsEmpty())
    {
        // Before any strip reads a value: the team mix may have made its own bus current.
        m_matrixState.SetCurrentBus(cGameBus);
        Fill();
    }
    return m_channels.Descriptors();
}

void GameSettingsVm::Fill()
{
    m_channels.Fill(m_tables.gameMixInputs(m_model.GameSource(), m_productId));
}

void GameSettingsVm::OnViewLoaded()
{
    m_subscription =
        m_model.OnGameSourceReport().Subscribe([this](Models::GameSourceReportType type) { OnReport(type); });
}

void GameSettingsVm::OnViewUnloaded()
{
    // Reports end before the list is emptied, because a game source report fills it.
    m_subscription.Unsubscribe();
    m_channels.Clear();
}

void GameSettingsVm::OnReport(Models::GameSourceReportType type)
{
    if (type == Models::GameSourceReportType::GameSource)
    {
        // The new strips are in place before the notification, so a view that calls Channels in
        // response gets them.
        m_channels.Clear();
        Fill();
        NotifyChanged(cChannelsProperty);
        NotifyChanged(cGameSourceProperty);
    }
    else if (type == Models::GameSourceReportType::UiLock)
        NotifyChanged(cGameSourceLockProperty);
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
