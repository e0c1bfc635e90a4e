/*
 * Describes the page's strips to the base class, one per channel view model, each to be made by
 * the view factory under the Channel view id.
 */
#include "devices/tarninputs/views/operation/Function.h"

#include "devices/tarninputs/viewmodels/ViewType.h"
#include "devices/tarninputs/views/operation/Channel.h"

namespace Devices::TarnInputs::Views::Operation
{

// The base class is initialised first, so the view model is moved only after its last use there.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : StripPage(viewModel, viewFactory,
                StripsOf(static_cast<std::int32_t>(ViewModels::ViewType::Channel),
                         viewModel->ChannelViewModels(), *viewModel),
                parent),
      m_viewModel(std::move(viewModel))
{
}

Function::~Function() = default;

} // namespace Devices::TarnInputs::Views::Operation
