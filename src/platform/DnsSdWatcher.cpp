/*
 * Follows one DNS-SD service type through an Avahi client on a threaded poll and turns its
 * callbacks into handler calls. Start builds poll, client and browser, then starts the poll
 * thread; OnBrowse creates a resolver for a reported instance, and OnResolve tells its answer as
 * an added or updated service. The atomic status decides which callbacks may still tell the
 * handler. An abort leaves the Avahi objects in place, because it is noticed on the poll thread,
 * which cannot stop itself; the next Start or the destructor frees them.
 */
#include "platform/DnsSdWatcher.h"

#include "platform/AvahiLibrary.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

namespace Platform
{

struct DnsSdWatcher::Impl
{
    Impl(std::string type, std::string dom, IDnsSdWatcherHandler& h)
        : serviceType(std::move(type)), domain(std::move(dom)), handler(h)
    {
    }

    // One instance as the browser reports it: per interface and protocol.
    using Key = std::tuple<AvahiIfIndex, AvahiProtocol, std::string>;

    const std::string serviceType;
    const std::string domain;
    IDnsSdWatcherHandler& handler;
    std::atomic<DnsSdWatcherStatus> status{DnsSdWatcherStatus::Created};

    mutable std::mutex mutex; // guards what follows against the poll thread
    std::string lastError;
    // Resolvers still waiting for an answer. Whoever frees one also takes its entry out, so
    // TearDown cannot free it a second time.
    std::map<Key, AvahiServiceResolver*> resolvers;
    // Kept by name alone, unlike resolvers: an instance found on interfaces 2 and 3 gets two
    // resolvers, but the first answer is told as added and the second as updated.
    std::set<std::string> told; // instance names already added

    const AvahiLibrary* avahi = nullptr; // loaded at the first start
    AvahiThreadedPoll* poll = nullptr;
    AvahiClient* client = nullptr;
    AvahiServiceBrowser* browser = nullptr;

    // Needs avahi to be loaded, and the caller must not hold the mutex, which is not recursive.
    void Fail(const std::string& what, int error)
    {
        std::lock_guard lock(mutex);
        lastError = what + ": " + avahi->strerror(error);
    }

    // Frees everything; the poll thread has ended (or never ran) when this runs.
    void TearDown()
    {
        // The poll thread must end first: until then a callback could still use the objects freed
        // below.
        if (poll)
        {
            avahi->threaded_poll_stop(poll);
        }
        std::map<Key, AvahiServiceResolver*> pending;
        {
            std::lock_guard lock(mutex);
            pending.swap(resolvers);
            told.clear();
        }
        for (auto& [key, resolver] : pending)
        {
            avahi->service_resolver_free(resolver);
        }
        // Browser before client, client before poll: each was created on top of the next and
        // depends on it until it is freed.
        if (browser)
        {
            avahi->service_browser_free(browser);
            browser = nullptr;
        }
        if (client)
        {
            avahi->client_free(client);
            client = nullptr;
        }
        if (poll)
        {
            avahi->threaded_poll_free(poll);
            poll = nullptr;
        }
    }

    // Runs on the poll thread, or inside client_new during Start, where the status is not yet
    // Started and both exchanges below fail.
    static void OnClient(AvahiClient* c, AvahiClientState state, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        if (state != AVAHI_CLIENT_FAILURE)
        {
            return;
        }
        self->Fail("Avahi client", self->avahi->client_errno(c));
        // Only a running watcher tells: a failure inside Start is reported by Start.
        auto expected = DnsSdWatcherStatus::Started;
        // A failed exchange writes the real status into expected, so it has to be set again before
        // the second try.
        const bool wasRunning = self->status.compare_exchange_strong(expected, DnsSdWatcherStatus::Aborted) ||
                                (expected = DnsSdWatcherStatus::EnumerationCompleted,
                                 self->status.compare_exchange_strong(expected, DnsSdWatcherStatus::Aborted));
        if (wasRunning)
        {
            self->handler.OnStopped();
        }
    }

    static void OnBrowse(AvahiServiceBrowser* b, AvahiIfIndex interface, AvahiProtocol protocol,
                         AvahiBrowserEvent event, const char* name, const char* type, const char* dom,
                         AvahiLookupResultFlags, void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        switch (event)
        {
        case AVAHI_BROWSER_NEW:
        {
            // Asks for the IPv4 address. The answer is delivered later on this same thread, so
            // OnResolve cannot run before the resolver is stored in the map.
            AvahiServiceResolver* resolver = self->avahi->service_resolver_new(
                self->avahi->service_browser_get_client(b), interface, protocol, name, type, dom,
                AVAHI_PROTO_INET, static_cast<AvahiLookupFlags>(0), OnResolve, self);
            if (resolver)
            {
                std::lock_guard lock(self->mutex);
                auto& slot = self->resolvers[Key{interface, protocol, name}];
                // A repeated report for the same interface, protocol and name replaces the
                // unanswered resolver, which would otherwise be left without an owner.
                if (slot)
                {
                    self->avahi->service_resolver_free(slot);
                }
                slot = resolver;
            }
            break;
        }
        case AVAHI_BROWSER_REMOVE:
        {
            {
                // Freeing the pending resolver keeps its late answer from bringing the instance
                // back after the removal. With the name out of told, a later find is told as
                // OnAdded.
                std::lock_guard lock(self->mutex);
                const auto it = self->resolvers.find(Key{interface, protocol, name});
                if (it != self->resolvers.end())
                {
                    self->avahi->service_resolver_free(it->second);
                    self->resolvers.erase(it);
                }
                self->told.erase(name);
            }
            self->handler.OnRemoved(DnsSdService{name, {}});
            break;
        }
        case AVAHI_BROWSER_ALL_FOR_NOW:
        {
            // The step from Started succeeds once per run, so a repeated signal, or one during a
            // stop, tells nothing.
            auto expected = DnsSdWatcherStatus::Started;
            if (self->status.compare_exchange_strong(expected, DnsSdWatcherStatus::EnumerationCompleted))
            {
                self->handler.OnEnumerationCompleted();
            }
            break;
        }
        case AVAHI_BROWSER_FAILURE:
            OnClient(self->avahi->service_browser_get_client(b), AVAHI_CLIENT_FAILURE, userdata);
            break;
        case AVAHI_BROWSER_CACHE_EXHAUSTED:
            break;
        }
    }

