#pragma once
// The main area of the devices page: the control panel of every open device, one under the
// other in opening order, scrolled when they do not fit. Panels outside the scrolled viewport
// still take every tick's values but schedule no repaint until they come into view.
#include "vt/common/viewmodels/IViewSourcesVm.h"
#include "vt/lib/IUpdateable.h"

#include <QWidget>

#include <utility>
#include <vector>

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
    // Allows repaints of the panels that intersect the viewport, suppresses those of the rest;
    // a panel coming into view is repainted with what it took meanwhile.
    void RefreshInView();
    void SetInView(QWidget& child, const QRect& visible);
    void CollectUpdateables();

    const Vt::Common::ViewModels::IViewSourcesVm& m_viewModel;
    QScrollArea* m_scroll;
    Vt::Controls::FabricatorStackPanel* m_panel;
    // The panels and what each updates, gathered again only after the children changed.
    std::vector<std::pair<QWidget*, Vt::Lib::IUpdateable*>> m_updateables;
    bool m_childrenChanged = true;
};

} // namespace Vt::DevicesControl::Views
