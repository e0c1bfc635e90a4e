#pragma once
// Which of the Solvane's 32 mixer inputs and 32 buses are joined into stereo pairs (16 pairs of
// each, from the mixer report). The masks are taken in through the report intake (compared
// with the device copy before them on the receive thread, under the intake's lock) and the
// pairs that changed announced on the UI thread, inputs first; the masks read are the device
// copy.
// The Solvane sets pairings on the device only: the send operations throw std::logic_error.
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/device/models/impl/BinaryWriter.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <cstdint>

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

    PairingsState();

    // Network receive thread.
    void UpdateFromDevice(std::uint16_t inputPairs, std::uint16_t busPairs);
    // UI thread: the masks of a mixer block, announced as a report's are.
    void DeserialisePreset(std::uint16_t inputPairs, std::uint16_t busPairs);
    // The input then the bus mask, 16 bits each.
    void SerialisePreset(Vt::Device::Models::Impl::BinaryWriter& writer) const;

private:
    struct Masks
    {
        std::uint32_t in = 0;
        std::uint32_t bus = 0;
        bool operator==(const Masks&) const = default;
    };
    // UI thread: the pairs that differ between the two.
    void Announce(const Masks& before, const Masks& report) const;

    Vt::Lib::Event<std::uint32_t> m_onInputPairingReport;
    Vt::Lib::Event<std::uint32_t> m_onBusPairingReport;
    Vt::Device::Models::Impl::ReportIntake<Masks> m_intake;
};

} // namespace Devices::Solvane::Models::Impl
