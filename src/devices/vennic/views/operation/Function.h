#pragma once
// Vennic's operation page: the talk buttons, the sidetone strip, the four cue strips and the
// aux, background and headphone strips, each pot in its colour, and the microphone input.
#include "devices/compactunits/views/operation/OperationPage.h"
#include "devices/vennic/viewmodels/operation/IFunctionVm.h"

#include <memory>

namespace Devices::Vennic::Views::Operation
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

} // namespace Devices::Vennic::Views::Operation
