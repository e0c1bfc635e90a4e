#pragma once
// The game mix panel of a Halvek station: the game source (and its front-panel lock), one mix
// channel strip per input the chosen source feeds, and the game mix meter. Reading the strips
// while none are listed makes the Game bus current first; a source the model does not define
// lists none.
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/device/types/LockState.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IGameSettingsVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // Raised once the strips are listed anew: the view builds them again.
    static constexpr const char* cChannelsProperty = "Channels";
    static constexpr const char* cGameSourceProperty = "GameSource";
    static constexpr const char* cGameSourceLockProperty = "GameSourceLock";

    ~IGameSettingsVm() override = default;

    // The model's GameSource.
    virtual std::uint8_t GameSource() const = 0;
    virtual void SetGameSource(std::uint8_t source) = 0;
    // The model's game sources' names, by value.
    virtual std::vector<std::string> GameSourceNames() const = 0;
    virtual Vt::Device::Types::LockState GameSourceLock() const = 0;
    virtual void SetGameSourceLock(Vt::Device::Types::LockState lock) = 0;
    virtual const std::vector<Vt::Common::ViewModels::ViewDescriptor>& Channels() = 0;
    // The game mix's left level; the right is the next.
    virtual std::uint32_t MixMeterIndex() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
