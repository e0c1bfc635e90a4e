/*
 * Lays out two name labels over a two-row grid and ties them to the page view model. The view
 * model supplies a view type for each slot, and the grid uses the view factory to turn these types
 * into views. Bindings then refresh the caption colour, the labels and the four upper slots.
 * Between a show and a hide, Update passes one meter capture to the slot views that accept it.
 * Teardown has a fixed order: bindings, then grid, then view model.
 */
#include "devices/halvekfamily/views/operation/Function.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/ViewGrid.h"
#include "vt/device/views/IMeterConsumer.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

using Vt::Device::Views::ViewUtils;

Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : FunctionPage(viewModel, parent), m_viewModel(std::move(viewModel)), m_roleTitle(new QLabel),
      m_deviceName(new QLabel), m_grid(new Vt::Controls::ViewGrid)
{
    setObjectName(QStringLiteral("operationFunction"));
    m_roleTitle->setObjectName(QStringLiteral("roleTitle"));
    m_deviceName->setObjectName(QStringLiteral("deviceName"));
    m_grid->setObjectName(QStringLiteral("slots"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(6);
    auto* names = new QHBoxLayout;
    names->setSpacing(16);
    names->addWidget(m_deviceName);
    names->addWidget(m_roleTitle);
    names->addStretch(1);
    column->addLayout(names);
    column->addWidget(m_grid);
    column->addStretch(1);

    auto& vm = *m_viewModel;
    m_grid->SetRowCount(2);
    m_grid->SetColumnCount(4);
    // These four references are kept for the bindings below, which change the slot types later.
    // The Mic slot's is dropped, as nothing here changes its type after construction; it spans all
    // four columns of row 1.
    auto& game = m_grid->AddView(vm.GameViewType(), 0, 0);
    auto& team = m_grid->AddView(vm.TeamViewType(), 0, 1);
    auto& me = m_grid->AddView(vm.MeViewType(), 0, 2);
    auto& hp = m_grid->AddView(vm.HpViewType(), 0, 3);
    m_grid->AddView(vm.MicViewType(), 1, 0, 1, 4);
    m_grid->SetViewFactory(&viewFactory);
    SetContent(content);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(
        vm, vm.cIsAliveProperty,
        [this, &vm]
        { SetCaptionBrush(ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead")); });
    m_bindings->OneWay(vm, vm.cDeviceNameProperty,
                       [this, &vm] { m_deviceName->setText(ViewUtils::ToQString(vm.DeviceName())); });
    m_bindings->OneWay(vm, vm.cRoleTitleProperty,
                       [this, &vm] { m_roleTitle->setText(ViewUtils::ToQString(vm.RoleTitle())); });
    m_bindings->OneWay(vm, vm.cGameViewTypeProperty, [&game, &vm] { game.SetViewType(vm.GameViewType()); });
    m_bindings->OneWay(vm, vm.cTeamViewTypeProperty, [&team, &vm] { team.SetViewType(vm.TeamViewType()); });
    m_bindings->OneWay(vm, vm.cMeViewTypeProperty, [&me, &vm] { me.SetViewType(vm.MeViewType()); });
    m_bindings->OneWay(vm, vm.cHpViewTypeProperty, [&hp, &vm] { hp.SetViewType(vm.HpViewType()); });
}

Function::~Function()
{
    // The slot views call into the page view model's panels as they go: before it goes.
    m_bindings.reset();
    // Deleted by hand because child widgets otherwise go in the QWidget base destructor, after
    // m_viewModel has been released. The bindings go before it, since their callbacks hold
    // references to the grid's slots.
    delete m_grid;
}

void Function::Update()
{
    // No capture is taken while the page is hidden.
    if (!m_ready)
        return;
    const auto peaks = m_viewModel->CaptureMeters();
    for (const auto& maker : m_grid->Views())
    {
        // The cast yields null for a view that takes no meters, and for a null element, so such
        // slots are passed over.
        if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(maker->Element()))
            consumer->UpdateMeters(peaks);
    }
}

void Function::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; they leave m_ready as it was.
    FunctionPage::showEvent(event);
    if (!event->spontaneous())
        m_ready = true;
}

void Function::hideEvent(QHideEvent* event)
{
    // Cleared before the base handles the hide, while showEvent sets it after the base, so an
    // Update made inside either handler captures nothing.
    if (!event->spontaneous())
        m_ready = false;
    FunctionPage::hideEvent(event);
}

} // namespace Devices::HalvekFamily::Views::Operation
