/*
 * Keeps the filtered, name-sorted list of descriptors in step with the detector's found and lost
 * events. A detection updates the listed descriptor, brings back one set aside in
 * m_selectedOrphans, or makes a new one; a loss takes an address away and may remove the
 * descriptor. Setting aside keeps an object alive while the filter hides it, so an open panel and
 * the list share it again later. Filter changes prune the list first and then have the detector
 * repeat its entries, which arrive by the same path as new detections.
 */
#include "vt/discovery/viewmodels/impl/DiscoveryVm.h"

#include "platform/Clock.h"
#include "vt/common/Defs.h"
#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/impl/TextMatch.h"

#include <algorithm>

namespace Vt::Discovery::ViewModels::Impl
{

namespace
{

using Vt::Discovery::Impl::TextMatch;

std::shared_ptr<Descriptor> AsDescriptor(const IDiscoveryVm::DescriptorPtr& item)
{
    return std::static_pointer_cast<Descriptor>(item); // the list holds nothing else
}

} // namespace

int DiscoveryVm::ByName::operator()(const DescriptorPtr& a, const DescriptorPtr& b) const
{
    return AsDescriptor(a)->CompareTo(AsDescriptor(b).get());
}

DiscoveryVm::DiscoveryVm(std::shared_ptr<IDiscoveryManager> discoveryManager,
                         std::shared_ptr<Products::IProductManager> productManager,
                         std::shared_ptr<IDeviceDetector> detector,
                         std::shared_ptr<IStaticIpListVm> staticIpListVm,
                         Lib::AppSettings::ISetter& settingsSetter)
    : m_discoveryManager(std::move(discoveryManager)), m_productManager(std::move(productManager)),
      m_detector(std::move(detector)), m_staticIpListVm(std::move(staticIpListVm)),
      m_settingsSetter(&settingsSetter)
{
}

// The handlers capture this object, and a panel may hold a descriptor longer than the list lives,
// so the subscriptions are ended here.
DiscoveryVm::~DiscoveryVm()
{
    m_detectedSubscription.Unsubscribe();
    m_lostSubscription.Unsubscribe();
    m_descriptorSubscriptions.clear();
}

Discovery::DiscoveryMode DiscoveryVm::DiscoveryMode() const
{
    return DiscoverySettings::DiscoveryMode();
}

void DiscoveryVm::SetDiscoveryMode(Vt::Discovery::DiscoveryMode mode)
{
    DiscoverySettings::SetDiscoveryMode(mode, *m_settingsSetter);
}

bool DiscoveryVm::FakeDevicesEnabled() const
{
    return m_detector->FakeDevicesEnabled();
}

void DiscoveryVm::SetFakeDevicesEnabled(bool enable)
{
    m_detector->SetFakeDevicesEnabled(enable);
}

void DiscoveryVm::Activate()
{
    // Subscribed before the entries are repeated, since the repetition arrives through this event.
    // A device that is already listed is just updated, so hearing it twice makes no second entry.
    m_detectedSubscription = m_detector->OnDeviceDetected().Subscribe([this](const IDiscoveryInfo& entry)
                                                                      { OnDeviceDetected(entry); });
    m_lostSubscription =
        m_detector->OnDeviceLost().Subscribe([this](const IDiscoveryInfo& entry) { OnDeviceLost(entry); });
    // A page's list may have asked for the detector's entries before its page activated this
    // (Qt shows a page's children first): they are told again now that someone listens.
    Reannounce();
    m_discoveryManager->Start();
}

void DiscoveryVm::Deactivate()
{
    // The list keeps its descriptors while inactive; the next Activate updates them instead of
    // making new ones.
    m_discoveryManager->Stop();
    m_detectedSubscription.Unsubscribe();
    m_lostSubscription.Unsubscribe();
}

void DiscoveryVm::ManualRefresh()
{
    // The next automatic refresh is thereby a full period away.
    m_secondsCount = 0;
    m_discoveryManager->Refresh(Platform::Clock::TickCount());
}

void DiscoveryVm::Refresh(std::uint32_t now)
{
    // Counts calls and not elapsed time: with a limit of N, the first N - 1 calls only count and
    // the Nth refreshes. The value of now is merely passed on.
    if (++m_secondsCount >= static_cast<std::int32_t>(Common::Defs::NetworkRefreshTimeSeconds))
    {
        m_secondsCount = 0;
        m_discoveryManager->Refresh(now);
    }
}

// Looks through the shown list only; a descriptor that was set aside is not found here.
std::shared_ptr<Descriptor> DiscoveryVm::FindVisible(std::uint64_t danteId) const
{
    for (const auto& item : m_descriptors)
    {
        if (item->DanteId() == danteId)
        {
            return AsDescriptor(item);
        }
    }
    return nullptr;
}

bool DiscoveryVm::Passes(const IDiscoveryInfo& entry) const
{
    switch (m_filterType)
    {
    case ViewModels::DeviceFiltering::ByName:
        return TextMatch::ContainsIgnoringCase(entry.FriendlyName(), m_nameFilter);
    case ViewModels::DeviceFiltering::ByType:
        return entry.ProductId() == m_typeFilter;
    default:
        return true;
    }
}

void DiscoveryVm::SetAside(const std::shared_ptr<Descriptor>& descriptor)
{
    // One entry per descriptor, even when it is set aside repeatedly.
    if (std::find(m_selectedOrphans.begin(), m_selectedOrphans.end(), descriptor) == m_selectedOrphans.end())
    {
        m_selectedOrphans.push_back(descriptor);
    }
}

void DiscoveryVm::RemoveVisible(const std::shared_ptr<Descriptor>& descriptor)
{
    m_descriptors.Remove(descriptor);
}

// Call this after the descriptor was taken from the list or the set-aside ones, because it looks
// at both. The subscriptions are keyed by raw address, so an entry must not outlive its
// descriptor: a later one could get the same address.
void DiscoveryVm::ForgetIfUnlisted(const std::shared_ptr<Descriptor>& descriptor)
{
    const bool visible = m_descriptors.Contains(descriptor);
    const bool setAside =
        std::find(m_selectedOrphans.begin(), m_selectedOrphans.end(), descriptor) != m_selectedOrphans.end();
    if (!visible && !setAside)
    {
        m_descriptorSubscriptions.erase(descriptor.get());
    }
}

void DiscoveryVm::OnDeviceDetected(const IDiscoveryInfo& entry)
{
    if (const auto descriptor = FindVisible(entry.DanteId()))
    {
        const bool renamed = descriptor->FriendlyName() != entry.FriendlyName();
        if (renamed)
        {
            // Removed before the name changes, because the list is sorted by it: a device renamed
            // from "Amp" to "Stage" in place would stand at the wrong position. ForgetIfUnlisted
            // is not called, so the selection subscription survives until the descriptor is added
            // again.
            RemoveVisible(descriptor);
            // The product is fixed for the life of a descriptor, so the name filter alone is
            // tested again.
            if (m_filterType == ViewModels::DeviceFiltering::ByName &&
                !TextMatch::ContainsIgnoringCase(entry.FriendlyName(), m_nameFilter))
            {
                SetAside(descriptor); // keeps its old data until it is shown again
                return;
            }
        }
        descriptor->UpdateFrom(entry);
        if (renamed)
        {
            m_descriptors.Add(descriptor); // at the new name's place
        }
        return;
    }

    // A product unknown to the product manager is not listed. These tests come before the search
    // of the set-aside descriptors, so one of those stays aside until its entry passes the filter.
    auto productInfo = m_productManager->GetInfo(entry.ProductId());
    if (!productInfo || !Passes(entry))
    {
        return;
    }
    const auto orphan = std::find_if(m_selectedOrphans.begin(), m_selectedOrphans.end(),
                                     [&](const auto& d) { return d->DanteId() == entry.DanteId(); });
    if (orphan != m_selectedOrphans.end())
    {
        // The same object again, so an open panel keeps its descriptor; with the data of now.
        const auto descriptor = *orphan;
        // The pointer was copied before this, as erasing invalidates the iterator. The update
        // comes before Add so that the list sorts by the current name.
        m_selectedOrphans.erase(orphan);
        descriptor->UpdateFrom(entry);
        m_descriptors.Add(descriptor);
        return;
    }
    auto descriptor = std::make_shared<Descriptor>(entry, std::move(productInfo));
    // The handler holds the descriptor weakly: it is stored in the descriptor's own event, and a
    // strong reference there would keep the descriptor alive through itself.
    m_descriptorSubscriptions[descriptor.get()] = descriptor->PropertyChanged().Subscribe(
        [this, weak = std::weak_ptr<Descriptor>(descriptor)](std::string_view name)
        {
            if (name != "IsSelected")
            {
                return;
            }
            if (const auto d = weak.lock())
            {
                OnDescriptorSelectedChanged(d);
            }
        });
    m_descriptors.Add(descriptor);
}

void DiscoveryVm::OnDeviceLost(const IDiscoveryInfo& entry)
{
    const auto descriptor = FindVisible(entry.DanteId());
    // PruneEp changes the descriptor even when it returns false: for a device seen at A and B,
    // losing A ends here, and losing B as well goes on below.
    if (!descriptor || !descriptor->PruneEp(entry.Endpoint()))
    {
        return; // not listed, or still seen on the other network
    }
    // With no address left, a selected or protected descriptor stays in the list, so that whoever
    // uses it keeps the object.
    if (!descriptor->IsSelected() && !descriptor->IsProtected())
    {
        RemoveVisible(descriptor);
        ForgetIfUnlisted(descriptor);
        return;
    }
    // Listed, not detected: an open panel keeps its identity. A demo device does not come back,
    // so its panel closes (and the deselection removes it).
    if (descriptor->IsFake())
    {
        descriptor->Deselect();
    }
}

// Runs for selection and deselection alike, but acts on the deselection, when no panel needs the
// descriptor any longer.
void DiscoveryVm::OnDescriptorSelectedChanged(const std::shared_ptr<Descriptor>& descriptor)
{
    if (descriptor->IsSelected())
    {
        return;
    }
    // A device without an address was listed for its panel's sake; one that is still detected
    // stays.
    if (!descriptor->IsDetected())
    {
        RemoveVisible(descriptor);
    }
    // If the filter hides the device, this was its last place here; should it pass again later, it
    // gets a new descriptor.
    m_selectedOrphans.erase(std::remove(m_selectedOrphans.begin(), m_selectedOrphans.end(), descriptor),
                            m_selectedOrphans.end());
    ForgetIfUnlisted(descriptor);
}

// Takes the descriptors that fail keep out of the list. They are collected first, because removing
// them while walking m_descriptors would disturb the walk.
template <typename Keep> void DiscoveryVm::Prune(Keep keep)
{
    std::vector<std::shared_ptr<Descriptor>> failing;
    for (const auto& item : m_descriptors)
    {
        const auto descriptor = AsDescriptor(item);
        if (!keep(*descriptor))
        {
            failing.push_back(descriptor);
        }
    }
    for (const auto& descriptor : failing)
    {
        // Set aside before the removal, so that ForgetIfUnlisted still finds the descriptor and
        // leaves its subscription in place; without that, its deselection would go unheard.
        if (descriptor->IsSelected())
        {
            SetAside(descriptor);
        }
        RemoveVisible(descriptor);
        ForgetIfUnlisted(descriptor);
    }
}

void DiscoveryVm::Reannounce()
{
    // The argument picks the overload: a text, a product number, or nothing for the unfiltered
    // case. The entries come back through OnDeviceDetected, where Passes tests them once more.
    switch (m_filterType)
    {
    case ViewModels::DeviceFiltering::ByName:
        m_detector->EnumerateDetected(m_nameFilter);
        break;
    case ViewModels::DeviceFiltering::ByType:
        m_detector->EnumerateDetected(m_typeFilter);
        break;
    default:
        m_detector->EnumerateDetected();
        break;
    }
}

void DiscoveryVm::SetDeviceFiltering(ViewModels::DeviceFiltering filtering)
{
    if (filtering == m_filterType)
    {
        return;
    }
    // Set first, because both Reannounce and the detections it causes read the new filter type.
    m_filterType = filtering;
    // Nothing is kept, so the list is built anew; a selected descriptor is set aside and returns
    // as the same object if it passes the new filter.
    Prune([](const Descriptor&) { return false; });
    Reannounce();
}

void DiscoveryVm::SetNameFilter(const std::string& text)
{
    if (text == m_nameFilter)
    {
        return;
    }
    // Stored even while another filter type is active; it then takes effect when
    // SetDeviceFiltering switches to names.
    m_nameFilter = text;
    if (m_filterType != ViewModels::DeviceFiltering::ByName)
    {
        return;
    }
    Prune([&](const Descriptor& d)
          { return TextMatch::ContainsIgnoringCase(d.FriendlyName(), m_nameFilter); });
    // Pruning can only shorten the list, so the detector is asked for what matches now. Going from
    // "amp" to "am" removes nothing, but "Cam 1" has to be added.
    m_detector->EnumerateDetected(m_nameFilter);
}

void DiscoveryVm::SetTypeFilter(std::uint32_t productId)
{
    if (productId == m_typeFilter)
    {
        return;
    }
    m_typeFilter = productId;
    if (m_filterType != ViewModels::DeviceFiltering::ByType)
    {
        return;
    }
    // Selected devices of the former type are set aside here, and the enumeration then brings in
    // those of the new one.
    Prune([&](const Descriptor& d) { return d.ProductId() == m_typeFilter; });
    m_detector->EnumerateDetected(m_typeFilter);
}

} // namespace Vt::Discovery::ViewModels::Impl
