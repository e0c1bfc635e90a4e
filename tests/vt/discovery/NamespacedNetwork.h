#pragma once
// A small network of the test's own: the test thread moves into a fresh network namespace, a
// second namespace (the peer) is joined to it by a veth pair, tcd0 198.18.50.1/24 here and
// tcd1 198.18.50.2/24 there. Real responders (python3-zeroconf, avahi-daemon) run in these
// namespaces only, with a private D-Bus for Avahi, so nothing ever reaches a real network.
#include "ChildProcess.h"
#include "DiscoveryTestSupport.h"

#include "support/FakeInterfaceSource.h"
#include "support/TempDir.h"
#include "support/TestNamespace.h"
#include "vt/network/NetworkInterfaces.h"

#include <net/if.h>
#include <unistd.h>

#include <fstream>

namespace DiscoveryTests
{

// Where this process's private D-Bus listens. One place for every test of the process: the D-Bus
// library reads the system bus address only once.
inline std::filesystem::path BusFolderOfThisProcess()
{
    return std::filesystem::temp_directory_path() / ("tc-discovery-bus-" + std::to_string(::getpid()));
}

inline std::string BusAddressOfThisProcess()
{
    return "unix:path=" + (BusFolderOfThisProcess() / "bus").string();
}

class NamespacedNetworkTest : public DiscoveryFixture
{
protected:
    static constexpr const char* cPeerIp = "198.18.50.2";
    static constexpr const char* cOwnIp = "198.18.50.1";

    void TearDown() override
    {
        m_processes.clear();
        if (!m_busFolder.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(m_busFolder, ignored);
        }
        Vt::Network::NetworkInterfaces::Shutdown();
        m_peer.reset();
        DiscoveryFixture::TearDown();
    }

    // Empty when the network was made; otherwise why not (the test skips).
    std::string MakeNetwork()
    {
        if (!TestSupport::EnterOwnNetworkNamespace())
        {
            return "needs root (or a user namespace) to make network namespaces";
        }
        m_peer = std::make_unique<TestSupport::NamespaceThread>();
        if (!m_peer->IsValid())
        {
            return "could not make the peer's network namespace";
        }
        const std::vector<std::pair<bool, std::string>> steps{
            {false, "ip link add tcd0 type veth peer name tcd1"},
            {false, "ip link set tcd1 netns " + std::to_string(m_peer->Tid())},
            {false, std::string("ip addr add ") + cOwnIp + "/24 dev tcd0 && ip link set tcd0 up"},
            {true, std::string("ip addr add ") + cPeerIp + "/24 dev tcd1"},
            {true, "ip link set tcd1 up"},
        };
        for (const auto& [inPeer, command] : steps)
        {
            if (!(inPeer ? m_peer->Shell(command) : TestSupport::Shell(command)))
            {
                return "could not make the veth pair: " + command + ": " +
                       (inPeer ? m_peer->Capture(command) : TestSupport::Capture(command));
            }
        }
        ifIndex = static_cast<std::int32_t>(::if_nametoindex("tcd0"));
        interfaces = std::make_shared<TestSupport::FakeInterfaceSource>();
        SetActiveInterfaces({ifIndex});
        return {};
    }

    // What the interface list says is up; an index without a device makes its options fail.
    void SetActiveInterfaces(const std::vector<std::int32_t>& indices)
    {
        std::vector<Platform::NetworkInterfaceInfo> list;
        for (const auto index : indices)
        {
            Platform::NetworkInterfaceInfo nic;
            nic.id = nic.name = index == ifIndex ? "tcd0" : "ghost" + std::to_string(index);
            nic.description = "veth";
            nic.index = index;
            nic.hardwareType = Platform::NetworkInterfaceInfo::cTypeEthernet;
            nic.supportsMulticast = true;
            nic.status = Platform::OperationalStatus::Up;
            nic.ipv4Addresses.push_back({Ip(cOwnIp), 24, true});
            list.push_back(nic);
        }
        interfaces->Set(list);
        Vt::Network::NetworkInterfaces::Initialise(interfaces);
    }

    static bool HasZeroconf() { return TestSupport::Shell("/usr/bin/python3 -c 'import zeroconf'"); }
    static bool HasAvahi()
    {
        return TestSupport::Shell(
            "sh -c 'command -v avahi-daemon && command -v avahi-publish && command -v dbus-daemon'");
    }

    // Runs a command inside the peer's namespace.
    std::string InPeer(const std::string& command) const
    {
        return "exec nsenter --net=/proc/" + std::to_string(::getpid()) + "/task/" +
               std::to_string(m_peer->Tid()) + "/ns/net " + command;
    }

