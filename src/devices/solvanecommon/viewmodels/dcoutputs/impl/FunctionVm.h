#pragma once
// The "DC Outputs" page's common part: the four pins, the selected pin (told to the model,
// OnMasterOutputChanged), the switches enabled only while the selected pin is an output, the
// commands and the restore. A model derives it to point its state at the pin, feed in the
// device's values and call UpdateVoicesEnable after every reported direction. UI thread.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/OutputVm.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/VoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoicePage.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

class FunctionVm : public ViewModels::Impl::VoicePage<VoiceVm, IVoiceVm>,
                   public virtual DcOutputs::IFunctionVm
{
public:
    std::int32_t MasterOutputNum() const override { return m_masterOutputIndex; }
    void SetMasterOutputNum(std::int32_t pin) override;
    const std::vector<IOutputVm*>& DcOutputVms() const override { return m_outputVms; }
    const std::vector<IVoiceVm*>& VoiceVms() const override { return Voices(); }
    void SendPinDirection(std::int32_t pin, Vt::Device::Types::IoDirection direction) override;
    void SendSource(std::uint32_t voiceNum, std::uint32_t mixControlNum, bool enabled) override;
    void SendSource(std::uint32_t source, bool enabled) override;
    void SendRestoreDefaults() override;

    // The switches are enabled while the selected pin is an output.
    void UpdateVoicesEnable();

protected:
    FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
               Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator);

    virtual void OnMasterOutputChanged(std::int32_t output) = 0;
    OutputVm& Output(std::uint32_t pin) { return *m_outputs.at(pin); }

private:
    bool IsPinSelected() const;
    void SendSourceIndex(std::uint32_t sourceIndex, bool enabled);

    const DeviceParams& m_deviceParams;
    Models::ICommandSender& m_commandSender;
    std::vector<std::unique_ptr<OutputVm>> m_outputs;
    std::vector<IOutputVm*> m_outputVms;
    std::int32_t m_masterOutputIndex = cNone;
    bool m_anyOutputSelected = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
