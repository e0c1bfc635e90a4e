#pragma once
// A Halvek station's operation page: the role title and device name above a grid of five slots
// (Game, Team, Me and Hp in a row, the Mic slot below them), each made by the view factory for
// the view type the page view model gives it; when one slot's type changes only that slot's
// view is made again. While shown, each tick of the page timer captures the meters once and
// hands them to every slot view that takes meters.
#include "devices/halvekfamily/viewmodels/operation/IFunctionVm.h"
#include "vt/common/views/IViewFactory.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/lib/IUpdateable.h"

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
class ViewGrid;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class Function : public Vt::Device::Views::FunctionPage, public Vt::Lib::IUpdateable
{
    Q_OBJECT

public:
    // The view factory outlives the page.
    Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
             Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);
    ~Function() override;

    void Update() override;

    Vt::Controls::ViewGrid& Grid() const { return *m_grid; }
    QLabel& RoleTitleText() const { return *m_roleTitle; }
    QLabel& DeviceNameText() const { return *m_deviceName; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
    bool m_ready = false;
    QLabel* m_roleTitle;
    QLabel* m_deviceName;
    Vt::Controls::ViewGrid* m_grid;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
