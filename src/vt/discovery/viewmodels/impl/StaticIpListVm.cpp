/*
 * Shows the detector's static IP addresses as a list of texts and passes edits back to it. A typed
 * text is parsed and checked against the detector's own set; only when the detector accepts the
 * address is it shown and then saved. Removal takes the same path, matching by address, with one
 * save for the whole batch. The on/off switch is read from and written to the discovery settings,
 * with no copy here.
 */
#include "vt/discovery/viewmodels/impl/StaticIpListVm.h"

#include "vt/discovery/DiscoverySettings.h"
#include "vt/lib/Conversions.h"

#include <optional>
#include <string_view>

namespace Vt::Discovery::ViewModels::Impl
{

namespace
{

// An exception from the conversion becomes an empty optional, so callers treat bad text as an
// ordinary answer.
std::optional<std::uint32_t> ToIpBe(std::string_view text)
{
    try
    {
        return Lib::Conversions::ToIpBe(text);
    }
    catch (...)
    {
        return std::nullopt;
    }
}

} // namespace

StaticIpListVm::StaticIpListVm(std::shared_ptr<IDeviceDetector> detector,
                               Lib::AppSettings::ISetter& settingsSetter)
    : m_detector(std::move(detector)), m_settingsSetter(&settingsSetter)
{
    for (const std::uint32_t ipBe : m_detector->StaticIpBes())
    {
        m_staticIps.Add(Lib::Conversions::ToIpStringBe(ipBe));
    }
}

bool StaticIpListVm::IsEnabled() const
{
    return DiscoverySettings::StaticIpsEnable();
}

void StaticIpListVm::SetIsEnabled(bool enable)
{
    DiscoverySettings::SetStaticIpsEnable(enable, *m_settingsSetter);
}

std::string StaticIpListVm::Refusal(const std::string& text) const
{
    const auto ipBe = ToIpBe(text);
    if (!ipBe)
        return "Not an IPv4 address";
    if (*ipBe == 0 || *ipBe == 0xFFFFFFFFu)
        return "Not a device address";
    const auto listed = m_detector->StaticIpBes();
    // Tested before the size, so an address already in a full list is reported as a duplicate.
    if (listed.contains(*ipBe))
        return "Already in the list";
    if (listed.size() >= IDeviceDetector::cMaxStaticIps)
        return "The list is full";
    return {};
}

Lib::Task<bool> StaticIpListVm::Add(std::string text)
{
    const auto ipBe = ToIpBe(text);
    if (!ipBe || !Refusal(text).empty() || !m_detector->AddStaticIp(*ipBe))
    {
        co_return false;
    }
    m_staticIps.Add(std::move(text));
    co_return co_await m_detector->SaveStaticIps();
}

Lib::Task<bool> StaticIpListVm::Remove(std::vector<std::string> texts)
{
    bool changed = false;
    for (const auto& text : texts)
    {
        const auto ipBe = ToIpBe(text);
        if (ipBe && m_detector->RemoveStaticIp(*ipBe))
        {
            // The shown text may be spelled otherwise ("192.168.001.010").
            m_staticIps.RemoveAll([&](const std::string& shown) { return ToIpBe(shown) == ipBe; });
            changed = true;
        }
    }
    if (!changed)
    {
        // Nothing was removed, so there is nothing to save and the call counts as a success.
        co_return true;
    }
    co_return co_await m_detector->SaveStaticIps();
}

} // namespace Vt::Discovery::ViewModels::Impl
