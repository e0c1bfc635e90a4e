#pragma once
// A strip's mute: the controller the mute controller set gives its mixer node, whose events the
// set hands on while the page is shown, and the view chosen from the controller's type. UI
// thread.
#include "devices/solvanecommon/models/IMuteClient.h"
#include "devices/solvanecommon/models/IMuteControllers.h"
#include "devices/solvanecommon/viewmodels/mixer/IMuteVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class MuteVm final : public Vt::Lib::Notifier, public virtual IMuteVm, public Models::IMuteClient
{
public:
    MuteVm(Vt::Device::Types::StripType type, std::uint32_t position, Models::IMuteControllers& controllers);
    MuteVm(const MuteVm&) = delete;
    MuteVm& operator=(const MuteVm&) = delete;

    std::vector<const Models::IAudioController*> ControllersMenu() const override;
    std::int32_t AssignmentIndex() const override;
    void SetAssignmentIndex(std::int32_t index) override;
    std::string ControllerName() const override;
    Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override;

    bool IsLedLit() const override;
    void SetIsPressed(bool isPressed) override;

    Vt::Device::Types::StripType StripType() const override { return m_stripType; }
    std::int32_t Position() const override { return static_cast<std::int32_t>(m_position); }
    Models::IMuteController* Controller() const override { return m_controller; }
    void SetController(Models::IMuteController* controller) override;
    void OnControllerEvent(Models::IMuteController& sender, Models::MuteControllerEvent e) override;

    // A mute passes audio when its lamp is lit or when a button drives it.
    bool IsPassingAudio() const;

private:
    void UpdateViewType();

    Vt::Device::Types::StripType m_stripType;
    std::uint32_t m_position;
    Models::IMuteControllers& m_muteControllers;
    Models::IMuteController* m_controller = nullptr;
    std::int32_t m_viewType;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
