/*
 * Shows a function page's caption and device name, fed by bindings that live exactly as long as
 * the current view model is set. SetFunctionVm drops the old bindings and makes new ones.
 */
#include "vt/device/views/FunctionCaption.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Vt::Device::Views
{

FunctionCaption::FunctionCaption(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_deviceName(new Controls::ElidedLabel(this))
{
    m_caption->setObjectName(QStringLiteral("caption"));
    m_deviceName->setObjectName(QStringLiteral("deviceName"));
    // Keeps a caption that happens to contain markup from being read as rich text.
    m_caption->setTextFormat(Qt::PlainText);
    QFont captionFont = m_caption->font();
    captionFont.setPixelSize(15);
    captionFont.setBold(true);
    m_caption->setFont(captionFont);
    QFont nameFont = m_deviceName->font();
    nameFont.setPixelSize(13);
    m_deviceName->setFont(nameFont);
    m_deviceName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ViewUtils::SetForeground(*m_caption,
                             Controls::Theme::Application().Brush(QStringLiteral("brushTextNormal")));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_deviceName);
}

FunctionCaption::~FunctionCaption() = default;

void FunctionCaption::SetFunctionVm(ViewModels::IFunctionVm* functionVm)
{
    if (functionVm == m_functionVm)
        return;
    m_functionVm = functionVm;
    // The binding lambdas hold a reference to the old view model, so they go before anything else
    // is bound. With a null view model the labels keep their last text.
    m_bindings.reset();
    if (m_functionVm == nullptr)
        return;
    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IFunctionVm& vm = *m_functionVm;
    // The caption is read once per load, without following later changes; the name and the alive
    // state below are bound to their properties.
    m_bindings->OneTime([this, &vm] { m_caption->setText(ViewUtils::ToQString(vm.Caption())); });
    m_bindings->OneWay(vm, vm.cDeviceNameProperty,
                       [this, &vm] { m_deviceName->SetFullText(ViewUtils::ToQString(vm.DeviceName())); });
    m_bindings->OneWay(vm, vm.cIsAliveProperty,
                       [this, &vm]
                       {
                           ViewUtils::SetForeground(
                               *m_deviceName,
                               ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead"));
                       });
    // A strip that is already on screen gets no further show event to bind on, so the new bindings
    // are loaded here.
    if (isVisible())
        m_bindings->Load();
}

} // namespace Vt::Device::Views
