#pragma once
// The settings side of the devices page: four tabs (network, discovery, metering, maintenance)
// over a content area holding the chosen pane, which the page's view factory builds anew each
// time its tab is chosen.
#include "vt/common/views/IViewFactory.h"
#include "vt/controls/Bindings.h"
#include "vt/devicescontrol/viewmodels/ISettingsSelectorVm.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace Vt::Controls
{
class TabSelector;
}

namespace Vt::DevicesControl::Views
{

class SettingsSelector : public QWidget
{
    Q_OBJECT

public:
    SettingsSelector(ViewModels::ISettingsSelectorVm& viewModel, Common::Views::IViewFactory& viewFactory,
                     QWidget* parent = nullptr);

    // The pane shown now (owned by the content area), or null.
    QWidget* Pane() const { return m_pane; }

private:
    void ShowPane();

    ViewModels::ISettingsSelectorVm* m_viewModel;
    Common::Views::IViewFactory* m_viewFactory;
    Controls::TabSelector* m_tabs;
    QWidget* m_content;
    QPointer<QWidget> m_pane;
    std::optional<ViewModels::ViewType> m_paneType;
    Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
