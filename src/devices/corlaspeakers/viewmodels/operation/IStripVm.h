#pragma once
// One strip of the operation page (an input, a mix or the output): its label, its meter and
// the settings view it opens.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::CorlaSpeakers::ViewModels::Operation
{

class IStripVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cShowSettingsProperty = "ShowSettings";

    ~IStripVm() override = default;

    // "CH 1" to "CH 4", "1-2", "3-4", "1-4" or "Out".
    virtual std::string Label() const = 0;
    // The strip's level in the page's eight meters.
    virtual std::int32_t MeterIndex() const = 0;
    virtual bool ShowSettings() const = 0;
    // Stores and raises "ShowSettings" when it changed.
    virtual void SetShowSettings(bool show) = 0;
    virtual std::int32_t SettingsViewType() const = 0;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Operation
