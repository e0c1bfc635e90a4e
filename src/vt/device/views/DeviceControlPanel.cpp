/*
 * Shows one box at a time in a captioned panel and lets the view model decide which. A new view id
 * makes the factory create a box, which replaces the old one in the host widget, and also decides
 * which navigation buttons are visible. Caption, panel visibility and the manager button follow
 * view model properties of their own. The navigation buttons are given the view model and a
 * target, so no click is handled here.
 */
#include "vt/device/views/DeviceControlPanel.h"

#include "vt/controls/Bindings.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/NavigateButton.h"
#include "vt/device/views/ShapeIcon.h"
#include "vt/device/views/ViewUtils.h"

#include <QVBoxLayout>

namespace Vt::Device::Views
{

namespace
{

using To = ViewModels::NavigateTo;
using ViewModels::ToViewId;
using ViewModels::ViewType;

} // namespace

DeviceControlPanel::DeviceControlPanel(ViewModels::IControlPanelVm& viewModel,
                                       Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : ControlPanel(parent), m_viewModel(viewModel), m_viewFactory(viewFactory), m_host(new QWidget(this)),
      m_hostLayout(new QVBoxLayout(m_host)),
      m_buttonConfiguration(new NavigateButton(viewModel, To::Configuration, "buttonConfiguration",
                                               QString(QChar(0x2699)), QStringLiteral("Configuration"),
                                               this)),
      m_buttonOptions(new NavigateButton(viewModel, To::Options, "buttonOptions", QString(QChar(0x2611)),
                                         QStringLiteral("Options"), this)),
      m_buttonAccess(new NavigateButton(viewModel, To::Access, "buttonAccess", QStringLiteral("Access Mode"),
                                        QStringLiteral("Access Mode"), this)),
      m_buttonBack(new NavigateButton(viewModel, To::Previous, "buttonBack", QString(QChar(0x2190)),
                                      QStringLiteral("Back to the dashboard"), this)),
      m_buttonManager(new NavigateButton(viewModel, To::PresetManager, "buttonManager",
                                         QStringLiteral("Manage"), QStringLiteral("Preset manager"), this)),
      m_buttonClose(new NavigateButton(viewModel, To::ClosePanel, "buttonClosePanel", QString(QChar(0x2715)),
                                       QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("deviceControlPanel"));
    SetMinCaptionHeight(26);
    m_hostLayout->setContentsMargins(0, 0, 0, 0);
    SetContent(m_host);

    // Our fonts have no padlock: the access button draws one.
    m_buttonAccess->setIcon(ShapeIcon::Padlock());
    m_buttonAccess->setIconSize(QSize(16, 16));
    m_buttonAccess->setFixedSize(22, 22);
    for (QToolButton* button : {m_buttonConfiguration, m_buttonOptions, m_buttonAccess, m_buttonBack,
                                m_buttonManager, m_buttonClose})
        AddButton(button);

    // The current state is applied by hand, and the subscription then follows later changes.
    ViewUtils::SetVisible(*this, m_viewModel.IsVisible());
    m_isVisible = m_viewModel.PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            // An empty name counts as a change of any property, so visibility is read again then
            // too.
            if (name.empty() || name == ViewModels::IControlPanelVm::cIsVisibleProperty)
                ViewUtils::SetVisible(*this, m_viewModel.IsVisible());
        });

    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IControlPanelVm& vm = m_viewModel;
    m_bindings->OneWay(vm, vm.cCaptionProperty,
                       [this, &vm] { SetCaption(ViewUtils::ToQString(vm.Caption())); });
    // The view id has two bindings: this one replaces the box, a later one updates the buttons.
    m_bindings->OneWay(vm, vm.cViewIdProperty, [this, &vm] { ShowBox(CreateView(vm.ViewId())); });
    m_bindings->OneWay(vm, vm.cIsPresetsProperty,
                       [this, &vm] { ViewUtils::SetVisible(*m_buttonManager, vm.IsPresets()); });
    m_bindings->OneWay(vm, vm.cViewIdProperty, [this] { UpdateWayButtons(); });
    // The Options button depends on the view id and on HasOptions, so a change of either has to
    // run the update.
    m_bindings->OneWay(vm, vm.cHasOptionsProperty, [this] { UpdateWayButtons(); });
}

DeviceControlPanel::~DeviceControlPanel() = default;

QWidget* DeviceControlPanel::CreateView(std::int32_t viewId)
{
    QWidget* view = m_viewFactory.CreateView(viewId, &m_viewModel);
    // A box with a minimum height of its own, say 200, gives the panel cBoxMinimumHeight and not
    // 200. A box without one, or no box at all, sets 0, which also removes the minimum left by the
    // box before. Null is tested first, before the view is asked.
    setMinimumHeight(view != nullptr && view->minimumHeight() > 0 ? cBoxMinimumHeight : 0);
    return view;
}

// On the dashboard the ways out of it are shown, Options only if there are any. On the
// configuration, options and access pages only Back is shown. Any other view id hides all four
// buttons.
void DeviceControlPanel::UpdateWayButtons()
{
    const std::int32_t viewId = m_viewModel.ViewId();
    const bool dashboard = viewId == ToViewId(ViewType::Dashboard);
    const bool fromDashboard = viewId == ToViewId(ViewType::Configuration) ||
                               viewId == ToViewId(ViewType::Options) || viewId == ToViewId(ViewType::Access);
    ViewUtils::SetVisible(*m_buttonConfiguration, dashboard);
    ViewUtils::SetVisible(*m_buttonOptions, dashboard && m_viewModel.HasOptions());
    ViewUtils::SetVisible(*m_buttonAccess, dashboard);
    ViewUtils::SetVisible(*m_buttonBack, fromDashboard);
}

void DeviceControlPanel::ShowBox(QWidget* box)
{
    if (QWidget* old = m_box)
    {
        // The old box remains a child widget until it is deleted, so it is hidden at once.
        old->hide();
        m_hostLayout->removeWidget(old);
        // Deletion waits for the event loop, because the change may have been started from inside
        // the old box, whose handler would still be running.
        old->deleteLater();
    }
    // Stored even when null, so the next call does not touch the box given up here.
    m_box = box;
    if (box == nullptr)
        return;
    m_hostLayout->addWidget(box);
    box->show();
}

} // namespace Vt::Device::Views
