/*
 * Converts endpoints between text and their packed form. Parse splits at the first colon and
 * checks the address before the port; ToString joins the two again.
 */
#include "vt/common/Endpoint.h"

#include "vt/lib/ByteOrder.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/FormatError.h"

#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>

namespace Vt::Common
{

Endpoint Endpoint::Parse(std::string_view text)
{
    // The shortest dotted address ("1.2.3.4") has 7 characters.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 7)
    {
        throw std::invalid_argument("");
    }
    const std::string address(text.substr(0, colon));
    in_addr parsed{};
    // inet_pton takes just the four-part decimal form, with no shortened or hexadecimal addresses.
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1)
    {
        throw Lib::FormatError("An invalid IP address was specified");
    }
    // s_addr holds the octets in wire order; the first one becomes the lowest byte.
    std::uint8_t octets[4];
    std::memcpy(octets, &parsed.s_addr, sizeof octets);
    const auto ipBe = Lib::ByteOrder::LoadLe<std::uint32_t>(octets);
    return Endpoint(ipBe, Lib::Conversions::ToPort(text.substr(colon + 1)));
}

std::string Endpoint::IpString() const
{
    return Lib::Conversions::ToIpStringBe(m_ipBe);
}

std::string Endpoint::PortString() const
{
    return Lib::Conversions::ToPortString(m_port);
}

std::string Endpoint::ToString() const
{
    // The address alone decides, so a port left after Clear is not shown.
    if (Empty())
    {
        return {};
    }
    return IpString() + ":" + PortString();
}

} // namespace Vt::Common
