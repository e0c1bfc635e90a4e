/*
 * Builds one process-wide table of Avahi function pointers by looking up names in two libraries
 * opened at run time. The first call of Get runs Load, which opens the client library, then the
 * common one, and fills the table before anyone sees it; later calls hand out the same reference.
 */
#include "platform/AvahiLibrary.h"

#include "platform/SharedLibrary.h"

namespace Platform
{

namespace
{

AvahiLibrary Load()
{
    // The client library brings the common one, whose poll, error and address functions it
    // uses itself.
    const SharedLibrary client("libavahi-client.so.3");
    const SharedLibrary common("libavahi-common.so.3");
    AvahiLibrary avahi{};
    common.Resolve(avahi.strerror, "avahi_strerror");
    common.Resolve(avahi.address_snprint, "avahi_address_snprint");
    common.Resolve(avahi.threaded_poll_new, "avahi_threaded_poll_new");
    common.Resolve(avahi.threaded_poll_free, "avahi_threaded_poll_free");
    common.Resolve(avahi.threaded_poll_get, "avahi_threaded_poll_get");
    common.Resolve(avahi.threaded_poll_start, "avahi_threaded_poll_start");
    common.Resolve(avahi.threaded_poll_stop, "avahi_threaded_poll_stop");
    client.Resolve(avahi.client_new, "avahi_client_new");
    client.Resolve(avahi.client_free, "avahi_client_free");
    client.Resolve(avahi.client_errno, "avahi_client_errno");
    client.Resolve(avahi.service_browser_new, "avahi_service_browser_new");
    client.Resolve(avahi.service_browser_free, "avahi_service_browser_free");
    client.Resolve(avahi.service_browser_get_client, "avahi_service_browser_get_client");
    client.Resolve(avahi.service_resolver_new, "avahi_service_resolver_new");
    client.Resolve(avahi.service_resolver_free, "avahi_service_resolver_free");
    return avahi;
}

} // namespace

const AvahiLibrary& AvahiLibrary::Get()
{
    // The language runs this initializer once even when several threads arrive together. If Load
    // throws, nothing is kept and the next call tries again.
    static const AvahiLibrary s_library = Load();
    return s_library;
}

} // namespace Platform
