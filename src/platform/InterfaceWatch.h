#pragma once
// Watches the kernel's link and IPv4 address changes (netlink RTMGRP_LINK |
// RTMGRP_IPV4_IFADDR) on the I/O thread and calls back once per batch of messages.
#include <functional>
#include <memory>

namespace Platform
{

class IoThread;

class InterfaceWatch
{
public:
    // Raises std::system_error when the netlink socket cannot be opened.
    InterfaceWatch(IoThread& io, std::function<void()> onChange);
    // Returns once no callback runs any more.
    ~InterfaceWatch();
    InterfaceWatch(const InterfaceWatch&) = delete;
    InterfaceWatch& operator=(const InterfaceWatch&) = delete;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace Platform
