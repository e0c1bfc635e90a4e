#pragma once
// A header button that takes a device panel's overlay to one navigation target: a click
// executes the navigation command with that target, and the button is enabled only while the
// command can execute (not while access is denied or the firmware is incompatible).
#include "vt/device/viewmodels/IControlPanelVm.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/lib/Event.h"

#include <QToolButton>

namespace Vt::Device::Views
{

class NavigateButton final : public QToolButton
{
    Q_OBJECT

public:
    // The navigator outlives the button. A one-character text is a glyph: the button is then
    // a square of the header's height.
    NavigateButton(ViewModels::IControlPanelVm& navigator, ViewModels::NavigateTo target, const char* name,
                   const QString& text, const QString& toolTip, QWidget* parent = nullptr);

    ViewModels::NavigateTo Target() const { return m_target; }

private:
    void UpdateEnabled();

    ViewModels::IControlPanelVm& m_navigator;
    ViewModels::NavigateTo m_target;
    Lib::Subscription m_canExecute;
};

} // namespace Vt::Device::Views
