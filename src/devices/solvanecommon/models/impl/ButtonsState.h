#pragma once
// A mixer's front-panel buttons as mute controllers (entry 0: "None"), one per label. Their
// lamps follow the device's lamp word: bit n is button n + 1; bits beyond the buttons are not
// button lamps. The receive thread keeps the latest word and marks the lamps that changed; the
// status receiver's delivery stores the marked lamps on the UI thread.
// Not on the report intake: a status comes many times a second; its marked changes go in one delivery.
#include "devices/solvanecommon/models/IButtonsState.h"
#include "devices/solvanecommon/models/impl/Button.h"
#include "devices/solvanecommon/models/impl/ButtonSender.h"

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class ButtonsState : public ButtonSender, public Models::IButtonsState
{
public:
    ButtonsState(Models::ICommandSender& commandSender, const std::vector<std::string>& labels);

    std::span<Models::IMuteController* const> Buttons() const override { return m_list; }
    Button& ButtonAt(std::size_t i) { return *m_buttons.at(i); }
    void ForceUpdate() override;

    // Network receive thread: the lamp word the device reported; true when a lamp is to be
    // stored.
    bool UpdateFromDevice(std::uint32_t leds, bool force);
    // UI thread: stores the lamps marked since the last call with their latest state.
    void DeliverFromDevice();

private:
    void Store(std::uint32_t leds, std::uint32_t difference);

    std::vector<std::unique_ptr<Button>> m_buttons;
    std::vector<Models::IMuteController*> m_list;
    std::mutex m_locker;
    std::uint32_t m_leds = 0;    // guarded by m_locker
    std::uint32_t m_ledsDue = 0; // guarded by m_locker
};

} // namespace Devices::SolvaneCommon::Models::Impl
