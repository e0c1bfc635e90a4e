/*
 * Builds one direction's rows and passes names both ways: an edit goes up to the page with the
 * direction added, a reported name down to the row at its index.
 */
#include "vt/device/viewmodels/dantechannels/DirectionVm.h"

#include "vt/device/viewmodels/dantechannels/IFunctionVm.h"

namespace Vt::Device::ViewModels::DanteChannels
{

DirectionVm::DirectionVm(Types::IoDirection direction, IFunctionVm& functionVm, std::string title,
                         std::string label, std::uint32_t numChannels)
    : m_direction(direction), m_functionVm(functionVm), m_title(std::move(title)), m_label(std::move(label))
{
    m_channels.reserve(numChannels);
    for (std::uint32_t i = 0; i < numChannels; ++i)
    {
        m_channels.push_back(std::make_unique<ChannelVm>(*this, i));
        // A plain pointer to the row m_channels owns; both lists grow together here, so a position
        // is the channel index in either.
        m_channelViews.push_back(m_channels.back().get());
    }
}

void DirectionVm::SendChannelName(std::uint32_t index, const std::string& name)
{
    m_functionVm.SendChannelName(m_direction, index, name);
}

void DirectionVm::UpdateName(std::uint32_t index, std::string name)
{
    if (index < m_channels.size())
        m_channels[index]->UpdateName(std::move(name));
}

} // namespace Vt::Device::ViewModels::DanteChannels
