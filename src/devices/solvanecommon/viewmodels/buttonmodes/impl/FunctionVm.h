#pragma once
// The "Pot Ranges and Button Modes" page's common part: one voice per voice of the device, the
// labels while the page is loaded, the restores of the pot ranges and the button modes. A model
// derives it to feed in the device's reports. UI thread.
#include "devices/solvanecommon/viewmodels/buttonmodes/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/VoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/VoicePage.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
{

class FunctionVm : public ViewModels::Impl::VoicePage<VoiceVm, IVoiceVm>,
                   public virtual ButtonModes::IFunctionVm
{
public:
    FunctionVm(const DeviceParams& deviceParams, Models::ICommandSender& commandSender,
               Models::ILabelsState& labelsState, Vt::Common::ViewModels::INavigator& navigator);

    const std::vector<IVoiceVm*>& VoiceVms() const override { return Voices(); }
    void SendRestoreDefaultRanges() override;
    void SendRestoreDefaultModes() override;
    Models::ICommandSender& CommandSender() const { return m_commandSender; }

private:
    Models::ICommandSender& m_commandSender;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
