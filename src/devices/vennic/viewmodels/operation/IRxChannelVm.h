#pragma once
// One pot of Vennic's operation page: its label, volume (0 to 127), pan (-7 to 7), limit option
// and meter point.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::Vennic::ViewModels::Operation
{

class IRxChannelVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cPanProperty = "Pan";
    static constexpr const char* cIsPotLimitedProperty = "IsPotLimited";
    static constexpr const char* cShowSettingsProperty = "ShowSettings";

    ~IRxChannelVm() override = default;

    virtual std::string Label() const = 0;
    virtual std::int32_t Volume() const = 0;
    virtual std::int32_t Pan() const = 0;
    virtual bool IsPotLimited() const = 0;
    virtual void SetIsPotLimited(bool limited) = 0;
    virtual bool ShowSettings() const = 0;
    virtual std::int32_t MeterIndex() const = 0;
    // The knobs moved; the control id is ignored.
    virtual void OnVolumeChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual void OnPanChanged(std::int32_t controlId, std::int32_t value) = 0;
};

} // namespace Devices::Vennic::ViewModels::Operation
