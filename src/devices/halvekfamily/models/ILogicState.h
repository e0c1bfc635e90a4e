#pragma once
// The logic of a Halvek station as its panels use it: role, team and player ids, the talk
// buttons (mode, LED, the Halvek's solo flag), the encoders (volume, pan, lock) and the logic
// locks. UI thread; a setter changes, sends and announces only a value that differs (SendButton
// always sends). The change codes are numbered as the model numbers them (FamilyLayout's
// LogicCodes, the model's LogicReportType).
#include "devices/halvekfamily/Types.h"
#include "vt/device/types/LockState.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class ILogicState
{
public:
    virtual ~ILogicState() = default;

    virtual const Vt::Lib::Event<std::uint8_t>& OnReport() const = 0;
    virtual std::uint8_t Role() const = 0;
    virtual void SetRole(std::uint8_t role) = 0;
    virtual std::uint8_t PlayerId() const = 0;
    virtual void SetPlayerId(std::uint8_t id) = 0;
    virtual std::uint8_t TeamId() const = 0;
    virtual void SetTeamId(std::uint8_t id) = 0;
    virtual Vt::Device::Types::LockState RoleLock() const = 0;
    virtual void SetRoleLock(Vt::Device::Types::LockState lock) = 0;
    virtual Vt::Device::Types::LockState UnitIdLock() const = 0;
    virtual void SetUnitIdLock(Vt::Device::Types::LockState lock) = 0;
    // Locked when any encoder is; setting it locks or unlocks all three (Halvek).
    virtual Vt::Device::Types::LockState GlobalEncodersLock() const = 0;
    virtual void SetGlobalEncodersLock(Vt::Device::Types::LockState lock) = 0;
    virtual Vt::Device::Types::LockState HpSwapLock() const = 0;
    virtual void SetHpSwapLock(Vt::Device::Types::LockState lock) = 0;

    virtual Vt::Device::Types::LockState GetEncoderLock(Types::EncoderId encoder) const = 0;
    // The framework's ButtonMode.
    virtual std::uint8_t GetButtonMode(Types::TalkButtonId button) const = 0;
    // Halvek; always false on a model without solo flags.
    virtual bool GetIsSolo(Types::TalkButtonId button) const = 0;
    // 1 when lit.
    virtual std::uint8_t GetLed(Types::TalkButtonId button) const = 0;
    virtual std::uint8_t GetVolume(Types::EncoderId encoder) const = 0;
    virtual std::int8_t GetPan(Types::EncoderId encoder) const = 0;

    virtual void SendEncoderLock(Types::EncoderId encoder, Vt::Device::Types::LockState lock) = 0;
    virtual void SendButtonMode(Types::TalkButtonId button, std::uint8_t mode) = 0;
    // Halvek; does nothing on a model without solo flags.
    virtual void SendIsSolo(Types::TalkButtonId button, bool solo) = 0;
    virtual void SendButton(Types::TalkButtonId button, bool pressed) = 0;
    virtual void SendVolume(Types::EncoderId encoder, std::uint8_t volume) = 0;
    virtual void SendPan(Types::EncoderId encoder, std::int8_t pan) = 0;
    // Announces ButtonMode, Role, UiLock, UnitId, Led, Volume and Pan for the values held.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::HalvekFamily::Models
