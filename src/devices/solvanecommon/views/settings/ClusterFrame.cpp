/*
 * Stacks a display, a pot and a button in one column and lets a page set their text and lamp. The
 * constructor fixes that order and turns off input to the pot and the button; AddControl then
 * appends the page's controls beneath them in the order of the calls. The lamp's colours and state
 * are left to the free function SetLamp.
 */
#include "devices/solvanecommon/views/settings/ClusterFrame.h"

#include "devices/solvanecommon/views/Display.h"
#include "devices/solvanecommon/views/settings/Lamp.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Settings
{

using Vt::Device::Views::ViewUtils;

namespace
{

QBrush ThemeBrush(const char* key)
{
    return Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key));
}

} // namespace

ClusterFrame::ClusterFrame(QWidget* parent)
    : TapFrame(parent), m_display(new SolvaneCommon::Views::Display(this)),
      m_pot(new Vt::Controls::PotControl(this)), m_button(new Vt::Controls::MultimodeButton(this)),
      m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("controlCluster"));
    m_pot->setObjectName(QStringLiteral("pot"));
    m_button->setObjectName(QStringLiteral("button"));
    m_pot->SetDialBrush(ThemeBrush("brushDialBlue"));
    m_pot->SetForeground(ThemeBrush("brushTextNormal"));
    // Pictures only: the pages bind no value to the pot and take no press of the button.
    m_pot->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Mouse events pass through the pot and the button to the frame beneath, so a click on either
    // picture counts as a click on the frame.
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The attribute above stops only the mouse; without focus the button cannot be pressed from
    // the keyboard either.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setMinimumSize(56, 26);
    m_display->SetShowVolume(false);
    m_display->SetShowPan(false);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(4);
    m_layout->addWidget(m_display, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_pot, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_button, 0, Qt::AlignHCenter);
}

ClusterFrame::~ClusterFrame() = default;

void ClusterFrame::SetLabel(const std::string& label)
{
    m_display->SetText(ViewUtils::ToQString(label));
}

void ClusterFrame::SetButtonText(const std::string& id)
{
    m_button->setText(ViewUtils::ToQString(id));
}

void ClusterFrame::SetLamp(bool lit, const char* fillBrush, const char* ringBrush)
{
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    Settings::SetLamp(*m_button, lit, fillBrush, ringBrush);
}

void ClusterFrame::AddControl(QWidget* control)
{
    // The frame becomes the parent and so deletes the control with itself.
    control->setParent(this);
    m_layout->addWidget(control);
}

} // namespace Devices::SolvaneCommon::Views::Settings
