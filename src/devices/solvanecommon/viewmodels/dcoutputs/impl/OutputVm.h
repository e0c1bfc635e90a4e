#pragma once
// One DC pin of the DC outputs page: its label ("I/O 1 (pin 1)"), its direction (the user's
// switch shows the new one at once and sends it), selection and sources flag.
#include "devices/solvanecommon/viewmodels/dcoutputs/IFunctionVm.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
{

class OutputVm final : public Vt::Lib::Notifier, public virtual IOutputVm
{
public:
    OutputVm(std::int32_t outputIndex, DcOutputs::IFunctionVm& function);

    bool IsOutput() const override { return m_isOutput; }
    void SetIsOutput(bool isOutput) override;
    bool IsSelected() const override { return m_isSelected; }
    bool HasSources() const override { return m_hasSources; }
    const std::string& Label() const override { return m_label; }
    void OnTapped() override;

    void StoreIsOutput(bool isOutput);
    void StoreIsSelected(bool isSelected);
    void StoreHasSources(bool hasSources);

private:
    DcOutputs::IFunctionVm& m_function;
    std::int32_t m_outputIndex;
    std::string m_label;
    bool m_isSelected = false;
    bool m_hasSources = false;
    bool m_isOutput = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs::Impl
