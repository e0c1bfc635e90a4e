/*
 * Takes mute masks from device reports and preset blocks into three holders (bus matrix, inputs,
 * outputs) and writes them back in the same layout. Matrix data is stored at once and only the
 * refresh is handed to the UI thread, while the in/out masks travel through the intake to
 * TakeOverInOut. Restoring a preset cuts its block into report-sized pieces and passes them to the
 * two report methods, so both sources follow one path.
 */
#include "devices/orvik/models/impl/MutesState.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/PresetType.h"
#include "vt/lib/ByteOrder.h"

#include <array>

namespace Devices::Orvik::Models::Impl
{

using Vt::Lib::ByteOrder;

namespace
{

constexpr std::size_t cNumPairs = DeviceDefs::NumMixerBuses / 2;

// A 48-bit mask: a u32 low word and a u16 high word.
std::uint64_t Load48(std::span<const std::uint8_t> data, std::size_t at)
{
    // The high word is widened before the shift, since shifting a promoted 16-bit value by 32
    // would be undefined. Bytes 01 00 00 00 02 00 give bits 0 and 33.
    return ByteOrder::LoadLe<std::uint32_t>(data, at) |
           (static_cast<std::uint64_t>(ByteOrder::LoadLe<std::uint16_t>(data, at + 4)) << 32);
}

} // namespace

namespace Detail
{

MuteParts::MuteParts(SolvaneCommon::Models::IPairingsState& pairingsState,
                     SolvaneCommon::Models::ICommandSender& commandSender)
    : busMutes(pairingsState, commandSender, DeviceDefs::NumMixerInputs, DeviceDefs::NumMixerBuses),
      inputMutes(pairingsState, commandSender, DeviceDefs::NumMixerInputs, DeviceDefs::FirstInputLocation),
      outputMutes(pairingsState, commandSender)
{
}

} // namespace Detail

// The parts sit in a base listed before the family's class because bases are built in declaration
// order: as plain members they would not exist yet when handed to it.
MutesState::MutesState(SolvaneCommon::Models::IPairingsState& pairingsState,
                       SolvaneCommon::Models::ICommandSender& commandSender)
    : MuteParts(pairingsState, commandSender), SolvaneCommon::Models::Impl::MutesState(busMutes, inputMutes,
                                                                                       outputMutes),
      m_inOut([this](const InOutMutes&, const InOutMutes& report) { TakeOverInOut(report); })
{
}

void MutesState::SetCurrentMonitor(std::int32_t monitor)
{
    // The output mutes' own setter refreshes even for the same monitor, so a repeat has to stop
    // here.
    if (monitor == m_currentMonitor)
        return;
    m_currentMonitor = monitor;
    outputMutes.SetCurrentMonitor(monitor);
}

bool MutesState::UpdateBusFromDevice(std::size_t pair, std::span<const std::uint8_t> data)
{
    if (pair >= cNumPairs || data.size() != cMatrixReportSize)
        return false;
    const std::array<std::uint64_t, 2> words{Load48(data, 0), Load48(data, 6)};
    // The pair's first bus is twice its index: pair 3 fills buses 6 and 7.
    if (busMutes.StoreFromDevice(words, 2 * pair))
        m_ui.Enqueue([this] { busMutes.UpdateControllers(); });
    return true;
}

bool MutesState::UpdateInOutFromDevice(std::span<const std::uint8_t> data)
{
    if (data.size() != cInOutReportSize)
        return false;
    m_inOut.TakeIn({ByteOrder::LoadLe<std::uint64_t>(data, 0), ByteOrder::LoadLe<std::uint64_t>(data, 8)},
                   Intake::When::Changed);
    return true;
}

void MutesState::TakeOverInOut(const InOutMutes& report)
{
    // Each half is compared with the UI copy, not with the previous report, so a report that
    // merely confirms a mute set from the page refreshes nothing.
    if (report.in != inputMutes.Mutes())
        inputMutes.SetMutes(report.in);
    if (report.out != outputMutes.Mutes())
        outputMutes.SetMutes(report.out);
}

void MutesState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    auto& writer = serialiser.StartBlock(ToByte(PresetType::DirectMutes));
    const auto words = busMutes.Words();
    for (const std::uint64_t word : words)
    {
        // Low 32 bits, then the next 16: the order Load48 reads back.
        writer.WriteU32(static_cast<std::uint32_t>(word));
        writer.WriteU16(static_cast<std::uint16_t>(word >> 32));
    }
    writer.WriteU64(inputMutes.Mutes());
    writer.WriteU64(outputMutes.Mutes());
    serialiser.EndBlock();
}

void MutesState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    // 24 * 12 + 16 = 304. The size is checked before anything is stored, so a wrong block is never
    // applied in part.
    if (data.size() != cNumPairs * cMatrixReportSize + cInOutReportSize)
        return;
    for (std::size_t pair = 0; pair < cNumPairs; ++pair)
        UpdateBusFromDevice(pair, data.subspan(pair * cMatrixReportSize, cMatrixReportSize));
    UpdateInOutFromDevice(data.subspan(cNumPairs * cMatrixReportSize));
}

} // namespace Devices::Orvik::Models::Impl
