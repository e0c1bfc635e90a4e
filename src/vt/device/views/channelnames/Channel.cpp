/*
 * Lays out a label and a text box and joins the box to the channel's view model in both
 * directions: entered text goes to SetName, and an announced name is written into the box. The
 * lambdas reach the view model through a stored reference.
 */
#include "vt/device/views/channelnames/Channel.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/LimitedTextBox.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Vt::Device::Views::ChannelNames
{

Channel::Channel(ViewModels::DanteChannels::IChannelVm& viewModel, const QString& label, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_label(new QLabel(label, this)),
      m_textBox(new Controls::LimitedTextBox(this))
{
    m_label->setObjectName(QStringLiteral("label"));
    m_textBox->setObjectName(QStringLiteral("textBox"));
    m_label->setMinimumWidth(64);
    ViewUtils::SetForeground(*m_label, Controls::Theme::Application().Brush(QStringLiteral("brushTextDim")));
    // The limit counts bytes, not characters: a budget of 10 holds ten ASCII letters but only five
    // letters such as é, which take two bytes each in UTF-8.
    m_textBox->SetMaxLengthBytes(static_cast<int>(m_viewModel.MaxSizeBytes()));
    m_textBox->SetTextEncoding(Controls::TextEncoding::Utf8);
    Controls::Theme::Application().Style(QStringLiteral("textBoxCompactStyle")).ApplyTo(*m_textBox);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    // Only the box stretches, so extra width goes to the name.
    layout->addWidget(m_textBox, 1);

    connect(m_textBox, &Controls::LimitedTextBox::OnTextEntered, this,
            [this](const QString& text) { m_viewModel.SetName(ViewUtils::ToStdString(text)); });

    m_bindings = std::make_unique<Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cNameProperty,
                       [this] { m_textBox->setText(ViewUtils::ToQString(m_viewModel.Name())); });
}

Channel::~Channel() = default;

} // namespace Vt::Device::Views::ChannelNames
