#pragma once
// A strip with a level and a mute: its name (the channel's type and id, or its channel name when
// the page shows channel names, which also makes it wide), its controls or settings box, and
// whether it passes audio. Either parameter's new assignment raises OnAssignmentChanged.
#include "devices/solvanecommon/viewmodels/mixer/IStrip.h"
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BasicStripVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/GainVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/MuteVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/StripInitData.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class StripVm : public BasicStripVm, public virtual IStripVm, public virtual IStrip
{
public:
    Impl::GainVm& GainVm() override { return *m_gainVm; }
    Impl::MuteVm& MuteVm() override { return *m_muteVm; }
    std::uint32_t PotAssignment() const override;
    std::uint32_t ButtonAssignment() const override;
    const Vt::Lib::Event<>& OnAssignmentChanged() const override { return m_onAssignmentChanged; }

    void SetDisplayOptions(std::int32_t options) override;
    const std::string& ChannelName() const { return m_channelName; }
    void SetChannelName(const std::string& name);
    void SetShowChannelNames(bool show);
    void SetPairing(Vt::Device::Types::ChannelPairing pairing) { OnPairingChanged(pairing); }
    // Its level passes audio and its mute passes audio.
    bool IsPassingAudio() const;

protected:
    StripVm(Vt::Device::Types::StripType type, std::uint32_t position, const StripInitData& init,
            const Vt::Common::PotParams& potParams, std::string caption);

    void OnSettingsOpened(bool isOpen) override;
    std::int32_t GetStripViewType() const override;
    virtual void OnPairingChanged(Vt::Device::Types::ChannelPairing pairing);

    void UpdateNames(const std::string& typeName, const std::string& id);
    // At construction, before anyone listens.
    void InitChannelName(const std::string& name) { m_channelName = name; }

private:
    std::unique_ptr<Impl::GainVm> m_gainVm;
    std::unique_ptr<Impl::MuteVm> m_muteVm;
    Vt::Lib::Event<> m_onAssignmentChanged;
    std::string m_channelName;
    bool m_showChannelNames = false;
    std::string m_typeName;
    std::string m_id;
    Vt::Lib::Subscription m_gainChanges;
    Vt::Lib::Subscription m_muteChanges;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
