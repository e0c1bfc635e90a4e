/*
 * Holds one voice's input settings, which change from two sides. The setters for mode, compressor
 * and locks store the user's value and send a command, while the Store methods take a value in
 * and, except for the alive state, notify only when it differs. Both sides share the same fields,
 * so a status that repeats the user's choice raises nothing. The gains of the three input modes
 * are kept side by side, and the shown gain index is picked from them whenever UpdateInputMode or
 * UpdateInputGains runs.
 */
#include "devices/solvanecommon/viewmodels/operation/impl/VoiceVm.h"

#include "devices/solvanecommon/DeviceDefs.h"
#include "vt/common/LinearFormatter.h"

#include <stdexcept>

namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
{

using Mode = Vt::Device::Types::AnalogueInputMode;
using Vt::Device::Types::LockState;

namespace
{

// A mode beyond the gain table falls back to 0, whose formatter is null, so the lookup stays
// within bounds.
std::size_t ModeIndex(Mode mode)
{
    const auto index = static_cast<std::size_t>(mode);
    return index < DeviceDefs::maxGainIndex.size() ? index : 0;
}

LockState ToLock(bool locked)
{
    return locked ? LockState::Locked : LockState::Unlocked;
}

} // namespace

const std::array<VoiceVm::FormatterPtr, 4>& VoiceVm::PotFormatters()
{
    // Built on the first call and then shared by all voices. Being static, the array lets
    // PotFormatter return a reference. The loop starts at 1, which leaves entry 0 null.
    static const std::array<FormatterPtr, 4> formatters = []
    {
        std::array<FormatterPtr, 4> f{};
        for (std::size_t mode = 1; mode < f.size(); ++mode)
            f[mode] = std::make_shared<Vt::Common::LinearFormatter>(
                DeviceDefs::minGainIndex[mode], DeviceDefs::maxGainIndex[mode], DeviceDefs::GainStepDb,
                DeviceDefs::minGainDb[mode], false, "F1");
        return f;
    }();
    return formatters;
}

VoiceVm::VoiceVm(std::uint32_t voiceNumber, Models::ICommandSender& commandSender,
                 Vt::Device::Models::IStatusReceiver& statusReceiver, Models::IDeviceState& deviceState,
                 const SolvaneCommon::DeviceParams& deviceParams, IDisplayOptionsVm& displayOptionsVm,
                 std::shared_ptr<const Vt::Common::PotParams> potParams)
    : m_commandSender(commandSender), m_statusReceiver(statusReceiver), m_voiceNumber(voiceNumber),
      m_deviceParams(deviceParams), m_displayOptionsVm(displayOptionsVm),
      m_label(std::string("Commentator ") + static_cast<char>('A' + voiceNumber))
{
    const auto pots = deviceState.PotsState().Pots();
    const auto buttons = deviceState.ButtonsState().Buttons();
    const std::uint32_t count = deviceParams.NumControlClustersPerVoice();
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // Entry 0 of the pots and buttons is skipped: cluster index 0 uses entry 1, index 5 uses
        // entry 6. The sizes are checked before either list is read, and a device with too few
        // entries makes the construction fail.
        const std::size_t entry = deviceParams.ToControlClusterIndex(voiceNumber, i) + 1;
        if (entry >= pots.size() || entry >= buttons.size())
            throw std::out_of_range("voiceNumber");
        m_clusters.push_back(
            std::make_unique<ControlClusterVm>(i, *this, *pots[entry], *buttons[entry], potParams));
        // The same clusters in the same order, as interface pointers. They stay valid while
        // m_clusters grows, because each cluster is a separate heap object.
        m_clusterFaces.push_back(m_clusters.back().get());
    }
}

VoiceVm::~VoiceVm() = default;

const VoiceVm::FormatterPtr& VoiceVm::PotFormatter() const
{
    return PotFormatters()[ModeIndex(m_analogueInputMode)];
}

void VoiceVm::SetAnalogueInputMode(Mode mode)
{
    // The formatter depends on the mode, so it is announced at once. The shown gain index is left
    // alone until the next mode or gain update picks it.
    if (!SetIfDifferent(m_analogueInputMode, mode))
        return;
    m_commandSender.SendAnalogueInputMode(static_cast<std::int32_t>(m_voiceNumber), mode);
    NotifyChanged(cPotFormatterProperty);
}

void VoiceVm::SetCompressorEnabledInLineMode(bool enabled)
{
    if (SetIfDifferent(m_compressorEnabledInLineMode, enabled))
        m_commandSender.SendCompressorEnableInLineMode(static_cast<std::int32_t>(m_voiceNumber), enabled);
}

void VoiceVm::SetCompressorSlow(bool isSlow)
{
    if (SetIfDifferent(m_compressorSlow, isSlow))
        m_commandSender.SendCompressorSlow(static_cast<std::int32_t>(m_voiceNumber), isSlow);
}

