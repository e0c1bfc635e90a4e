#include "vt/device/views/DeviceControlPanel.h"

#include "vt/controls/Bindings.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/ViewUtils.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace Vt::Device::Views
{

DeviceControlPanel::DeviceControlPanel(ViewModels::IControlPanelVm& viewModel,
                                       Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : ControlPanel(parent), m_viewModel(viewModel), m_viewFactory(viewFactory), m_host(new QWidget(this)),
      m_hostLayout(new QVBoxLayout(m_host)), m_buttonManager(new QToolButton(this))
{
    setObjectName(QStringLiteral("deviceControlPanel"));
    SetMinCaptionHeight(26);
    m_hostLayout->setContentsMargins(0, 0, 0, 0);
    SetContent(m_host);

    // The presets box's way to the preset manager.
    m_buttonManager->setObjectName(QStringLiteral("buttonManager"));
    m_buttonManager->setText(QStringLiteral("Manage"));
    m_buttonManager->setToolTip(QStringLiteral("Preset manager"));
    m_buttonManager->setAutoRaise(true);
    m_buttonManager->setFocusPolicy(Qt::NoFocus);
    AddButton(m_buttonManager);
    connect(m_buttonManager, &QToolButton::clicked, this,
            [this]
            {
                Lib::Command& command = m_viewModel.CmdNavigate();
                const std::any target = ViewModels::NavigateTo::PresetManager;
                if (command.CanExecute(target))
                    command.Execute(target);
            });

    ViewUtils::SetVisible(*this, m_viewModel.IsVisible());
    m_isVisible = m_viewModel.PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            if (name.empty() || name == "IsVisible")
                ViewUtils::SetVisible(*this, m_viewModel.IsVisible());
        });

    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IControlPanelVm& vm = m_viewModel;
    m_bindings->OneWay(vm, "Caption", [this, &vm] { SetCaption(ViewUtils::ToQString(vm.Caption())); });
    m_bindings->OneWay(vm, "ViewId", [this, &vm] { ShowBox(CreateView(vm.ViewId())); });
    m_bindings->OneWay(vm, "IsPresets",
                       [this, &vm] { ViewUtils::SetVisible(*m_buttonManager, vm.IsPresets()); });
}

DeviceControlPanel::~DeviceControlPanel() = default;

QWidget* DeviceControlPanel::CreateView(std::int32_t viewId)
{
    QWidget* view = m_viewFactory.CreateView(viewId, &m_viewModel);
    setMinimumHeight(view != nullptr && view->minimumHeight() > 0 ? cBoxMinimumHeight : 0);
    return view;
}

void DeviceControlPanel::ShowBox(QWidget* box)
{
    if (QWidget* old = m_box)
    {
        old->hide();
        m_hostLayout->removeWidget(old);
        old->deleteLater();
    }
    m_box = box;
    if (box == nullptr)
        return;
    m_hostLayout->addWidget(box);
    box->show();
}

} // namespace Vt::Device::Views
