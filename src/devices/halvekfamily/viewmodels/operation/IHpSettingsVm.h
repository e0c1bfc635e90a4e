#pragma once
// The headphone settings panel of a Halvek station: the headphone and the headset output's
// source and volume, their swap and the swap's front-panel lock. Every read goes to the states;
// a write sends only a value that differs.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IHpSettingsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cHpSourceProperty = "HpSource";
    static constexpr const char* cHsSourceProperty = "HsSource";
    static constexpr const char* cHpVolumeProperty = "HpVolume";
    static constexpr const char* cHsVolumeProperty = "HsVolume";
    static constexpr const char* cIsHpSwappedProperty = "IsHpSwapped";
    static constexpr const char* cIsHpSwapLockedProperty = "IsHpSwapLocked";

    ~IHpSettingsVm() override = default;

    // The model's HpSource; the names of its values, by value.
    virtual std::vector<std::string> SourceNames() const = 0;
    virtual std::uint8_t HpSource() const = 0;
    virtual void SetHpSource(std::uint8_t source) = 0;
    virtual std::uint8_t HsSource() const = 0;
    virtual void SetHsSource(std::uint8_t source) = 0;
    // 0 to 100.
    virtual std::uint8_t HpVolume() const = 0;
    virtual std::uint8_t HsVolume() const = 0;
    virtual bool IsHpSwapped() const = 0;
    virtual void SetIsHpSwapped(bool swapped) = 0;
    // Read when the panel is built; a lock change made elsewhere is not followed.
    virtual bool IsHpSwapLocked() const = 0;
    virtual void SetIsHpSwapLocked(bool locked) = 0;
    // The pot's id is ignored.
    virtual void OnHpVolumeChanged(std::int32_t id, std::int32_t value) = 0;
    virtual void OnHsVolumeChanged(std::int32_t id, std::int32_t value) = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
