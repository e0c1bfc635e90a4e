/*
 * Reads the interface list afresh on each request and holds at most one change watch, which Watch
 * replaces and StopWatching drops.
 */
#include "platform/SystemInterfaceSource.h"

#include "platform/InterfaceEnumerator.h"
#include "platform/InterfaceWatch.h"

namespace Platform
{

SystemInterfaceSource::SystemInterfaceSource(IoThread& io) : m_io(io)
{
}

SystemInterfaceSource::~SystemInterfaceSource() = default;

std::vector<NetworkInterfaceInfo> SystemInterfaceSource::Enumerate()
{
    return InterfaceEnumerator::Enumerate();
}

void SystemInterfaceSource::Watch(std::function<void()> onChange)
{
    // The old watch is destroyed before its successor is built, so if construction throws, no
    // watch remains.
    m_watch.reset();
    m_watch = std::make_unique<InterfaceWatch>(m_io, std::move(onChange));
}

void SystemInterfaceSource::StopWatching()
{
    m_watch.reset();
}

} // namespace Platform
