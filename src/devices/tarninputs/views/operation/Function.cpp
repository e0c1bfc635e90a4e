#include "devices/tarninputs/views/operation/Function.h"

#include "devices/tarncommon/views/StripScroll.h"
#include "devices/tarninputs/viewmodels/ViewType.h"
#include "devices/tarninputs/views/operation/Channel.h"

#include <QHBoxLayout>
#include <QShowEvent>

namespace Devices::TarnInputs::Views::Operation
{

Function::Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                   Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : FunctionPage(viewModel, parent), m_viewModel(std::move(viewModel)), m_viewFactory(viewFactory),
      m_panel(new QWidget), m_strips(new QHBoxLayout(m_panel))
{
    setObjectName(QStringLiteral("operationFunction"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_strips->setContentsMargins(8, 8, 8, 8);
    m_strips->setSpacing(8);
    m_strips->addStretch(1);

    auto* scroll = new TarnCommon::Views::StripScroll(this);
    scroll->setWidget(m_panel);
    m_panel->setAutoFillBackground(false);
    SetContent(scroll);

    CreateChannelViews();
}

Function::~Function() = default;

void Function::CreateChannelViews()
{
    for (const auto& item : m_items)
    {
        if (item)
        {
            item->hide();
            item->deleteLater();
        }
    }
    m_items.clear();
    for (const auto& channelVm : m_viewModel->ChannelViewModels())
    {
        QWidget* view = m_viewFactory.CreateView(static_cast<std::int32_t>(ViewModels::ViewType::Channel),
                                                 channelVm.get());
        if (!view)
            continue;
        m_strips->insertWidget(static_cast<int>(m_items.size()), view, 0, Qt::AlignTop);
        m_items.emplace_back(view);
    }
}

std::vector<Channel*> Function::Strips() const
{
    std::vector<Channel*> strips;
    for (const auto& item : m_items)
    {
        if (auto* strip = qobject_cast<Channel*>(item.data()))
            strips.push_back(strip);
    }
    return strips;
}

void Function::Update()
{
    if (!m_ready)
        return;
    const auto peaks = m_viewModel->CaptureMeters();
    for (const auto& item : m_items)
    {
        if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(item.data()))
            consumer->UpdateMeters(peaks);
    }
}

void Function::showEvent(QShowEvent* event)
{
    FunctionPage::showEvent(event);
    if (event->spontaneous() || m_ready)
        return;
    m_optionsSubscription = m_viewModel->DisplayOptions().Changed().Subscribe(
        [this](TarnCommon::ViewModels::DisplayOptions) { CreateChannelViews(); });
    m_ready = true;
}

void Function::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
    {
        m_ready = false;
        m_optionsSubscription.Unsubscribe();
    }
    FunctionPage::hideEvent(event);
}

} // namespace Devices::TarnInputs::Views::Operation
