#pragma once
// The "DC Inputs" page's common part: the four pins, the selection of one input pin (which
// enables every cluster and is told to the model, OnMasterInputChanged), the commands and the
// restore. A model derives it to point its state at the pin and feed in the device's values.
// UI thread.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/viewmodels/dcinputs/impl/InputVm.h"
#include "devices/solvanecommon/viewmodels/dcinputs/impl/VoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoicePage.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

class FunctionVm : public ViewModels::Impl::VoicePage<VoiceVm, IVoiceVm>, public virtual DcInputs::IFunctionVm
{
public:
    std::uint32_t MasterInputNum() const override { return m_masterInputIndex; }
    void SetMasterInputNum(std::uint32_t pin) override;
    const std::vector<IInputVm*>& InputVms() const override { return m_inputVms; }
    const std::vector<IVoiceVm*>& VoiceVms() const override { return Voices(); }
    void SendMode(std::uint32_t inputIndex, Vt::Device::Types::ButtonMode mode) override;
    void SendOperation(std::uint32_t slaveVoiceNum, std::uint32_t slaveMixControlNum,
                       Models::DcInputOperation operation) override;
    void SendRestoreDefaults() override;

protected:
    FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
               Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator);

    virtual void OnMasterInputChanged(std::uint32_t input) = 0;
    InputVm& Input(std::uint32_t pin) { return *m_inputs.at(pin); }

private:
    const DeviceParams& m_deviceParams;
    Models::ICommandSender& m_commandSender;
    std::vector<std::unique_ptr<InputVm>> m_inputs;
    std::vector<IInputVm*> m_inputVms;
    std::uint32_t m_masterInputIndex = cNone;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
