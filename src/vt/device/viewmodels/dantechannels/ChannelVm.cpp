/*
 * Passes a user's edit to the owning direction, storing the text first so that entering the same
 * name again sends nothing.
 */
#include "vt/device/viewmodels/dantechannels/ChannelVm.h"

#include "vt/device/viewmodels/dantechannels/IDirectionVm.h"

namespace Vt::Device::ViewModels::DanteChannels
{

ChannelVm::ChannelVm(IDirectionVm& directionVm, std::uint32_t index)
    : m_directionVm(directionVm), m_index(index)
{
}

void ChannelVm::SetName(std::string name)
{
    if (name == m_name)
        return;
    m_name = std::move(name);
    m_directionVm.SendChannelName(m_index, m_name);
}

} // namespace Vt::Device::ViewModels::DanteChannels
