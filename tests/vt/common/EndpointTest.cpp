/*
 * Pins down how an endpoint of IPv4 address and port is printed, compared, updated and parsed,
 * including which exception each malformed text raises.
 */
#include "vt/common/Endpoint.h"
#include "vt/lib/FormatError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using Vt::Common::Endpoint;

TEST(Endpoint, TextForms)
{
    // The address holds its first octet in the lowest byte: C0, A8, 01, 14 read upwards give
    // 192.168.1.20.
    const Endpoint ep(0x1401A8C0, 41161);
    EXPECT_EQ(ep.IpString(), "192.168.1.20");
    EXPECT_EQ(ep.PortString(), "41161");
    EXPECT_EQ(ep.ToString(), "192.168.1.20:41161");
    // A zero address makes the whole text empty, even with a port set.
    EXPECT_EQ(Endpoint(0, 41161).ToString(), "");
    EXPECT_EQ(Endpoint().IpString(), "0.0.0.0");
}

TEST(Endpoint, ComparisonAndCopy)
{
    Endpoint ep(0x0100007F, 5000);
    // SetFrom returns whether it changed anything, so an equal endpoint gives false.
    EXPECT_FALSE(ep.SetFrom(Endpoint(0x0100007F, 5000)));
    EXPECT_TRUE(ep.IsDifferentIp(Endpoint(0x0200007F, 5000)));
    EXPECT_FALSE(ep.IsDifferentIp(Endpoint(0x0100007F, 6000)));
    EXPECT_FALSE(ep.IsEqual(Endpoint(0x0100007F, 6000)));
    EXPECT_TRUE(ep.SetFrom(Endpoint(0x0100007F, 6000)));
    EXPECT_EQ(ep.Port(), 6000);
    // Clear empties the address but keeps the port.
    ep.Clear();
    EXPECT_TRUE(ep.Empty());
    EXPECT_EQ(ep.Port(), 6000);
}

TEST(Endpoint, Parse)
{
    const Endpoint ep = Endpoint::Parse("192.168.1.20:41161");
    EXPECT_EQ(ep, Endpoint(0x1401A8C0, 41161));
    EXPECT_EQ(Endpoint::Parse(ep.ToString()), ep);
    EXPECT_THROW(Endpoint::Parse("1.2.3:80"), std::invalid_argument); // colon before index 7
    EXPECT_THROW(Endpoint::Parse("1.2.3.4"), std::invalid_argument);  // no port
    EXPECT_THROW(Endpoint::Parse("1.2.3.999:80"), Vt::Lib::FormatError);
    EXPECT_THROW(Endpoint::Parse("1.2.3.4:70000"), std::overflow_error);
    EXPECT_THROW(Endpoint::Parse("1.2.3.4:x"), Vt::Lib::FormatError);
}

} // namespace
