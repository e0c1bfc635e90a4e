/*
 * Keeps one row per device of the discovery list and turns list changes, product choices and page
 * events into opening and closing devices. OnViewLoaded sets the filter, subscribes to the list
 * and fills the rows; from then on OnListChanged follows single changes by index and falls back to
 * Populate. Slaves are opened and closed through the rows' SetIsSlave, the master is closed by
 * deselecting its descriptor. Loops that tick or deselect rows run over a copy, as these calls can
 * change the list behind them.
 */
#include "vt/groupcontrol/viewmodels/impl/DeviceSelectorVm.h"

#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceVm.h"

#include <algorithm>

namespace Vt::GroupControl::ViewModels::Impl
{

using Vt::Lib::CollectionChange;

// Shared by all selectors, so the choice outlives a page visit; 0 means nothing was chosen yet.
std::uint32_t DeviceSelectorVm::s_productId = 0;

DeviceSelectorVm::DeviceSelectorVm(Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                                   Vt::Products::IProductManager& productManager,
                                   DeviceManagerVm& deviceManager)
    : m_discoveryVm(discoveryVm), m_productManager(productManager), m_deviceManager(deviceManager)
{
    if (s_productId == 0)
    {
        const auto products = m_productManager.ProductInfos();
        if (!products.empty() && products.front())
            s_productId = products.front()->ProductId();
    }
}

DeviceSelectorVm::~DeviceSelectorVm()
{
    m_listChanges.Unsubscribe();
}

std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> DeviceSelectorVm::Products() const
{
    return m_productManager.ProductInfos();
}

// Read from the discovery filter, not from s_productId: the two can differ until OnViewLoaded puts
// the remembered choice back.
std::uint32_t DeviceSelectorVm::ProductId() const
{
    return m_discoveryVm.TypeFilter();
}

// Unlike PutProductId this sends no notification of its own, and it sets the filter even if the
// product is unchanged.
void DeviceSelectorVm::SetProductId(std::uint32_t productId)
{
    // A preset of one product must never reach a device of another: nothing of the old
    // product stays open.
    if (m_discoveryVm.TypeFilter() != productId)
        CloseAllDevices();
    s_productId = productId;
    m_discoveryVm.SetTypeFilter(productId);
}

void DeviceSelectorVm::PutProductId(std::uint32_t productId)
{
    if (m_discoveryVm.TypeFilter() == productId)
        return;
    // Closed while the old product's rows are still listed, because CloseAllDevices reaches
    // devices only through their rows.
    CloseAllDevices();
    s_productId = productId;
    m_discoveryVm.SetTypeFilter(productId);
    NotifyChanged(cProductIdProperty);
}

void DeviceSelectorVm::OnViewLoaded()
{
    m_discoveryVm.SetDeviceFiltering(Vt::Discovery::ViewModels::DeviceFiltering::ByType);
    PutProductId(s_productId);
    // Subscribed after the filter is set, so the changes the filter causes are not followed one by
    // one; Populate then takes the finished list.
    m_listChanges = m_discoveryVm.FilteredDevices().CollectionChanged().Subscribe(
        [this](const CollectionChange& change) { OnListChanged(change); });
    Populate();
}

void DeviceSelectorVm::OnViewUnloaded()
{
    // Unsubscribed first, so list changes caused by closing the devices no longer touch the rows.
    m_listChanges.Unsubscribe();
    CloseAllDevices();
}

DeviceSelectorVm::RowPtr
DeviceSelectorVm::MakeRow(const Vt::Discovery::ViewModels::IDiscoveryVm::DescriptorPtr& descriptor)
{
    return std::make_shared<DeviceVm>(descriptor, m_deviceManager);
}

// Example: with former rows A, B, C and a list of B, D, row B is moved over with its slave, D gets
// a new row, and A and C are unticked at the end.
void DeviceSelectorVm::Populate()
{
    std::vector<RowPtr> former = m_deviceVms.Items();
    m_deviceVms.Clear();
    for (const auto& descriptor : m_discoveryVm.FilteredDevices().Items())
    {
        if (!descriptor)
            continue;
        const auto kept =
            std::find_if(former.begin(), former.end(),
                         [&](const RowPtr& row) { return row && row->DeviceDescriptor() == descriptor; });
        if (kept != former.end())
        {
            m_deviceVms.Add(*kept);
            // Emptying the entry marks the row as taken; what is still set after the loop has left
            // the list.
            kept->reset();
        }
        else
        {
            m_deviceVms.Add(MakeRow(descriptor));
        }
    }
    // Rows whose device is no longer listed take their slave with them.
    for (const RowPtr& row : former)
    {
        if (row)
            row->SetIsSlave(false);
    }
}

void DeviceSelectorVm::OnListChanged(const CollectionChange& change)
{
    const auto& listed = m_discoveryVm.FilteredDevices();
    switch (change.kind)
    {
    case CollectionChange::Kind::Add:
        // An index equal to the row count is valid and appends: with 3 rows, index 3 adds at the
        // end, while index 4 goes on to Populate.
        if (change.index < listed.Count() && change.index <= m_deviceVms.Count() && listed.At(change.index))
        {
            m_deviceVms.Insert(change.index, MakeRow(listed.At(change.index)));
            return;
        }
        break;
    case CollectionChange::Kind::Remove:
        if (change.index < m_deviceVms.Count())
        {
            // Held here so the row survives its removal and can still close its slave.
            const RowPtr row = m_deviceVms.At(change.index);
            m_deviceVms.RemoveAt(change.index);
            row->SetIsSlave(false);
            return;
        }
        break;
    case CollectionChange::Kind::Reset:
        break;
    }
    // A reset, or a change the rows cannot follow by index: the rows again from the list.
    Populate();
}

void DeviceSelectorVm::RefreshDiscovery()
{
    m_discoveryVm.ManualRefresh();
}

void DeviceSelectorVm::OpenAllSlaves()
{
    const std::vector<RowPtr> rows = m_deviceVms.Items();
    for (const RowPtr& row : rows)
    {
        // A selected descriptor is the master, or one being opened as master, and is passed over.
        // Rows the manager refuses untick themselves.
        if (!row->DeviceDescriptor()->IsSelected())
            row->SetIsSlave(true);
    }
}

void DeviceSelectorVm::CloseAllSlaves()
{
    const std::vector<RowPtr> rows = m_deviceVms.Items();
    for (const RowPtr& row : rows)
        row->SetIsSlave(false);
}

// Deselects every row's descriptor, not just the open master's, so a master still being opened is
// caught too: OpenMasterDevice finds it deselected and closes the new controller.
void DeviceSelectorVm::CloseAllDevices()
{
    const std::vector<RowPtr> rows = m_deviceVms.Items();
    for (const RowPtr& row : rows)
    {
        row->SetIsSlave(false);
        // Deselecting the master's descriptor closes the master.
        if (auto* entry =
                dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(row->DeviceDescriptor().get()))
            entry->Deselect();
    }
}

void DeviceSelectorVm::Activate()
{
    m_discoveryVm.Activate();
}

void DeviceSelectorVm::Deactivate()
{
    m_discoveryVm.Deactivate();
    CloseAllDevices();
}

void DeviceSelectorVm::Refresh(std::uint32_t now)
{
    m_discoveryVm.Refresh(now);
    // Polled after the refresh, so the slave of a row the refresh removed is already closed and is
    // not polled again.
    m_deviceManager.OnPoll(now);
}

} // namespace Vt::GroupControl::ViewModels::Impl
