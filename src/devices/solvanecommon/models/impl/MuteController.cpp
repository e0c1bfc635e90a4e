/*
 * Keeps the sender by reference, so it must outlive the controller; the name is taken by value and
 * moved in.
 */
#include "devices/solvanecommon/models/impl/MuteController.h"

namespace Devices::SolvaneCommon::Models::Impl
{

MuteController::MuteController(IMuteSender& sender, std::int32_t index, std::int32_t position,
                               std::string name, MuteControllerType type)
    : m_sender(sender), m_index(index), m_position(position), m_name(std::move(name)), m_type(type)
{
}

} // namespace Devices::SolvaneCommon::Models::Impl
