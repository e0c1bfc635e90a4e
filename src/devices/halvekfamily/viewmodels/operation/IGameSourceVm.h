#pragma once
// The game source panel of a Halvek operation page: the name of the source that feeds the
// game audio and the game mix meter (the left level; the right is the next). UI thread.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IGameSourceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cGameSourceNameProperty = "GameSourceName";

    ~IGameSourceVm() override = default;

    // "" for a source the model has not.
    virtual std::string GameSourceName() const = 0;
    virtual std::uint32_t MeterIndex() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
