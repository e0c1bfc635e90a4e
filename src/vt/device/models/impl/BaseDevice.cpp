/*
 * Runs the connection of one device on top of its transport. Each poll sends a configuration
 * request and counts it; an answer comes back through OnConfig, which clears the count and derives
 * the connection state and multicast end point. Polls and answers run on different threads, so the
 * count and both states are atomic and the end point has a mutex. Listeners hear of changes only,
 * through one device event.
 */
#include "vt/device/models/impl/BaseDevice.h"

#include "vt/device/models/impl/LegacyTransport.h"
#include "vt/device/models/impl/Transport.h"
#include "vt/device/models/protocol/raw/Config.h"
#include "vt/lib/Logger.h"

#include <algorithm>

namespace Vt::Device::Models::Impl
{

using Protocol::EOpcode;
using Protocol::TransactionType;

namespace
{

std::unique_ptr<BaseTransport> MakeTransport(const Models::DeviceInfo& info,
                                             std::shared_ptr<Network::IUdpHub> hub)
{
    if (info.TransportParams().IsLegacy())
        return std::make_unique<LegacyTransport>(info.DeviceIdentityPtr(), info.TransportParams(),
                                                 std::move(hub));
    return std::make_unique<Impl::Transport>(info.DeviceIdentityPtr(), info.TransportParams(),
                                             std::move(hub));
}

} // namespace

std::uint64_t BaseDevice::PasswordValue(std::string_view password)
{
    // Byte 0 lands lowest: "AB" gives 0x41 | 0x42 << 8 = 0x4241. The inner cast to an unsigned
    // byte keeps bytes above 0x7F from being sign-extended over the higher ones.
    std::uint64_t value = 0;
    const std::size_t n = std::min<std::size_t>(password.size(), 8);
    for (std::size_t i = 0; i < n; ++i)
        value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(password[i])) << (8 * i);
    return value;
}

BaseDevice::BaseDevice(std::shared_ptr<const Models::DeviceInfo> deviceInfo,
                       std::shared_ptr<Network::IUdpHub> hub)
    : m_deviceInfo(std::move(deviceInfo))
{
    // Checked before MakeTransport dereferences it.
    if (!m_deviceInfo)
        throw std::invalid_argument("deviceInfo");
    m_transport = MakeTransport(*m_deviceInfo, std::move(hub));
    m_configSubscription = m_transport->OnConfig().Subscribe(
        [this](const Vt::Lib::NativeReader& reader, const Protocol::Raw::Header& header)
        { OnConfig(reader, header); });
    m_transport->SetExclusive(false);
}

BaseDevice::~BaseDevice()
{
    // No datagram may reach this object once it is going.
    m_transport->Stop();
}

Vt::Common::Endpoint BaseDevice::MulticastEp() const
{
    std::lock_guard lock(m_multicastMutex);
    return m_multicastEp;
}

void BaseDevice::Start()
{
    if (m_isRunning)
        return;
    // Set before the transport starts, so that a state derived from the first answer comes later
    // and is not overwritten.
    SetConnectionState(Models::ConnectionState::Connected);
    m_transport->Start();
    m_isRunning = true;
    // Called once the running flag is set, so an override sees IsRunning() agree with its
    // argument.
    OnStartStop(true);
    Vt::Lib::Logger::Log("Started " + DeviceIdentity().FriendlyName());
}

void BaseDevice::Stop()
{
    if (!m_isRunning)
        return;
    SetConnectionState(Models::ConnectionState::Disconnected);
    m_transport->Stop();
    m_isRunning = false;
    OnStartStop(false);
    Vt::Lib::Logger::Log("Stopped " + DeviceIdentity().FriendlyName());
}

void BaseDevice::OnPoll(std::uint32_t)
{
    SendGetConfig();
}

void BaseDevice::Dispose()
{
    m_transport->Dispose();
}

void BaseDevice::OnStartStop(bool)
{
}

void BaseDevice::SendGetConfig()
{
    // A demonstration device is never asked, so it could never answer: each poll counts as
    // answered, alive and granted.
    if (DeviceIdentity().IsFake())
    {
        m_configCount.store(0);
        SetConnectionState(Models::ConnectionState::Connected);
        SetAlive(true);
        return;
    }
    // Counted up to the cap in one step, so an answer that resets the count meanwhile is not
    // overwritten.
    std::int32_t count = m_configCount.load();
    // A failed exchange reloads count, so next is computed afresh from the current value. When the
    // loop ends, count holds the value before this poll.
    std::int32_t next = 0;
    do
    {
        next = std::min(count + 1, cMaxConfigCount);
    } while (!m_configCount.compare_exchange_weak(count, next));
    // With a cap of 3, the third unanswered poll finds 2 and gives 3 <= 3, still alive; the fourth
    // finds 3 and gives 4 <= 3, dead. Later polls stay at the cap.
    SetAlive(count + 1 <= cMaxConfigCount);

    m_transport->MakePacket(EOpcode::GetConfig, 0, TransactionType::SinglePacket);
    m_transport->Send(0);
}

void BaseDevice::OnConfig(const Vt::Lib::NativeReader& reader, const Protocol::Raw::Header& header)
{
    bool isOk = false;
    const auto config = reader.ConsumeAs<Protocol::Raw::Config>(isOk);
    if (!isOk)
        return;
    // Reset only after the payload proved long enough; a truncated answer does not count as a sign
    // of life.
    m_configCount.store(0);

    // The first match wins: granted access overrides the other flags, and a device that reports
    // both exclusive use and a wrong password shows as Locked.
    if (header.IsAccessGranted())
        SetConnectionState(Models::ConnectionState::Connected);
    else if (header.IsExclusive())
        SetConnectionState(Models::ConnectionState::Locked);
    else if (!header.IsPasswordValid())
        SetConnectionState(Models::ConnectionState::BadPassword);
    else
        SetConnectionState(Models::ConnectionState::Disconnected);

    // Swaps the two bytes of the port: 0x8C13 becomes 0x138C, which is 5004. The cast drops what
    // the left shift pushes above 16 bits.
    const auto port =
        static_cast<std::uint16_t>((config.multicastPortBe >> 8) | (config.multicastPortBe << 8));
    const Vt::Common::Endpoint ep(config.multicastIpBe, port);
    bool changed = false;
    {
        std::lock_guard lock(m_multicastMutex);
        changed = m_multicastEp.SetFrom(ep);
    }
    // Raised after the lock is released, because a handler that calls MulticastEp() takes the same
    // non-recursive mutex.
    if (changed)
        m_onDeviceEvent.Raise(DeviceEvents::MulticastEp);
}

void BaseDevice::SetConnectionState(Models::ConnectionState state)
{
    // Storing and comparing in one step means that two threads setting the same new state raise
    // one event, not two.
    if (m_connectionState.exchange(state) != state)
        m_onDeviceEvent.Raise(DeviceEvents::Connection);
}

void BaseDevice::SetAlive(bool alive)
{
    if (m_isAlive.exchange(alive) == alive)
        return;
    m_onDeviceEvent.Raise(DeviceEvents::Alive);
    Vt::Lib::Logger::Log(DeviceIdentity().FriendlyName() + " " + (alive ? "is alive" : "timed out"));
}

} // namespace Vt::Device::Models::Impl
