#pragma once
// Which mixer inputs and which buses are joined into stereo pairs: inputs 2p and 2p + 1 form
// input pair p, buses 2p and 2p + 1 bus pair p. The reports carry one bit per changed pair and
// are raised on the UI thread; the masks may be read from any thread.
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::SolvaneCommon::Models
{

class IPairingsState
{
public:
    virtual ~IPairingsState() = default;

    virtual const Vt::Lib::Event<std::uint32_t>& OnInputPairingReport() const = 0;
    virtual const Vt::Lib::Event<std::uint32_t>& OnBusPairingReport() const = 0;
    // Bit p set: pair p is stereo.
    virtual std::uint32_t InputPairs() const = 0;
    virtual std::uint32_t BusPairs() const = 0;
    bool GetInputPairing(std::uint32_t pair) const { return ((InputPairs() >> (pair % 32)) & 1u) != 0; }
    bool GetBusPairing(std::uint32_t pair) const { return ((BusPairs() >> (pair % 32)) & 1u) != 0; }
    // Ask the device to change a pairing, where the model lets the page do that.
    virtual void SendInputPairing(std::uint32_t pair, bool isStereo) = 0;
    virtual void SendBusPairing(std::uint32_t pair, bool isStereo) = 0;
    // UI thread: raises both reports with every bit set.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::SolvaneCommon::Models
