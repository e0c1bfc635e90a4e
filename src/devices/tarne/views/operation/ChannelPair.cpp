/*
 * Lays out a pair's channel views in one panel and keeps a second area beside it for the settings.
 * The channels are created once through the view factory. The settings panel is created and
 * discarded as the view model's settings view id changes, so nothing in it survives closing. Meter
 * peaks are handed on unchanged to each channel view found in the panel.
 */
#include "devices/tarne/views/operation/ChannelPair.h"

#include "devices/tarne/viewmodels/ViewType.h"
#include "devices/tarne/viewmodels/operation/IChannelVm.h"
#include "devices/tarne/views/operation/Channel.h"
#include "devices/tarne/views/operation/ChannelPairSettings.h"
#include "vt/controls/Bindings.h"

#include <QHBoxLayout>

namespace Devices::TarnE::Views::Operation
{

using ViewModels::ViewType;

ChannelPair::ChannelPair(ViewModels::Operation::IChannelPairVm& pairVm,
                         Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : QWidget(parent), m_pairVm(pairVm), m_viewFactory(viewFactory), m_panel(new QWidget(this)),
      m_channels(new QHBoxLayout(m_panel)), m_settingsArea(new QWidget(this))
{
    setObjectName(QStringLiteral("channelPair"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_settingsArea->setObjectName(QStringLiteral("settingsArea"));
    m_channels->setContentsMargins(0, 0, 0, 0);
    m_channels->setSpacing(4);
    for (const auto& channelVm : m_pairVm.ChannelVms())
    {
        // The factory may return null for a channel, which then simply has no place in the strip.
        if (QWidget* view = m_viewFactory.CreateView(ViewType::Channel, channelVm.get()))
            m_channels->addWidget(view, 0, Qt::AlignTop);
    }
    auto* area = new QHBoxLayout(m_settingsArea);
    area->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_panel, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_settingsArea, 0, Qt::AlignTop);
    m_settingsArea->hide();

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_pairVm, m_pairVm.cSettingsViewIdProperty,
                       [this]
                       {
                           // The old panel is hidden at once but deleted later, because the change
                           // can come from its own close button, whose click handler would still
                           // be running.
                           if (m_settings)
                           {
                               m_settings->hide();
                               m_settings->deleteLater();
                           }
                           // This call also sets the margins around the channels, so it is needed
                           // on closing as well as on opening.
                           m_settings = CreateView(m_pairVm.SettingsViewId());
                           // The panel was created without a parent; adding it to this layout
                           // makes the settings area its owner.
                           if (m_settings)
                               m_settingsArea->layout()->addWidget(m_settings);
                           // Shown and hidden with its panel, so that the strip gives its room back
                           // when the panel closes.
                           m_settingsArea->setVisible(m_settings != nullptr);
                           if (m_settings)
                               m_settings->show();
                       });
}

ChannelPair::~ChannelPair() = default;

QWidget* ChannelPair::CreateView(std::int32_t viewId)
{
    if (viewId == ViewType::Settings)
    {
        // While the settings are open the channels get 30 pixels of room on the left and right.
        // Any other id resets this to 0 below, so the strip returns to its narrow form.
        m_channels->setContentsMargins(30, 0, 30, 0);
        return m_viewFactory.CreateView(ViewType::Settings, &m_pairVm);
    }
    m_channels->setContentsMargins(0, 0, 0, 0);
    return nullptr;
}

Channel* ChannelPair::ChannelView(std::size_t side) const
{
    // Only direct children of the panel are searched, and they come in the order they were added:
    // side 0 is the first channel and side 1 the second. A side beyond those present gives null.
    const auto channels = m_panel->findChildren<Channel*>(QString(), Qt::FindDirectChildrenOnly);
    return side < static_cast<std::size_t>(channels.size()) ? channels[static_cast<qsizetype>(side)]
                                                            : nullptr;
}

ChannelPairSettings* ChannelPair::Settings() const
{
    // The guarded pointer clears itself once the panel is deleted, and the cast turns null, or a
    // widget of another type, into null.
    return qobject_cast<ChannelPairSettings*>(m_settings.data());
}

void ChannelPair::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // Each channel gets the whole span and picks its own entries by index, so the peaks must not
    // be split per channel here.
    for (auto* channel : m_panel->findChildren<Channel*>(QString(), Qt::FindDirectChildrenOnly))
        channel->UpdateMeters(peaks);
}

} // namespace Devices::TarnE::Views::Operation
