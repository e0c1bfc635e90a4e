#pragma once
// Base of the operation page's strips: the mix type the strip stands for (1-4 inputs, 5-7 mixes,
// 8 the output), its label and meter, its settings view and whether that is shown.
#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/viewmodels/operation/IStripVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
{

class StripVm : public Vt::Lib::Notifier, public virtual IStripVm
{
public:
    std::string Label() const override
    {
        return std::string(DeviceDefs::MixNames.at(static_cast<std::size_t>(m_mixType)));
    }
    std::int32_t MeterIndex() const override { return static_cast<std::int32_t>(m_mixType) - 1; }
    bool ShowSettings() const override { return m_showSettings; }
    void SetShowSettings(bool show) override { SetAndNotify(m_showSettings, show, cShowSettingsProperty); }
    std::int32_t SettingsViewType() const override { return m_settingsViewType; }

    MixType Mix() const { return m_mixType; }

protected:
    StripVm(MixType mixType, std::int32_t settingsViewType)
        : m_settingsViewType(settingsViewType), m_mixType(mixType)
    {
    }

    std::uint8_t MixByte() const { return static_cast<std::uint8_t>(m_mixType); }

private:
    std::int32_t m_settingsViewType;
    MixType m_mixType;
    bool m_showSettings = false;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation::Impl
