/*
 * Builds the operation page: the device and group names above a row of strips, inputs first, then
 * mixes, then the output. Bindings keep the names and the caption colour current, and Update hands
 * one capture of the meters to every strip. Meter updates and the channel-count subscription run
 * only from the page being shown to its being hidden by the application. The positions in
 * cFourChannelStrips rely on the order in which the constructor adds the strips.
 */
#include "devices/corlaspeakers/views/operation/Function.h"

#include "devices/corlaspeakers/views/operation/Channel.h"
#include "devices/corlaspeakers/views/operation/Output.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::CorlaSpeakers::Views::Operation
{

using Vt::Device::Views::ViewUtils;

namespace
{

// The strips of CH 3, CH 4 and the mixes 3-4 and 1-4: shown with four channels only.
constexpr std::size_t cFourChannelStrips[] = {2, 3, 5, 6};

} // namespace

// The base gets its copy of the view model before the member takes the parameter by move, so the
// body has to go through m_viewModel.
Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : FunctionPage(viewModel, parent), m_viewModel(std::move(viewModel)), m_speakerGroup(new QLabel),
      m_deviceName(new QLabel), m_settingsButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("operationFunction"));
    m_speakerGroup->setObjectName(QStringLiteral("speakerGroup"));
    m_deviceName->setObjectName(QStringLiteral("deviceName"));
    ViewUtils::SetUpHeaderButton(*m_settingsButton, "buttonSettings", QStringLiteral("\u2699"),
                                 QStringLiteral("Show or hide the settings of every strip"));
    connect(m_settingsButton, &QToolButton::clicked, this, [this] { m_viewModel->ToggleSettings(); });
    AddButton(m_settingsButton);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 6, 8, 8);
    column->setSpacing(6);
    auto* names = new QHBoxLayout;
    names->setSpacing(16);
    names->addWidget(m_deviceName);
    names->addWidget(m_speakerGroup);
    names->addStretch(1);
    column->addLayout(names);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    column->addLayout(row);
    column->addStretch(1);

    auto& vm = *m_viewModel;
    // With four inputs and three mixes, the inputs take positions 0-3, the mixes 4-6 and the
    // output 7. Another order here would make cFourChannelStrips hide the wrong strips.
    for (const auto& input : vm.InputChannelVms())
        m_strips.push_back(new Channel(vm, *input, viewFactory));
    for (const auto& mix : vm.MixChannelVms())
        m_strips.push_back(new Channel(vm, *mix, viewFactory));
    m_strips.push_back(new Output(vm, viewFactory));
    // Adding a strip to a layout installed on content makes content its parent, so Qt deletes the
    // strips together with it.
    for (Strip* strip : m_strips)
        row->addWidget(strip, 0, Qt::AlignTop);
    row->addStretch(1);
    SetContent(content);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    // Capturing vm by reference refers to the view model itself and not to the local name, so the
    // lambdas stay valid after the constructor returns.
    m_bindings->OneWay(
        vm, vm.cIsAliveProperty,
        [this, &vm]
        { SetCaptionBrush(ViewUtils::BoolToBrush(vm.IsAlive(), "brushTextAlive:brushTextDead")); });
    m_bindings->OneWay(vm, vm.cSpeakerGroupProperty,
                       [this, &vm] { m_speakerGroup->setText(ViewUtils::ToQString(vm.SpeakerGroup())); });
    m_bindings->OneWay(vm, vm.cDeviceNameProperty,
                       [this, &vm] { m_deviceName->setText(ViewUtils::ToQString(vm.DeviceName())); });
}

Function::~Function() = default;

void Function::Update()
{
    // Skips the capture as well as the drawing until the page has been shown and its strips
    // adjusted.
    if (!m_ready)
        return;
    // Captured once for the whole row, so that all strips draw from the same set of peaks.
    const auto peaks = m_viewModel->CaptureMeters();
    for (Strip* strip : m_strips)
        strip->UpdateMeters(peaks);
}

void Function::showEvent(QShowEvent* event)
{
    // The base tells the view model first: it subscribes and has the device announce its state.
    FunctionPage::showEvent(event);
    // A spontaneous show comes from the window system, such as a restored window, and its matching
    // hide tore nothing down. Testing m_ready keeps a repeated show from subscribing twice.
    if (event->spontaneous() || m_ready)
        return;
    m_subscription = m_viewModel->PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            if (name == m_viewModel->cIsFourChannelsProperty)
                AdjustForSampleRate();
        });
    // The subscription tells of later changes only, so the present channel count is applied once
    // by hand.
    AdjustForSampleRate();
    m_ready = true;
}

void Function::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
    {
        // Cleared so that meter updates stop and the next show subscribes again; a spontaneous
        // hide leaves both running.
        m_ready = false;
        m_subscription.Unsubscribe();
    }
    FunctionPage::hideEvent(event);
}

void Function::AdjustForSampleRate()
{
    // With two channels, positions 2, 3, 5 and 6 are hidden and 0, 1, 4 and 7 remain. The at()
    // call throws std::out_of_range if the row holds too few strips.
    const bool four = m_viewModel->IsFourChannels();
    for (const std::size_t position : cFourChannelStrips)
        ViewUtils::SetVisible(*m_strips.at(position), four);
}

} // namespace Devices::CorlaSpeakers::Views::Operation
