#pragma once
// The buttons and pots of a compact unit as the panel shows them (the local copy of its Ui
// report). A send stores the value, sends its command and raises the group's event code at
// once; a value already held sends and raises nothing. Codes are the model's UiReportType.
// Operations on an index, or of a kind, the model has not do nothing (and read 0). UI thread.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CompactUnits::Models
{

class IUiState
{
public:
    virtual ~IUiState() = default;

    virtual const Vt::Lib::Event<std::int32_t>& OnReport() const = 0;

    virtual std::uint8_t DimAmount() const = 0;                    // Brennic
    virtual std::uint8_t GetVolume(std::uint32_t pot) const = 0;   // 0 to 127
    virtual std::int8_t GetPan(std::uint32_t pot) const = 0;       // -7 to +7; Ostrel: pot 3, the sidetone
    virtual std::uint32_t GetPotMode(std::uint32_t pot) const = 0; // 0 unlimited, 1 limited
    virtual std::uint32_t GetButtonMode(std::uint32_t button) const = 0;    // a ButtonModeEx value
    virtual std::uint32_t GetPgmMuteEnable(std::uint32_t button) const = 0; // Vennic: 0 or 1
    virtual std::uint32_t GetButtonLink(std::uint32_t button) const = 0;    // Ostrel: 0 or 1

    virtual void SendDimAmount(std::uint8_t amount) = 0;
    virtual void SendVolume(std::uint32_t pot, std::uint8_t volume) = 0;
    virtual void SendPan(std::uint32_t pot, std::int8_t pan) = 0;
    virtual void SendPotMode(std::uint32_t pot, std::uint32_t mode) = 0;
    virtual void SendButtonMode(std::uint32_t button, std::uint32_t mode) = 0;
    virtual void SendPgmMuteEnable(std::uint32_t button, bool enable) = 0;
    virtual void SendButtonLink(std::uint32_t button, bool link) = 0;
    // Sent at once; a press is not part of any report, so nothing is kept or raised.
    virtual void SendButton(std::uint32_t button, bool pressed) = 0;

    // Raises the model's list of codes without comparing anything.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::CompactUnits::Models
