/*
 * Connects two channel lists to a view model in both directions. Lists of names refill the boxes,
 * single renames rewrite one entry, and channel values move the selection. A user's pick goes back
 * as the entry's index. Nothing is bound until SetViewModel gets a non-null view model, and later
 * calls change nothing.
 */
#include "devices/solvane/views/alerter/ControlCluster.h"

#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QComboBox>
#include <QLabel>

namespace Devices::Solvane::Views::Alerter
{

using Vt::Device::Views::ViewUtils;

namespace
{

QComboBox* MakeList(const char* name)
{
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    // The width follows the minimum length of 10 characters, not the longest name, so refilling
    // the list does not resize it.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(10);
    return list;
}

// The list's entries; the selection is the binding's to set.
void Fill(QComboBox& list, const std::vector<std::string>& names)
{
    // Clearing a combo box and adding its first item both move the current index, and Qt would
    // signal that. Fill leaves entry 0 current, so callers follow it with Select.
    const QSignalBlocker blocker(list);
    list.clear();
    for (const auto& name : names)
        list.addItem(ViewUtils::ToQString(name));
}

void Select(QComboBox& list, std::int32_t channel)
{
    // With 4 entries, channel 3 selects the last one, while 4 or -1 clears the selection.
    list.setCurrentIndex(channel >= 0 && channel < list.count() ? channel : -1);
}

} // namespace

ControlCluster::ControlCluster(QWidget* parent)
    : ClusterFrame(parent), m_senders(MakeList("senders")), m_receivers(MakeList("receivers"))
{
    auto* send = new QLabel(QStringLiteral("Sends on"));
    auto* receive = new QLabel(QStringLiteral("Receives from"));
    AddControl(send);
    AddControl(m_senders);
    AddControl(receive);
    AddControl(m_receivers);
}

ControlCluster::~ControlCluster() = default;

void ControlCluster::SetViewModel(ViewModels::Alerter::IControlClusterVm* viewModel)
{
    if (m_viewModel || !viewModel)
        return;
    m_viewModel = viewModel;
    auto& vm = *m_viewModel;
    m_inNames = vm.OnInputNameChanged().Subscribe(
        [this, &vm](std::int32_t channel) {
            // The event's number is one below the entry's index: event 0 rewrites entry 1. The
            // selection stays put.
            m_receivers->setItemText(channel + 1, ViewUtils::ToQString(vm.InChannelNames().at(channel + 1)));
        });
    m_outNames = vm.OnOutputNameChanged().Subscribe(
        [this, &vm](std::int32_t channel)
        { m_senders->setItemText(channel + 1, ViewUtils::ToQString(vm.OutChannelNames().at(channel + 1))); });
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(vm, vm.cLabelProperty, [this, &vm] { SetLabel(vm.Label()); });
    m_bindings->OneWay(vm, vm.cOutChannelNamesProperty,
                       [this, &vm]
                       {
                           Fill(*m_senders, vm.OutChannelNames());
                           // Reselecting here makes the arrival order harmless: a channel that
                           // came before its name showed nothing until now.
                           Select(*m_senders, vm.SenderChannel());
                       });
    m_bindings->OneWay(vm, vm.cInChannelNamesProperty,
                       [this, &vm]
                       {
                           Fill(*m_receivers, vm.InChannelNames());
                           Select(*m_receivers, vm.ReceiverChannel());
                       });
    // activated fires on a user's pick but not on setCurrentIndex, so showing the device's value
    // does not send it back.
    m_bindings->TwoWay(
        vm, vm.cSenderChannelProperty, [this, &vm] { Select(*m_senders, vm.SenderChannel()); }, m_senders,
        &QComboBox::activated, [this, &vm] { vm.SetSenderChannel(m_senders->currentIndex()); });
    m_bindings->TwoWay(
        vm, vm.cReceiverChannelProperty, [this, &vm] { Select(*m_receivers, vm.ReceiverChannel()); },
        m_receivers, &QComboBox::activated,
        [this, &vm] { vm.SetReceiverChannel(m_receivers->currentIndex()); });
    if (isVisible())
        m_bindings->Load();
}

} // namespace Devices::Solvane::Views::Alerter
