/*
 * Setting a level and showing one are separate paths here: the setters only pass the value to the
 * sender, and the getters change only once a Store setter is called back.
 */
#include "devices/solvanecommon/models/impl/GainController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

GainController::GainController(IGainSender& sender, std::int32_t index, std::int32_t position,
                               std::string name, GainControllerType type, std::int32_t fixedVolume)
    : m_sender(sender), m_index(index), m_position(position), m_name(std::move(name)), m_type(type),
      m_fixedVolume(fixedVolume)
{
}

std::int32_t GainController::Volume() const
{
    // StoreVolume still writes m_volume while the type is Fixed, so the latest stored level shows
    // again when the type goes back.
    return m_type == GainControllerType::Fixed ? m_fixedVolume : m_volume;
}

void GainController::SetVolume(std::int32_t volume)
{
    m_sender.SendVolume(*this, volume);
}

std::int32_t GainController::Pan() const
{
    return m_type == GainControllerType::Fixed ? m_fixedPan : m_pan;
}

void GainController::SetPan(std::int32_t pan)
{
    m_sender.SendPan(*this, pan);
}

void GainController::ForceUpdate()
{
    // Raised without comparing values, unlike the Store setters.
    NotifyChanged(GainControllerEvent::Volume);
    NotifyChanged(GainControllerEvent::Pan);
    NotifyChanged(GainControllerEvent::Type);
}

} // namespace Devices::SolvaneCommon::Models::Impl
