/*
 * Lamp words cross from the receive thread to the UI thread through two fields under one lock: the
 * latest word and the bits still due. Reports that arrive before a delivery merge, so each marked
 * lamp is stored once.
 */
#include "devices/solvanecommon/models/impl/ButtonsState.h"

#include <utility>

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

bool ButtonsState::UpdateFromDevice(std::uint32_t leds, bool force)
{
    std::lock_guard lock(m_locker);
    const std::uint32_t difference = force ? 0xFFFFFFFFu : (leds ^ m_leds);
    m_leds = leds;
    // Adding to the marks keeps those of undelivered reports: a lamp that went on and off again
    // stays marked and is stored as off.
    m_ledsDue |= difference;
    return difference != 0;
}

void ButtonsState::DeliverFromDevice()
{
    std::uint32_t leds = 0;
    std::uint32_t due = 0;
    {
        std::lock_guard lock(m_locker);
        leds = m_leds;
        due = std::exchange(m_ledsDue, 0);
    }
    if (due != 0)
        Store(leds, due);
}

void ButtonsState::Store(std::uint32_t leds, std::uint32_t difference)
{
    // Entry 0 has no lamp, so button i reads bit i - 1.
    for (std::size_t i = 1; i < m_buttons.size() && i <= 32; ++i, leds >>= 1, difference >>= 1)
    {
        if ((difference & 1u) != 0)
            m_buttons[i]->StoreLedLit((leds & 1u) != 0);
    }
}

} // namespace Devices::SolvaneCommon::Models::Impl
