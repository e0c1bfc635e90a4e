/*
 * Feeds the device's gain tables into the bus, input and output gain states and writes them back
 * out as a preset block. Matrix reports go straight into the bus state, whose refresh is then
 * queued, while input and output reports pass through intakes whose callbacks store and refresh in
 * one step. Loading a preset cuts the block into report-sized slices and runs them through the
 * same update methods, so both sources obey the same checks.
 */
#include "devices/orvik/models/impl/GainsState.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/PresetType.h"

#include <algorithm>

namespace Devices::Orvik::Models::Impl
{

namespace Detail
{

GainParts::GainParts(SolvaneCommon::Models::IPairingsState& pairingsState,
                     SolvaneCommon::Models::ICommandSender& commandSender)
    : busGains(pairingsState, commandSender, DeviceDefs::NumMixerInputs, DeviceDefs::NumMixerBuses,
               DeviceDefs::MaxVolume),
      inputGains(pairingsState, commandSender, DeviceDefs::NumInputGains, DeviceDefs::FirstInputLocation,
                 DeviceDefs::MaxVolume),
      outputGains(pairingsState, commandSender)
{
}

} // namespace Detail

// GainParts is the first base, so the three parts exist before the family's container receives
// references to them.
GainsState::GainsState(SolvaneCommon::Models::IPairingsState& pairingsState,
                       SolvaneCommon::Models::ICommandSender& commandSender)
    : GainParts(pairingsState, commandSender), SolvaneCommon::Models::Impl::GainsState(busGains, inputGains,
                                                                                       outputGains),
      m_inputs(
          [this](const Gains&, const Gains& report)
          {
              if (inputGains.StoreFromDevice(report))
                  inputGains.UpdateControllers();
          }),
      m_outputs(
          [this](const Gains&, const Gains& report)
          {
              if (outputGains.StoreFromDevice(report))
                  outputGains.UpdateControllers();
          })
{
}

void GainsState::SetCurrentMonitor(std::int32_t monitor)
{
    // Selecting the monitor already shown leaves the output gains untouched.
    if (monitor == m_currentMonitor)
        return;
    m_currentMonitor = monitor;
    outputGains.SetCurrentMonitor(monitor);
}

bool GainsState::UpdateBusFromDevice(std::size_t pair, std::span<const std::uint8_t> data)
{
    // With 48 buses the valid pairs are 0 to 23. The size check matters as much, since the row
    // offset assumes full 96-byte bodies.
    if (pair >= DeviceDefs::NumMixerBuses / 2 || data.size() != cMatrixReportSize)
        return false;
    // Pair 3 starts at 3 x 96 = 288, which is bus 6's row, with bus 7's following at 336.
    if (busGains.StoreFromDevice(data, pair * cMatrixReportSize))
        m_ui.Enqueue([this] { busGains.UpdateControllers(); });
    // True means the body was accepted, even if it changed nothing on the page.
    return true;
}

bool GainsState::UpdateInputsFromDevice(std::span<const std::uint8_t> data)
{
    if (data.size() != cGainsReportSize)
        return false;
    Gains report{};
    std::copy_n(data.begin(), cGainsReportSize, report.begin());
    m_inputs.TakeIn(report);
    return true;
}

bool GainsState::UpdateOutputsFromDevice(std::span<const std::uint8_t> data)
{
    if (data.size() != cGainsReportSize)
        return false;
    Gains report{};
    std::copy_n(data.begin(), cGainsReportSize, report.begin());
    m_outputs.TakeIn(report);
    return true;
}

void GainsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    // The write order fixes the offsets DeserialisePreset reads from, so the two must change
    // together.
    auto& writer = serialiser.StartBlock(ToByte(SolvaneCommon::Models::SettingsType::DirectGains));
    writer.WriteBytes(busGains.Gains());
    writer.WriteBytes(inputGains.Gains());
    writer.WriteBytes(outputGains.Gains());
    serialiser.EndBlock();
}

void GainsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    constexpr std::size_t matrix = DeviceDefs::NumMixerLocations;
    if (data.size() != matrix + 2 * cGainsReportSize)
        return;
    // The last pair, 23, covers bytes 2208 to 2303, directly before the input gains.
    for (std::size_t pair = 0; pair < DeviceDefs::NumMixerBuses / 2; ++pair)
        UpdateBusFromDevice(pair, data.subspan(pair * cMatrixReportSize, cMatrixReportSize));
    UpdateInputsFromDevice(data.subspan(matrix, cGainsReportSize));
    UpdateOutputsFromDevice(data.subspan(matrix + cGainsReportSize, cGainsReportSize));
}

} // namespace Devices::Orvik::Models::Impl
