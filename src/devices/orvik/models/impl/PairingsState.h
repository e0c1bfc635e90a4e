#pragma once
// Which of the Orvik's 48 mixer inputs and 48 buses are joined into stereo pairs (24 pairs of
// each): the pairings report (type 60) and preset block 9, u32 input pairs then u32 bus pairs,
// bit k = pair k stereo (bits 24 and up ignored). Every report reaches the UI thread through the
// report intake and is compared there with the UI copy, which a pairing set from the page moves
// ahead of the device (kept, announced at once and sent); the changes are announced inputs
// first. The UI copy is behind the state's lock, since the mixer's states read it off the UI
// thread.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/models/IPairingsState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <cstdint>
#include <mutex>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class PairingsState final : public SolvaneCommon::Models::IPairingsState
{
public:
    static constexpr std::size_t cSize = 8;
    static constexpr std::uint32_t cNumInPairs = 24;
    static constexpr std::uint32_t cNumMixPairs = 24;
    static constexpr std::uint32_t cInMask = 0xFFFFFF;
    static constexpr std::uint32_t cMixMask = 0xFFFFFF;

    explicit PairingsState(SolvaneCommon::Models::ICommandSender& commandSender);

    const Vt::Lib::Event<std::uint32_t>& OnInputPairingReport() const override
    {
        return m_onInputPairingReport;
    }
    const Vt::Lib::Event<std::uint32_t>& OnBusPairingReport() const override { return m_onBusPairingReport; }
    std::uint32_t InputPairs() const override;
    std::uint32_t BusPairs() const override;
    // UI thread; a pair beyond the 24 is ignored.
    void SendInputPairing(std::uint32_t pair, bool isStereo) override;
    void SendBusPairing(std::uint32_t pair, bool isStereo) override;
    void ForceUpdate() override;

    // Network receive thread: false for a body of any size but 8 bytes.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

private:
    struct Masks
    {
        std::uint32_t inPairs = 0;
        std::uint32_t busPairs = 0;
        bool operator==(const Masks&) const = default;
    };

    void TakeOver(const Masks& report);

    SolvaneCommon::Models::ICommandSender& m_commandSender;
    mutable std::mutex m_locker;
    Masks m_cachedData; // guarded by m_locker; written on the UI thread
    Vt::Lib::Event<std::uint32_t> m_onInputPairingReport;
    Vt::Lib::Event<std::uint32_t> m_onBusPairingReport;
    Vt::Device::Models::Impl::ReportIntake<Masks> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
