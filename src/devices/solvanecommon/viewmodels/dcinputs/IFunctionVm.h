#pragma once
// The "DC Inputs" page: the four pins, the selected input pin (cNone: none) whose operations the
// voices show, and the commands.
#include "devices/solvanecommon/viewmodels/dcinputs/IInputVm.h"
#include "devices/solvanecommon/viewmodels/dcinputs/IVoiceVm.h"
#include "vt/device/viewmodels/IFunctionVm.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cMasterInputNumProperty = "MasterInputNum";
    static constexpr std::uint32_t cNone = 0xFFFFFFFFu;

    virtual std::uint32_t MasterInputNum() const = 0;
    virtual void SetMasterInputNum(std::uint32_t pin) = 0;
    virtual const std::vector<IInputVm*>& InputVms() const = 0;
    virtual const std::vector<IVoiceVm*>& VoiceVms() const = 0;
    virtual void SendMode(std::uint32_t inputIndex, Vt::Device::Types::ButtonMode mode) = 0;
    // Sent only while an input pin is selected.
    virtual void SendOperation(std::uint32_t slaveVoiceNum, std::uint32_t slaveMixControlNum,
                               Models::DcInputOperation operation) = 0;
    virtual void SendRestoreDefaults() = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs
