/*
 * Turns kernel notifications about links and IPv4 addresses into calls of one callback. The
 * constructor opens and binds a netlink socket, hands it to an asio descriptor and arms a wait on
 * the I/O thread. Each wake-up drains the socket, calls back if anything relevant came, and arms
 * the next wait. The state is touched on that thread once the wait is armed, so it needs no lock.
 */
#include "platform/InterfaceWatch.h"

#include "platform/AsioConfig.h"
#include "platform/IoThread.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Platform
{

// Shared ownership lets each pending wait hold the state, which thus outlives the InterfaceWatch
// until the last handler has run.
struct InterfaceWatch::Impl : std::enable_shared_from_this<InterfaceWatch::Impl>
{
    Impl(IoThread& thread, std::function<void()> callback)
        : io(thread), descriptor(thread.Context()), onChange(std::move(callback))
    {
    }

    IoThread& io;
    asio::posix::stream_descriptor descriptor;
    std::function<void()> onChange;
    bool stopped = false;

    void StartWait()
    {
        descriptor.async_wait(asio::posix::descriptor_base::wait_read,
                              [self = shared_from_this()](const std::error_code& ec)
                              { self->OnReadable(ec); });
    }

    void OnReadable(const std::error_code& ec)
    {
        // Closing the descriptor ends a pending wait with an error. A handler already queued with
        // success is caught by the stopped flag instead.
        if (ec || stopped)
        {
            return;
        }
        // Drain everything queued, then report once: a cable plug brings a burst of messages.
        bool changed = false;
        alignas(nlmsghdr) std::array<std::byte, 16384> buffer;
        for (;;)
        {
            const ssize_t size =
                ::recv(descriptor.native_handle(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (size < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                // ENOBUFS: the kernel dropped messages; the list must be read again anyway.
                changed = changed || errno == ENOBUFS;
                // An empty queue ends the drain normally. After ENOBUFS the rest is left to the
                // next wait, which fires at once if data is still queued.
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS)
                {
                    break;
                }
                return; // the socket is broken; stop watching
            }
            auto remaining = static_cast<unsigned int>(size);
            for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, remaining);
                 header = NLMSG_NEXT(header, remaining))
            {
                switch (header->nlmsg_type)
                {
                case RTM_NEWLINK:
                case RTM_DELLINK:
                case RTM_NEWADDR:
                case RTM_DELADDR:
                    changed = true;
                    break;
                default:
                    break;
                }
            }
        }
        if (changed && onChange)
        {
            try
            {
                onChange();
            }
            catch (...)
            {
                // The watch outlives a failing listener.
            }
        }
        // The callback runs on this thread and may have destroyed the watch, in which case the
        // descriptor is closed and must not be waited on again.
        if (!stopped)
        {
            StartWait();
        }
    }
};

InterfaceWatch::InterfaceWatch(IoThread& io, std::function<void()> onChange)
    : m_impl(std::make_shared<Impl>(io, std::move(onChange)))
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
    {
        throw std::system_error(errno, std::system_category(), "netlink socket");
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::system_category(), "netlink bind");
    }
    // From here the descriptor owns the socket and closes it.
    m_impl->descriptor.assign(fd);
    io.RunAndWait([impl = m_impl] { impl->StartWait(); });
}

InterfaceWatch::~InterfaceWatch()
{
    // The I/O thread runs one handler at a time, so this work waits for a callback in progress,
    // and none starts after it. The raw pointer suffices because the call blocks until the work is
    // done.
    m_impl->io.RunAndWait(
        [impl = m_impl.get()]
        {
            impl->stopped = true;
            std::error_code ignored;
            impl->descriptor.close(ignored);
        });
}

} // namespace Platform
