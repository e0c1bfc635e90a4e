#pragma once
// One chosen device on the maintenance page: its name, whether it answers, its state and the
// progress of its update, why it failed and whether it is resending. Raises "IsAlive",
// "UpdatingState", "ProgressPercent", "FailureReason" and "IsRetrying".
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/updater/viewmodels/UpdatingState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vt::Updater::ViewModels
{

class IDeviceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsAliveProperty = "IsAlive";
    static constexpr const char* cUpdatingStateProperty = "UpdatingState";
    static constexpr const char* cProgressPercentProperty = "ProgressPercent";
    static constexpr const char* cFailureReasonProperty = "FailureReason";
    static constexpr const char* cIsRetryingProperty = "IsRetrying";

    ~IDeviceVm() override = default;

    // The discovered device.
    virtual const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& Descriptor() const = 0;
    // Handed to the device alone (its next configuration request carries it); kept nowhere.
    virtual void SetPassword(std::string_view password) = 0;
    virtual bool IsAlive() const = 0;
    virtual ViewModels::UpdatingState UpdatingState() const = 0;
    // 0 to 100.
    virtual std::uint32_t ProgressPercent() const = 0;
    // While Failed: why, as the log says it ("" when nothing said why).
    virtual const std::string& FailureReason() const = 0;
    // While Updating: the device resent its last block and has not reported since.
    virtual bool IsRetrying() const = 0;
    // Its view appeared: the state is read again and the progress starts at 0.
    virtual void OnViewLoaded() = 0;
};

} // namespace Vt::Updater::ViewModels
