#pragma once
// The TarnE's operation page: a row of eight pair strips, made again whenever the display
// options change (an open pair settings panel opens again in its new strip, as the pair's view
// model keeps it), whose meters follow the page timer while the page is shown.
#include "devices/tarncommon/views/StripPage.h"
#include "devices/tarne/viewmodels/operation/IFunctionVm.h"

#include <memory>
#include <vector>

namespace Devices::TarnE::Views::Operation
{

class ChannelPair;

class Function : public TarnCommon::Views::StripPage
{
    Q_OBJECT

public:
    // The view factory outlives the page.
    Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    // The strips shown now, in pair order.
    std::vector<ChannelPair*> Strips() const;
    ViewModels::Operation::IFunctionVm& ViewModel() const { return *m_viewModel; }

private:
    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
};

} // namespace Devices::TarnE::Views::Operation
