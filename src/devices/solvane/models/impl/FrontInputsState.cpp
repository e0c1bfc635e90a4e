/*
 * Keeps the last accepted front-input body as raw bytes, replaced whole under the lock and handed
 * out as a copy.
 */
#include "devices/solvane/models/impl/FrontInputsState.h"

#include "devices/solvane/models/PresetType.h"

#include <algorithm>

namespace Devices::Solvane::Models::Impl
{

bool FrontInputsState::OnReportReceived(std::span<const std::uint8_t> data)
{
    // The copy below writes data.size() bytes into a fixed array, so a longer body would run past
    // its end.
    if (data.size() != Raw::FrontInputsReport::Size)
        return false;
    std::lock_guard lock(m_locker);
    std::copy(data.begin(), data.end(), m_state.begin());
    return true;
}

std::array<std::uint8_t, Raw::FrontInputsReport::Size> FrontInputsState::State() const
{
    // The copy is made before the lock is released, so a caller cannot see half of a new body.
    std::lock_guard lock(m_locker);
    return m_state;
}

void FrontInputsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    serialiser.StartBlock(static_cast<std::uint8_t>(PresetType::FrontInputs)).WriteBytes(State());
    serialiser.EndBlock();
}

} // namespace Devices::Solvane::Models::Impl
