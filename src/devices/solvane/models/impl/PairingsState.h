#pragma once
// Which of the Solvane's 32 mixer inputs and 32 buses are joined into stereo pairs (16 pairs of
// each, from the mixer report). A report's masks are compared with the stored ones and stored
// on the receive thread, under the state's lock, and the changes announced on the UI thread,
// inputs first.
// The Solvane sets pairings on the device only: the send operations throw std::logic_error.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/device/models/impl/BinaryWriter.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <cstdint>
#include <mutex>

namespace Devices::Solvane::Models::Impl
{

class PairingsState final : public SolvaneCommon::Models::IPairingsState
{
public:
    static constexpr std::uint32_t cNumInPairs = 16;
    static constexpr std::uint32_t cInMask = 0xFFFF;
    static constexpr std::uint32_t cNumBusPairs = 16;
    static constexpr std::uint32_t cBusMask = 0xFFFF;

    const Vt::Lib::Event<std::uint32_t>& OnInputPairingReport() const override
    {
        return m_onInputPairingReport;
    }
    const Vt::Lib::Event<std::uint32_t>& OnBusPairingReport() const override { return m_onBusPairingReport; }
    std::uint32_t InputPairs() const override;
    std::uint32_t BusPairs() const override;
    void SendInputPairing(std::uint32_t pair, bool isStereo) override;
    void SendBusPairing(std::uint32_t pair, bool isStereo) override;
    void ForceUpdate() override;

    // Network receive thread.
    void UpdateFromDevice(std::uint16_t inputPairs, std::uint16_t busPairs);
    // UI thread: the masks of a mixer block, announced at once.
    void DeserialisePreset(std::uint16_t inputPairs, std::uint16_t busPairs);
    // The input then the bus mask, 16 bits each.
    void SerialisePreset(Vt::Device::Models::Impl::BinaryWriter& writer) const;

private:
    struct Diff
    {
        std::uint32_t in = 0;
        std::uint32_t bus = 0;
    };
    // Stores the masks; the pairs that changed.
    Diff Apply(std::uint32_t inputPairs, std::uint32_t busPairs);
    void Announce(Diff diff) const;

    mutable std::mutex m_locker;
    std::uint32_t m_inPairs = 0;  // guarded by m_locker
    std::uint32_t m_busPairs = 0; // guarded by m_locker
    Vt::Lib::Event<std::uint32_t> m_onInputPairingReport;
    Vt::Lib::Event<std::uint32_t> m_onBusPairingReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
