/*
 * Lays the channel pairs out in one scrolling row and feeds their meters. Each Update takes a
 * single capture from the view model and hands it to every pair, so all of them show the same
 * moment. The show and hide events open and close this path through m_ready.
 */
#include "devices/tarnd/views/operation/Function.h"

#include "devices/tarncommon/views/StripScroll.h"
#include "devices/tarnd/views/operation/ChannelPair.h"

#include <QHBoxLayout>
#include <QShowEvent>

namespace Devices::TarnD::Views::Operation
{

Function::Function(std::shared_ptr<ViewModels::Operation::Impl::FunctionVm> viewModel,
                   std::vector<ChannelPair*> pairs, QWidget* parent)
    : FunctionPage(viewModel, parent), m_viewModel(std::move(viewModel)), m_panel(new QWidget),
      m_pairs(std::move(pairs))
{
    setObjectName(QStringLiteral("operationFunction"));
    m_panel->setObjectName(QStringLiteral("panel"));
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(14); // wider than between the channels of a pair
    for (ChannelPair* pair : m_pairs)
        row->addWidget(pair, 0, Qt::AlignTop);
    row->addStretch(1);
    auto* scroll = new TarnCommon::Views::StripScroll(this);
    scroll->setWidget(m_panel);
    m_panel->setAutoFillBackground(false);
    SetContent(scroll);
}

Function::~Function() = default;

void Function::Update()
{
    if (!m_ready)
        return;
    const auto peaks = m_viewModel->CaptureMeters();
    for (ChannelPair* pair : m_pairs)
        pair->UpdateMeters(peaks);
}

void Function::showEvent(QShowEvent* event)
{
    // The base tells the view model first: it subscribes and has the device announce its state.
    FunctionPage::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window; they
    // leave m_ready as it was.
    if (!event->spontaneous())
        m_ready = true;
}

void Function::hideEvent(QHideEvent* event)
{
    // Cleared before the base handles the event, the reverse of showEvent, so Update is already
    // off by then.
    if (!event->spontaneous())
        m_ready = false;
    FunctionPage::hideEvent(event);
}

} // namespace Devices::TarnD::Views::Operation
