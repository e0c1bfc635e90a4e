#pragma once
// The mixer matrix of a Halvek station as its panels use it: one bus mix (the current role's,
// on the current bus) whose inputs' volumes and pans are read and set. UI thread. A report
// carries a mask of the inputs whose values to read again (bit n: mixer input n; -1: all).
#include "devices/halvekfamily/models/ReportCodes.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class IMatrixState
{
public:
    virtual ~IMatrixState() = default;

    virtual const Vt::Lib::Event<MatrixReportType, std::uint32_t>& OnReport() const = 0;
    // The model's MixerBus; setting another one announces nothing: the panel reads it itself.
    virtual std::uint8_t CurrentBus() const = 0;
    virtual void SetCurrentBus(std::uint8_t bus) = 0;
    virtual std::uint8_t GetVolume(std::uint8_t input) const = 0;
    virtual std::int8_t GetPan(std::uint8_t input) const = 0;
    virtual void SendVolume(std::uint8_t input, std::uint8_t volume) = 0;
    virtual void SendPan(std::uint8_t input, std::int8_t pan) = 0;
    // Announces Volume and then Pan for all inputs.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::HalvekFamily::Models
