#pragma once
// One channel pair (channels 2p and 2p + 1): follows the device's change events of its channels
// and pair, sends the user's choices, and picks the pair's view (analogue or AES3, dual mono or
// stereo). Values outside their range are ignored or capped: modes other than Line, Mic and
// Phantom, input choices above Digital, gains above their mode's maximum. A setter that is
// handed the value it holds sends nothing. Lives on the UI thread.
#include "devices/tarnd/models/ICommandSender.h"
#include "devices/tarnd/viewmodels/operation/IChannelPairVm.h"
#include "vt/lib/Notifier.h"

#include <any>
#include <array>

namespace Devices::TarnD::ViewModels::Operation::Impl
{

class ChannelPairVm : public Vt::Lib::Notifier, public virtual IChannelPairVm
{
public:
    // The gain knob's formatter per input mode (none for Reserved): line "-9.0" to "9.0",
    // microphone and phantom "10.0" to "61.0".
    static const std::array<std::shared_ptr<const Vt::Common::ValueFormatter>, 4> s_potFormatter;

    // The page outlives its pairs (it owns them).
    ChannelPairVm(Operation::IFunctionVm& functionVm, std::int32_t pair, MeterIndices meterIndices);

    std::int32_t ChannelPairNumber() const override { return m_channelPairNumber; }
    std::string Label_L() const override { return m_label_L; }
    std::string Label_R() const override { return m_label_R; }
    std::string Label_LR() const override { return m_label_LR; }
    std::string ChannelNameI_L() const override { return m_channelNameI_L; }
    std::string ChannelNameI_R() const override { return m_channelNameI_R; }
    std::string ChannelNameO_L() const override { return m_channelNameO_L; }
    std::string ChannelNameO_R() const override { return m_channelNameO_R; }
    std::string ToolTip_L() const override { return m_toolTip_L; }
    std::string ToolTip_R() const override { return m_toolTip_R; }
    std::int32_t AnalogueInputMode_L() const override { return m_analogueInputMode[0]; }
    std::int32_t AnalogueInputMode_R() const override { return m_analogueInputMode[1]; }
    void SetAnalogueInputMode_L(std::int32_t mode) override { SetAnalogueInputMode(0, mode); }
    void SetAnalogueInputMode_R(std::int32_t mode) override { SetAnalogueInputMode(1, mode); }
    std::int32_t GainIndex_L() const override { return m_gainIndex[0]; }
    std::int32_t GainIndex_R() const override { return m_gainIndex[1]; }
    std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter_L() const override
    {
        return PotFormatter(0);
    }
    std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter_R() const override
    {
        return PotFormatter(1);
    }
    std::int32_t InputChoice() const override { return m_inputChoice; }
    void SetInputChoice(std::int32_t choice) override;
    bool IsStereo() const override { return m_channelPairing == 1; }
    void SetIsStereo(bool isStereo) override;
    MeterIndices GetMeterIndices() const override { return m_meterIndices; }
    std::int32_t SelectedInput() const override { return m_selectedInput; }
    bool IsAes3Locked() const override { return m_isAes3Locked; }
    std::int32_t SettingsViewId() const override { return m_settingsViewId; }
    std::int32_t ViewId() const override { return m_viewId; }
    TarnCommon::ViewModels::DisplayOptions DisplayOptions() const override;
    const Vt::Lib::Command& CmdNavigate() const override { return m_cmdNavigate; }
    Operation::IFunctionVm& FunctionVm() const override { return m_functionVm; }
    void SendGainIndex(std::int32_t side, std::int32_t gainIndex) override;

    // From the device (side 0 left, 1 right).
    void UpdateAnalogueInputMode(std::int32_t side, std::uint32_t mode);
    void UpdateGainIndex(std::int32_t side, std::uint32_t gainIndex);
    void UpdateChannelPairing(std::uint32_t pairing);
    void UpdateInputChoice(std::uint32_t choice);
    void UpdateSelectedInput(std::uint32_t selected);
    void UpdateAes3Lock(std::uint32_t locked);
    void UpdateDisplayOptions() { NotifyChanged(cDisplayOptionsProperty); }
    void SetChannelNameI(std::int32_t side, std::string name);
    void SetChannelNameO(std::int32_t side, std::string name);
    void SetToolTip(std::int32_t side, std::string toolTip);

private:
    std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter(std::int32_t side) const;
    void SetAnalogueInputMode(std::int32_t side, std::int32_t mode);
    void SetGainIndex(std::int32_t side, std::uint32_t gainIndex);
    void UpdatePairType();
    void OnCmdNavigate(const std::any& parameter);

    Operation::IFunctionVm& m_functionVm;
    Models::ICommandSender& m_commandSender;
    Vt::Lib::Command m_cmdNavigate;
    std::string m_label_L;
    std::string m_label_R;
    std::string m_label_LR;
    std::array<std::int32_t, 2> m_channelNumber;
    MeterIndices m_meterIndices;
    std::int32_t m_settingsViewId = 0;
    std::int32_t m_viewId = 1000;
    std::string m_channelNameI_L;
    std::string m_channelNameO_L;
    std::string m_channelNameI_R;
    std::string m_channelNameO_R;
    std::string m_toolTip_L;
    std::string m_toolTip_R;
    std::int32_t m_channelPairNumber;
    bool m_isAes3Locked = false;
    std::int32_t m_selectedInput = 0;
    std::array<std::int32_t, 2> m_analogueInputMode{1, 1};
    std::int32_t m_inputChoice = 0;
    std::int32_t m_channelPairing = 0;
    std::array<std::int32_t, 2> m_gainIndex{0, 0};
};

} // namespace Devices::TarnD::ViewModels::Operation::Impl
