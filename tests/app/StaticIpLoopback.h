#pragma once
// What the window tests that reach their units at static IPs on loopback share: a unit's address
// as typed into the static IP list, and the settings that make the controller look there only.
#include "platform/ApplicationData.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/MemorySettings.h"
#include "support/SimulatedDevice.h"

#include <arpa/inet.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace TestSupport
{

inline std::string AddressOf(const SimulatedDevice& device)
{
    char text[INET_ADDRSTRLEN] = {};
    const std::uint32_t ip = device.IpBe();
    ::inet_ntop(AF_INET, &ip, text, sizeof text);
    return text;
}

// Static IPs only, on loopback as the one interface, a multicast port of the test's own; a data
// folder of this storage version under tempFolder keeps the settings.
inline void PrepareStaticIpLoopback(const std::filesystem::path& tempFolder,
                                    Platform::MemorySettings& settings, FakeInterfaceSource& interfaces)
{
    Platform::ApplicationData(tempFolder / "ToberController", nullptr).SetVersion(9);
    settings.Set("discoveryMode", Platform::SettingValue(std::int32_t{3}));
    settings.Set("enableStaticIps", Platform::SettingValue(true));
    settings.Set("multicastPort", Platform::SettingValue(FreeUdpPort()));
    interfaces.Set({LoopbackAsEthernet()});
}

} // namespace TestSupport
