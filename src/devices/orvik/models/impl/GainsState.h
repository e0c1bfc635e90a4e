#pragma once
// The Orvik's direct gains: the 48 x 48 matrix (2304 bytes, bus x 48 + input), the 48 input
// gains (from 2304) and the 48 output gains (from 2352), fed by the matrix gains reports (one
// per bus pair, 96 bytes: bus 2i's row, then bus 2i + 1's), the input and the output gains
// reports (48 bytes each) and preset block 10 (the three tables in that order). A report
// refreshes the controllers on the UI thread only where the page can see a change. An input or
// output report reaches the UI thread through a report intake and is compared there with the UI
// copy, which a gain set from the page moves ahead of the device. A matrix report is stored
// under the bus gains' lock on the receive thread and queues a refresh only when the bus shown
// changed: the shared bus state keeps the table and reads the latest when it refreshes.
#include "devices/orvik/models/IGainsState.h"
#include "devices/orvik/models/impl/OutputGainsState.h"
#include "devices/solvanecommon/models/impl/BusGainsState.h"
#include "devices/solvanecommon/models/impl/GainsState.h"
#include "devices/solvanecommon/models/impl/InputGainsState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <array>
#include <span>

namespace Devices::Orvik::Models::Impl
{

namespace Detail
{

// The parts come before the family's container, which holds them by reference.
struct GainParts
{
    GainParts(SolvaneCommon::Models::IPairingsState& pairingsState,
              SolvaneCommon::Models::ICommandSender& commandSender);

    SolvaneCommon::Models::Impl::BusGainsState busGains;
    SolvaneCommon::Models::Impl::InputGainsState inputGains;
    Impl::OutputGainsState outputGains;
};

} // namespace Detail

class GainsState final : private Detail::GainParts,
                         public SolvaneCommon::Models::Impl::GainsState,
                         public Models::IGainsState
{
public:
    static constexpr std::size_t cMatrixReportSize = 96;
    static constexpr std::size_t cGainsReportSize = 48;

    GainsState(SolvaneCommon::Models::IPairingsState& pairingsState,
               SolvaneCommon::Models::ICommandSender& commandSender);

    std::int32_t CurrentMonitor() const override { return m_currentMonitor; }
    void SetCurrentMonitor(std::int32_t monitor) override;

    SolvaneCommon::Models::Impl::BusGainsState& BusGainsState() { return busGains; }
    SolvaneCommon::Models::Impl::InputGainsState& InputGainsState() { return inputGains; }
    Impl::OutputGainsState& OutputGainsState() { return outputGains; }

    // Network receive thread: false for a pair beyond the 24 or a body of any other size.
    bool UpdateBusFromDevice(std::size_t pair, std::span<const std::uint8_t> data);
    bool UpdateInputsFromDevice(std::span<const std::uint8_t> data);
    bool UpdateOutputsFromDevice(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block of any size but 2400 bytes is ignored.
    void DeserialisePreset(std::span<const std::uint8_t> data);

private:
    using Gains = std::array<std::uint8_t, cGainsReportSize>;

    std::int32_t m_currentMonitor = 0;
    // Own hand-over for the matrix: a pair's report refreshes nothing unless the bus shown changed.
    Vt::Device::Models::Impl::UiInvoker m_ui;
    Vt::Device::Models::Impl::ReportIntake<Gains> m_inputs;
    Vt::Device::Models::Impl::ReportIntake<Gains> m_outputs;
};

} // namespace Devices::Orvik::Models::Impl
