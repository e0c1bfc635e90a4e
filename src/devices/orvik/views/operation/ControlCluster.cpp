/*
 * Joins a group of four controls to a view model that can be swapped at run time. The constructor
 * builds the widgets and connects their user events once; those handlers look up m_viewModel when
 * they fire. SetViewModel handles the other direction by replacing the Bindings object, whose
 * lambdas are tied to one particular view model. A null view model is allowed and leaves the
 * controls unconnected.
 */
#include "devices/orvik/views/operation/ControlCluster.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/EditableTextBlock.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QVBoxLayout>

namespace Devices::Orvik::Views::Operation
{

using Vt::Device::Views::ViewUtils;

ControlCluster::ControlCluster(QWidget* parent)
    : ControlPanel(parent), m_label(new Vt::Controls::EditableTextBlock),
      m_button(new Vt::Controls::MultimodeButton), m_pan(new Vt::Controls::MicroSlider),
      m_pot(new Vt::Controls::PotControl)
{
    setObjectName(QStringLiteral("controlCluster"));
    m_label->setObjectName(QStringLiteral("label"));
    m_button->setObjectName(QStringLiteral("button"));
    m_pan->setObjectName(QStringLiteral("pan"));
    m_pot->setObjectName(QStringLiteral("pot"));
    SetMinCaptionHeight(20);
    SetHeaderMargin(QMargins(4, 0, 4, 0));
    const auto& theme = Vt::Controls::Theme::Application();
    m_label->SetTextAlignment(Qt::AlignHCenter);
    m_label->setMinimumWidth(64);
    m_button->SetLedBrush(theme.Brush(QStringLiteral("brushLedOk")));
    m_button->setMinimumSize(56, 26);
    m_pot->SetDialBrush(theme.Brush(QStringLiteral("brushDialBlue")));
    m_pot->SetForeground(theme.Brush(QStringLiteral("brushTextNormal")));

    // Created without a parent, as are the four controls: adding them to this widget's layout
    // makes it their owner, and SetContent hands the whole over.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 4);
    layout->setSpacing(4);
    layout->addWidget(m_label);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addWidget(m_pan, 0, Qt::AlignHCenter);
    layout->addWidget(m_pot, 0, Qt::AlignHCenter);
    SetContent(content);

    connect(m_label, &Vt::Controls::EditableTextBlock::OnTextEntered, this,
            [this](const QString& text)
            {
                // With no view model the edit is dropped; the three handlers below do the same.
                if (m_viewModel)
                    m_viewModel->SetLabel(ViewUtils::ToStdString(text));
            });
    m_buttonSubscription = m_button->OnChanged.Subscribe(
        [this](std::int32_t, bool pressed)
        {
            if (m_viewModel)
                m_viewModel->SetIsButtonPressed(pressed);
        });
    m_panSubscription = m_pan->OnValueChanged.Subscribe(
        [this](std::int32_t, std::int32_t value)
        {
            if (m_viewModel)
                m_viewModel->SetPan(value);
        });
    m_potSubscription = m_pot->OnValueChanged.Subscribe(
        [this](std::int32_t, std::int32_t value)
        {
            if (m_viewModel)
                m_viewModel->SetVolume(value);
        });
}

ControlCluster::~ControlCluster() = default;

void ControlCluster::SetViewModel(SolvaneCommon::ViewModels::Operation::IControlClusterVm* viewModel)
{
    m_viewModel = viewModel;
    // Read before the reset, which destroys the object that knows it.
    const bool loaded = m_bindings && m_bindings->IsLoaded();
    m_bindings.reset();
    // Nothing here clears the controls, so they keep their last caption and values.
    if (!m_viewModel)
        return;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_viewModel;
    // The caption and the two formatters are set once per view model and not followed afterwards.
    m_bindings->OneTime(
        [this, &vm]
        {
            SetCaption(ViewUtils::ToQString(vm.Id()));
            m_pan->SetFormatter(vm.PotParams()->PanFormatter());
            m_pot->SetFormatter(vm.PotParams()->PotFormatter());
        });
    m_bindings->OneWay(vm, vm.cLabelProperty,
                       [this, &vm] { m_label->SetText(ViewUtils::ToQString(vm.Label())); });
    m_bindings->OneWay(vm, vm.cIsLedLitProperty, [this, &vm] { m_button->SetLedState(vm.IsLedLit()); });
    // Not applied while the user drags the slider (the slider ignores it).
    m_bindings->OneWay(vm, vm.cPanProperty, [this, &vm] { m_pan->SetValueProperty(vm.Pan()); });
    m_bindings->OneWay(vm, vm.cVolumeProperty, [this, &vm] { m_pot->SetValue(vm.Volume()); });
    // A view that is already on screen gets no new show event for a swapped view model, so its
    // bindings are loaded by hand; a hidden view whose earlier bindings were not loaded is left
    // alone.
    if (loaded || isVisible())
        m_bindings->Load();
}

} // namespace Devices::Orvik::Views::Operation
