#pragma once
// The updater's model of one device: the framework's base device asking for exclusive access
// and no meters, which sends the section directory and the data blocks of an update and follows
// the device's progress replies through the erase, program and verify phases, with their
// time-outs.
//
// Threads: a reply arrives on the network receive thread; its bytes are copied and handled on
// the UI thread, where every other operation runs too. Phase, counters, block limit and block
// buffer are touched there alone, and both events are raised there.
#include "vt/device/models/impl/BaseDevice.h"
#include "vt/updater/models/IDevice.h"
#include "vt/updater/models/protocol/Defs.h"
#include "vt/updater/models/protocol/UpdateStatus.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Vt::Updater::Models::Impl
{

class Device final : public Vt::Device::Models::Impl::BaseDevice, public Models::IDevice
{
public:
    using TickSource = std::function<std::uint32_t()>;

    static constexpr std::uint32_t cErasingPercent = 50;
    static constexpr std::uint32_t cProgrammingPercent = 50;
    static constexpr std::uint32_t cErasingTimeoutMs = 16000;
    static constexpr std::uint32_t cRetryTimeoutMs = 1000;
    static constexpr std::uint32_t cProgrammingTimeout = 5000;
    static constexpr std::uint32_t cVerifyingTimeout = 3000;

    // tickSource: the millisecond tick of replies and sends (the system's when empty).
    Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> deviceInfo,
           std::shared_ptr<Network::IUdpHub> hub, TickSource tickSource = {});
    ~Device() override;

    const Vt::Lib::Event<DeviceUpdateState>& OnStateChanged() const override { return m_onStateChanged; }
    const Vt::Lib::Event<std::uint32_t>& OnProgressPercent() const override { return m_onProgressPercent; }
    const Vt::Lib::Event<>& OnRetrying() const override { return m_onRetrying; }
    std::uint32_t ProductId() const override { return m_productId; }
    const std::string& FriendlyName() const override { return m_friendlyName; }
    DeviceUpdateState State() const override { return m_state; }
    UpdatePhase Phase() const override { return m_phase; }
    void ArmUpdate() override;
    void StartUpdating(FirmwareImage image) override;
    void ContinueUpdating() override;
    void CancelUpdate() override;
    void FailUpdate(std::string reason) override;
    const std::string& FailureReason() const override { return m_failureReason; }
    void OnPoll(std::uint32_t now) override;

    // The block limit in words (header included) the last valid reply set.
    std::uint32_t MaxBlockLengthWords() const { return m_maxBlockLengthWords; }
    // Handles one reply payload (the bytes behind the packet header) on the UI thread.
    void HandleProgress(std::span<const std::uint8_t> reply);

protected:
    void OnStartStop(bool running) override;

private:
    // Steps 1 to 5 of reading a reply; false for an invalid one. What it stored before a
    // failing step stays.
    bool TakeReply(std::span<const std::uint8_t> reply);
    void FollowPhase();
    void SetState(DeviceUpdateState state);
    void Fail(const std::string& line);
    std::uint32_t Now() const { return m_tickSource(); }

    const std::uint32_t m_productId;
    const std::string m_friendlyName;
    const std::uint32_t m_blockLimitCap; // what two parts of a multi-packet block carry, in words
    TickSource m_tickSource;
    DeviceUpdateState m_state = DeviceUpdateState::Idle;
    UpdatePhase m_phase = UpdatePhase::None;
    FirmwareImage m_sections;
    std::array<std::uint32_t, Protocol::Defs::MaxSections> m_progressWords{};
    std::uint32_t m_totalWords = 0;
    std::uint32_t m_percentErased = 0;
    std::uint32_t m_maxBlockLengthWords = 0;
    std::vector<std::uint8_t> m_txBuffer;
    Protocol::UpdateStatus m_status = Protocol::UpdateStatus::Idle;
    std::uint32_t m_timeLastReportMs = 0;
    Vt::Lib::Event<DeviceUpdateState> m_onStateChanged;
    Vt::Lib::Event<std::uint32_t> m_onProgressPercent;
    Vt::Lib::Event<> m_onRetrying;
    std::string m_failureReason;
    Vt::Lib::Subscription m_progressSubscription;
    // Replies posted to the UI thread are dropped once the device is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace Vt::Updater::Models::Impl
