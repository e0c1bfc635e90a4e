/*
 * Carries values both ways between one cluster's controls and its view model. Subscriptions made
 * once in the constructor forward the user's changes to whichever view model is current, while
 * Bind builds the opposite direction anew for each view model. The pot and the button can be
 * dropped for good through the style setters, which null their pointers, so code that touches them
 * checks first; the display always stays.
 */
#include "devices/solvane/views/operation/ControlCluster.h"

#include "devices/solvanecommon/views/Display.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/ViewUtils.h"

#include <QVBoxLayout>

namespace Devices::Solvane::Views::Operation
{

using Vt::Device::Views::ViewUtils;

namespace
{

QBrush ThemeBrush(const char* key)
{
    return Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key));
}

} // namespace

ControlCluster::ControlCluster(QWidget* parent)
    : QWidget(parent), m_pot(new Vt::Controls::PotControl(this)),
      m_display(new SolvaneCommon::Views::Display(this)), m_button(new Vt::Controls::MultimodeButton(this))
{
    setObjectName(QStringLiteral("controlCluster"));
    m_pot->setObjectName(QStringLiteral("pot"));
    m_button->setObjectName(QStringLiteral("button"));
    m_pot->SetDialBrush(ThemeBrush("brushDialBlue"));
    m_pot->SetForeground(ThemeBrush("brushTextNormal"));
    m_button->SetLedBrush(ThemeBrush("brushLedOk"));
    m_button->setMinimumSize(56, 26);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(m_display, 0, Qt::AlignHCenter);
    layout->addWidget(m_pot, 0, Qt::AlignHCenter);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);

    // The callbacks look m_viewModel up when they fire, so they survive a change of view model
    // without subscribing again, and do nothing while there is none.
    m_potSubscription = m_pot->OnValueChanged.Subscribe(
        [this](std::int32_t, std::int32_t value)
        {
            if (m_viewModel)
                m_viewModel->SetVolume(value);
        });
    m_panSubscription = m_display->OnPanChanged.Subscribe(
        [this](std::int32_t pan)
        {
            if (m_viewModel)
                m_viewModel->SetPan(pan);
        });
    m_labelSubscription = m_display->OnLabelChanged.Subscribe(
        [this](const QString& text)
        {
            if (m_viewModel)
                m_viewModel->SetLabel(ViewUtils::ToStdString(text));
        });
    m_buttonSubscription = m_button->OnChanged.Subscribe(
        [this](std::int32_t, bool pressed)
        {
            if (m_viewModel)
                m_viewModel->SetIsButtonPressed(pressed);
        });
}

ControlCluster::~ControlCluster() = default;

// The loaded state is read before the old bindings are destroyed and then carried over, so a
// cluster already showing values shows the new ones at once. Null leaves the cluster without
// bindings.
void ControlCluster::SetViewModel(SolvaneCommon::ViewModels::Operation::IControlClusterVm* viewModel)
{
    m_viewModel = viewModel;
    const bool loaded = m_bindings && m_bindings->IsLoaded();
    m_bindings.reset();
    if (!m_viewModel)
        return;
    Bind();
    if (loaded)
        m_bindings->Load();
}

// The lambdas hold a reference to this view model, not to m_viewModel, so they must not outlive
// its use here; SetViewModel resets the old bindings before calling this again.
void ControlCluster::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = *m_viewModel;
    m_bindings->OneTime(
        [this, &vm]
        {
            const auto& params = *vm.PotParams();
            if (m_pot)
                m_pot->SetFormatter(params.PotFormatter());
            // The display draws its volume bar against the pot's scale, so it needs the limit even
            // when the pot has been dropped.
            m_display->SetMaxVolume(params.PotFormatter()->MaxIndex());
            m_display->SetMinPan(params.PanFormatter()->MinIndex());
            m_display->SetMaxPan(params.PanFormatter()->MaxIndex());
        });
    m_bindings->OneWay(vm, vm.cVolumeProperty,
                       [this, &vm]
                       {
                           // The pot may be gone by the time this runs; the display still takes
                           // the volume.
                           if (m_pot)
                               m_pot->SetValue(vm.Volume());
                           m_display->SetVolume(vm.Volume());
                       });
    m_bindings->OneWay(vm, vm.cPanProperty, [this, &vm] { m_display->SetPan(vm.Pan()); });
    m_bindings->OneWay(vm, vm.cLabelProperty,
                       [this, &vm] { m_display->SetText(ViewUtils::ToQString(vm.Label())); });
    m_bindings->OneWay(vm, vm.cIsLedLitProperty,
                       [this, &vm]
                       {
                           if (m_button)
                               m_button->SetLedState(vm.IsLedLit());
                       });
    m_bindings->OneTime(
        [this, &vm]
        {
            if (m_button)
                m_button->setText(ViewUtils::ToQString(vm.Id()));
        });
}

// Dropping is final: once the button is null, a later style returns at the first check.
void ControlCluster::SetButtonStyle(const std::optional<Vt::Controls::Style>& style)
{
    if (!m_button)
        return;
    if (style)
    {
        style->ApplyTo(*m_button);
        return;
    }
    // deleteLater waits for the event loop, so the button lives on for a while. Unsubscribing
    // stops its presses reaching the view model, hiding takes it off screen now, and the null
    // pointer makes the bindings skip it.
    m_buttonSubscription.Unsubscribe();
    m_button->hide();
    m_button->deleteLater();
    m_button = nullptr;
}

// Works as SetButtonStyle does, except that the style goes to the pot's dial rather than to the
// whole control.
void ControlCluster::SetDialStyle(const std::optional<Vt::Controls::Style>& style)
{
    if (!m_pot)
        return;
    if (style)
    {
        m_pot->SetDialStyle(*style);
        return;
    }
    // The same order as for the button: no more volume from the pot, off the screen, then deletion
    // when the event loop gets to it.
    m_potSubscription.Unsubscribe();
    m_pot->hide();
    m_pot->deleteLater();
    m_pot = nullptr;
}

} // namespace Devices::Solvane::Views::Operation
