/*
 * Builds the heading and an empty panel first, then fills them from the view model in a single
 * SetViewModel call. Title, label and channel list are read at that moment, so channels added
 * later get no row.
 */
#include "vt/device/views/channelnames/Direction.h"

#include "vt/controls/StackPanel.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/device/views/channelnames/Channel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Vt::Device::Views::ChannelNames
{

Direction::Direction(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_panel(new Controls::StackPanel(Qt::Vertical, this))
{
    m_title->setObjectName(QStringLiteral("title"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->layout()->setSpacing(3);
    QFont font = m_title->font();
    font.setPixelSize(13);
    font.setBold(true);
    m_title->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(m_panel);
    layout->addStretch(1);
}

void Direction::SetViewModel(ViewModels::DanteChannels::IDirectionVm* viewModel)
{
    // A second call would add the rows again. A null is ignored without using up the one chance to
    // set the view model.
    if (m_viewModel != nullptr || viewModel == nullptr)
        return;
    m_viewModel = viewModel;
    m_title->setText(ViewUtils::ToQString(m_viewModel->Title()));
    if (!m_viewModel->HasChannels())
    {
        ViewUtils::SetVisible(*this, false);
        return;
    }
    const QString label = ViewUtils::ToQString(m_viewModel->Label());
    const auto& channels = m_viewModel->Channels();
    // Rows count from 1: label "DIN" and index 0 give "DIN 1:". Each row refers to the channel
    // object itself, which must outlive it.
    for (std::size_t i = 0; i < channels.size(); ++i)
        m_panel->AddChild(new Channel(*channels[i], QStringLiteral("%1 %2:").arg(label).arg(i + 1)));
}

} // namespace Vt::Device::Views::ChannelNames
