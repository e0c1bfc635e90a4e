#pragma once
// The operation page of an input unit: a row of channel strips, made by the module's view
// factory and made again whenever the display options change, whose meters follow the page
// timer while the page is shown.
#include "devices/tarncommon/views/StripPage.h"
#include "devices/tarninputs/viewmodels/operation/IFunctionVm.h"

#include <memory>
#include <vector>

namespace Devices::TarnInputs::Views::Operation
{

class Channel;

class Function : public TarnCommon::Views::StripPage
{
    Q_OBJECT

public:
    // The view factory outlives the page.
    Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    // The strips shown now, in channel order.
    std::vector<Channel*> Strips() const { return StripViews<Channel>(); }

private:
    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
};

} // namespace Devices::TarnInputs::Views::Operation
