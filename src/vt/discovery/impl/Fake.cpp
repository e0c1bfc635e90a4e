/*
 * Holds the fixed table of demo devices and converts a row into a detector entry that looks as if
 * it had answered. MakeEntry fills the entry's private fields directly, as a friend, so no
 * protocol record is needed.
 */
#include "vt/discovery/impl/Fake.h"

#include <limits>
#include <string>

namespace Vt::Discovery::Impl
{

namespace
{

// 1.2.3.last in network byte order.
constexpr std::uint32_t DemoIp(std::uint32_t last)
{
    // The first octet goes into the lowest byte: DemoIp(4) is 0x04030201, which a little-endian
    // machine stores as the bytes 1, 2, 3, 4.
    return 1u | (2u << 8) | (3u << 16) | (last << 24);
}

constexpr Common::Endpoint DemoEp(std::uint32_t last)
{
    return {DemoIp(last), Fake::cStandardPort};
}

constexpr std::uint16_t cFirmware = 0xFFFF; // 15.15.255

// Values follow the member order of FakeInfo. Each row needs its own address, since the detector's
// table is keyed by it, and a product id other than zero, or the entry would count as unresolved.
// A row missing from the 14 would compile as an all-zero device.
constexpr std::array<Fake::FakeInfo, Fake::cNumDevices> s_infos{{
    {cFirmware, 5, "Solvane_123456", "Demo Solvane", 3, 0, 0x1234567887654321, DemoEp(4)},
    {cFirmware, 1, "Orvik_123456", "Demo Orvik", 45, 0, 0x1234567887654322, DemoEp(5)},
    {cFirmware, 2, "TARND_123456", "Demo TarnD", 6, 0, 0x1234567887654323, DemoEp(6)},
    {cFirmware, 2, "TARNC_123456", "Demo TarnC", 28, 0, 0x1234567887654324, DemoEp(7)},
    {cFirmware, 2, "TARNB_123456", "Demo TarnB", 177, 0, 0x1234567887654325, DemoEp(8)},
    {cFirmware, 2, "TARNA_123456", "Demo TarnA", 174, 0, 0x1234567887654326, DemoEp(9)},
    {cFirmware, 1, "TARNE_123456", "Demo TarnE", 9, 0, 0x1234567887654327, DemoEp(10)},
    {cFirmware, 1, "Brennic_123456", "Demo Brennic", 31, 0, 0x1234567887654328, DemoEp(11)},
    {cFirmware, 1, "Corla_123456", "Demo Corla", 49, 0, 0x1234567887654329, DemoEp(12)},
    {cFirmware, 1, "Vennic_123456", "Demo Vennic", 30, 0, 0x123456788765432B, DemoEp(14)},
    {cFirmware, 1, "Ostrel_123456", "Demo Ostrel", 29, 0, 0x123456788765432C, DemoEp(15)},
    {cFirmware, 1, "Fennow_123456", "Demo Fennow", 92, 0, 0x123456788765432D, DemoEp(16)},
    {cFirmware, 1, "HALVEK_123456", "Demo HALVEK", 111, 0, 0x123456788765432E, DemoEp(17)},
    {cFirmware, 1, "HALVEKMX_123456", "Demo HALVEK MX", 162, 0, 0x123456788765432F, DemoEp(18)},
}};

} // namespace

const std::array<Fake::FakeInfo, Fake::cNumDevices>& Fake::Infos()
{
    return s_infos;
}

DiscoveryInfo Fake::MakeEntry(const FakeInfo& row)
{
    DiscoveryInfo entry(row.UnicastEp);
    // Replaces the usual 3 refreshes with 2147483647.
    entry.m_timeToLive = std::numeric_limits<std::int32_t>::max();
    entry.m_isFake = true;
    entry.m_danteId = row.DanteId;
    // The row only views its text, so the entry makes its own string.
    entry.m_friendlyName = std::string(row.FriendlyName);
    entry.m_hostName = std::string(row.HostName);
    entry.m_productId = row.ProductId;
    entry.m_variantId = row.VariantId;
    entry.m_dfuVersion = row.FirmwareVersion;
    entry.m_protocolVersion = row.ProtocolVersion;
    // The update flags and the two other versions keep their defaults, false and 0.
    return entry;
}

} // namespace Vt::Discovery::Impl
