#include "devices/corlaspeakers/views/operation/Channel.h"

#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QRadioButton>

namespace Devices::CorlaSpeakers::Views::Operation
{

using Vt::Device::Views::ViewUtils;

namespace
{

QRadioButton* MakeRadio()
{
    auto* radio = new QRadioButton(QStringLiteral("Off"));
    radio->setObjectName(QStringLiteral("radio"));
    // Each strip's radio stands alone: the view models keep one source selected.
    radio->setAutoExclusive(false);
    return radio;
}

} // namespace

Channel::Channel(ViewModels::Operation::IFunctionVm& functionVm, ViewModels::Operation::IChannelVm& channelVm,
                 Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : Strip(functionVm, channelVm, viewFactory, MakeRadio(), parent), m_channelVm(channelVm),
      m_radio(findChild<QRadioButton*>(QStringLiteral("radio")))
{
    setObjectName(QStringLiteral("channel"));
    m_radio->setToolTip(QStringLiteral("Play %1").arg(ViewUtils::ToQString(channelVm.Label())));
    connect(m_radio, &QRadioButton::toggled, this, [this](bool checked) { Radio_Toggled(checked); });
    // What the view model holds now: a source disabled from the start raises no change.
    OnStripPropertyChanged(m_channelVm.cIsEnabledProperty);
}

Channel::~Channel() = default;

void Channel::OnStripPropertyChanged(std::string_view name)
{
    if (name == m_channelVm.cIsEnabledProperty)
    {
        if (m_channelVm.IsEnabled())
        {
            m_radio->setEnabled(true);
            SetSelected(m_channelVm.IsSelected());
        }
        else
        {
            SetSelected(false);
            m_radio->setText(QStringLiteral("Disabled"));
            m_radio->setEnabled(false);
        }
    }
    else if (name == m_channelVm.cIsSelectedProperty)
    {
        if (m_channelVm.IsEnabled())
            SetSelected(m_channelVm.IsSelected());
    }
}

void Channel::SetSelected(bool selected)
{
    const auto& theme = Vt::Controls::Theme::Application();
    m_settingLook = true;
    m_radio->setText(selected ? QStringLiteral("On") : QStringLiteral("Off"));
    QFont font = m_radio->font();
    font.setWeight(selected ? QFont::Bold : QFont::Normal);
    m_radio->setFont(font);
    // "Off" in the dim text colour: black would not read on the dark theme.
    ViewUtils::SetForeground(
        *m_radio, theme.Brush(selected ? QStringLiteral("brushLime") : QStringLiteral("brushTextDim")));
    m_radio->setChecked(selected);
    m_settingLook = false;
}

void Channel::Radio_Toggled(bool checked)
{
    if (m_settingLook)
        return;
    if (checked)
    {
        m_channelVm.SetIsSelected(true);
        SetSelected(true);
    }
    else if (m_channelVm.IsSelected())
    {
        // A click on the selected source leaves it selected.
        SetSelected(true);
    }
}

} // namespace Devices::CorlaSpeakers::Views::Operation
