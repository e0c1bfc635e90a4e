#include "devices/solvanecommon/models/impl/ButtonsState.h"

namespace Devices::SolvaneCommon::Models::Impl
{

ButtonsState::ButtonsState(Models::ICommandSender& commandSender, const std::vector<std::string>& labels)
    : ButtonSender(commandSender)
{
    m_buttons.push_back(std::make_unique<Button>(*this, 0, Button::cNoName));
    for (std::size_t i = 1; i <= labels.size(); ++i)
        m_buttons.push_back(std::make_unique<Button>(*this, static_cast<std::int32_t>(i), labels[i - 1]));
    for (const auto& button : m_buttons)
        m_list.push_back(button.get());
}

void ButtonsState::ForceUpdate()
{
    for (const auto& button : m_buttons)
        button->ForceUpdate();
}

void ButtonsState::UpdateFromDevice(std::uint32_t leds, bool force)
{
    const std::uint32_t difference = force ? 0xFFFFFFFFu : (leds ^ m_leds);
    if (difference == 0)
        return;
    m_leds = leds;
    m_ui.Enqueue([this, leds, difference] { Store(leds, difference); });
}

void ButtonsState::Store(std::uint32_t leds, std::uint32_t difference)
{
    for (std::size_t i = 1; i < m_buttons.size() && i <= 32; ++i, leds >>= 1, difference >>= 1)
    {
        if ((difference & 1u) != 0)
            m_buttons[i]->StoreLedLit((leds & 1u) != 0);
    }
}

} // namespace Devices::SolvaneCommon::Models::Impl
