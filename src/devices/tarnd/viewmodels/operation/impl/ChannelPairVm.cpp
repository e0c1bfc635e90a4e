/*
 * Keeps the state of one channel pair between the device and the views. User setters store a
 * choice and send it as a command, while the Update methods take the device's reports and only
 * store and notify, so a report never goes back out as a command. Gains differ: they are sent
 * without being stored and change on screen once reported. Pairing and selected input together
 * decide the view id, which the pair's host follows to swap views.
 */
#include "devices/tarnd/viewmodels/operation/impl/ChannelPairVm.h"

#include "devices/tarnd/DeviceDefs.h"
#include "devices/tarnd/viewmodels/ViewType.h"
#include "devices/tarnd/viewmodels/operation/IFunctionVm.h"
#include "vt/common/LinearFormatter.h"

#include <algorithm>

namespace Devices::TarnD::ViewModels::Operation::Impl
{

namespace
{

std::shared_ptr<const Vt::Common::ValueFormatter> GainFormatter(std::size_t mode)
{
    // The mode indexes the limit tables, so the knob's range in dB comes from the same definitions
    // that cap the gain index.
    return std::make_shared<Vt::Common::LinearFormatter>(
        DeviceDefs::minGainIndex[mode], DeviceDefs::maxGainIndex[mode], DeviceDefs::GainStepDb,
        DeviceDefs::minGainDb[mode], false, "F1");
}

const char* Side(std::int32_t side, const char* left, const char* right)
{
    return side == 0 ? left : right;
}

} // namespace

// Indexed directly by mode number, hence the null entry that keeps mode 1 at position 1.
const std::array<std::shared_ptr<const Vt::Common::ValueFormatter>, 4> ChannelPairVm::s_potFormatter{
    nullptr, GainFormatter(1), GainFormatter(2), GainFormatter(3)};

// The combined label is built from the two single ones, so its member must stay declared after
// them. Pair 3 has labels "7", "8" and "7-8" but the zero-based channel numbers 6 and 7, which the
// commands use.
ChannelPairVm::ChannelPairVm(Operation::IFunctionVm& functionVm, std::int32_t pair, MeterIndices meterIndices)
    : m_functionVm(functionVm), m_commandSender(functionVm.CommandSender()),
      m_cmdNavigate([this](const std::any& parameter) { OnCmdNavigate(parameter); }),
      m_label_L(std::to_string(2 * pair + 1)), m_label_R(std::to_string(2 * pair + 2)),
      m_label_LR(m_label_L + "-" + m_label_R), m_channelNumber{2 * pair, 2 * pair + 1},
      m_meterIndices(meterIndices), m_channelPairNumber(pair)
{
}

TarnCommon::ViewModels::DisplayOptions ChannelPairVm::DisplayOptions() const
{
    return m_functionVm.DisplayOptions();
}

std::shared_ptr<const Vt::Common::ValueFormatter> ChannelPairVm::PotFormatter(std::int32_t side) const
{
    const auto mode = static_cast<std::uint32_t>(m_analogueInputMode[static_cast<std::size_t>(side)]);
    // The check comes before the lookup, so a mode without a range yields no formatter instead of
    // an index into the table.
    return DeviceDefs::IsValidMode(mode) ? s_potFormatter[mode] : nullptr;
}

void ChannelPairVm::SetAnalogueInputMode(std::int32_t side, std::int32_t mode)
{
    auto& stored = m_analogueInputMode[static_cast<std::size_t>(side)];
    if (mode == stored)
        return;
    // Kept without a notification: the formatter and range follow the device's report.
    stored = mode;
    // Commands for modes and gains address a channel, those for input choice and pairing address
    // the pair: the right side of pair 3 is channel 7.
    m_commandSender.SendAnalogueInputMode(m_channelNumber[static_cast<std::size_t>(side)], mode);
}

void ChannelPairVm::SetInputChoice(std::int32_t choice)
{
    if (SetAndNotify(m_inputChoice, choice, cInputChoiceProperty))
        m_commandSender.SendInputChoice(m_channelPairNumber, choice);
}

void ChannelPairVm::SetIsStereo(bool isStereo)
{
    // Pairing is held as a number, of which only 1 counts as stereo.
    if (!SetAndNotify(m_channelPairing, isStereo ? 1 : 0, cIsStereoProperty))
        return;
    m_commandSender.SendChannelPairing(m_channelPairNumber, m_channelPairing);
    // The view changes at once, without waiting for the device to confirm the pairing.
    UpdatePairType();
}

void ChannelPairVm::SendGainIndex(std::int32_t side, std::int32_t gainIndex)
{
    // The held index is left alone here; UpdateGainIndex changes it when the device reports.
    // Masking the side keeps it at 0 or 1.
    m_commandSender.SendInputGainIndex(m_channelNumber[static_cast<std::size_t>(side & 1)], gainIndex);
}

void ChannelPairVm::UpdateAnalogueInputMode(std::int32_t side, std::uint32_t mode)
{
    if (!DeviceDefs::IsValidMode(mode))
        return;
    const auto s = static_cast<std::size_t>(side);
    SetAndNotify(m_analogueInputMode[s], static_cast<std::int32_t>(mode),
                 Side(side, cAnalogueInputModeLProperty, cAnalogueInputModeRProperty));
    // Notified even if the mode is unchanged: after a user's choice the mode is already stored
    // silently, and this report is what makes the views fetch the new formatter.
    NotifyChanged(Side(side, cPotFormatterLProperty, cPotFormatterRProperty));
    // The held gain is capped again because the new mode may have a lower maximum. A gain lowered
    // this way does not rise again when the mode changes back.
    SetGainIndex(side, static_cast<std::uint32_t>(m_gainIndex[s]));
}

void ChannelPairVm::UpdateGainIndex(std::int32_t side, std::uint32_t gainIndex)
{
    SetGainIndex(side, gainIndex);
}

void ChannelPairVm::SetGainIndex(std::int32_t side, std::uint32_t gainIndex)
{
    const auto s = static_cast<std::size_t>(side);
    // The limit belongs to the mode held now, so the mode must be stored before its gain is set.
    const std::uint32_t max = DeviceDefs::MaxGainIndexOf(static_cast<std::uint32_t>(m_analogueInputMode[s]));
    SetAndNotify(m_gainIndex[s], static_cast<std::int32_t>(std::min(gainIndex, max)),
                 Side(side, cGainIndexLProperty, cGainIndexRProperty));
}

void ChannelPairVm::UpdateChannelPairing(std::uint32_t pairing)
{
    if (SetAndNotify(m_channelPairing, static_cast<std::int32_t>(pairing), cIsStereoProperty))
        UpdatePairType();
}

void ChannelPairVm::UpdateInputChoice(std::uint32_t choice)
{
    // The value is unsigned, so this one comparison leaves just 0, 1 and 2.
    if (choice <= 2)
        SetAndNotify(m_inputChoice, static_cast<std::int32_t>(choice), cInputChoiceProperty);
}

void ChannelPairVm::UpdateSelectedInput(std::uint32_t selected)
{
    if (SetAndNotify(m_selectedInput, static_cast<std::int32_t>(selected), cSelectedInputProperty))
        UpdatePairType();
}

void ChannelPairVm::UpdateAes3Lock(std::uint32_t locked)
{
    SetAndNotify(m_isAes3Locked, locked == 1, cIsAes3LockedProperty);
}

void ChannelPairVm::UpdatePairType()
{
    // Adding 1 for stereo relies on each stereo view id directly following its dual one. Selected
    // input 1 with pairing 1 gives DigitalDual + 1; pairing 0 gives DigitalDual itself.
    const std::int32_t base = m_selectedInput != 0 ? ViewType::DigitalDual : ViewType::AnalogueDual;
    SetAndNotify(m_viewId, base + (m_channelPairing == 1 ? 1 : 0), cViewIdProperty);
}

void ChannelPairVm::SetChannelNameI(std::int32_t side, std::string name)
{
    SetAndNotify(side == 0 ? m_channelNameI_L : m_channelNameI_R, std::move(name),
                 Side(side, cChannelNameILProperty, cChannelNameIRProperty));
}

void ChannelPairVm::SetChannelNameO(std::int32_t side, std::string name)
{
    SetAndNotify(side == 0 ? m_channelNameO_L : m_channelNameO_R, std::move(name),
                 Side(side, cChannelNameOLProperty, cChannelNameORProperty));
}

void ChannelPairVm::SetToolTip(std::int32_t side, std::string toolTip)
{
    SetAndNotify(side == 0 ? m_toolTip_L : m_toolTip_R, std::move(toolTip),
                 Side(side, cToolTipLProperty, cToolTipRProperty));
}

void ChannelPairVm::OnCmdNavigate(const std::any& parameter)
{
    // The pointer form of the cast gives null for an empty parameter or another type instead of
    // throwing, so the command must carry exactly a std::int32_t.
    const auto* value = std::any_cast<std::int32_t>(&parameter);
    if (!value)
        return;
    // 0 closes the settings, 3 toggles them, and other numbers do nothing.
    if (*value == 0)
        SetAndNotify(m_settingsViewId, ViewType::None, cSettingsViewIdProperty);
    else if (*value == 3)
        SetAndNotify(m_settingsViewId,
                     m_settingsViewId == ViewType::None ? ViewType::Settings : ViewType::None,
                     cSettingsViewIdProperty);
}

} // namespace Devices::TarnD::ViewModels::Operation::Impl
