#pragma once
// The Orvik's direct mutes: one 48-bit input mask per bus (bit j = input j), the input mask
// (from 2304) and the output mask (from 2352), fed by the matrix mutes reports (one per bus
// pair, 12 bytes: bus 2i's mask in 6 bytes, then bus 2i + 1's), the in/out mutes report (u64
// input mask, u64 output mask) and preset block 11 (the 24 pair reports, then the in/out
// masks). A set bit mutes; a lamp is lit while its bit is clear. An in/out report that differs
// from the device's last one reaches the UI thread through an intake and is compared there with
// the UI copy, which a mute set from the page moves ahead of the device. A matrix report is
// stored under the bus mutes' lock and refreshes on the UI thread only when the bus shown
// changed: the shared bus state keeps the table and reads the latest when it refreshes.
#include "devices/orvik/models/IMutesState.h"
#include "devices/orvik/models/impl/OutputMutesState.h"
#include "devices/solvanecommon/models/impl/BusMutesState.h"
#include "devices/solvanecommon/models/impl/InputMutesState.h"
#include "devices/solvanecommon/models/impl/MutesState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <span>

namespace Devices::Orvik::Models::Impl
{

namespace Detail
{

struct MuteParts
{
    MuteParts(SolvaneCommon::Models::IPairingsState& pairingsState,
              SolvaneCommon::Models::ICommandSender& commandSender);

    SolvaneCommon::Models::Impl::BusMutesState busMutes;
    SolvaneCommon::Models::Impl::InputMutesState inputMutes;
    Impl::OutputMutesState outputMutes;
};

} // namespace Detail

class MutesState final : private Detail::MuteParts,
                         public SolvaneCommon::Models::Impl::MutesState,
                         public Models::IMutesState
{
public:
    static constexpr std::size_t cMatrixReportSize = 12;
    static constexpr std::size_t cInOutReportSize = 16;

    MutesState(SolvaneCommon::Models::IPairingsState& pairingsState,
               SolvaneCommon::Models::ICommandSender& commandSender);

    std::int32_t CurrentMonitor() const override { return m_currentMonitor; }
    void SetCurrentMonitor(std::int32_t monitor) override;

    SolvaneCommon::Models::Impl::BusMutesState& BusMutesState() { return busMutes; }
    SolvaneCommon::Models::Impl::InputMutesState& InputMutesState() { return inputMutes; }
    Impl::OutputMutesState& OutputMutesState() { return outputMutes; }

    // Network receive thread: false for a pair beyond the 24 or a body of any other size.
    bool UpdateBusFromDevice(std::size_t pair, std::span<const std::uint8_t> data);
    bool UpdateInOutFromDevice(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block of any size but 304 bytes is ignored.
    void DeserialisePreset(std::span<const std::uint8_t> data);

private:
    struct InOutMutes
    {
        std::uint64_t in = 0;
        std::uint64_t out = 0;
        bool operator==(const InOutMutes&) const = default;
    };
    using Intake = Vt::Device::Models::Impl::ReportIntake<InOutMutes>;

    void TakeOverInOut(const InOutMutes& report);

    std::int32_t m_currentMonitor = 0;
    // Own hand-over for the matrix: a pair's report refreshes nothing unless the bus shown changed.
    Vt::Device::Models::Impl::UiInvoker m_ui;
    Intake m_inOut;
};

} // namespace Devices::Orvik::Models::Impl
