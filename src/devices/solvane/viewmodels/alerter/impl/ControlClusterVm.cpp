/*
 * Holds what one cluster of the page shows and passes changes two ways. A channel chosen in the
 * view goes to the owning voice together with this cluster's number; values from the device arrive
 * through the Store methods. Both directions write the same fields, so a choice equal to the value
 * last stored, whoever stored it, goes no further.
 */
#include "devices/solvane/viewmodels/alerter/impl/ControlClusterVm.h"

#include "devices/solvane/viewmodels/alerter/impl/VoiceVm.h"

namespace Devices::Solvane::ViewModels::Alerter::Impl
{

namespace
{

bool IsChannel(std::int32_t channel)
{
    return channel >= 0 && channel <= ControlClusterVm::cMaxChannel;
}

} // namespace

ControlClusterVm::ControlClusterVm(std::int32_t clusterNumber, VoiceVm& voiceVm)
    : m_clusterNumber(clusterNumber), m_voiceVm(voiceVm)
{
}

void ControlClusterVm::SetSenderChannel(std::int32_t channel)
{
    // A list being filled again reports -1: that is no choice of the user's.
    if (!IsChannel(channel) || channel == m_senderChannel)
        return;
    // Stored before sending, so a repeated call with the same channel stops at the check above.
    m_senderChannel = channel;
    m_voiceVm.SendAlertSender(m_clusterNumber, channel);
}

void ControlClusterVm::SetReceiverChannel(std::int32_t channel)
{
    if (!IsChannel(channel) || channel == m_receiverChannel)
        return;
    m_receiverChannel = channel;
    m_voiceVm.SendAlertReceiver(m_clusterNumber, channel);
}

void ControlClusterVm::StoreSenderChannel(std::int32_t channel)
{
    SetAndNotify(m_senderChannel, channel, cSenderChannelProperty);
}

void ControlClusterVm::StoreReceiverChannel(std::int32_t channel)
{
    SetAndNotify(m_receiverChannel, channel, cReceiverChannelProperty);
}

void ControlClusterVm::StoreLabel(const std::string& label)
{
    SetAndNotify(m_label, label, cLabelProperty);
}

void ControlClusterVm::StoreInChannelNames(const std::vector<std::string>& names)
{
    SetAndNotify(m_inChannelNames, names, cInChannelNamesProperty);
}

void ControlClusterVm::StoreOutChannelNames(const std::vector<std::string>& names)
{
    SetAndNotify(m_outChannelNames, names, cOutChannelNamesProperty);
}

void ControlClusterVm::ChangeChannelName(std::int32_t which, std::int32_t channel, const std::string& entry)
{
    auto& names = which == 0 ? m_inChannelNames : m_outChannelNames;
    // Entry 0 stands for no channel, so zero-based channel 4 is at entry 5.
    const auto at = static_cast<std::size_t>(channel) + 1;
    // Channel -1 would wrap to entry 0 and pass the size test, hence the separate sign test. A
    // list not yet filled ignores the change.
    if (channel < 0 || at >= names.size())
        return;
    // Changed before the event, so a handler reading the list finds the new text.
    names[at] = entry;
    if (which == 0)
        m_onInputNameChanged.Raise(channel);
    else
        m_onOutputNameChanged.Raise(channel);
}

} // namespace Devices::Solvane::ViewModels::Alerter::Impl
