/*
 * Translates between the mixer's one binary layout and the separate gain, mute and pairing states.
 * Store cuts a body into its parts for both reports and preset blocks; the two paths differ in
 * what follows. UpdateFromDevice compares the mutes at once and queues a Refresh for the UI
 * thread, while DeserialisePreset refreshes directly and sets the mutes as whole masks.
 * SerialisePreset writes the parts back in the same order, without using the offsets, so a change
 * of layout has to be made in both places.
 */
#include "devices/solvane/models/impl/MixerState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"
#include "vt/lib/ByteOrder.h"

#include <vector>

namespace Devices::Solvane::Models::Impl
{

using Vt::Lib::ByteOrder;

namespace
{

// Each part starts where the one before ends: the 32 bus mute words fill 0 to 0x7F, 0x84 + 1024 =
// 0x484, 0x484 + 11 = 0x48F, 0x48F + 13 = 0x49C, and the last u16 ends at 0x4A0, which is the 1184
// of cSize.
constexpr std::size_t cInputMutesAt = 0x80;
constexpr std::size_t cOutputMutesAt = 0x82;
constexpr std::size_t cNodesAt = 0x84;
constexpr std::size_t cTrimsAt = 0x484;
constexpr std::size_t cLevelsAt = 0x48F;
constexpr std::size_t cInputPairsAt = 0x49C;
constexpr std::size_t cBusPairsAt = 0x49E;

} // namespace

MixerState::MixerState(PairingsState& pairingsState, SolvaneCommon::Models::ICommandSender& commandSender)
    : m_pairingsState(pairingsState),
      m_busGainsState(pairingsState, commandSender, DeviceDefs::NumMixerInputs, DeviceDefs::NumMixerBuses,
                      DeviceDefs::MaxVolume),
      m_inputGainsState(pairingsState, commandSender, DeviceDefs::NumLocalInputs,
                        DeviceDefs::FirstInputLocation, DeviceDefs::MaxVolume),
      m_outputGainsState(pairingsState, commandSender, DeviceDefs::NumMixerBuses,
                         DeviceDefs::FirstOutputLocation, cFixedOutputVolume, DeviceDefs::MaxVolume),
      m_gainsState(m_busGainsState, m_inputGainsState, m_outputGainsState),
      m_busMutesState(pairingsState, commandSender, DeviceDefs::NumMixerInputs, DeviceDefs::NumMixerBuses),
      m_inputMutesState(pairingsState, commandSender, DeviceDefs::NumMixerInputs,
                        DeviceDefs::FirstInputLocation),
      m_outputMutesState(pairingsState, commandSender, DeviceDefs::NumMixerBuses,
                         DeviceDefs::FirstOutputLocation),
      m_mutesState(m_busMutesState, m_inputMutesState, m_outputMutesState)
{
    // Outputs beyond the local ones have no level location.
    for (std::size_t b = DeviceDefs::NumLocalOutputs; b < DeviceDefs::NumMixerBuses; ++b)
    {
        m_outputGainsState.ControllerAt(b).SetIsFixed(true);
        m_outputMutesState.ControllerAt(b).SetIsFixed(true);
    }
}

// Needs a body of exactly cSize bytes, which both callers check first, as subspan does no checking
// of its own. Gains and bus mutes are stored here; the input and output mutes and the pairings are
// only read into the result, because a report and a preset apply them differently.
MixerState::Changes MixerState::Store(std::span<const std::uint8_t> data)
{
    Changes c;
    c.busGains = m_busGainsState.StoreFromDevice(data.subspan(cNodesAt, DeviceDefs::NumMixerLocations));
    c.inputGains = m_inputGainsState.StoreFromDevice(data.subspan(cTrimsAt, DeviceDefs::NumLocalInputs));
    c.outputGains = m_outputGainsState.StoreFromDevice(data.subspan(cLevelsAt, DeviceDefs::NumLocalOutputs));
    // The words are widened to 64 bits for the bus mutes state; the upper half stays 0. Bus 31 is
    // read at 4 * 31 = 124, the last word before the input mutes.
    std::vector<std::uint64_t> words(DeviceDefs::NumMixerBuses);
    for (std::size_t b = 0; b < words.size(); ++b)
        words[b] = ByteOrder::LoadLe<std::uint32_t>(data, 4 * b);
    c.busMutes = m_busMutesState.StoreFromDevice(words);
    c.inputMutes = ByteOrder::LoadLe<std::uint16_t>(data, cInputMutesAt);
    c.outputMutes = ByteOrder::LoadLe<std::uint16_t>(data, cOutputMutesAt);
    c.inputPairs = ByteOrder::LoadLe<std::uint16_t>(data, cInputPairsAt);
    c.busPairs = ByteOrder::LoadLe<std::uint16_t>(data, cBusPairsAt);
    return c;
}

bool MixerState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return false;
    Changes c = Store(data);
    // Compared and stored here, so a later report compares with this one, not with what the UI
    // thread has taken so far.
    c.inputMutesChanged = m_inputMutesState.StoreFromDevice(c.inputMutes);
    c.outputMutesChanged = m_outputMutesState.StoreFromDevice(c.outputMutes);
    // The lambda holds its own copy of c, as it runs after this method has returned. With no
    // change nothing is queued.
    if (c.busGains || c.inputGains || c.outputGains || c.busMutes || c.inputMutesChanged ||
        c.outputMutesChanged)
        m_ui.Enqueue([this, c] { Refresh(c); });
    // Outside the condition above, because a pairing can change when no gain or mute does; the
    // pairings state makes its own comparison.
    m_pairingsState.UpdateFromDevice(c.inputPairs, c.busPairs);
    return true;
}

