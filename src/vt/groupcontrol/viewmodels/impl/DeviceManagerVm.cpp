/*
 * Keeps one master controller and a list of slave devices, and copies the master's settings to the
 * slaves as a single preset. Opening a master and updating the slaves are coroutines: they can
 * resume after the manager is destroyed, so both hold m_alive weakly and check it after a wait
 * before they touch members. Closing the master runs through its descriptor: deselecting it fires
 * the m_masterWatch handler, which ends in OnMasterDeselected. Opening or closing a slave,
 * choosing a master and starting an update first clear the old update status. Changes of the
 * counts and the status are all announced under cShowUpdateStatusProperty.
 */
#include "vt/groupcontrol/viewmodels/impl/DeviceManagerVm.h"

#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/lib/NotNull.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Vt::GroupControl::ViewModels::Impl
{

using Vt::Device::ViewModels::IDeviceDescriptor;
using Vt::Device::ViewModels::IDeviceDescriptorVm;

namespace
{

// Select and Deselect are called on IDeviceDescriptor, a separate interface of the same object, so
// this casts across at run time. A descriptor without that interface is a programming error and
// throws std::logic_error.
IDeviceDescriptor& AsEntry(const IDeviceDescriptorVm& descriptor)
{
    auto* entry = dynamic_cast<IDeviceDescriptor*>(const_cast<IDeviceDescriptorVm*>(&descriptor));
    if (!entry)
        throw std::logic_error("A device descriptor must also be an IDeviceDescriptor");
    return *entry;
}

// A descriptor without product info counts as product 0.
std::uint32_t ProductIdOf(const IDeviceDescriptorVm& descriptor)
{
    const auto product = descriptor.ProductInfo();
    return product ? product->ProductId() : 0;
}

// Lets the next master choice in when a run ends, also by an error; not once the device
// manager is gone.
class MasterTurn
{
public:
    MasterTurn(Vt::DevicesControl::ViewModels::Impl::AsyncSemaphore& semaphore,
               std::weak_ptr<const int> alive)
        : m_semaphore(semaphore), m_alive(std::move(alive))
    {
    }
    MasterTurn(const MasterTurn&) = delete;
    MasterTurn& operator=(const MasterTurn&) = delete;
    ~MasterTurn()
    {
        // m_semaphore refers to a member of the device manager, so the reference dangles once the
        // manager is destroyed. The expired m_alive is the sign not to touch it.
        if (!m_alive.expired())
            m_semaphore.Release();
    }

private:
    Vt::DevicesControl::ViewModels::Impl::AsyncSemaphore& m_semaphore;
    std::weak_ptr<const int> m_alive;
};

} // namespace

DeviceManagerVm::DeviceManagerVm(Vt::Device::Controllers::IDeviceFactory& controllerFactory)
    : m_controllerFactory(controllerFactory)
{
}

DeviceManagerVm::~DeviceManagerVm()
{
    // m_alive goes first: a run that resumes during the steps below then finds it expired and
    // returns without using members that are being torn down.
    m_alive.reset();
    m_masterTurn.Dispose();
    m_masterWatch.Unsubscribe();
    // Stopping ends every pending apply, so no update run is left waiting.
    const auto slaves = std::move(m_slaveDevices);
    // The slaves are stopped from the local copy with the member list already empty, so code
    // called back from Stop finds no open slaves here.
    m_slaveDevices.clear();
    for (const auto& slave : slaves)
        slave->Stop();
    if (auto master = std::move(m_masterController))
        master->Close();
}

const Vt::Common::Views::IViewSource* DeviceManagerVm::MasterDeviceViewSource() const
{
    if (m_masterController)
        return m_masterController.get();
    return m_defaultViewSource;
}

// Clears both status flags, with one notification at most. SetAndNotify announces only a change of
// m_showUpdateStatus, so if just m_masterUnread was set, the second line announces it instead.
void DeviceManagerVm::SetShowUpdateStatus(bool show)
{
    const bool wasUnread = std::exchange(m_masterUnread, false);
    if (!SetAndNotify(m_showUpdateStatus, show, cShowUpdateStatusProperty) && wasUnread)
        NotifyChanged(cShowUpdateStatusProperty);
}

std::uint32_t DeviceManagerVm::MasterProductId() const
{
    return m_masterController ? ProductIdOf(*m_masterController->DeviceDescriptor()) : 0;
}

// Makes the row's device the master. Choosing the present master again keeps its controller and
// only clears the status and the row's slave tick. Another device first closes the old master,
// then waits for the factory. An error from the factory reaches the caller after the entry is
// deselected.
Vt::Lib::Task<> DeviceManagerVm::OpenMasterDevice(std::shared_ptr<IDeviceVm> row)
{
    Vt::Lib::NotNull(row, "row");
    // Taken before the first wait, since m_alive itself may not be read after the manager is gone.
    const std::weak_ptr<const int> alive = m_alive;
    co_await m_masterTurn.WaitAsync();
    if (alive.expired())
        co_return;
    // Declared only after the turn was obtained, so each turn is released once, on every way out
    // below.
    const MasterTurn turn(m_masterTurn, alive);

    SetShowUpdateStatus(false);
    // The master is never also a slave.
    row->SetIsSlave(false);
    const std::shared_ptr<IDeviceDescriptorVm> descriptor = row->DeviceDescriptor();
    IDeviceDescriptor& entry = AsEntry(*descriptor);
    if (m_masterController && m_masterController->DeviceDescriptor()->DanteId() != descriptor->DanteId())
    {
        // Its handler closes the master at once.
        AsEntry(*m_masterController->DeviceDescriptor()).Deselect();
        // Deselected before without a word: close it all the same.
        OnMasterDeselected();
    }
    if (!m_masterController)
    {
        // Selected before the wait, so that a deselection during the opening can be seen
        // afterwards by IsSelected being false. m_masterWatch is not subscribed yet, so this
        // change does not reach OnMasterDeselected.
        entry.Select();
        std::shared_ptr<Vt::Device::Controllers::IController> controller;
        try
        {
            controller = co_await m_controllerFactory.CreateController(descriptor);
        }
        catch (...)
        {
            // The row must not stay chosen without a master; the error goes on to the caller.
            if (!alive.expired())
                entry.Deselect();
            throw;
        }
        if (alive.expired())
        {
            // The manager is gone, so nobody else would close this controller; only locals are
            // used here.
            if (controller)
                controller->Close();
            co_return;
        }
        // Deselected while it was being opened (all devices closed, the page left): superseded.
        if (controller && !descriptor->IsSelected())
        {
            controller->Close();
            controller.reset();
        }
        if (!controller)
        {
            entry.Deselect();
        }
        else
        {
            // The descriptor is selected at this point, so the next change of IsSelected is a
            // deselection; the handler therefore does not read the value.
            m_masterWatch = descriptor->PropertyChanged().Subscribe(
                [this](std::string_view name)
                {
                    if (name == IDeviceDescriptorVm::cIsSelectedProperty)
                        OnMasterDeselected();
                });
            m_masterController = std::move(controller);
            NotifyChanged(cMasterDeviceViewSourceProperty);
        }
    }
    NotifyChanged(cShowUpdateStatusProperty);
}

// Does nothing without a master, so OpenMasterDevice can call it right after Deselect even if the
// handler already ran. The controller is moved to a local first, which makes a nested call return
// at once and lets listeners see that no master is open.
void DeviceManagerVm::OnMasterDeselected()
{
    if (!m_masterController)
        return;
    std::shared_ptr<Vt::Device::Controllers::IController> master = std::move(m_masterController);
    m_masterController.reset();
    m_masterWatch.Unsubscribe();
    master->Close();
    m_masterUnread = false;
    for (const auto& slave : m_slaveDevices)
        slave->ClearUpdateState();
    // The page replaces the master's panel now, before its controller goes.
    NotifyChanged(cMasterDeviceViewSourceProperty);
    NotifyChanged(cShowUpdateStatusProperty);
    master.reset();
}

// Sends the master's preset to the slaves of its product and counts those that took it. With no
// master, no slaves, unread master state or no preset, it ends early and nothing is sent. Example:
// with a master of product 7 and slaves of products 7, 7 and 9, two applies start; if one returns
// true, the count is 1.
Vt::Lib::Task<> DeviceManagerVm::UpdateSlaves()
{
    const std::weak_ptr<const int> alive = m_alive;
    SetShowUpdateStatus(false);
    if (!m_masterController || m_slaveDevices.empty())
        co_return;
    if (!m_masterController->IsStateRead())
    {
        // The master's panel still shows defaults in places: nothing of them may reach the
        // slaves, and the status says why nothing was sent.
        m_masterUnread = true;
        NotifyChanged(cShowUpdateStatusProperty);
        co_return;
    }
    const std::shared_ptr<Vt::Device::Models::IPreset> preset =
        m_masterController->GetPreset(cMasterPresetName);
    if (!preset)
        co_return;
    m_numUpdatedSlaves = 0;

    const std::uint32_t product = MasterProductId();
    std::vector<Vt::Lib::Task<bool>> applies;
    applies.reserve(m_slaveDevices.size());
    // A copy: a slave may close while the applies start.
    const auto slaves = m_slaveDevices;
    for (const auto& slave : slaves)
    {
        // Another product's settings would overwrite the slave's with foreign bytes.
        if (slave->ProductId() != product)
        {
            // Marked without an apply, so this slave never adds to the updated count.
            slave->SetUpdateState(false);
            continue;
        }
        applies.push_back(slave->ApplyPresetSet(preset));
    }

    std::uint32_t updated = 0;
    std::exception_ptr error;
    // Every apply is awaited even if an earlier one threw, so none is abandoned halfway. Only the
    // first error is kept.
    for (Vt::Lib::Task<bool>& apply : applies)
    {
        try
        {
            if (co_await apply)
                ++updated;
        }
        catch (...)
        {
            if (!error)
                error = std::current_exception();
        }
    }
    // The waits above use locals only; members may be touched from here on, once the manager is
    // known to exist.
    if (alive.expired())
        co_return;
    // After an error this run shows no status and stores no count, even if some slaves were
    // updated.
    if (error)
        std::rethrow_exception(error);
    m_numUpdatedSlaves = updated;
    // Set directly and not through SetShowUpdateStatus, so the new count is announced even if the
    // flag was already true.
    m_showUpdateStatus = true;
    NotifyChanged(cShowUpdateStatusProperty);
}

// Returns false, with slave null, when the device is already open as a slave, is the master, has
// another product than the master, or gets no device from the factory. Without a master the
// product is not compared here; UpdateSlaves compares it again.
bool DeviceManagerVm::OpenSlaveDevice(IDeviceVm& row, std::shared_ptr<Models::ISlaveDevice>& slave,
                                      Vt::Lib::Handler<> onDeviceStateChanged,
                                      Vt::Lib::Handler<> onUpdateStateChanged)
{
    SetShowUpdateStatus(false);
    slave.reset();
    const std::shared_ptr<IDeviceDescriptorVm>& descriptor = row.DeviceDescriptor();
    const std::uint64_t danteId = descriptor->DanteId();
    if (std::any_of(m_slaveDevices.begin(), m_slaveDevices.end(),
                    [danteId](const auto& open) { return open->DanteId() == danteId; }))
        return false;
    if (m_masterController)
    {
        if (m_masterController->DeviceDescriptor()->DanteId() == danteId ||
            ProductIdOf(*descriptor) != MasterProductId())
            return false;
    }
    std::shared_ptr<Vt::Device::Models::IDevice> device = m_controllerFactory.CreateDevice(descriptor);
    if (!device)
        return false;

    auto created = std::make_shared<Models::Impl::SlaveDevice>(std::move(device));
    // The handlers, the list entry and the caller's slave pointer are all in place before Start,
    // so a state change during Start reaches the row and the row can already read the new state
    // from its slave.
    created->SetOnDeviceStateChanged(std::move(onDeviceStateChanged));
    created->SetOnUpdateStateChanged(std::move(onUpdateStateChanged));
    m_slaveDevices.push_back(created);
    slave = created;
    NotifyChanged(cShowUpdateStatusProperty);
    created->Start();
    return true;
}

// Matches by object identity; a null or unknown slave only clears the status.
void DeviceManagerVm::CloseSlaveDevice(const std::shared_ptr<Models::ISlaveDevice>& slave)
{
    SetShowUpdateStatus(false);
    const auto found = std::find_if(m_slaveDevices.begin(), m_slaveDevices.end(),
                                    [&](const auto& open) { return open.get() == slave.get(); });
    if (found == m_slaveDevices.end())
        return;
    const std::shared_ptr<Models::Impl::SlaveDevice> closing = *found;
    // Stopping ends a pending apply as failed; its run may end here.
    closing->Stop();
    closing->ClearUpdateState();
    // Searched again because Stop can run other code that changes the list, which would make the
    // earlier iterator invalid.
    m_slaveDevices.erase(std::find(m_slaveDevices.begin(), m_slaveDevices.end(), closing));
    // An update run that ended during Stop may have set the status again, with a count that
    // includes the closed slave's run.
    SetShowUpdateStatus(false);
    NotifyChanged(cShowUpdateStatusProperty);
}

void DeviceManagerVm::OnPoll(std::uint32_t now)
{
    // The local pointer keeps the controller alive if its own poll leads to its closing. The
    // comparison with m_masterController then keeps a closed or replaced master from clearing the
    // unread note.
    if (const auto master = m_masterController)
    {
        master->OnPoll(now);
        if (m_masterUnread && master == m_masterController && master->IsStateRead())
        {
            m_masterUnread = false;
            NotifyChanged(cShowUpdateStatusProperty);
        }
    }
    // Polling a slave may open or close others, so the loop runs over a copy.
    const auto slaves = m_slaveDevices;
    for (const auto& slave : slaves)
        slave->OnPoll(now);
}

} // namespace Vt::GroupControl::ViewModels::Impl
