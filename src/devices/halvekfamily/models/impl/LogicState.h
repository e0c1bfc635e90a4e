#pragma once
// What the Logic report (type 6) tells, and the encoders and LEDs the status reports: role,
// ids, talk buttons, encoders and logic locks. The report intake keeps the device copy (receive
// thread) and hands every report to the UI thread; the local copy is what the panels read and
// change (UI thread only), ahead of the device until it reports. A report is taken over on the
// UI thread field by field with the clamps of its values; only the fields that differ from the
// local copy are announced.
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/ICommandSender.h"
#include "devices/halvekfamily/models/ILogicState.h"
#include "devices/halvekfamily/models/raw/LogicReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"
#include "vt/device/types/VolPan.h"

#include <array>
#include <span>

namespace Devices::HalvekFamily::Models::Impl
{

class LogicState final : public ILogicState
{
public:
    using VolPans = std::array<Vt::Device::Types::VolPan, Types::cNumEncoders>;

    // The logic preset part: the report, the three VolPan, two bytes of 0.
    static constexpr std::uint32_t cPresetSize = Raw::LogicReport::Size + 8;

    LogicState(const FamilyLayout& layout, ICommandSender& commandSender);
    LogicState(const LogicState&) = delete;
    LogicState& operator=(const LogicState&) = delete;

    const Vt::Lib::Event<std::uint8_t>& OnReport() const override { return m_onReport; }
    std::uint8_t Role() const override { return m_local.flags & Raw::LogicReport::cRoleMask; }
    void SetRole(std::uint8_t role) override;
    std::uint8_t PlayerId() const override { return m_local.ids & 0x0F; }
    void SetPlayerId(std::uint8_t id) override;
    std::uint8_t TeamId() const override { return static_cast<std::uint8_t>(m_local.ids >> 4); }
    void SetTeamId(std::uint8_t id) override;
    Vt::Device::Types::LockState RoleLock() const override { return Lock(Raw::LogicReport::cRoleLock); }
    void SetRoleLock(Vt::Device::Types::LockState lock) override;
    Vt::Device::Types::LockState UnitIdLock() const override { return Lock(Raw::LogicReport::cUnitIdLock); }
    void SetUnitIdLock(Vt::Device::Types::LockState lock) override;
    Vt::Device::Types::LockState GlobalEncodersLock() const override
    {
        return Lock(Raw::LogicReport::cEncoderLocks);
    }
    void SetGlobalEncodersLock(Vt::Device::Types::LockState lock) override;
    Vt::Device::Types::LockState HpSwapLock() const override { return Lock(Raw::LogicReport::cHpSwapLock); }
    void SetHpSwapLock(Vt::Device::Types::LockState lock) override;

    Vt::Device::Types::LockState GetEncoderLock(Types::EncoderId encoder) const override;
    std::uint8_t GetButtonMode(Types::TalkButtonId button) const override;
    bool GetIsSolo(Types::TalkButtonId button) const override;
    std::uint8_t GetLed(Types::TalkButtonId button) const override;
    std::uint8_t GetVolume(Types::EncoderId encoder) const override;
    std::int8_t GetPan(Types::EncoderId encoder) const override;

    void SendEncoderLock(Types::EncoderId encoder, Vt::Device::Types::LockState lock) override;
    void SendButtonMode(Types::TalkButtonId button, std::uint8_t mode) override;
    void SendIsSolo(Types::TalkButtonId button, bool solo) override;
    void SendButton(Types::TalkButtonId button, bool pressed) override;
    void SendVolume(Types::EncoderId encoder, std::uint8_t volume) override;
    void SendPan(Types::EncoderId encoder, std::int8_t pan) override;
    void ForceUpdate() override;

    // Receive thread: takes the report in and queues its takeover; false (nothing kept) for one
    // shorter than 4 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread: takes a report over (a queued one, or a preset part applied here).
    void UpdateFrom(const Raw::LogicReport& report);
    // UI thread: the encoders as the status (or a preset) tells them, volumes up to 100 and pans
    // within -6..6; Volume and then Pan when any of them changed.
    void UpdateVolPans(const VolPans& volPans);
    // UI thread: stores the LEDs and announces Led.
    void UpdateLeds(std::uint8_t leds);
    // UI thread: the local copy and the encoders as the Logic preset part.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // UI thread: a Logic preset part applied here (its report, then its encoders); a part shorter
    // than cPresetSize is ignored.
    void UpdateFromPreset(std::span<const std::uint8_t> data);

    const Raw::LogicReport& LocalState() const { return m_local; }

private:
    Vt::Device::Types::LockState Lock(std::uint8_t bits) const;
    void SetLocks(std::uint8_t locks);
    void SetIds(std::uint8_t ids);
    void Raise(std::uint8_t code) const;

    const FamilyLayout m_layout;
    ICommandSender& m_commandSender;
    VolPans m_volPans{};
    std::uint8_t m_leds = 0;
    Raw::LogicReport m_local;
    Vt::Lib::Event<std::uint8_t> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Raw::LogicReport> m_intake{
        [this](const Raw::LogicReport&, const Raw::LogicReport& report) { UpdateFrom(report); }};
};

} // namespace Devices::HalvekFamily::Models::Impl
