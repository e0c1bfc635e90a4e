/*
 * Builds a button's cluster from a hint text and a link list that take turns in one place, and
 * ties both to a view model. A tap goes to the view model; the role, the link and the button's own
 * links come back through the bindings into ShowRole, which picks the control to show and the
 * lamp's colours. An entry's index in the list is the link value in both directions, so reordering
 * the entries would change what a choice means.
 */
#include "devices/solvanecommon/views/buttonlinks/ControlCluster.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QComboBox>
#include <QLabel>

namespace Devices::SolvaneCommon::Views::ButtonLinks
{

using SolvaneCommon::ViewModels::ButtonLinks::ButtonRole;
using Vt::Device::Types::ButtonLinkEx;
using Vt::Device::Views::ViewUtils;

ControlCluster::ControlCluster(QWidget* parent)
    : ClusterFrame(parent), m_text(new QLabel(QStringLiteral("x"))), m_combo(new QComboBox)
{
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setAlignment(Qt::AlignCenter);
    m_combo->setObjectName(QStringLiteral("combo"));
    // Entry index = link value.
    for (const char* link : {"None", "Momentary on", "Momentary off", "Off", "Reset"})
        m_combo->addItem(QString::fromLatin1(link));
    AddControl(m_text);
    AddControl(m_combo);
    m_combo->hide();
    // The list's height is fixed and the hint is at least as tall, so swapping one for the other
    // does not squeeze the row when the role changes.
    m_combo->setFixedHeight(m_combo->sizeHint().height());
    m_text->setMinimumHeight(m_combo->sizeHint().height());
    // Connected once for the cluster's life: the handler reads m_viewModel at the time of the tap,
    // so it follows later SetViewModel calls and ignores taps while there is none.
    connect(this, &TapFrame::Tapped, this,
            [this]
            {
                if (m_viewModel)
                    m_viewModel->OnMasterTapped();
            });
}

ControlCluster::~ControlCluster() = default;

QString ControlCluster::Hint(ButtonRole role)
{
    switch (role)
    {
    case ButtonRole::Master:
        return QStringLiteral("Controlling button");
    case ButtonRole::Idle:
        return QStringLiteral("Click to select");
    case ButtonRole::Slave:
        break;
    }
    return {};
}

void ControlCluster::SetViewModel(SolvaneCommon::ViewModels::ButtonLinks::IControlClusterVm* viewModel)
{
    m_viewModel = viewModel;
    // The old bindings' handlers refer to the previous view model, so they go before new ones are
    // made and also when null is given.
    m_bindings.reset();
    if (!m_viewModel)
        return;
    auto& vm = *m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneTime([this, &vm] { SetButtonText(vm.Id()); });
    m_bindings->OneWay(vm, vm.cLabelProperty, [this, &vm] { SetLabel(vm.Label()); });
    m_bindings->OneWay(vm, vm.cRoleProperty, [this] { ShowRole(); });
    m_bindings->OneWay(vm, vm.cHasLinksProperty, [this] { ShowRole(); });
    // A link that names no entry shows no selection.
    m_bindings->TwoWay(
        vm, vm.cLinkTypeProperty,
        [this, &vm]
        {
            // With the five entries above, link value 3 selects "Off", while 5 is past the end and
            // gives -1.
            const int index = static_cast<int>(vm.LinkType());
            m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
            ShowRole();
        },
        m_combo, &QComboBox::activated,
        [this, &vm]
        {
            // Qt sends activated for the user's choice and not for setCurrentIndex, so a link
            // shown from the view model is not written back to it. ShowRole then reads the link
            // anew, and the lamp shows what the view model holds after the write.
            if (m_combo->currentIndex() >= 0)
                vm.SetLinkType(static_cast<ButtonLinkEx>(m_combo->currentIndex()));
            ShowRole();
        });
    if (isVisible())
        m_bindings->Load();
}

// Needs a view model: it is called from the bindings only, and these exist only while one is set.
void ControlCluster::ShowRole()
{
    const auto& vm = *m_viewModel;
    const ButtonRole role = vm.Role();
    m_text->setText(Hint(role));
    ViewUtils::SetVisible(*m_text, role != ButtonRole::Slave);
    ViewUtils::SetVisible(*m_combo, role == ButtonRole::Slave);
    if (role == ButtonRole::Master)
        return SetLamp(true, "brushWhite", "brushFuchsia");
    if (role == ButtonRole::Slave)
    {
        switch (vm.LinkType())
        {
        case ButtonLinkEx::MomentaryOn:
            return SetLamp(true, "brushYellow", "brushBlack");
        case ButtonLinkEx::MomentaryOff:
            return SetLamp(true, "brushBlack", "brushYellow");
        case ButtonLinkEx::Off:
            return SetLamp(true, "brushBlack", "brushBlack");
        case ButtonLinkEx::Reset:
            return SetLamp(true, "brushBlack", "brushWhite");
        // "None" and values without a case of their own go on to the check of the button's own
        // links.
        default:
            break;
        }
    }
    // Idle, or a slave without a link: lit only where the button has links of its own.
    if (vm.HasLinks())
        return SetLamp(true, "brushLightGray", "brushGray");
    SetLamp(false);
}

} // namespace Devices::SolvaneCommon::Views::ButtonLinks