    ChildProcess& Run(const std::string& command)
    {
        m_processes.push_back(std::make_unique<ChildProcess>(command));
        return *m_processes.back();
    }

    void StopAvahiDaemons()
    {
        for (auto* daemon : m_avahiDaemons)
        {
            daemon->Stop();
        }
    }

    // python3-zeroconf registering the service in the peer's namespace.
    bool StartZeroconfResponder()
    {
        auto& responder = Run(InPeer(std::string("/usr/bin/python3 ") + TC_DISCOVERY_FIXTURES +
                                     "/zeroconf_responder.py " + cPeerIp));
        const bool ready = responder.WaitForOutput("ready", std::chrono::seconds(15));
        EXPECT_TRUE(ready) << responder.Output();
        return ready;
    }

    // A D-Bus of this test's own for the Avahi daemons and clients; its address.
    std::string StartBus()
    {
        m_busFolder = BusFolderOfThisProcess();
        std::filesystem::create_directories(m_busFolder);
        const auto config = m_files / "bus.conf";
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>system</type><listen>unix:path="
            << (m_busFolder / "bus").string()
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
               "<allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
               "</policy></busconfig>\n";
        auto& bus = Run("exec dbus-daemon --config-file=" + config.string() +
                        " --nofork --nopidfile --print-address");
        EXPECT_TRUE(bus.WaitForOutput("unix:", std::chrono::seconds(10))) << bus.Output();
        busAddress = BusAddressOfThisProcess();
        return busAddress;
    }

    // An Avahi daemon on one interface, here or in the peer's namespace, with a private /run.
    bool StartAvahiDaemon(bool inPeer, const std::string& interface, const std::string& hostName)
    {
        const auto config = m_files / ("avahi-" + hostName + ".conf");
        std::ofstream(config) << "[server]\nhost-name=" << hostName << "\nuse-ipv4=yes\nuse-ipv6=no\n"
                              << "allow-interfaces=" << interface << "\nenable-dbus=yes\n"
                              << "[wide-area]\nenable-wide-area=no\n[publish]\npublish-hinfo=no\n"
                              << "publish-workstation=no\n";
        const std::string command = "env DBUS_SYSTEM_BUS_ADDRESS=" + busAddress +
                                    " unshare -m sh -c 'mount -t tmpfs tmpfs /run && exec avahi-daemon -f " +
                                    config.string() +
                                    " --no-drop-root --no-chroot --no-rlimits --no-proc-title'";
        auto& daemon = Run(inPeer ? InPeer(command) : "exec " + command);
        m_avahiDaemons.push_back(&daemon);
        const bool ready = daemon.WaitForOutput("Server startup complete", std::chrono::seconds(15));
        EXPECT_TRUE(ready) << daemon.Output();
        return ready;
    }

    // avahi-publish announcing the service through the peer's daemon.
    bool PublishWithAvahi()
    {
        auto& publish = Run(InPeer("env DBUS_SYSTEM_BUS_ADDRESS=" + busAddress +
                                   " avahi-publish -s 'Stage Right' _Vantrel-co._udp 41161"));
        const bool ready = publish.WaitForOutput("Established", std::chrono::seconds(15));
        EXPECT_TRUE(ready) << publish.Output();
        return ready;
    }

    std::int32_t ifIndex = 0;
    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces;
    std::string busAddress;

private:
    Platform::TempDir m_files;
    std::filesystem::path m_busFolder;
    std::unique_ptr<TestSupport::NamespaceThread> m_peer;
    std::vector<std::unique_ptr<ChildProcess>> m_processes;
    std::vector<ChildProcess*> m_avahiDaemons;
};

// Records the addresses a finder reports, from any thread. A report may still be running on the
// I/O thread while the recorder goes away (the finder is stopped after it), so what the handler
// touches is shared with it.
class FoundRecorder
{
public:
    explicit FoundRecorder(const Vt::Discovery::IDeviceFinder& finder)
        : m_subscription(finder.OnDeviceFound().Subscribe(
              [state = m_state](std::uint32_t ipBe)
              {
                  {
                      std::lock_guard lock(state->mutex);
                      state->found.push_back(ipBe);
                  }
                  state->changed.notify_all();
              }))
    {
    }

    bool WaitFor(std::uint32_t ipBe, std::size_t count, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(
            lock, timeout,
            [&]
            {
                const auto& found = m_state->found;
                return static_cast<std::size_t>(std::count(found.begin(), found.end(), ipBe)) >= count;
            });
    }

    std::vector<std::uint32_t> Found() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->found;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::uint32_t> found;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    Vt::Lib::Subscription m_subscription;
};

} // namespace DiscoveryTests
