#pragma once
// A child view of a module's function page that shows meters: the page hands it the device's
// latest meter peaks (one byte per meter of the device, on the meter level scale), and the
// view reads the entries of its own meters.
#include <cstdint>
#include <span>

namespace Vt::Device::Views
{

class IMeterConsumer
{
public:
    virtual ~IMeterConsumer() = default;
    virtual void UpdateMeters(std::span<const std::uint8_t> peaks) = 0;
};

} // namespace Vt::Device::Views
