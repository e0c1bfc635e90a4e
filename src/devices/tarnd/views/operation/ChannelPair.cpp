/*
 * Hosts the view of one channel pair and, beneath it, its settings. Bindings on the view id,
 * display options and settings id call the two Create methods, which drop the old widget, ask the
 * view factory for a new one and place it in its border. Meter peaks pass through to whichever
 * channel view is shown.
 */
#include "devices/tarnd/views/operation/ChannelPair.h"

#include "devices/tarnd/viewmodels/ViewType.h"
#include "vt/controls/Bindings.h"

#include <QVBoxLayout>

#include <utility>

namespace Devices::TarnD::Views::Operation
{

using ViewModels::ViewType;

namespace
{

// A border: one child at a time.
QWidget* Border(const char* name, QWidget* parent)
{
    auto* border = new QWidget(parent);
    border->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(border);
    layout->setContentsMargins(0, 0, 0, 0);
    return border;
}

// Shown at once: the host's bindings load it now, not at the next turn of the event loop.
void SetChild(QWidget& border, QWidget* child)
{
    if (!child)
        return;
    // Adding to the layout also makes the border the child's parent, and so its owner.
    border.layout()->addWidget(child);
    // Under a border not yet visible the child simply appears together with it.
    if (border.isVisible())
        child->show();
}

} // namespace

ChannelPair::ChannelPair(ViewModels::Operation::IChannelPairVm& viewModel,
                         Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : QWidget(parent), m_channelPairVm(viewModel), m_viewFactory(viewFactory), m_panel(new QWidget(this)),
      m_panelLayout(new QVBoxLayout(m_panel)), m_channelBorder(Border("channelBorder", m_panel)),
      m_settingsBorder(Border("settingsBorder", m_panel))
{
    setObjectName(QStringLiteral("channelPairHost"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panelLayout->setContentsMargins(0, 0, 0, 0);
    m_panelLayout->setSpacing(6);
    m_panelLayout->addWidget(m_channelBorder);
    m_panelLayout->addWidget(m_settingsBorder);
    m_panelLayout->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);

    // Bound last, since the handlers use the borders and the panel layout set up above.
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_channelPairVm;
    m_bindings->OneWay(vm, vm.cViewIdProperty, [this] { CreateChannelView(); });
    m_bindings->OneWay(vm, vm.cDisplayOptionsProperty, [this] { CreateChannelView(); });
    m_bindings->OneWay(vm, vm.cSettingsViewIdProperty, [this] { CreateSettingsView(); });
}

ChannelPair::~ChannelPair() = default;

void ChannelPair::Drop(QPointer<QWidget>& view)
{
    // The QPointer turns null by itself if the view was destroyed elsewhere, so this test covers
    // that case too.
    if (!view)
        return;
    view->hide();
    view->deleteLater();
    view = nullptr;
}

void ChannelPair::CreateChannelView()
{
    // Both properties are evaluated on every load: a view made for what is asked already stays.
    const std::pair shown{m_channelPairVm.ViewId(), m_channelPairVm.DisplayOptions()};
    // The options count as well as the id: the same id with other options needs a new view. If the
    // factory returned null before, the pointer is empty and the next evaluation tries again.
    if (m_channelView && shown == m_shown)
        return;
    m_shown = shown;
    Drop(m_channelView);
    m_channelView = m_viewFactory.CreateView(m_channelPairVm.ViewId(), &m_channelPairVm);
    SetChild(*m_channelBorder, m_channelView);
}

void ChannelPair::CreateSettingsView()
{
    // Ids other than None and Settings leave the panel as it is.
    const std::int32_t id = m_channelPairVm.SettingsViewId();
    if (id == ViewType::None)
    {
        Drop(m_settingsView);
        m_panelLayout->setContentsMargins(0, 0, 0, 0);
    }
    else if (id == ViewType::Settings)
    {
        // Unlike the channel view, open settings are made anew at each evaluation, so the previous
        // widget must go first or two would share the border.
        Drop(m_settingsView);
        // Left and right margins of 30 on the whole panel, so the channel view is inset along with
        // the settings; closing sets them back to 0.
        m_panelLayout->setContentsMargins(30, 0, 30, 0);
        m_settingsView = m_viewFactory.CreateView(ViewType::Settings, &m_channelPairVm);
        SetChild(*m_settingsBorder, m_settingsView);
    }
}

void ChannelPair::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The cast gives null when no view is shown or the view takes no meters, and the peaks are
    // then dropped. The view gets the page's whole span, not just this pair's share.
    if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(m_channelView.data()))
        consumer->UpdateMeters(peaks);
}

} // namespace Devices::TarnD::Views::Operation
