/*
 * Stacks the switches and the optional list box in one column at construction, then ties them to
 * the view models through a single Bindings object. Which optional parts exist is settled by the
 * constructor's arguments and does not change later; a part left out stays a null pointer. The
 * widgets come first and the bindings second, because the binding calls dereference them.
 */
#include "devices/orvik/views/mixer/StripSettingsView.h"

#include "devices/solvanecommon/views/mixer/Settings.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ListBindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

namespace Devices::Orvik::Views::Mixer
{

using Vt::Device::Views::ListBindings;
using Vt::Device::Views::ViewUtils;

namespace
{

// The switch belongs to parent, which deletes it; name is read as Latin-1 and becomes the object
// name the widget can be found by.
QCheckBox* MakeSwitch(QWidget* parent, const char* name, const QString& text, const QString& toolTip)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(toolTip);
    return box;
}

} // namespace

StripSettingsView::StripSettingsView(ViewModels::Mixer::IStripVm& viewModel,
                                     ViewModels::Mixer::IMasterStripVm* reroutable, bool withAssignments,
                                     QWidget* parent)
    : QWidget(parent), m_stereo(MakeSwitch(this, "switchStereo", QStringLiteral("Stereo"),
                                           QStringLiteral("Pair this channel with its neighbour")))
{
    setObjectName(QStringLiteral("stripSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (reroutable)
    {
        m_reroute =
            MakeSwitch(this, "switchReroute", QStringLiteral("Monitor"),
                       QStringLiteral("Carry the monitor on these line outputs instead of their bus"));
        layout->addWidget(m_reroute);
    }
    layout->addWidget(m_stereo);
    if (withAssignments)
    {
        m_assignments = new SolvaneCommon::Views::Mixer::Settings(viewModel, this);
        layout->addWidget(m_assignments);
    }
    layout->addStretch(1); // the switches stay at the top while the lists are folded away

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    ListBindings::BindSwitch(
        *m_bindings, *m_stereo, viewModel, viewModel.cIsStereoProperty,
        [&viewModel] { return viewModel.IsStereo(); }, [&viewModel](bool on) { viewModel.SetIsStereo(on); });
    if (reroutable)
    {
        // The lambdas below outlive this constructor, so they capture a reference to the view
        // model itself and not to the pointer parameter, which is gone once it returns.
        auto& vm = *reroutable;
        ListBindings::BindSwitch(
            *m_bindings, *m_reroute, vm, vm.cIsReroutedProperty, [&vm] { return vm.IsRerouted(); },
            [&vm](bool on) { vm.SetIsRerouted(on); });
        if (m_assignments)
        {
            // A rerouted pair's level is the monitor's: no pot or button of its own.
            m_bindings->OneWay(vm, vm.cIsReroutedProperty,
                               [this, &vm] { ViewUtils::SetVisible(*m_assignments, !vm.IsRerouted()); });
        }
    }
}

// Defined here, where Bindings is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
StripSettingsView::~StripSettingsView() = default;

QComboBox* StripSettingsView::PotList() const
{
    return m_assignments ? &m_assignments->PotList() : nullptr;
}

QComboBox* StripSettingsView::ButtonList() const
{
    return m_assignments ? &m_assignments->ButtonList() : nullptr;
}

} // namespace Devices::Orvik::Views::Mixer
