#pragma once
// One stored preset in a device's list, with this device's favourite flag. Raises
// "IsFavourite". Lists order it by the preset's name.
#include "vt/device/models/IPreset.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <memory>

namespace Vt::Device::ViewModels
{

class IPresetVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The name it raises, for the raising and the bindings alike.
    static constexpr const char* cIsFavouriteProperty = "IsFavourite";

    ~IPresetVm() override = default;

    virtual const std::shared_ptr<Models::IPreset>& Preset() const = 0;
    virtual bool IsFavourite() const = 0;
    // Only the flag; the device's favourite names change through IPresetsVm.
    virtual void SetIsFavourite(bool isFavourite) = 0;
    virtual int CompareTo(const IPresetVm& other) const = 0;
};

} // namespace Vt::Device::ViewModels
