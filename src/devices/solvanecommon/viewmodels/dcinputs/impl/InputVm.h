#pragma once
// One DC pin of the DC inputs page: its label ("I/O 1 (pin 1)"), the device's direction, mode and
// operations flag. A pin the device turns into an output clears the page's selection.
#include "devices/solvanecommon/viewmodels/dcinputs/IFunctionVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
{

class InputVm final : public Vt::Lib::Notifier, public virtual IInputVm
{
public:
    InputVm(std::uint32_t inputIndex, DcInputs::IFunctionVm& function);

    bool IsOutput() const override { return m_isOutput; }
    bool IsSelected() const override { return m_isSelected; }
    bool HasOperations() const override { return m_hasOperations; }
    Vt::Device::Types::ButtonMode Mode() const override { return m_mode; }
    // Sent, also when it equals the shown mode; shown when the device reports it.
    void SetMode(Vt::Device::Types::ButtonMode mode) override;
    const std::string& Label() const override { return m_label; }
    void OnTapped() override;

    void StoreIsOutput(bool isOutput);
    void StoreIsSelected(bool isSelected);
    void StoreHasOperations(bool hasOperations);
    void StoreMode(Vt::Device::Types::ButtonMode mode);

private:
    DcInputs::IFunctionVm& m_function;
    std::uint32_t m_inputIndex;
    std::string m_label;
    bool m_isOutput = false;
    bool m_isSelected = false;
    bool m_hasOperations = false;
    Vt::Device::Types::ButtonMode m_mode = Vt::Device::Types::ButtonMode::Intelligent;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs::Impl