// Any state other than Locked reads as not locked.
bool VoiceVm::InputModeLocked() const
{
    return m_inputModeLock == LockState::Locked;
}

void VoiceVm::SetInputModeLocked(bool locked)
{
    // The field already holds the new state when it is sent.
    if (SetIfDifferent(m_inputModeLock, ToLock(locked)))
        m_commandSender.SendInputModeLock(static_cast<std::int32_t>(m_voiceNumber), m_inputModeLock);
}

bool VoiceVm::InputGainLocked() const
{
    return m_inputGainLock == LockState::Locked;
}

void VoiceVm::SetInputGainLocked(bool locked)
{
    if (SetIfDifferent(m_inputGainLock, ToLock(locked)))
        m_commandSender.SendInputGainLock(static_cast<std::int32_t>(m_voiceNumber), m_inputGainLock);
}

void VoiceVm::SendGainIndex(std::int32_t gainIndex)
{
    // Nothing is compared or stored, so each call sends a command, even for the index already
    // shown.
    m_commandSender.SendInputGainIndex(static_cast<std::int32_t>(m_voiceNumber), gainIndex);
}

void VoiceVm::SendLabel(std::uint32_t mixControlNum, const std::string& text)
{
    // The command takes the device-wide cluster index as it is, without the 1 added for the pot
    // and button lists in the constructor.
    m_commandSender.SendLabel(
        static_cast<std::int32_t>(m_deviceParams.ToControlClusterIndex(m_voiceNumber, mixControlNum)), text);
}

Vt::Lib::Task<bool> VoiceVm::SetMicPanelOpen(bool isOpen)
{
    return m_displayOptionsVm.SetMicPanelOpen(m_voiceNumber, isOpen);
}

void VoiceVm::StoreAnalogueInputMode(Mode mode)
{
    // The mode is stored before the second notification, so a listener that then reads
    // PotFormatter gets the one for the new mode.
    if (SetAndNotify(m_analogueInputMode, mode, cAnalogueInputModeProperty))
        NotifyChanged(cPotFormatterProperty);
}

void VoiceVm::StoreGainIndex(std::int32_t gainIndex)
{
    SetAndNotify(m_gainIndex, gainIndex, cGainIndexProperty);
}

void VoiceVm::StoreCompressorEnabledInLineMode(bool enabled)
{
    SetAndNotify(m_compressorEnabledInLineMode, enabled, cCompressorEnabledInLineModeProperty);
}

void VoiceVm::StoreCompressorSlow(bool isSlow)
{
    SetAndNotify(m_compressorSlow, isSlow, cCompressorSlowProperty);
}

void VoiceVm::StoreInputModeLocked(bool locked)
{
    SetAndNotify(m_inputModeLock, ToLock(locked), cInputModeLockedProperty);
}

void VoiceVm::StoreInputGainLocked(bool locked)
{
    SetAndNotify(m_inputGainLock, ToLock(locked), cInputGainLockedProperty);
}

void VoiceVm::StoreIsAlive(bool isAlive)
{
    m_isAlive = isAlive;
    NotifyChanged(cIsAliveProperty);
}

std::int32_t VoiceVm::StoredGainOfMode() const
{
    // In any other mode the current index is returned, so storing it again changes nothing and the
    // shown gain stays.
    switch (m_analogueInputMode)
    {
    case Mode::Line:
        return m_gainLine;
    case Mode::Mic:
        return m_gainMic;
    case Mode::Phantom:
        return m_gainPhantom;
    default:
        return m_gainIndex;
    }
}

void VoiceVm::UpdateInputGains(std::int32_t gainLine, std::int32_t gainMic, std::int32_t gainPhantom)
{
    m_gainLine = gainLine;
    m_gainMic = gainMic;
    m_gainPhantom = gainPhantom;
    // With gains 10, 20 and 30 for line, mic and phantom, mic mode shows 20. A later switch to
    // line through UpdateInputMode shows 10 without new gains being reported.
    UpdateInputGainForCurrentMode();
}

void VoiceVm::UpdateInputMode(Mode mode)
{
    // The mode goes first, because the gain is picked by the stored mode; the other order would
    // show the gain of the previous one.
    StoreAnalogueInputMode(mode);
    UpdateInputGainForCurrentMode();
}

void VoiceVm::UpdateInputGainForCurrentMode()
{
    StoreGainIndex(StoredGainOfMode());
}

void VoiceVm::UpdateLabel(std::uint32_t mixNumber, std::string text)
{
    // A number beyond the clusters throws here; the page checks it before calling.
    m_clusters.at(mixNumber)->UpdateLabel(std::move(text));
}

void VoiceVm::OnViewLoaded()
{
    for (const auto& cluster : m_clusters)
        cluster->OnViewLoaded();
}

void VoiceVm::OnViewUnloaded()
{
    for (const auto& cluster : m_clusters)
        cluster->OnViewUnloaded();
}

} // namespace Devices::SolvaneCommon::ViewModels::Operation::Impl
