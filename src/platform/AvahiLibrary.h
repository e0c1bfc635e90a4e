#pragma once
// The Avahi client library, loaded on first use: the program starts without it (and its
// common library), since only the DNS-SD watch needs it. Throws std::runtime_error when the
// library cannot be loaded.
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/thread-watch.h>

namespace Platform
{

struct AvahiLibrary
{
    static const AvahiLibrary& Get();

    decltype(&::avahi_strerror) strerror;
    decltype(&::avahi_address_snprint) address_snprint;
    decltype(&::avahi_threaded_poll_new) threaded_poll_new;
    decltype(&::avahi_threaded_poll_free) threaded_poll_free;
    decltype(&::avahi_threaded_poll_get) threaded_poll_get;
    decltype(&::avahi_threaded_poll_start) threaded_poll_start;
    decltype(&::avahi_threaded_poll_stop) threaded_poll_stop;
    decltype(&::avahi_client_new) client_new;
    decltype(&::avahi_client_free) client_free;
    decltype(&::avahi_client_errno) client_errno;
    decltype(&::avahi_service_browser_new) service_browser_new;
    decltype(&::avahi_service_browser_free) service_browser_free;
    decltype(&::avahi_service_browser_get_client) service_browser_get_client;
    decltype(&::avahi_service_resolver_new) service_resolver_new;
    decltype(&::avahi_service_resolver_free) service_resolver_free;
};

} // namespace Platform
