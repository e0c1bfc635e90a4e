/*
 * Answers interface queries directly and owns the watch behind the change callback.
 */
#pragma once
// The machine's interfaces and their change notifications.
#include "platform/INetworkInterfaceSource.h"

#include <memory>

namespace Platform
{

class InterfaceWatch;
class IoThread;

class SystemInterfaceSource : public INetworkInterfaceSource
{
public:
    explicit SystemInterfaceSource(IoThread& io);
    // Defined in the source file, where InterfaceWatch is complete and unique_ptr can delete it.
    ~SystemInterfaceSource() override;

    std::vector<NetworkInterfaceInfo> Enumerate() override;
    void Watch(std::function<void()> onChange) override;
    void StopWatching() override;

private:
    // Borrowed, so it must outlive this object.
    IoThread& m_io;
    // Null while nothing is watched.
    std::unique_ptr<InterfaceWatch> m_watch;
};

} // namespace Platform
