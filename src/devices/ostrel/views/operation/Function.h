#pragma once
// Ostrel's operation page: the PGM and TB talk strips, the cue and feedback listen strips, the
// sidetone strip, and the microphone input.
#include "devices/compactunits/views/operation/OperationPage.h"
#include "devices/ostrel/viewmodels/operation/IFunctionVm.h"

#include <memory>

namespace Devices::Ostrel::Views::Operation
{

class Function : public CompactUnits::Views::Operation::OperationPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                      QWidget* parent = nullptr);
    ~Function() override;

private:
    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
};

} // namespace Devices::Ostrel::Views::Operation