    static void OnResolve(AvahiServiceResolver* r, AvahiIfIndex interface, AvahiProtocol protocol,
                          AvahiResolverEvent event, const char* name, const char*, const char*, const char*,
                          const AvahiAddress* address, uint16_t, AvahiStringList*, AvahiLookupResultFlags,
                          void* userdata)
    {
        auto* self = static_cast<Impl*>(userdata);
        DnsSdService service{name ? name : "", {}};
        if (event == AVAHI_RESOLVER_FOUND && address)
        {
            char text[AVAHI_ADDRESS_STR_MAX] = {};
            self->avahi->address_snprint(text, sizeof(text), address);
            service.ipAddresses.emplace_back(text);
        }
        bool isNew = false;
        {
            std::lock_guard lock(self->mutex);
            const auto it = self->resolvers.find(Key{interface, protocol, service.name});
            if (it != self->resolvers.end() && it->second == r)
            {
                self->resolvers.erase(it);
            }
            isNew = self->told.insert(service.name).second;
        }
        self->avahi->service_resolver_free(r); // one answer is all we need
        if (event != AVAHI_RESOLVER_FOUND)
        {
            return;
        }
        // The handler is called with the mutex released, so it may call LastError from here.
        if (isNew)
        {
            self->handler.OnAdded(service);
        }
        else
        {
            self->handler.OnUpdated(service);
        }
    }
};

DnsSdWatcher::DnsSdWatcher(std::string serviceType, std::string domain, IDnsSdWatcherHandler& handler)
    : m_impl(std::make_unique<Impl>(std::move(serviceType), std::move(domain), handler))
{
}

DnsSdWatcher::~DnsSdWatcher()
{
    // Ends the poll thread before m_impl goes, since the callbacks hold a raw pointer to it.
    m_impl->TearDown();
}

DnsSdWatcherStatus DnsSdWatcher::Status() const
{
    return m_impl->status;
}

std::string DnsSdWatcher::LastError() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->lastError;
}

void DnsSdWatcher::Start()
{
    Impl& impl = *m_impl;
    const auto status = impl.status.load();
    if (status != DnsSdWatcherStatus::Created && status != DnsSdWatcherStatus::Stopped &&
        status != DnsSdWatcherStatus::Aborted)
    {
        return;
    }
    impl.TearDown(); // what an abort left behind
    if (!impl.avahi)
    {
        try
        {
            impl.avahi = &AvahiLibrary::Get();
        }
        catch (const std::exception& e)
        {
            // Fail cannot be used here, since it takes its text from the library that did not
            // load. avahi stays null, so the next Start tries again.
            std::lock_guard lock(impl.mutex);
            impl.lastError = e.what();
            impl.status = DnsSdWatcherStatus::Aborted;
            return;
        }
    }
    impl.poll = impl.avahi->threaded_poll_new();
    if (!impl.poll)
    {
        impl.Fail("Avahi poll", AVAHI_ERR_NO_MEMORY);
        impl.status = DnsSdWatcherStatus::Aborted;
        return;
    }
    int error = 0;
    impl.client = impl.avahi->client_new(impl.avahi->threaded_poll_get(impl.poll),
                                         static_cast<AvahiClientFlags>(0), Impl::OnClient, &impl, &error);
    if (!impl.client)
    {
        impl.Fail("Avahi client", error);
        impl.TearDown();
        impl.status = DnsSdWatcherStatus::Aborted;
        return;
    }
    impl.browser = impl.avahi->service_browser_new(impl.client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET,
                                                   impl.serviceType.c_str(), impl.domain.c_str(),
                                                   static_cast<AvahiLookupFlags>(0), Impl::OnBrowse, &impl);
    if (!impl.browser)
    {
        // The error is read before TearDown frees the client it belongs to.
        impl.Fail("Avahi service browser", impl.avahi->client_errno(impl.client));
        impl.TearDown();
        impl.status = DnsSdWatcherStatus::Aborted;
        return;
    }
    // Set before the thread starts: ALL_FOR_NOW may arrive at once, and its exchange needs to find
    // Started. Set afterwards, this store could overwrite EnumerationCompleted or Aborted.
    impl.status = DnsSdWatcherStatus::Started;
    if (impl.avahi->threaded_poll_start(impl.poll) < 0)
    {
        impl.Fail("Avahi poll", AVAHI_ERR_FAILURE);
        impl.TearDown();
        impl.status = DnsSdWatcherStatus::Aborted;
    }
}

void DnsSdWatcher::Stop()
{
    Impl& impl = *m_impl;
    auto status = impl.status.load();
    if (status != DnsSdWatcherStatus::Started && status != DnsSdWatcherStatus::EnumerationCompleted)
    {
        return;
    }
    // Stopping makes the exchanges in the callbacks fail while TearDown waits for the poll thread,
    // so a daemon failure at that moment does not cause another OnStopped.
    impl.status = DnsSdWatcherStatus::Stopping;
    impl.TearDown();
    impl.status = DnsSdWatcherStatus::Stopped;
    impl.handler.OnStopped();
}

} // namespace Platform
