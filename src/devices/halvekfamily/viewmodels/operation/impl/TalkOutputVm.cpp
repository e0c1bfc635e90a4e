/*
 * Passes button presses to the logic state and announces LED changes from its reports. The
 * subscription is made before ForceUpdate, so that an Led report raised by the update is not
 * missed.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/TalkOutputVm.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

TalkOutputVm::TalkOutputVm(Models::ILogicState& model, std::uint8_t ledCode)
    : m_model(model), m_ledCode(ledCode)
{
}

void TalkOutputVm::OnViewLoaded()
{
    m_reportSubscription = m_model.OnReport().Subscribe(
        [this](std::uint8_t code)
        {
            if (code == m_ledCode)
                NotifyChanged(cIsLedLitProperty);
        });
    m_model.ForceUpdate();
}

void TalkOutputVm::OnViewUnloaded()
{
    m_reportSubscription.Unsubscribe();
}

void TalkOutputVm::OnButtonPress(std::int32_t id, bool pressed)
{
    m_model.SendButton(static_cast<Types::TalkButtonId>(static_cast<std::uint8_t>(id)), pressed);
}

bool TalkOutputVm::IsLedLit(std::int32_t id) const
{
    // Any nonzero LED value counts as lit. The notification carries no button id, so a listener
    // has to ask again for each button.
    return m_model.GetLed(static_cast<Types::TalkButtonId>(static_cast<std::uint8_t>(id))) != 0;
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
