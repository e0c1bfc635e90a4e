/*
 * Runs the maintenance page as a state machine over the discovery list, the chosen devices, the
 * product infos and the updater. User actions move it through OnCommand and Cancel, while Refresh
 * takes it out of Updating once the updater stops being Busy. Activate subscribes to the sources
 * that affect the command and the choice, and Deactivate drops those subscriptions. State changes
 * go through SetState and view changes through Show, so both are announced.
 */
#include "vt/updater/viewmodels/impl/UpdaterVm.h"

#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/lib/Logger.h"
#include "vt/updater/viewmodels/ChoiceRefusal.h"
#include "vt/updater/viewmodels/ViewType.h"

namespace Vt::Updater::ViewModels::Impl
{

using Models::DeviceUpdateState;

UpdaterVm::UpdaterVm(Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm, IDeviceManagerVm& deviceManagerVm,
                     Vt::Products::IProductManager& productManager, Models::IUpdater& updater)
    : m_discoveryVm(discoveryVm), m_deviceManagerVm(deviceManagerVm), m_productManager(productManager),
      m_updater(updater),
      m_cmdUpdate([this](const std::any&) { OnCommand(); }, [this](const std::any&) { return CanUpdate(); }),
      m_viewDescriptor{static_cast<std::int32_t>(ViewType::DeviceSelector), nullptr}
{
    UpdateCanChoose();
}

UpdaterVm::~UpdaterVm() = default;

bool UpdaterVm::CanUpdate() const
{
    // The answer does not depend on m_state. It rests on two inputs, and the command must be told
    // when either changes: SelectForUpdate does so for the choice, the infos subscription for the
    // other.
    return !m_deviceManagerVm.IsEmpty() && m_productManager.HasInfos();
}

void UpdaterVm::OnCommand()
{
    switch (m_state)
    {
    case UpdaterState::Idle:
        // Connect stands last because it starts the devices; with no infos or no chosen device the
        // condition fails before it is reached.
        if (!m_deviceManagerVm.IsEmpty() && m_productManager.HasInfos() && m_deviceManagerVm.Connect())
        {
            SetState(UpdaterState::Ready);
            Show(static_cast<std::int32_t>(ViewType::SelectedDevices));
        }
        else if (!m_productManager.HasInfos())
        {
            Vt::Lib::Logger::Log(cNoInfosLine);
        }
        return;
    case UpdaterState::Ready:
        if (!m_deviceManagerVm.IsEmpty())
            m_updater.StartUpdating(m_deviceManagerVm.Devices());
        SetState(UpdaterState::Updating);
        return;
    case UpdaterState::Updating:
        m_updater.Cancel();
        // Set at once, without waiting for the updater, so Refresh no longer asks for this run's
        // result. The devices stay connected until the next command disconnects them.
        SetState(UpdaterState::Failure);
        return;
    case UpdaterState::Success:
    case UpdaterState::Failure:
        m_deviceManagerVm.Disconnect();
        SetState(UpdaterState::Idle);
        Show(static_cast<std::int32_t>(ViewType::DeviceSelector));
        return;
    }
}

void UpdaterVm::Cancel()
{
    // Applies only before the start; a running update is cancelled through the command instead.
    if (m_state != UpdaterState::Ready)
        return;
    m_deviceManagerVm.Disconnect();
    SetState(UpdaterState::Idle);
    Show(static_cast<std::int32_t>(ViewType::DeviceSelector));
}

void UpdaterVm::Refresh(std::uint32_t now)
{
    // Polled in every state, since devices are already connected in Ready and stay so after the
    // run; while disconnected the call does nothing. It comes before the updater's result is read
    // below.
    m_deviceManagerVm.OnPoll(now);
    m_discoveryVm.Refresh(now);
    UpdateCanChoose();
    if (m_state != UpdaterState::Updating)
        return;
    const DeviceUpdateState result = m_updater.GetState();
    if (result == DeviceUpdateState::Busy)
        return;
    // A run that reports Idle was cancelled or never got its directory: not a success.
    SetState(result == DeviceUpdateState::Success ? UpdaterState::Success : UpdaterState::Failure);
}

void UpdaterVm::Activate()
{
    m_infosUpdated = m_productManager.OnInfosUpdated().Subscribe([this] { m_cmdUpdate.UpdateCanExecute(); });
    m_problemChanged = m_productManager.OnDirectoryProblemChanged().Subscribe(
        [this] { NotifyChanged(cDirectoryProblemProperty); });
    // Subscribed before discovery is activated, so list changes made by the activation are not
    // missed.
    m_listChanged = m_discoveryVm.FilteredDevices().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&)
        {
            // Also when it stays: the page's instruction tells an empty list from a full one.
            if (!UpdateCanChoose())
                NotifyChanged(cCanChooseProperty);
        });
    m_discoveryVm.Activate();
    // Covers entries that were listed already and raised no change.
    UpdateCanChoose();
}

void UpdaterVm::RetryDirectory()
{
    m_productManager.FetchProductInfos();
}

bool UpdaterVm::UpdateCanChoose()
{
    bool canChoose = false;
    // One descriptor without a refusal is enough. Null entries are skipped, an empty list gives
    // false, and RefusalOf is not called again once a match is found.
    for (const auto& descriptor : m_discoveryVm.FilteredDevices().Items())
        canChoose = canChoose || (descriptor && RefusalOf(*descriptor) == ChoiceRefusal::None);
    return SetAndNotify(m_canChoose, canChoose, cCanChooseProperty);
}

void UpdaterVm::Deactivate()
{
    m_discoveryVm.Deactivate();
    // The subscriptions go before the deselecting below, so list changes it causes no longer reach
    // the page.
    m_infosUpdated.Unsubscribe();
    m_problemChanged.Unsubscribe();
    m_listChanged.Unsubscribe();
    // A copy: deselecting may change what discovery lists.
    const auto entries = m_discoveryVm.FilteredDevices().Items();
    for (const auto& descriptor : entries)
    {
        if (auto* entry = dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(descriptor.get()))
            entry->Deselect();
    }
}

void UpdaterVm::SelectForUpdate(
    const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& descriptor, bool selected)
{
    if (!descriptor)
        return;
    const bool wasEmpty = m_deviceManagerVm.IsEmpty();
    if (selected)
        m_deviceManagerVm.Add(descriptor);
    else
        m_deviceManagerVm.Remove(descriptor);
    // The command depends only on whether the choice is empty, so going from 0 to 1 or 1 to 0 is
    // announced and 1 to 2 is not. Comparing afterwards also covers an Add or Remove that was
    // declined.
    if (m_deviceManagerVm.IsEmpty() != wasEmpty)
        m_cmdUpdate.UpdateCanExecute();
}

void UpdaterVm::SetState(UpdaterState state)
{
    SetAndNotify(m_state, state, cStateProperty);
}

void UpdaterVm::Show(std::int32_t viewType)
{
    // The chosen devices' list is the device manager's; the view factory takes it from there.
    if (m_viewDescriptor.viewType == viewType)
        return;
    m_viewDescriptor = {viewType, nullptr};
    NotifyChanged(cViewDescriptorProperty);
}

} // namespace Vt::Updater::ViewModels::Impl
