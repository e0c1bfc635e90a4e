#pragma once
// The network settings pane's view model, made anew for every view of the pane. It lists the
// compatible interfaces with a none entry in front, keeps the primary and secondary choice
// apart (the later choice wins, the other falls back to none) and writes the interface
// indices to "primaryIfIndex" and "secondaryIfIndex". While the view is loaded it follows
// the interfaces that appear, change state or go; the keys survive an interface's absence.
#include "vt/devicescontrol/viewmodels/INetworkSettingsVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Event.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/SortedObservableCollection.h"
#include "vt/network/NetworkInterfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vt::DevicesControl::ViewModels::Impl
{

class NetworkSettingsVm final : public Lib::Notifier, public INetworkSettingsVm
{
public:
    class NetworkInterfaceVm final : public Lib::Notifier, public INetworkInterfaceVm
    {
    public:
        // The none entry.
        NetworkInterfaceVm();
        explicit NetworkInterfaceVm(const Network::NetworkInterfaces::Interface& nic);

        const std::string& Name() const override { return m_name; }
        const std::string& Description() const override { return m_description; }
        std::string Speed() const override { return SpeedText(m_speed); }
        bool IsUp() const override { return m_isUp; }
        std::int32_t IfIndex() const override { return m_ifIndex; }
        std::uint32_t IPAddress() const override { return m_ipAddress; }

        // Copies every field, raising nothing.
        void InitialiseFrom(const NetworkInterfaceVm& entry);
        // Copies every field, raising each one that changed.
        void UpdateFrom(const NetworkInterfaceVm& entry);
        // The state an interface notification brings, raising nothing.
        void TakeStateOf(const Network::NetworkInterfaces::Interface& nic);

        // By name: the none entry's leading space puts it first.
        int CompareTo(const NetworkInterfaceVm& other) const;

        // bits per second as "{0} bps", "{0} Mbps" or "{0} Gbps" (whole units); 0 or less
        // gives the empty text.
        static std::string SpeedText(std::int64_t bitsPerSecond);

    private:
        std::int32_t m_ifIndex = -1;
        std::string m_name;
        std::string m_description;
        std::int64_t m_speed = 0;
        bool m_isUp = false;
        std::uint32_t m_ipAddress = Network::NetworkInterfaces::cNoAddress;
    };

    static constexpr std::string_view cNoneName = " None";

    explicit NetworkSettingsVm(Lib::AppSettings::ISetter& settingsSetter);
    ~NetworkSettingsVm() override;

    Network::InterfaceSelectionMode InterfaceSelectionMode() const override;
    void SetInterfaceSelectionMode(Network::InterfaceSelectionMode mode) override;
    const InterfaceList& NetworkInterfaces() const override { return m_interfaces; }
    std::shared_ptr<INetworkInterfaceVm> PrimarySelection() const override { return m_primarySelection; }
    void SetPrimarySelection(std::shared_ptr<INetworkInterfaceVm> entry) override;
    std::shared_ptr<INetworkInterfaceVm> SecondarySelection() const override { return m_secondarySelection; }
    void SetSecondarySelection(std::shared_ptr<INetworkInterfaceVm> entry) override;
    const INetworkInterfaceVm& PrimaryInterfaceVm() const override { return m_primaryInterfaceVm; }
    const INetworkInterfaceVm& SecondaryInterfaceVm() const override { return m_secondaryInterfaceVm; }
    std::size_t NumberOfInterfaces() const override { return m_interfaces.Count() - 1; }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;

private:
    using Entry = std::shared_ptr<INetworkInterfaceVm>;

    struct ByName
    {
        int operator()(const Entry& a, const Entry& b) const;
    };

    // One side of the choice, so the two can be handled as mirror images.
    struct Role
    {
        Entry* selection;
        NetworkInterfaceVm* details;
        std::string_view selectionName;
        bool (*storeIndex)(std::int32_t, Lib::AppSettings::ISetter&);
        std::int32_t (*storedIndex)();
    };

    Role Primary();
    Role Secondary();
    void Choose(Role chosen, Role other, Entry entry);
    // Makes entry the role's selection, raising its name when it changed, and copies it into
    // the role's details.
    void Reselect(Role role, const Entry& entry);
    Entry None() const { return m_interfaces[0]; }
    static NetworkInterfaceVm& Of(const Entry& entry);

    void OnNicAdded(const Network::NetworkInterfaces::Interface& nic);
    void OnNicChanged(const Network::NetworkInterfaces::Interface& nic);
    void OnNicRemoved(const Network::NetworkInterfaces::Interface& nic);

    Lib::AppSettings::ISetter* m_settingsSetter;
    Lib::SortedObservableCollection<Entry, ByName> m_interfaces;
    NetworkInterfaceVm m_primaryInterfaceVm;
    NetworkInterfaceVm m_secondaryInterfaceVm;
    Entry m_primarySelection;
    Entry m_secondarySelection;
    Lib::Subscription m_addedSubscription;
    Lib::Subscription m_changedSubscription;
    Lib::Subscription m_removedSubscription;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