// Only the flags in c count here, not its masks: the controllers are updated from what the states
// hold when this runs, which may already be from a later report.
void MixerState::Refresh(const Changes& c)
{
    if (c.busGains)
        m_busGainsState.UpdateControllers();
    if (c.inputGains)
        m_inputGainsState.UpdateControllers();
    if (c.outputGains)
        m_outputGainsState.UpdateControllers();
    if (c.busMutes)
        m_busMutesState.UpdateControllers();
    if (c.inputMutesChanged)
        m_inputMutesState.UpdateControllers();
    if (c.outputMutesChanged)
        m_outputMutesState.UpdateControllers();
}

void MixerState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    if (data.size() != cSize)
        return;
    const Changes c = Store(data);
    // Store leaves the two flags for input and output mutes false, so Refresh passes over them and
    // the SetMutes calls below bring them in.
    Refresh(c);
    m_inputMutesState.SetMutes(c.inputMutes);
    m_outputMutesState.SetMutes(c.outputMutes);
    m_pairingsState.DeserialisePreset(c.inputPairs, c.busPairs);
}

void MixerState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    auto& writer = serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::Mixer));
    for (const std::uint64_t word : m_busMutesState.Words())
        writer.WriteU32(static_cast<std::uint32_t>(word & cMask));
    writer.WriteU16(static_cast<std::uint16_t>(m_inputMutesState.Mutes()));
    writer.WriteU16(static_cast<std::uint16_t>(m_outputMutesState.Mutes()));
    writer.WriteBytes(m_busGainsState.Gains());
    const auto trims = m_inputGainsState.Gains();
    writer.WriteBytes(std::span(trims).first(DeviceDefs::NumLocalInputs));
    // The output gains cover all 32 buses, but the layout has room for the 13 local ones; writing
    // more would push the pairings off 0x49C.
    const auto levels = m_outputGainsState.Gains();
    writer.WriteBytes(std::span(levels).first(DeviceDefs::NumLocalOutputs));
    m_pairingsState.SerialisePreset(writer);
    serialiser.EndBlock();
}

} // namespace Devices::Solvane::Models::Impl
