#pragma once
// Which front-panel pot (or button) drives each mixer location: one byte per location, 0 for
// none, n for controller n. The reports name the strips to re-assign (bit i: position i) and
// are raised on the UI thread; the byte views are for the UI thread.
#include "vt/device/types/StripType.h"
#include "vt/lib/Event.h"

#include <cstdint>
#include <span>

namespace Devices::SolvaneCommon::Models
{

class IAssignmentsState
{
public:
    virtual ~IAssignmentsState() = default;

    virtual const Vt::Lib::Event<std::int32_t, std::uint64_t>& OnBusAssignmentsReport() const = 0;
    virtual const Vt::Lib::Event<std::uint64_t>& OnInputAssignmentsReport() const = 0;
    virtual const Vt::Lib::Event<std::uint64_t>& OnOutputAssignmentsReport() const = 0;
    // Entry i: input i on the current bus.
    virtual std::span<const std::uint8_t> BusAssignments() const = 0;
    // Entry i: mixer input i's trim.
    virtual std::span<const std::uint8_t> InputAssignments() const = 0;
    // Entry b: the output of bus b.
    virtual std::span<const std::uint8_t> OutputAssignments() const = 0;
    virtual std::int32_t CurrentBus() const = 0;
    virtual void SetCurrentBus(std::int32_t bus) = 0;
    virtual void ForceUpdate() = 0;
    // Sends a user's choice (entry of the controller list, 0 for none) for a strip.
    virtual void SendAssignmentChoice(std::int32_t choice, Vt::Device::Types::StripType stripType,
                                      std::int32_t position) = 0;
};

} // namespace Devices::SolvaneCommon::Models
