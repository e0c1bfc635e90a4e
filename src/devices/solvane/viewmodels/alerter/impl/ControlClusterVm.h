#pragma once
// A cluster of the alerter page. The user's setters store without announcing and send through
// the voice; the Store setters take the device's values and announce them.
#include "devices/solvane/viewmodels/alerter/IControlClusterVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::Solvane::ViewModels::Alerter::Impl
{

class VoiceVm;

class ControlClusterVm final : public Vt::Lib::Notifier, public virtual IControlClusterVm
{
public:
    static constexpr std::int32_t cMaxChannel = 32;

    ControlClusterVm(std::int32_t clusterNumber, VoiceVm& voiceVm);

    const Vt::Lib::Event<std::int32_t>& OnInputNameChanged() const override { return m_onInputNameChanged; }
    const Vt::Lib::Event<std::int32_t>& OnOutputNameChanged() const override { return m_onOutputNameChanged; }
    const std::vector<std::string>& InChannelNames() const override { return m_inChannelNames; }
    const std::vector<std::string>& OutChannelNames() const override { return m_outChannelNames; }
    const std::string& Label() const override { return m_label; }
    std::int32_t SenderChannel() const override { return m_senderChannel; }
    void SetSenderChannel(std::int32_t channel) override;
    std::int32_t ReceiverChannel() const override { return m_receiverChannel; }
    void SetReceiverChannel(std::int32_t channel) override;

    void StoreSenderChannel(std::int32_t channel);
    void StoreReceiverChannel(std::int32_t channel);
    void StoreLabel(const std::string& label);
    void StoreInChannelNames(const std::vector<std::string>& names);
    void StoreOutChannelNames(const std::vector<std::string>& names);
    // which 0: a receive channel's entry changed; any other: a transmit channel's. The entry is
    // changed in place (the lists are not announced again) and its event raised.
    void ChangeChannelName(std::int32_t which, std::int32_t channel, const std::string& entry);

private:
    std::int32_t m_clusterNumber;
    VoiceVm& m_voiceVm;
    Vt::Lib::Event<std::int32_t> m_onInputNameChanged;
    Vt::Lib::Event<std::int32_t> m_onOutputNameChanged;
    std::vector<std::string> m_inChannelNames;
    std::vector<std::string> m_outChannelNames;
    std::string m_label;
    std::int32_t m_senderChannel = -1;
    std::int32_t m_receiverChannel = -1;
};

} // namespace Devices::Solvane::ViewModels::Alerter::Impl
