#pragma once
// The panels of the chosen devices, one per device in the order they were chosen, in a
// scrolled column.
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/common/views/IViewFactory.h"

#include <QWidget>

#include <vector>

class QScrollArea;

namespace Vt::Controls
{
class PopulatorStackPanel;
}

namespace Vt::Updater::Views
{

class SelectedDevices : public QWidget
{
public:
    // The factory outlives the view.
    SelectedDevices(std::vector<Vt::Common::ViewModels::ViewDescriptor> devices,
                    Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent = nullptr);

    Vt::Controls::PopulatorStackPanel& DevicePanel() const { return *m_devicePanel; }
    QScrollArea* Viewer() const { return m_viewer; }

private:
    QScrollArea* m_viewer;
    Vt::Controls::PopulatorStackPanel* m_devicePanel;
};

} // namespace Vt::Updater::Views
