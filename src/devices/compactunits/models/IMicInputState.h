#pragma once
// The microphone input of a compact unit as the panel shows it (the local copy of its Mic
// report): gain index 0 to 63, phantom power, the compressor (true = slow) and the two locks.
// Sends are local-first with the MicInputReportType codes; a value already held sends and
// raises nothing. UI thread.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CompactUnits::Models
{

class IMicInputState
{
public:
    virtual ~IMicInputState() = default;

    virtual const Vt::Lib::Event<std::int32_t>& OnReport() const = 0;

    virtual std::uint8_t Gain() const = 0;
    virtual bool GainLock() const = 0;
    virtual bool Phantom() const = 0;
    virtual bool PhantomLock() const = 0;
    virtual bool Compressor() const = 0;

    virtual void SendGain(std::uint8_t index) = 0;
    virtual void SendPhantom(bool on) = 0;
    virtual void SendCompressor(bool slow) = 0;
    virtual void SendGainLock(bool locked) = 0;
    virtual void SendPhantomLock(bool locked) = 0;

    // Raises Gain, Phantom, Compressor, GainLock, PhantomLock without comparing anything.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::CompactUnits::Models
