#pragma once
// The main area of the devices page: the control panel of every open device, one under the
// other in opening order, scrolled when they do not fit.
#include "vt/common/viewmodels/IViewSourcesVm.h"
#include "vt/lib/IUpdateable.h"

#include <QWidget>

class QScrollArea;

namespace Vt::Controls
{
class FabricatorStackPanel;
}

namespace Vt::DevicesControl::Views
{

class DevicesView : public QWidget, public Vt::Lib::IUpdateable
{
public:
    // The device manager outlives the view.
    explicit DevicesView(const Vt::Common::ViewModels::IViewSourcesVm& viewModel, QWidget* parent = nullptr);
    ~DevicesView() override;

    // Every panel that shows live values pulls them (meters, states).
    void Update() override;

    Vt::Controls::FabricatorStackPanel& Panel() const { return *m_panel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Vt::Common::ViewModels::IViewSourcesVm& m_viewModel;
    QScrollArea* m_scroll;
    Vt::Controls::FabricatorStackPanel* m_panel;
};

} // namespace Vt::DevicesControl::Views
