/*
 * Reports the addresses of advertised services by following a platform watcher. Added and updated
 * services both go through Report, which raises the found event for a usable address. The flag
 * m_running records what the owner asked for, while the watcher's own status tells what is really
 * happening; the restart cycle depends on keeping the two apart.
 */
#include "vt/discovery/impl/DnsSd.h"

#include "vt/common/UiContext.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/Logger.h"

namespace Vt::Discovery::Impl
{

namespace
{

using Lib::Logger;
using Platform::DnsSdWatcherStatus;

} // namespace

DnsSd::DnsSd()
    : m_watcher(std::make_unique<Platform::DnsSdWatcher>(std::string(SERVICE_TYPE) + "." + NETWORK_PROTOCOL,
                                                         DOMAIN,
                                                         static_cast<Platform::IDnsSdWatcherHandler&>(*this)))
{
}

DnsSd::~DnsSd()
{
    Stop();
    // The watcher is declared before the event and the life token, so by default it would be
    // destroyed after them. Resetting it here ends it while both still exist.
    m_watcher.reset();
}

bool DnsSd::IsWatching() const
{
    const auto status = m_watcher->Status();
    // A completed enumeration counts as watching, so Stop and Refresh still stop the watcher then.
    return status == DnsSdWatcherStatus::Started || status == DnsSdWatcherStatus::EnumerationCompleted;
}

void DnsSd::Start()
{
    if (m_running)
    {
        return;
    }
    m_running = true;
    StartWatcher();
}

void DnsSd::StartWatcher()
{
    const auto status = m_watcher->Status();
    if (status != DnsSdWatcherStatus::Created && status != DnsSdWatcherStatus::Stopped &&
        status != DnsSdWatcherStatus::Aborted)
    {
        return;
    }
    m_watcher->Start();
    if (IsWatching())
    {
        Logger::Log("DNS-SD started");
    }
    else
    {
        // No daemon: this finder reports nothing until the next start.
        Logger::Log("ERROR: DNS-SD - " + m_watcher->LastError());
    }
}

void DnsSd::Stop()
{
    if (!m_running)
    {
        return;
    }
    // Cleared before the watcher stops, so the stopped handler finds it false and does not start
    // the watcher again.
    m_running = false;
    if (IsWatching())
    {
        m_watcher->Stop();
        Logger::Log("DNS-SD stopped");
    }
}

void DnsSd::Refresh(std::uint32_t)
{
    if (IsWatching())
    {
        // Here m_running stays true, which is how the handler tells a refresh from a real stop.
        m_watcher->Stop(); // the stopped handler starts it again
    }
}

void DnsSd::OnStopped()
{
    Common::UiContext::Invoke(
        [this, life = std::weak_ptr<int>(m_life)]
        {
            // The life token is tested first because m_running may only be read while the finder
            // exists. Both are tested when the posted work runs, so a Stop made in the meantime
            // still counts.
            if (life.lock() && m_running)
            {
                StartWatcher();
            }
        });
}

void DnsSd::OnAdded(const Platform::DnsSdService& service)
{
    Report(service);
}

void DnsSd::OnUpdated(const Platform::DnsSdService& service)
{
    Report(service);
}

void DnsSd::Report(const Platform::DnsSdService& service)
{
    if (const std::uint32_t ipBe = ExtractIpBe(service.ipAddresses); ipBe != 0)
    {
        m_onDeviceFound.Raise(ipBe);
    }
}

std::uint32_t DnsSd::ExtractIpBe(const std::vector<std::string>& ipAddresses)
{
    if (ipAddresses.empty())
    {
        return 0;
    }
    try
    {
        return Lib::Conversions::ToIpBe(ipAddresses.front());
    }
    catch (...)
    {
        return 0; // an IPv6 address, or nothing usable
    }
}

} // namespace Vt::Discovery::Impl
