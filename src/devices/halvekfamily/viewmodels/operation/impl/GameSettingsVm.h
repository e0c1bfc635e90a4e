#pragma once
// The game mix panel over the game source state and the matrix state. A game source report
// lists the strips anew; hiding the panel empties the list, so that it is listed (and the Game
// bus made current) again when next shown. UI thread only.
#include "devices/halvekfamily/models/IGameSourceState.h"
#include "devices/halvekfamily/viewmodels/operation/IGameSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannels.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class GameSettingsVm final : public Vt::Lib::Notifier, public virtual IGameSettingsVm
{
public:
    // The states and tables outlive the view model. maxGameSource: the model's largest source.
    GameSettingsVm(Models::IGameSourceState& model, Models::IMatrixState& matrixState,
                   const Models::ModelTables& tables, std::uint32_t productId, std::uint8_t maxGameSource);

    std::uint8_t GameSource() const override { return m_model.GameSource(); }
    void SetGameSource(std::uint8_t source) override { m_model.SetGameSource(source); }
    std::vector<std::string> GameSourceNames() const override;
    Vt::Device::Types::LockState GameSourceLock() const override { return m_model.GameSourceLock(); }
    void SetGameSourceLock(Vt::Device::Types::LockState lock) override { m_model.SetGameSourceLock(lock); }
    const std::vector<Vt::Common::ViewModels::ViewDescriptor>& Channels() override;
    std::uint32_t MixMeterIndex() const override { return m_mixMeterIndex; }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    void Fill();
    void OnReport(Models::GameSourceReportType type);

    Models::IGameSourceState& m_model;
    Models::IMatrixState& m_matrixState;
    const Models::ModelTables& m_tables;
    const std::uint32_t m_productId;
    const std::uint8_t m_maxGameSource;
    const std::uint32_t m_mixMeterIndex;
    MixChannels m_channels;
    Vt::Lib::Subscription m_subscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
