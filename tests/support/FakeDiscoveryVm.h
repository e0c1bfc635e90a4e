/*
 * Keeps what the test adds in one full list and rebuilds the filtered list from it whenever a
 * device is found or a filter setter runs, so filters may be set before or after the devices with
 * the same result. Activation and refresh calls leave both lists alone and append to one shared
 * log, which keeps their order across the different calls. There is no lock, and the discovery
 * mode and static addresses stay fixed whatever the caller sets.
 */
#pragma once
// A discovery list the test fills by hand: filtering by name or product is applied to what the
// test adds, and the calls of the page are counted.
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/ObservableCollection.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace TestSupport
{

// Stays empty and disabled: Add and Remove return false through a finished task and leave the list
// unchanged.
class FakeStaticIpList final : public Vt::Lib::Notifier, public Vt::Discovery::ViewModels::IStaticIpListVm
{
public:
    const Vt::Lib::IReadOnlyObservableCollection<std::string>& IpList() const override { return m_list; }
    bool IsEnabled() const override { return false; }
    void SetIsEnabled(bool) override {}
    std::string Refusal(const std::string&) const override { return {}; }
    Vt::Lib::Task<bool> Add(std::string) override { return Vt::Lib::Task<bool>::FromResult(false); }
    Vt::Lib::Task<bool> Remove(std::vector<std::string>) override
    {
        return Vt::Lib::Task<bool>::FromResult(false);
    }

private:
    Vt::Lib::ObservableCollection<std::string> m_list;
};

class FakeDiscoveryVm final : public Vt::Lib::Notifier, public Vt::Discovery::ViewModels::IDiscoveryVm
{
public:
    using Filtering = Vt::Discovery::ViewModels::DeviceFiltering;

    const Vt::Lib::IReadOnlyObservableCollection<DescriptorPtr>& FilteredDevices() const override
    {
        return m_listed;
    }
    Vt::Discovery::ViewModels::IStaticIpListVm& StaticIpListVm() const override { return m_staticIps; }
    Vt::Discovery::DiscoveryMode DiscoveryMode() const override
    {
        return Vt::Discovery::DiscoveryMode::StaticOnly;
    }
    void SetDiscoveryMode(Vt::Discovery::DiscoveryMode) override {}
    bool FakeDevicesEnabled() const override { return false; }
    void SetFakeDevicesEnabled(bool) override {}
    Filtering DeviceFiltering() const override { return m_filtering; }
    void SetDeviceFiltering(Filtering filtering) override
    {
        m_filtering = filtering;
        Apply();
    }
    const std::string& NameFilter() const override { return m_nameFilter; }
    void SetNameFilter(const std::string& text) override
    {
        m_nameFilter = text;
        Apply();
    }
    std::uint32_t TypeFilter() const override { return m_typeFilter; }
    void SetTypeFilter(std::uint32_t productId) override
    {
        m_typeFilter = productId;
        Apply();
    }
    void Activate() override { calls.emplace_back("activate"); }
    void Deactivate() override { calls.emplace_back("deactivate"); }
    void ManualRefresh() override { calls.emplace_back("manual refresh"); }
    void Refresh(std::uint32_t now) override { calls.push_back("refresh " + std::to_string(now)); }

    // A device of the product found on the network.
    void Found(DescriptorPtr descriptor, std::uint32_t productId)
    {
        // There is no duplicate check, so a descriptor added twice is listed twice when it passes
        // the filter.
        m_all.push_back({std::move(descriptor), productId});
        Apply();
    }

    std::vector<std::string> calls;

private:
    struct Known
    {
        DescriptorPtr descriptor;
        std::uint32_t productId;
    };

    bool Passes(const Known& known) const
    {
        // The stored name text is ignored here, and the product id is ignored in the other modes.
        // With the initial id 0, a device of product 174 is hidden.
        if (m_filtering == Filtering::ByType)
            return known.productId == m_typeFilter;
        if (m_filtering != Filtering::ByName)
            return true;
        auto lower = [](std::string text)
        {
            // The unsigned char parameter matters: std::tolower is undefined for negative values
            // other than EOF, which bytes above 127 can become as plain char.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        // Matches anywhere in the name, ignoring case: "LEFT" finds "Stage Left". An empty filter
        // text matches any name.
        return lower(known.descriptor->FriendlyName()).find(lower(m_nameFilter)) != std::string::npos;
    }

    void Apply()
    {
        m_listed.Clear();
        for (const Known& known : m_all)
        {
            if (Passes(known))
                m_listed.Add(known.descriptor);
        }
    }

    std::vector<Known> m_all;
    Vt::Lib::ObservableCollection<DescriptorPtr> m_listed;
    Filtering m_filtering = Filtering::All;
    std::string m_nameFilter;
    std::uint32_t m_typeFilter = 0;
    // Mutable because the const accessor hands out a non-const reference to it.
    mutable FakeStaticIpList m_staticIps;
};

} // namespace TestSupport
