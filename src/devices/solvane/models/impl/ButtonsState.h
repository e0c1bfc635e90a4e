#pragma once
// The 27 buttons of the Solvane as mute controllers (entry 0: "None"). Their lamps follow the
// status's lamp word: bit n is button n + 1; bits 27 to 31 are not button lamps (31 is the
// on-air lamp). A changed word queues one work item that stores each changed lamp on the UI
// thread.
#include "devices/solvanecommon/models/IButtonsState.h"
#include "devices/solvanecommon/models/impl/Button.h"
#include "devices/solvanecommon/models/impl/ButtonSender.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <memory>
#include <span>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class ButtonsState final : public SolvaneCommon::Models::Impl::ButtonSender,
                           public SolvaneCommon::Models::IButtonsState
{
public:
    using Button = SolvaneCommon::Models::Impl::Button;
    static constexpr std::size_t cNumButtons = 27;

    explicit ButtonsState(SolvaneCommon::Models::ICommandSender& commandSender);

    std::span<SolvaneCommon::Models::IMuteController* const> Buttons() const override { return m_list; }
    Button& ButtonAt(std::size_t i) { return *m_buttons.at(i); }
    void ForceUpdate() override;

    // Network receive thread: the lamp word of a status.
    void UpdateFromDevice(std::uint32_t leds, bool force);

private:
    void Store(std::uint32_t leds, std::uint32_t difference);

    std::vector<std::unique_ptr<Button>> m_buttons;
    std::vector<SolvaneCommon::Models::IMuteController*> m_list;
    std::uint32_t m_leds = 0; // receive thread only
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
