/*
 * Connects a strip's mute view to the mute controller currently assigned to it. The controller
 * comes in through SetController, lamp state, name and index are read from it on request, and
 * presses are passed to it. It holds no event subscription: OnControllerEvent is called from
 * outside and turns events into property notifications.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/MuteVm.h"

#include "devices/solvanecommon/viewmodels/ViewType.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

namespace
{

std::int32_t MuteViewType(Models::MuteControllerType type)
{
    switch (type)
    {
    case Models::MuteControllerType::Fixed:
        return static_cast<std::int32_t>(ViewType::MuterFixed);
    case Models::MuteControllerType::Button:
        return static_cast<std::int32_t>(ViewType::Button);
    default:
        return static_cast<std::int32_t>(ViewType::Muter);
    }
}

} // namespace

MuteVm::MuteVm(Vt::Device::Types::StripType type, std::uint32_t position,
               Models::IMuteControllers& controllers)
    : m_stripType(type), m_position(position), m_muteControllers(controllers),
      m_viewType(static_cast<std::int32_t>(ViewType::MuterFixed))
{
    // The members are initialized by now, so the set may call SetController on this object from
    // inside the registration.
    m_muteControllers.RegisterClient(*this);
}

std::vector<const Models::IAudioController*> MuteVm::ControllersMenu() const
{
    const auto list = m_muteControllers.ControllerList();
    return {list.begin(), list.end()};
}

std::int32_t MuteVm::AssignmentIndex() const
{
    return m_controller != nullptr ? m_controller->Index() : 0;
}

void MuteVm::SetAssignmentIndex(std::int32_t index)
{
    // Only asks the set for another controller; the index is read back from the one it hands over.
    m_muteControllers.AssignController(index, *this);
}

std::string MuteVm::ControllerName() const
{
    return m_controller != nullptr ? m_controller->Name() : std::string();
}

Vt::Common::ViewModels::ViewDescriptor MuteVm::ViewDescriptor() const
{
    return {m_viewType, const_cast<MuteVm*>(this)};
}

bool MuteVm::IsLedLit() const
{
    return m_controller != nullptr && m_controller->IsLedLit();
}

void MuteVm::SetIsPressed(bool isPressed)
{
    // The press changes nothing here. The lamp is notified when the controller's LedState event
    // comes in.
    if (m_controller != nullptr)
        m_controller->SetIsPressed(isPressed);
}

// The set moves the event subscription itself; a hidden page leaves the controller in place.
void MuteVm::SetController(Models::IMuteController* controller)
{
    // GainVm drops its controller on null, but here the last one stays in use: IsLedLit and
    // IsPassingAudio keep answering from it, so it must stay alive that long.
    if (controller == nullptr)
        return;
    m_controller = controller;
    UpdateViewType();
    NotifyChanged(cAssignmentIndexProperty);
    NotifyChanged(cControllerNameProperty);
    NotifyChanged(cIsLedLitProperty);
}

// The sender is not compared with m_controller, so the caller must pass on only events of the
// assigned controller.
void MuteVm::OnControllerEvent(Models::IMuteController&, Models::MuteControllerEvent e)
{
    switch (e)
    {
    case Models::MuteControllerEvent::LedState:
        NotifyChanged(cIsLedLitProperty);
        break;
    case Models::MuteControllerEvent::Type:
        UpdateViewType();
        break;
    default:
        break;
    }
}

bool MuteVm::IsPassingAudio() const
{
    // A dark lamp at index 0 means muted; a dark lamp at index 2 still counts as passing, since
    // that controller can unmute it.
    return m_controller != nullptr && (m_controller->IsLedLit() || m_controller->Index() != 0);
}

void MuteVm::UpdateViewType()
{
    // Needs a controller: SetController stores it before calling, and a Type event must not come
    // before the first one is set.
    const std::int32_t viewType = MuteViewType(m_controller->Type());
    if (viewType == m_viewType)
        return;
    // Stored before the notification, because listeners fetch ViewDescriptor, which is built from
    // this value.
    m_viewType = viewType;
    NotifyChanged(cViewDescriptorProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
