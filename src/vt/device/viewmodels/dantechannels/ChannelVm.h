#pragma once
// One channel's row. The user's edit goes to the device through the direction; a report sets
// the name through UpdateName, which announces "Name".
#include "vt/device/viewmodels/dantechannels/IChannelVm.h"
#include "vt/lib/Notifier.h"

namespace Vt::Device::ViewModels::DanteChannels
{

class IDirectionVm;

class ChannelVm : public Vt::Lib::Notifier, public virtual IChannelVm
{
public:
    // The UTF-8 budget of the channel-name command.
    static constexpr std::uint32_t cMaxSizeBytes = 31;

    ChannelVm(IDirectionVm& directionVm, std::uint32_t index);
    ChannelVm(const ChannelVm&) = delete;
    ChannelVm& operator=(const ChannelVm&) = delete;

    std::string Name() const override { return m_name; }
    // Sends a text other than the one held; raises nothing.
    void SetName(std::string name) override;
    std::uint32_t MaxSizeBytes() const override { return cMaxSizeBytes; }

    // The name the device reported; sends nothing.
    void UpdateName(std::string name) { SetAndNotify(m_name, std::move(name), cNameProperty); }

private:
    IDirectionVm& m_directionVm;
    std::uint32_t m_index;
    std::string m_name;
};

} // namespace Vt::Device::ViewModels::DanteChannels
