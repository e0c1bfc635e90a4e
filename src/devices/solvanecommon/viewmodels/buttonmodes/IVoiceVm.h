#pragma once
// One voice on the "Pot Ranges and Button Modes" page: its caption, alive state, pan lock (the
// user's setter sends and announces nothing) and its control clusters.
#include "devices/solvanecommon/viewmodels/buttonmodes/IControlClusterVm.h"

#include <cstdint>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::ButtonModes
{

class IVoiceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsAliveProperty = "IsAlive";
    static constexpr const char* cPanLockedProperty = "PanLocked";

    ~IVoiceVm() override = default;

    virtual bool IsAlive() const = 0;
    virtual std::uint32_t Index() const = 0;
    virtual std::string Label() const = 0;
    virtual bool PanLocked() const = 0;
    virtual void SetPanLocked(bool locked) = 0;
    virtual const std::vector<IControlClusterVm*>& ControlClusterVms() const = 0;
    virtual void SendButtonMode(std::uint32_t mixControlNum, Vt::Device::Types::ButtonMode mode) = 0;
    virtual void SendPotRange(std::uint32_t mixControlNum, Vt::Device::Types::RangeType range) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes
