#pragma once
// A mixer's front-panel buttons as mute controllers (entry 0: "None"), one per label. Their
// lamps follow the device's lamp word: bit n is button n + 1; bits beyond the buttons are not
// button lamps. A changed word queues one work item that stores each changed lamp on the UI
// thread.
#include "devices/solvanecommon/models/IButtonsState.h"
#include "devices/solvanecommon/models/impl/Button.h"
#include "devices/solvanecommon/models/impl/ButtonSender.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <memory>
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

    // Network receive thread: the lamp word the device reported.
    void UpdateFromDevice(std::uint32_t leds, bool force);

private:
    void Store(std::uint32_t leds, std::uint32_t difference);

    std::vector<std::unique_ptr<Button>> m_buttons;
    std::vector<Models::IMuteController*> m_list;
    std::uint32_t m_leds = 0; // receive thread only
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::SolvaneCommon::Models::Impl
