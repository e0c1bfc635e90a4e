#pragma once
// A strip's level: the controller the gain controller set gives its mixer node, and the view
// that shows it, chosen from the controller's type and the strip's stereo pairing. It converts
// and sends nothing itself: the controller does. UI thread.
#include "devices/solvanecommon/models/IGainClient.h"
#include "devices/solvanecommon/models/IGainControllers.h"
#include "devices/solvanecommon/viewmodels/mixer/IGainVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class GainVm final : public Vt::Lib::Notifier, public virtual IGainVm, public Models::IGainClient
{
public:
    // Registers with the controller set, which assigns the controller before this returns.
    GainVm(Vt::Device::Types::StripType type, std::uint32_t position, Models::IGainControllers& controllers,
           Vt::Common::PotParams potParams);
    GainVm(const GainVm&) = delete;
    GainVm& operator=(const GainVm&) = delete;

    std::vector<const Models::IAudioController*> ControllersMenu() const override;
    std::int32_t AssignmentIndex() const override;
    void SetAssignmentIndex(std::int32_t index) override;
    std::string ControllerName() const override;
    Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override;

    Vt::Device::Types::ChannelPairing Pairing() const override { return m_pairing; }
    void SetPairing(Vt::Device::Types::ChannelPairing pairing);
    const Vt::Common::PotParams& PotParams() const override { return m_potParams; }
    std::int32_t Volume() const override;
    void SetVolume(std::int32_t volume) override;
    std::int32_t Pan() const override;
    void SetPan(std::int32_t pan) override;

    Vt::Device::Types::StripType StripType() const override { return m_stripType; }
    std::int32_t Position() const override { return static_cast<std::int32_t>(m_position); }
    void SetController(Models::IGainController* controller) override;

    Models::IGainController* Controller() const { return m_controller; }
    // A level passes audio when it is not off or when a pot drives it.
    bool IsPassingAudio() const;

private:
    void OnControllerEvent(Models::GainControllerEvent e);
    void UpdateViewType();

    Vt::Device::Types::StripType m_stripType;
    std::uint32_t m_position;
    Models::IGainControllers& m_gainControllers;
    Vt::Common::PotParams m_potParams;
    Models::IGainController* m_controller = nullptr;
    Vt::Lib::Subscription m_controllerEvents;
    Vt::Device::Types::ChannelPairing m_pairing = Vt::Device::Types::ChannelPairing::Mono;
    std::int32_t m_viewType;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
