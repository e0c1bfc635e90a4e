/*
 * Sends one prepared mDNS question out of the active interfaces and turns a matching response into
 * a device-found event that carries the address. The query is encoded once at construction and
 * reused by Start and Refresh, while the socket is made by Start and dropped by CloseSocket.
 * Incoming datagrams reach OnMessageReceived through the socket subscription, and MdnsMessage
 * decides whether they count.
 */
#include "vt/discovery/impl/Mdns.h"

#include "vt/discovery/impl/MdnsMessage.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/Logger.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/UdpSocket.h"

#include <exception>
#include <string>

namespace Vt::Discovery::Impl
{

namespace
{

using Lib::Logger;

void LogError(const std::exception& e)
{
    Logger::Log(std::string("ERROR: mDNS socket - ") + e.what());
}

} // namespace

const std::uint32_t Mdns::cMulticastGroupIpBe = Lib::Conversions::ToIpBe("224.0.0.251");

Mdns::Mdns(DiscoveryMode mode, std::shared_ptr<Network::SaeaPool> saeaPool)
    : m_mode(mode), m_saeaPool(std::move(saeaPool))
{
    // The bytes depend on the service name alone, so one encoding serves every later send; an
    // encoding error makes the construction fail.
    MdnsMessage::MakeQuery(m_query, cVantrelDomain);
}

Mdns::~Mdns()
{
    CloseSocket();
}

void Mdns::Start()
{
    CloseSocket(); // started again without a stop: one socket at a time
    try
    {
        if (m_mode == DiscoveryMode::MdnsMulticast)
        {
            m_socket =
                std::make_unique<Network::UdpSocket>(Network::SockOptions::Shared, m_saeaPool, "mDNS MC");
            m_socket->Bind(cMdnsPort);
            // A failing join is logged by the socket; the other interfaces still join.
            for (const std::int32_t index : Network::NetworkInterfaces::ActiveIndices())
            {
                m_socket->JoinMulticastGroup(cMulticastGroupIpBe, index);
            }
            Logger::Log("mDNS-M started");
        }
        else
        {
            m_socket =
                std::make_unique<Network::UdpSocket>(Network::SockOptions::Exclusive, m_saeaPool, "mDNS UC");
            m_socket->Bind(std::uint16_t{0});
            Logger::Log("mDNS-U started");
        }
        m_socket->SetTtl(255);
        // Subscribed before BeginReceive, so that the first datagram already finds its handler.
        m_socketSubscription = m_socket->OnDatagramReceived([this](const Network::Datagram& datagram)
                                                            { OnMessageReceived(datagram); });
        m_socket->SetMulticastLoopbackEnable(false);
        m_socket->BeginReceive(cMaxPacketSize, 1);
        // Until a Start has come this far the end point is empty, and SendQuery returns without
        // sending.
        m_endPoint = Common::Endpoint(cMulticastGroupIpBe, cMdnsPort);
        SendQuery();
    }
    catch (const std::exception& e)
    {
        LogError(e);
    }
}

void Mdns::Stop()
{
    CloseSocket();
    Logger::Log("mDNS stopped");
}

void Mdns::CloseSocket()
{
    if (!m_socket)
    {
        return;
    }
    // The handler captures this object, so it is detached before the socket is disposed of.
    m_socketSubscription.Unsubscribe();
    m_socket->Dispose();
    m_socket.reset();
}

void Mdns::Refresh(std::uint32_t)
{
    SendQuery();
}

void Mdns::SendQuery()
{
    if (!m_socket || m_endPoint.Empty())
    {
        return;
    }
    for (const std::int32_t index : Network::NetworkInterfaces::ActiveIndices())
    {
        try
        {
            // The outgoing interface is a state of the socket, so it is chosen anew before each
            // send; otherwise the queries would all leave by the same interface.
            m_socket->SetMulticastInterface(index);
            m_socket->Send(m_query.Data(), m_endPoint);
        }
        catch (const std::exception& e)
        {
            LogError(e); // this interface only
        }
    }
}

void Mdns::OnMessageReceived(const Network::Datagram& datagram)
{
    if (const auto ipBe = MdnsMessage::FindDeviceAddress(datagram.AsBytes(), cVantrelDomain))
    {
        // There is no memory of earlier answers: a device that answers twice is reported twice.
        m_onDeviceFound.Raise(*ipBe);
    }
}

} // namespace Vt::Discovery::Impl
