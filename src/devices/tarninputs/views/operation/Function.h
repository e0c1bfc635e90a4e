#pragma once
// The operation page of an input unit: a row of channel strips, made by the module's view
// factory and made again whenever the display options change, whose meters follow the page
// timer while the page is shown.
#include "devices/tarninputs/viewmodels/operation/IFunctionVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <QPointer>

#include <memory>
#include <vector>

class QHBoxLayout;

namespace Devices::TarnInputs::Views::Operation
{

class Channel;

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    // The view factory outlives the page.
    Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    // One capture of the meter peaks, handed to every strip; only while the page is shown.
    void Update() override;

    bool IsReady() const { return m_ready; }
    // The strips shown now, in channel order.
    std::vector<Channel*> Strips() const;
    QWidget* Panel() const { return m_panel; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateChannelViews();

    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
    Vt::Common::Views::IViewFactory& m_viewFactory;
    bool m_ready = false;
    QWidget* m_panel;
    QHBoxLayout* m_strips;
    std::vector<QPointer<QWidget>> m_items;
    Vt::Lib::Subscription m_optionsSubscription;
};

} // namespace Devices::TarnInputs::Views::Operation
