#pragma once
// The protocol side of one opened device: owns its transport, keeps it alive with a
// configuration request per poll (dead after four polls without an answer), derives the
// connection state and the multicast end point from each answer, and carries the password and
// access wishes in every packet header.
#include "vt/device/models/DeviceInfo.h"
#include "vt/device/models/IBaseDevice.h"
#include "vt/device/models/impl/BaseTransport.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Vt::Device::Models::Impl
{

class BaseDevice : public virtual IBaseDevice
{
public:
    // At most this many polls are counted without an answer; one more declares the device dead.
    static constexpr std::int32_t cMaxConfigCount = 3;

    // The 64-bit value a password text is carried as: its first 8 UTF-8 bytes, byte i at bits
    // 8i..8i+7; 0 for no password.
    static std::uint64_t PasswordValue(std::string_view password);

    explicit BaseDevice(std::shared_ptr<const Models::DeviceInfo> deviceInfo,
                        std::shared_ptr<Network::IUdpHub> hub = nullptr);
    ~BaseDevice() override;
    BaseDevice(const BaseDevice&) = delete;
    BaseDevice& operator=(const BaseDevice&) = delete;

    const Vt::Lib::Event<DeviceEvents>& OnDeviceEvent() const override { return m_onDeviceEvent; }
    const IDeviceIdentity& DeviceIdentity() const override { return m_deviceInfo->DeviceIdentity(); }
    Models::ConnectionState ConnectionState() const override { return m_connectionState.load(); }
    bool IsAlive() const override { return m_isAlive.load(); }
    Vt::Common::Endpoint MulticastEp() const override;
    void SetPassword(std::string_view password) override
    {
        m_transport->SetPassword(PasswordValue(password));
    }
    void SetPasswordValue(std::uint64_t value) { m_transport->SetPassword(value); }
    void SetDesiredExclusiveAccess(bool exclusive) override { m_transport->SetExclusive(exclusive); }
    void SetDesiredNoMeter(bool noMeter) override { m_transport->SetNoMeter(noMeter); }
    void Start() override;
    void Stop() override;
    void OnPoll(std::uint32_t now) override;

    bool IsRunning() const { return m_isRunning; }
    BaseTransport& Transport() { return *m_transport; }
    // Releases the transport's buffers.
    virtual void Dispose();

protected:
    virtual void OnStartStop(bool running);

    // One poll's configuration request (also sent after a password change).
    void SendGetConfig();
    const std::shared_ptr<const Models::DeviceInfo>& Info() const { return m_deviceInfo; }

private:
    void OnConfig(const Vt::Lib::NativeReader& reader, const Protocol::Raw::Header& header);
    void SetConnectionState(Models::ConnectionState state);
    void SetAlive(bool alive);

    std::shared_ptr<const Models::DeviceInfo> m_deviceInfo;
    std::unique_ptr<BaseTransport> m_transport;
    Vt::Lib::Event<DeviceEvents> m_onDeviceEvent;
    // Advanced by polls on the UI thread, reset by answers on the receive thread.
    std::atomic<std::int32_t> m_configCount{0};
    std::atomic<bool> m_isAlive{true};
    std::atomic<Models::ConnectionState> m_connectionState{Models::ConnectionState::Connected};
    mutable std::mutex m_multicastMutex;
    Vt::Common::Endpoint m_multicastEp;
    bool m_isRunning = false;
    Vt::Lib::Subscription m_configSubscription;
};

} // namespace Vt::Device::Models::Impl
