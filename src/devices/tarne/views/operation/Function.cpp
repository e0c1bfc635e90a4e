/*
 * Builds the operation page from the strips of the channel pair view models and hands those strips
 * out by their own type, sharing ownership of the view model with its creator.
 */
#include "devices/tarne/views/operation/Function.h"

#include "devices/tarne/viewmodels/ViewType.h"
#include "devices/tarne/viewmodels/operation/IChannelPairVm.h"
#include "devices/tarne/views/operation/ChannelPair.h"

namespace Devices::TarnE::Views::Operation
{

// The base is built first, from a copy of the pointer, so the move into m_viewModel comes after
// its last use.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : StripPage(viewModel, viewFactory,
                StripsOf(ViewModels::ViewType::ChannelPair, viewModel->ChannelPairVms(), *viewModel), parent),
      m_viewModel(std::move(viewModel))
{
}

Function::~Function() = default;

std::vector<ChannelPair*> Function::Strips() const
{
    return StripViews<ChannelPair>();
}

} // namespace Devices::TarnE::Views::Operation
