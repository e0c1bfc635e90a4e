#pragma once
// A mix strip (inputs derive from it): its selection and enable follow the channels state's mix
// codes while subscribed (between the page's loaded and unloaded calls). UI thread only.
#include "devices/corlaspeakers/models/IChannelsState.h"
#include "devices/corlaspeakers/viewmodels/operation/IChannelVm.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/StripVm.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

class ChannelVm : public StripVm, public virtual IChannelVm
{
public:
    // The state outlives the strip (the device the page holds owns it).
    ChannelVm(Models::IChannelsState& state, MixType mixType, std::int32_t settingsViewType)
        : StripVm(mixType, settingsViewType), m_state(state)
    {
    }

    bool IsSelected() const override { return m_isSelected; }
    void SetIsSelected(bool selected) override;
    bool IsEnabled() const override { return m_isEnabled; }
    void SetIsEnabled(bool enabled) override;

    virtual void Subscribe();
    virtual void Unsubscribe();

protected:
    Models::IChannelsState& State() const { return m_state; }

private:
    void OnMixReport(Models::MixChannelReportType code);

    Models::IChannelsState& m_state;
    bool m_isSelected = false;
    bool m_isEnabled = false;
    Vt::Lib::Subscription m_mixSubscription;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
