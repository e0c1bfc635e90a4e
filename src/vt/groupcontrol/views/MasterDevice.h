#pragma once
// The master area of the group control page: the master's full control panel, whose boxes open
// as on the devices page, or the empty-master text while there is no master. A new view
// replaces the old one whenever the device manager announces another master view source; the
// old one is hidden at once, before the master's controller goes.
#include "vt/common/views/IViewSource.h"
#include "vt/controls/Bindings.h"
#include "vt/groupcontrol/viewmodels/IDeviceManagerVm.h"
#include "vt/lib/IUpdateable.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace Vt::GroupControl::Views
{

class MasterDevice : public QWidget, public Vt::Lib::IUpdateable
{
public:
    // The view model outlives the view.
    explicit MasterDevice(ViewModels::IDeviceManagerVm& viewModel, QWidget* parent = nullptr);
    ~MasterDevice() override;

    // The view the source's factory makes for its descriptor; null without a source.
    static QWidget* CreateDevice(const Vt::Common::Views::IViewSource* source);

    // The master's panel pulls its meters.
    void Update() override;

    // The master's panel or the empty-master text.
    QWidget* Content() const { return m_content; }

private:
    void ShowSource();

    ViewModels::IDeviceManagerVm& m_viewModel;
    QScrollArea* m_scroll;
    QVBoxLayout* m_hostLayout;
    QWidget* m_content = nullptr;
    const Vt::Common::Views::IViewSource* m_shownSource = nullptr;
    Vt::Controls::Bindings m_bindings{*this};
};

} // namespace Vt::GroupControl::Views
