/*
 * Gives a strip its fixed identity from one channel id, which indexes both the name table and the
 * meter table. The ids must therefore keep the order of both: Cue is 2, which yields "Cue" and
 * meter point 8.
 */
#pragma once
// The part every Ostrel strip shares: label, meter point and settings flag. UI thread only.
#include "devices/ostrel/DeviceDefs.h"
#include "devices/ostrel/models/ProtocolDefs.h"
#include "devices/ostrel/viewmodels/operation/IStripVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::Ostrel::ViewModels::Operation::Impl
{

class StripVm : public Vt::Lib::Notifier, public virtual IStripVm
{
public:
    std::string Label() const override
    {
        return std::string(DeviceDefs::ChannelNames[static_cast<std::size_t>(m_channelId)]);
    }
    bool IsSettingsOpen() const override { return m_showSettings; }
    std::int32_t MeterIndex() const override
    {
        return Models::ProtocolDefs::MeterIndices[static_cast<std::size_t>(m_channelId)];
    }
    void ToggleSettings() override
    {
        m_showSettings = !m_showSettings;
        NotifyChanged(cIsSettingsOpenProperty);
    }

    // Public so that the page can announce properties whose values live in the Ui state, not in
    // the strip.
    void Notify(const char* property) const { NotifyChanged(property); }

protected:
    explicit StripVm(ChannelId channelId) : m_channelId(channelId) {}

private:
    const ChannelId m_channelId;
    bool m_showSettings = false;
};

} // namespace Devices::Ostrel::ViewModels::Operation::Impl
