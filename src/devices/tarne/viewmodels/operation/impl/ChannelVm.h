/*
 * Holds what the views show of one channel. The page sets the names and the tool tip, the pair
 * sets the selected input and the locks, and the setters raise the matching property's change. The
 * setters are not in IChannelVm, so views that hold the interface can only read.
 */
#pragma once
// One channel of a TarnE pair, set by its page and pair. Lives on the UI thread.
#include "devices/tarne/viewmodels/operation/IChannelVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::TarnE::ViewModels::Operation::Impl
{

// Does no device work of its own: it neither subscribes nor sends, so a value stays as it is until
// the page or pair sets it.
class ChannelVm : public Vt::Lib::Notifier, public virtual IChannelVm
{
public:
    // The page and the pair's command outlive the channel (the pair owns it).
    ChannelVm(std::int32_t channel, Operation::IFunctionVm& functionVm, const Vt::Lib::Command& cmdNavigate);

    Operation::IFunctionVm& FunctionVm() const override { return m_functionVm; }
    std::int32_t ChannelNumber() const override { return m_channelNumber; }
    std::string Label() const override { return m_label; }
    std::string ChannelNameI() const override { return m_channelNameI; }
    std::string ChannelNameO() const override { return m_channelNameO; }
    std::string ToolTip() const override { return m_toolTip; }
    std::int32_t MeterIndexI() const override;
    std::int32_t MeterIndexO() const override;
    bool IsInLocked() const override { return m_isInLocked; }
    bool IsOutLocked() const override { return m_isOutLocked; }
    Vt::Device::Types::SelectedInput SelectedInput() const override { return m_selectedInput; }
    TarnCommon::ViewModels::DisplayOptions DisplayOptions() const override;
    // The pair's command, so navigating from either channel opens or closes the same settings
    // panel.
    const Vt::Lib::Command& CmdNavigate() const override { return m_cmdNavigate; }

    void SetChannelNameI(std::string name)
    {
        SetAndNotify(m_channelNameI, std::move(name), cChannelNameIProperty);
    }
    void SetChannelNameO(std::string name)
    {
        SetAndNotify(m_channelNameO, std::move(name), cChannelNameOProperty);
    }
    // Set separately from the names: changing a name does not rebuild the tool tip, so whoever
    // sets a name from a report must update this too.
    void SetToolTip(std::string toolTip) { SetAndNotify(m_toolTip, std::move(toolTip), cToolTipProperty); }
    void SetSelectedInput(Vt::Device::Types::SelectedInput input)
    {
        SetAndNotify(m_selectedInput, input, cSelectedInputProperty);
    }
    // Expects the value the pair has already combined with the selected input, not the receiver's
    // raw lock.
    void SetIsInLocked(bool locked) { SetAndNotify(m_isInLocked, locked, cIsInLockedProperty); }
    void SetIsOutLocked(bool locked) { SetAndNotify(m_isOutLocked, locked, cIsOutLockedProperty); }

private:
    Operation::IFunctionVm& m_functionVm;
    // A reference into the owning pair, not a copy, so the channel must not be used after its pair
    // is gone.
    const Vt::Lib::Command& m_cmdNavigate;
    std::int32_t m_channelNumber;
    std::string m_label;
    std::string m_channelNameI;
    std::string m_channelNameO;
    std::string m_toolTip;
    Vt::Device::Types::SelectedInput m_selectedInput = Vt::Device::Types::SelectedInput::Analogue;
    // Starts true to agree with the Analogue start above, since a line input counts as locked. The
    // pair pushes a lock only on a change, so these two defaults must stay consistent with the
    // pair's own.
    bool m_isInLocked = true;
    bool m_isOutLocked = false;
};

} // namespace Devices::TarnE::ViewModels::Operation::Impl
