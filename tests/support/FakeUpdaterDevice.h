#pragma once
// An updater device without a network, for tests of what drives a run: it records what it was
// asked (arming, the images it was started on, cancels), is Busy once armed, fails when
// cancelled while busy, and succeeds or fails when the test says so. Header-only: include it
// from a test that links the updater.
#include "support/MakeIdentity.h"
#include "vt/updater/models/IDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport
{

class FakeUpdaterDevice final : public Vt::Updater::Models::IDevice
{
public:
    using UpdateState = Vt::Updater::Models::DeviceUpdateState;

    // identity: "Stage Left" of MakeIdentity when none.
    FakeUpdaterDevice(std::string name, std::uint32_t productId,
                      std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity = nullptr)
        : m_name(std::move(name)), m_productId(productId),
          m_identity(identity ? std::move(identity) : MakeIdentity())
    {
    }

    // What the device was asked.
    int arms = 0;
    int cancels = 0;
    std::vector<Vt::Updater::Models::FirmwareImage> images;

    // The device's own ending of its update.
    void Finish(UpdateState state) { SetState(state); }
    // What the device's configuration answer would say, announced as the base device does.
    Vt::Device::Models::ConnectionState connectionState = Vt::Device::Models::ConnectionState::Connected;
    void RaiseDeviceEvent(Vt::Device::Models::DeviceEvents events) { m_onDeviceEvent.Raise(events); }
    // The passwords it was given, in order.
    std::vector<std::string> passwords;

    const Vt::Lib::Event<UpdateState>& OnStateChanged() const override { return m_onStateChanged; }
    const Vt::Lib::Event<std::uint32_t>& OnProgressPercent() const override { return m_onProgress; }
    std::uint32_t ProductId() const override { return m_productId; }
    const std::string& FriendlyName() const override { return m_name; }
    UpdateState State() const override { return m_state; }
    Vt::Updater::Models::UpdatePhase Phase() const override { return m_phase; }
    void ArmUpdate() override
    {
        ++arms;
        m_failureReason.clear();
        SetState(UpdateState::Busy);
    }
    void StartUpdating(Vt::Updater::Models::FirmwareImage image) override
    {
        images.push_back(std::move(image));
        m_phase = Vt::Updater::Models::UpdatePhase::Erase;
    }
    void ContinueUpdating() override {}
    void CancelUpdate() override
    {
        ++cancels;
        if (m_state == UpdateState::Busy)
            SetState(UpdateState::Failed);
        m_phase = Vt::Updater::Models::UpdatePhase::None;
    }
    void FailUpdate(std::string reason) override
    {
        if (m_state == UpdateState::Busy)
            m_failureReason = std::move(reason);
        CancelUpdate();
    }
    const std::string& FailureReason() const override { return m_failureReason; }
    const Vt::Lib::Event<>& OnRetrying() const override { return m_onRetrying; }
    // The device's resend of its last block.
    void Retry() { m_onRetrying.Raise(); }
    // The device's own failure, as it logs it.
    void Fail(std::string reason) { FailUpdate(std::move(reason)); }

    const Vt::Lib::Event<Vt::Device::Models::DeviceEvents>& OnDeviceEvent() const override
    {
        return m_onDeviceEvent;
    }
    const Vt::Device::Models::IDeviceIdentity& DeviceIdentity() const override { return *m_identity; }
    Vt::Device::Models::ConnectionState ConnectionState() const override { return connectionState; }
    bool IsAlive() const override { return true; }
    Vt::Common::Endpoint MulticastEp() const override { return {}; }
    void SetPassword(std::string_view password) override { passwords.emplace_back(password); }
    void SetDesiredExclusiveAccess(bool) override {}
    void SetDesiredNoMeter(bool) override {}
    void Start() override {}
    void Stop() override {}
    void OnPoll(std::uint32_t) override {}

private:
    void SetState(UpdateState state)
    {
        if (m_state == state)
            return;
        m_state = state;
        m_onStateChanged.Raise(state);
    }

    std::string m_name;
    std::uint32_t m_productId;
    std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> m_identity;
    UpdateState m_state = UpdateState::Idle;
    Vt::Updater::Models::UpdatePhase m_phase = Vt::Updater::Models::UpdatePhase::None;
    Vt::Lib::Event<UpdateState> m_onStateChanged;
    Vt::Lib::Event<std::uint32_t> m_onProgress;
    Vt::Lib::Event<> m_onRetrying;
    std::string m_failureReason;
    Vt::Lib::Event<Vt::Device::Models::DeviceEvents> m_onDeviceEvent;
};

} // namespace TestSupport
