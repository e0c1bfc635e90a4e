#pragma once
// One voice on the alerter page: its caption, alive state, chime volume (an index, shown with
// the pot formatter in dB) and its clusters; the commands of its clusters and its chime.
#include "devices/solvane/viewmodels/alerter/IControlClusterVm.h"
#include "vt/common/ValueFormatter.h"

#include <memory>

namespace Devices::Solvane::ViewModels::Alerter
{

class IVoiceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsAliveProperty = "IsAlive";
    static constexpr const char* cChimeVolumeIndexProperty = "ChimeVolumeIndex";

    ~IVoiceVm() override = default;

    virtual bool IsAlive() const = 0;
    virtual std::string Label() const = 0;
    virtual const std::shared_ptr<const Vt::Common::ValueFormatter>& PotFormatter() const = 0;
    virtual std::int32_t ChimeVolumeIndex() const = 0;
    virtual const std::vector<IControlClusterVm*>& ControlClusterVms() const = 0;
    virtual void SendAlertSender(std::int32_t mixControl, std::int32_t channel) = 0;
    virtual void SendAlertReceiver(std::int32_t mixControl, std::int32_t channel) = 0;
    virtual void SendChimeVolumeIndex(std::int32_t index) = 0;
};

} // namespace Devices::Solvane::ViewModels::Alerter
