/*
 * Keeps one sorted list of shared interface entries and, for each of two roles, a selection that
 * points into that list plus a details object that holds its own copy of the chosen entry. The
 * constructor fills the list and restores the stored choices. After that a user's choice goes
 * through Choose, which writes keys, while interface notifications go through Reselect or straight
 * to the details and write none. Details are copied from a list entry, so that entry has to be up
 * to date first.
 */
#include "vt/devicescontrol/viewmodels/impl/NetworkSettingsVm.h"

#include "vt/lib/TextCompare.h"
#include "vt/network/NetworkSettings.h"

#include <stdexcept>
#include <utility>

namespace Vt::DevicesControl::ViewModels::Impl
{

using Network::NetworkInterfaces;
using Network::NetworkSettings;

// ---- NetworkInterfaceVm ------------------------------------------------------------------

NetworkSettingsVm::NetworkInterfaceVm::NetworkInterfaceVm() : m_name(cNoneName)
{
}

NetworkSettingsVm::NetworkInterfaceVm::NetworkInterfaceVm(const NetworkInterfaces::Interface& nic)
    : m_ifIndex(nic.index), m_name(nic.name), m_description(nic.description)
{
    TakeStateOf(nic);
}

void NetworkSettingsVm::NetworkInterfaceVm::InitialiseFrom(const NetworkInterfaceVm& entry)
{
    m_ifIndex = entry.m_ifIndex;
    m_name = entry.m_name;
    m_description = entry.m_description;
    m_speed = entry.m_speed;
    m_isUp = entry.m_isUp;
    m_ipAddress = entry.m_ipAddress;
}

void NetworkSettingsVm::NetworkInterfaceVm::UpdateFrom(const NetworkInterfaceVm& entry)
{
    SetAndNotify(m_ifIndex, entry.m_ifIndex, cIfIndexProperty);
    SetAndNotify(m_name, entry.m_name, cNameProperty);
    SetAndNotify(m_description, entry.m_description, cDescriptionProperty);
    SetAndNotify(m_speed, entry.m_speed, cSpeedProperty);
    SetAndNotify(m_isUp, entry.m_isUp, cIsUpProperty);
    SetAndNotify(m_ipAddress, entry.m_ipAddress, cIPAddressProperty);
}

// Index, name and description stay as they are, so the entry keeps its place in the list sorted by
// name. A status other than Up counts as down.
void NetworkSettingsVm::NetworkInterfaceVm::TakeStateOf(const NetworkInterfaces::Interface& nic)
{
    m_speed = nic.speedBitsPerSecond;
    m_isUp = nic.status == Platform::OperationalStatus::Up;
    m_ipAddress = NetworkInterfaces::GetIpAddress(nic);
}

int NetworkSettingsVm::NetworkInterfaceVm::CompareTo(const NetworkInterfaceVm& other) const
{
    return Lib::CompareText(m_name, other.m_name);
}

// Whole-number division drops the remainder: 999999 gives "999999 bps", 100000000 gives "100 Mbps"
// and 1500000000 gives "1 Gbps".
std::string NetworkSettingsVm::NetworkInterfaceVm::SpeedText(std::int64_t bitsPerSecond)
{
    if (bitsPerSecond <= 0)
        return {};
    if (bitsPerSecond < 1000000)
        return std::to_string(bitsPerSecond) + " bps";
    if (bitsPerSecond < 1000000000)
        return std::to_string(bitsPerSecond / 1000000) + " Mbps";
    return std::to_string(bitsPerSecond / 1000000000) + " Gbps";
}

// ---- NetworkSettingsVm -------------------------------------------------------------------

int NetworkSettingsVm::ByName::operator()(const Entry& a, const Entry& b) const
{
    const int order = Of(a).CompareTo(Of(b));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

NetworkSettingsVm::NetworkSettingsVm(Lib::AppSettings::ISetter& settingsSetter)
    : m_settingsSetter(&settingsSetter)
{
    // The none entry goes in before None() is first called, since None() reads position 0 of the
    // list.
    m_interfaces.Add(std::make_shared<NetworkInterfaceVm>());
    m_primarySelection = None();
    m_secondarySelection = None();

    const std::int32_t primaryIndex = NetworkSettings::PrimaryInterfaceIndex();
    const std::int32_t secondaryIndex = NetworkSettings::SecondaryInterfaceIndex();
    for (const auto& nic : NetworkInterfaces::Interfaces())
    {
        auto entry = std::make_shared<NetworkInterfaceVm>(nic);
        m_interfaces.Add(entry);
        // The primary key is tested first, so if both keys held the same index the interface would
        // go to the primary side alone. A stored index that matches no interface leaves its side
        // on none and its key untouched.
        if (nic.index == primaryIndex)
        {
            m_primarySelection = entry;
            m_primaryInterfaceVm.InitialiseFrom(*entry);
        }
        else if (nic.index == secondaryIndex)
        {
            m_secondarySelection = entry;
            m_secondaryInterfaceVm.InitialiseFrom(*entry);
        }
    }
}

NetworkSettingsVm::~NetworkSettingsVm() = default;

Network::InterfaceSelectionMode NetworkSettingsVm::InterfaceSelectionMode() const
{
    return NetworkSettings::InterfaceSelectionMode();
}

void NetworkSettingsVm::SetInterfaceSelectionMode(Network::InterfaceSelectionMode mode)
{
    // The event depends on the result of the settings call: false raises nothing.
    if (NetworkSettings::SetInterfaceSelectionMode(mode, *m_settingsSetter))
        NotifyChanged(cInterfaceSelectionModeProperty);
}

// The role holds addresses of this object's members, so it is made for one call and not stored.
NetworkSettingsVm::Role NetworkSettingsVm::Primary()
{
    return {&m_primarySelection, &m_primaryInterfaceVm, cPrimarySelectionProperty,
            &NetworkSettings::SetPrimaryInterfaceIndex, &NetworkSettings::PrimaryInterfaceIndex};
}

NetworkSettingsVm::Role NetworkSettingsVm::Secondary()
{
    return {&m_secondarySelection, &m_secondaryInterfaceVm, cSecondarySelectionProperty,
            &NetworkSettings::SetSecondaryInterfaceIndex, &NetworkSettings::SecondaryInterfaceIndex};
}

void NetworkSettingsVm::SetPrimarySelection(std::shared_ptr<INetworkInterfaceVm> entry)
{
    Choose(Primary(), Secondary(), std::move(entry));
}

void NetworkSettingsVm::SetSecondarySelection(std::shared_ptr<INetworkInterfaceVm> entry)
{
    Choose(Secondary(), Primary(), std::move(entry));
}

// The later choice takes the interface from the other side. With primary on 5 and secondary on 7,
// choosing 5 as secondary sets primary to none, stores -1 for it and then stores 5 for secondary.
// A null entry means none, and an entry from outside the list throws before anything has changed.
void NetworkSettingsVm::Choose(Role chosen, Role other, Entry entry)
{
    if (!entry)
        entry = None();
    else if (!m_interfaces.Contains(entry))
        throw std::invalid_argument("not an entry of this pane's interface list");
    // Choosing the current entry again writes no key, so none chosen while the stored interface is
    // absent leaves the stored index in place.
    if (entry == *chosen.selection)
        return;
    // The list made this change itself: no event for the chosen side.
    *chosen.selection = entry;
    const std::int32_t index = entry->IfIndex();
    // The none entry has index -1. Without the test for 0 or more, none on both sides would count
    // as a clash and reset the other side for nothing.
    if (index >= 0 && (*other.selection)->IfIndex() == index)
    {
        *other.selection = None();
        NotifyChanged(other.selectionName);
        // The other key is cleared before the chosen one is written, so this change does not leave
        // both keys on one index in between.
        other.storeIndex(-1, *m_settingsSetter);
        other.details->UpdateFrom(Of(None()));
    }
    chosen.storeIndex(index, *m_settingsSetter);
    chosen.details->UpdateFrom(Of(entry));
}

void NetworkSettingsVm::Reselect(Role role, const Entry& entry)
{
    if (*role.selection != entry)
    {
        *role.selection = entry;
        NotifyChanged(role.selectionName);
    }
    // The details are refreshed even if the selection stayed the same, as the entry's state may
    // have moved on.
    role.details->UpdateFrom(Of(entry));
}

// The cast is unchecked. It holds because the list is filled with NetworkInterfaceVm objects
// alone, and Choose turns away foreign entries before they get here.
NetworkSettingsVm::NetworkInterfaceVm& NetworkSettingsVm::Of(const Entry& entry)
{
    return static_cast<NetworkInterfaceVm&>(*entry);
}

void NetworkSettingsVm::OnViewLoaded()
{
    // The handlers capture this, so the subscriptions must not outlast the view model.
    m_addedSubscription = NetworkInterfaces::OnNicAdded().Subscribe([this](auto nic) { OnNicAdded(nic); });
    m_changedSubscription =
        NetworkInterfaces::OnNicChanged().Subscribe([this](auto nic) { OnNicChanged(nic); });
    m_removedSubscription =
        NetworkInterfaces::OnNicRemoved().Subscribe([this](auto nic) { OnNicRemoved(nic); });
}

void NetworkSettingsVm::OnViewUnloaded()
{
    m_addedSubscription.Unsubscribe();
    m_changedSubscription.Unsubscribe();
    m_removedSubscription.Unsubscribe();
}

void NetworkSettingsVm::OnNicAdded(const NetworkInterfaces::Interface& nic)
{
    auto entry = std::make_shared<NetworkInterfaceVm>(nic);
    // The entry joins the list before Reselect can announce it, so a listener finds the new
    // selection among the list's entries.
    m_interfaces.Add(entry);
    NotifyChanged(cNumberOfInterfacesProperty);
    // A stored choice comes back by itself; no key is written.
    if (nic.index == NetworkSettings::PrimaryInterfaceIndex())
        Reselect(Primary(), entry);
    else if (nic.index == NetworkSettings::SecondaryInterfaceIndex())
        Reselect(Secondary(), entry);
}

void NetworkSettingsVm::OnNicChanged(const NetworkInterfaces::Interface& nic)
{
    Entry changed;
    for (const auto& entry : m_interfaces)
    {
        if (entry->IfIndex() == nic.index)
        {
            changed = entry;
            break;
        }
    }
    if (!changed)
        return;
    // The list entry takes the new state silently; the events come from the details object that
    // copies it below. An interface chosen on neither side therefore raises nothing.
    Of(changed).TakeStateOf(nic);
    if (m_primaryInterfaceVm.IfIndex() == nic.index)
        m_primaryInterfaceVm.UpdateFrom(Of(changed));
    else if (m_secondaryInterfaceVm.IfIndex() == nic.index)
        m_secondaryInterfaceVm.UpdateFrom(Of(changed));
}

void NetworkSettingsVm::OnNicRemoved(const NetworkInterfaces::Interface& nic)
{
    // The keys keep the index, so the interface is chosen again when it returns.
    if (m_primaryInterfaceVm.IfIndex() == nic.index)
        Reselect(Primary(), None());
    if (m_secondaryInterfaceVm.IfIndex() == nic.index)
        Reselect(Secondary(), None());
    // Both sides have moved to none by now, so no selection is left pointing at an entry that is
    // gone from the list.
    m_interfaces.RemoveAll([&](const Entry& entry) { return entry->IfIndex() == nic.index; });
    NotifyChanged(cNumberOfInterfacesProperty);
}

} // namespace Vt::DevicesControl::ViewModels::Impl
