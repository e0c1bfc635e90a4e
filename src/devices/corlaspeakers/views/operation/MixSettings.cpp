/*
 * Builds the one-switch panel of a mix strip and binds the switch both ways to IsEnabled of the
 * channel view model it was given. The switch exists and is laid out before the binding that uses
 * it.
 */
#include "devices/corlaspeakers/views/operation/MixSettings.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/ListBindings.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace Devices::CorlaSpeakers::Views::Operation
{

using Vt::Device::Views::ListBindings;

MixSettings::MixSettings(ViewModels::Operation::IChannelVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_enable(new QCheckBox(QStringLiteral("Enable"), this))
{
    setObjectName(QStringLiteral("mixSettings"));
    m_enable->setObjectName(QStringLiteral("enable"));
    m_enable->setToolTip(QStringLiteral("The speaker's own buttons may select this mix"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_enable);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_viewModel;
    ListBindings::BindSwitch(
        *m_bindings, *m_enable, vm, vm.cIsEnabledProperty, [&vm] { return vm.IsEnabled(); },
        [&vm](bool on) { vm.SetIsEnabled(on); });
}

// Defined here because the header only forward-declares Bindings, and the unique_ptr needs the
// complete type to delete it.
MixSettings::~MixSettings() = default;

} // namespace Devices::CorlaSpeakers::Views::Operation
