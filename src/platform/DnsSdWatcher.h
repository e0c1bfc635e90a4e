#pragma once
// The platform's DNS service discovery watcher: it follows the instances of one service type in
// one domain and tells their addresses. Our layer over the Avahi client (the Avahi daemon's
// service browser and resolver); without a running daemon Start fails and says why.
//
// Start and Stop are called on one thread (the UI thread). The handler is called on the
// watcher's own thread, except that a Stop calls OnStopped on the caller's thread once the
// watcher has stopped.
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

enum class DnsSdWatcherStatus
{
    Created,
    Started,
    EnumerationCompleted, // every instance known now has been told
    Stopping,
    Stopped,
    Aborted, // the daemon could not be reached, or went away
};

// One service instance as the watcher tells it.
struct DnsSdService
{
    std::string name;                     // the instance name ("Stage Left")
    std::vector<std::string> ipAddresses; // texts, as the platform gives them
};

class IDnsSdWatcherHandler
{
public:
    virtual ~IDnsSdWatcherHandler() = default;
    virtual void OnAdded(const DnsSdService& service) = 0;
    virtual void OnUpdated(const DnsSdService& service) = 0;
    virtual void OnEnumerationCompleted() = 0;
    virtual void OnRemoved(const DnsSdService& service) = 0;
    // The watcher stopped: after Stop, or aborted because the daemon went away. Not called when
    // Start itself fails.
    virtual void OnStopped() = 0;
};

class DnsSdWatcher
{
public:
    // serviceType "_Vantrel-co._udp", domain "local". The handler must outlive the watcher.
    DnsSdWatcher(std::string serviceType, std::string domain, IDnsSdWatcherHandler& handler);
    // Stops without telling the handler.
    ~DnsSdWatcher();
    DnsSdWatcher(const DnsSdWatcher&) = delete;
    DnsSdWatcher& operator=(const DnsSdWatcher&) = delete;

    DnsSdWatcherStatus Status() const;
    // From Created, Stopped or Aborted: Started, or Aborted with LastError() telling why.
    void Start();
    // From Started or EnumerationCompleted: Stopped, then OnStopped.
    void Stop();
    std::string LastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Platform
