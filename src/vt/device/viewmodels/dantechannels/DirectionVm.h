#pragma once
// The channels of one direction, made once with the device's channel count.
#include "vt/device/types/IoDirection.h"
#include "vt/device/viewmodels/dantechannels/ChannelVm.h"
#include "vt/device/viewmodels/dantechannels/IDirectionVm.h"

#include <memory>

namespace Vt::Device::ViewModels::DanteChannels
{

class IFunctionVm;

class DirectionVm : public IDirectionVm
{
public:
    DirectionVm(Types::IoDirection direction, IFunctionVm& functionVm, std::string title, std::string label,
                std::uint32_t numChannels);
    DirectionVm(const DirectionVm&) = delete;
    DirectionVm& operator=(const DirectionVm&) = delete;

    const std::string& Title() const override { return m_title; }
    const std::string& Label() const override { return m_label; }
    const std::vector<IChannelVm*>& Channels() const override { return m_channelViews; }
    bool HasChannels() const override { return !m_channels.empty(); }
    void SendChannelName(std::uint32_t index, const std::string& name) override;

    // The name the device reported for a channel; an index beyond the channels is ignored.
    void UpdateName(std::uint32_t index, std::string name);

private:
    Types::IoDirection m_direction;
    IFunctionVm& m_functionVm;
    std::string m_title;
    std::string m_label;
    std::vector<std::unique_ptr<ChannelVm>> m_channels;
    std::vector<IChannelVm*> m_channelViews;
};

} // namespace Vt::Device::ViewModels::DanteChannels
