#pragma once
// The talk output panel's view model over the device's logic state: a press and its release
// each send the button command; the LEDs follow the state's Led reports while the view is
// shown.
#include "devices/halvekfamily/models/ILogicState.h"
#include "devices/halvekfamily/viewmodels/operation/ITalkOutputVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

class TalkOutputVm : public Vt::Lib::Notifier, public virtual ITalkOutputVm
{
public:
    // ledCode: the model's number of the logic state's Led report. The state outlives the view model.
    TalkOutputVm(Models::ILogicState& model, std::uint8_t ledCode);

    void OnViewLoaded() override;
    void OnViewUnloaded() override;
    void OnButtonPress(std::int32_t id, bool pressed) override;
    bool IsLedLit(std::int32_t id) const override;

private:
    Models::ILogicState& m_model;
    const std::uint8_t m_ledCode;
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
