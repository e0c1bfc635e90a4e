#pragma once
// One strip of Ostrel's operation page: its label, meter point and its own settings toggle.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::Ostrel::ViewModels::Operation
{

class IStripVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsSettingsOpenProperty = "IsSettingsOpen";

    ~IStripVm() override = default;

    virtual std::string Label() const = 0; // "PGM", "TB", "Cue", "FB", "Sidetone"
    virtual bool IsSettingsOpen() const = 0;
    virtual std::int32_t MeterIndex() const = 0;
    virtual void ToggleSettings() = 0;
};

} // namespace Devices::Ostrel::ViewModels::Operation
