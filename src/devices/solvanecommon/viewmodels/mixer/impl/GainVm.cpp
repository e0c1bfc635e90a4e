/*
 * Stands between a strip's level view and whichever gain controller currently drives it. Volume,
 * pan, name and index are read from the controller on request, and its events become property
 * notifications. The controller arrives through SetController, and a null one detaches the object,
 * after which reads give 0 or an empty name and writes are dropped. The pairing is kept here, so
 * it outlasts a change of controller.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/GainVm.h"

#include "devices/solvanecommon/viewmodels/ViewType.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

namespace
{

using Models::GainControllerType;
using Vt::Device::Types::ChannelPairing;

// A fixed controller has one view whatever the pairing; the others have a stereo and a mono one.
// Direct with Stereo gives GainStereo, while a type not named here with Mono gives PotMono.
std::int32_t GainViewType(GainControllerType type, ChannelPairing pairing)
{
    const bool stereo = pairing == ChannelPairing::Stereo;
    switch (type)
    {
    case GainControllerType::Fixed:
        return static_cast<std::int32_t>(ViewType::GainFixed);
    case GainControllerType::Direct:
        return static_cast<std::int32_t>(stereo ? ViewType::GainStereo : ViewType::GainMono);
    default:
        return static_cast<std::int32_t>(stereo ? ViewType::PotStereo : ViewType::PotMono);
    }
}

} // namespace

GainVm::GainVm(Vt::Device::Types::StripType type, std::uint32_t position,
               Models::IGainControllers& controllers, Vt::Common::PotParams potParams)
    : m_stripType(type), m_position(position), m_gainControllers(controllers),
      m_potParams(std::move(potParams)), m_viewType(static_cast<std::int32_t>(ViewType::GainFixed))
{
    // Calls back into SetController on this object, so the members it uses, the view type among
    // them, must be initialized before this line.
    m_gainControllers.RegisterClient(*this);
    UpdateViewType();
}

std::vector<const Models::IAudioController*> GainVm::ControllersMenu() const
{
    const auto list = m_gainControllers.ControllerList();
    return {list.begin(), list.end()};
}

std::int32_t GainVm::AssignmentIndex() const
{
    return m_controller != nullptr ? m_controller->Index() : 0;
}

void GainVm::SetAssignmentIndex(std::int32_t index)
{
    // The index isn't stored; AssignmentIndex reads it from the controller the set hands over.
    m_gainControllers.AssignController(index, *this);
}

std::string GainVm::ControllerName() const
{
    return m_controller != nullptr ? m_controller->Name() : std::string();
}

Vt::Common::ViewModels::ViewDescriptor GainVm::ViewDescriptor() const
{
    // The descriptor takes a non-const pointer, hence the cast in a const method.
    return {m_viewType, const_cast<GainVm*>(this)};
}

void GainVm::SetPairing(ChannelPairing pairing)
{
    if (pairing == m_pairing)
        return;
    // Stored even while there is no controller, so that the next SetController picks the view for
    // the right pairing.
    m_pairing = pairing;
    UpdateViewType();
}

std::int32_t GainVm::Volume() const
{
    return m_controller != nullptr ? m_controller->Volume() : 0;
}

void GainVm::SetVolume(std::int32_t volume)
{
    // No notification here: it follows when the controller raises its Volume event.
    if (m_controller != nullptr)
        m_controller->SetVolume(volume);
}

std::int32_t GainVm::Pan() const
{
    return m_controller != nullptr ? m_controller->Pan() : 0;
}

void GainVm::SetPan(std::int32_t pan)
{
    if (m_controller != nullptr)
        m_controller->SetPan(pan);
}

void GainVm::SetController(Models::IGainController* controller)
{
    if (controller == nullptr)
    {
        // Detaching notifies nobody and keeps the view type, so the view isn't swapped.
        m_controllerEvents.Unsubscribe();
        m_controller = nullptr;
        return;
    }
    // Set before UpdateViewType, which reads the type from it, and before the notifications, whose
    // listeners read the new values back through it.
    m_controller = controller;
    m_controllerEvents =
        controller->Changed().Subscribe([this](Models::GainControllerEvent e) { OnControllerEvent(e); });
    UpdateViewType();
    NotifyChanged(cAssignmentIndexProperty);
    NotifyChanged(cControllerNameProperty);
    NotifyChanged(cVolumeProperty);
    NotifyChanged(cPanProperty);
}

bool GainVm::IsPassingAudio() const
{
    // Volume 0 at index 0 is off; volume 0 at index 2 still counts, since that controller may
    // raise it at any time. Without a controller the answer is false.
    return m_controller != nullptr && (m_controller->Volume() != 0 || m_controller->Index() != 0);
}

void GainVm::OnControllerEvent(Models::GainControllerEvent e)
{
    switch (e)
    {
    case Models::GainControllerEvent::Volume:
        NotifyChanged(cVolumeProperty);
        break;
    case Models::GainControllerEvent::Pan:
        NotifyChanged(cPanProperty);
        break;
    case Models::GainControllerEvent::Type:
        UpdateViewType();
        break;
    default:
        break;
    }
}

// Without a controller (the page is hidden) the view stays as it was.
void GainVm::UpdateViewType()
{
    if (m_controller == nullptr)
        return;
    const std::int32_t viewType = GainViewType(m_controller->Type(), m_pairing);
    // Changing to a controller with the same view, or a repeated type event, ends here and leaves
    // the shown view alone.
    if (viewType == m_viewType)
        return;
    m_viewType = viewType;
    NotifyChanged(cViewDescriptorProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
