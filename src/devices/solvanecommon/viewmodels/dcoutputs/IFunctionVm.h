#pragma once
// The "DC Outputs" page: the four pins, the selected pin (-1: none) whose sources the voices
// show, and the commands.
#include "devices/solvanecommon/viewmodels/dcoutputs/IOutputVm.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/IVoiceVm.h"
#include "vt/device/types/IoDirection.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cMasterOutputNumProperty = "MasterOutputNum";
    static constexpr std::int32_t cNone = -1;

    virtual std::int32_t MasterOutputNum() const = 0;
    virtual void SetMasterOutputNum(std::int32_t pin) = 0;
    virtual const std::vector<IOutputVm*>& DcOutputVms() const = 0;
    virtual const std::vector<IVoiceVm*>& VoiceVms() const = 0;
    virtual void SendPinDirection(std::int32_t pin, Vt::Device::Types::IoDirection direction) = 0;
    // Both sent only while a pin is selected: a control cluster, or a source after them.
    virtual void SendSource(std::uint32_t voiceNum, std::uint32_t mixControlNum, bool enabled) = 0;
    virtual void SendSource(std::uint32_t source, bool enabled) = 0;
    virtual void SendRestoreDefaults() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs
