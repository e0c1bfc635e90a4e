#pragma once
// The maintenance page's view model. Its command walks Idle (connect the chosen devices),
// Ready (start), Updating (cancel) and Success or Failure (disconnect, back to Idle); the
// page's one-second refresh polls the devices and discovery and, while updating, ends the run
// with its result.
#include "vt/lib/Notifier.h"
#include "vt/products/IProductManager.h"
#include "vt/updater/models/IUpdater.h"
#include "vt/updater/viewmodels/IDeviceManagerVm.h"
#include "vt/updater/viewmodels/IUpdaterVm.h"

namespace Vt::Updater::ViewModels::Impl
{

class UpdaterVm final : public Vt::Lib::Notifier, public IUpdaterVm
{
public:
    static constexpr const char* cNoInfosLine = "Failed to download info from Vantrel website";

    // Every argument outlives the view model.
    UpdaterVm(Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm, IDeviceManagerVm& deviceManagerVm,
              Vt::Products::IProductManager& productManager, Models::IUpdater& updater);
    ~UpdaterVm() override;
    UpdaterVm(const UpdaterVm&) = delete;
    UpdaterVm& operator=(const UpdaterVm&) = delete;

    Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const override { return m_discoveryVm; }
    Vt::Lib::Command& CmdUpdate() override { return m_cmdUpdate; }
    Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override { return m_viewDescriptor; }
    UpdaterState State() const override { return m_state; }
    bool CanChoose() const override { return m_canChoose; }
    std::string DirectoryProblem() const override { return m_productManager.DirectoryProblem(); }
    void RetryDirectory() override;
    void Activate() override;
    void Deactivate() override;
    void SelectForUpdate(const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& descriptor,
                         bool selected) override;
    void Cancel() override;
    void Refresh(std::uint32_t now) override;

private:
    bool CanUpdate() const;
    void OnCommand();
    void SetState(UpdaterState state);
    // DeviceSelector or SelectedDevices.
    void Show(std::int32_t viewType);
    // True when CanChoose changed (and was announced).
    bool UpdateCanChoose();

    Vt::Discovery::ViewModels::IDiscoveryVm& m_discoveryVm;
    IDeviceManagerVm& m_deviceManagerVm;
    Vt::Products::IProductManager& m_productManager;
    Models::IUpdater& m_updater;
    Vt::Lib::Command m_cmdUpdate;
    Vt::Common::ViewModels::ViewDescriptor m_viewDescriptor;
    UpdaterState m_state = UpdaterState::Idle;
    bool m_canChoose = false;
    Vt::Lib::Subscription m_infosUpdated;
    Vt::Lib::Subscription m_problemChanged;
    Vt::Lib::Subscription m_listChanged;
};

} // namespace Vt::Updater::ViewModels::Impl
