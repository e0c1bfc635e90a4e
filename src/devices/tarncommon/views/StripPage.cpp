/*
 * Fills a scrolling row with strip views from the factory and feeds them meter peaks.
 * CreateStripViews runs at construction and again on each options change announced while the page
 * is subscribed, which lasts from being shown to being hidden. It keeps m_items and
 * m_meterConsumers index for index, and Update relies on that.
 */
#include "devices/tarncommon/views/StripPage.h"

#include "devices/tarncommon/views/StripScroll.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QHBoxLayout>
#include <QShowEvent>

namespace Devices::TarnCommon::Views
{

StripPage::StripPage(std::shared_ptr<Vt::Device::ViewModels::IFunctionVm> viewModel,
                     Vt::Common::Views::IViewFactory& viewFactory, Strips strips, QWidget* parent)
    : FunctionPage(std::move(viewModel), parent), m_viewFactory(viewFactory), m_strips(std::move(strips)),
      m_panel(new QWidget), m_row(new QHBoxLayout(m_panel))
{
    setObjectName(QStringLiteral("operationFunction"));
    m_panel->setObjectName(QStringLiteral("panel"));
    m_row->setContentsMargins(8, 8, 8, 8);
    m_row->setSpacing(8);
    // Stays behind the strips, which are inserted in front of it, and pushes them to the left.
    m_row->addStretch(1);

    auto* scroll = new StripScroll(this);
    scroll->setWidget(m_panel);
    m_panel->setAutoFillBackground(false);
    SetContent(scroll);

    CreateStripViews();
}

StripPage::~StripPage() = default;

void StripPage::CreateStripViews()
{
    for (const auto& item : m_items)
    {
        if (item)
        {
            // deleteLater waits for the event loop, so the old strip is hidden now to free its
            // place in the row.
            item->hide();
            item->deleteLater();
        }
    }
    m_items.clear();
    m_meterConsumers.clear();
    for (auto* viewModel : m_strips.viewModels)
    {
        QWidget* view = m_viewFactory.CreateView(m_strips.viewId, viewModel);
        // Skipped for both lists, so their indices still match.
        if (!view)
            continue;
        // Counting from 0 puts the new strips in order ahead of the stretch and of old, hidden
        // strips still awaiting deletion.
        m_row->insertWidget(static_cast<int>(m_items.size()), view, 0, Qt::AlignTop);
        m_items.emplace_back(view);
        m_meterConsumers.push_back(dynamic_cast<Vt::Device::Views::IMeterConsumer*>(view));
    }
}

void StripPage::Update()
{
    // Leaving before the capture matters, since a capture clears the device's peaks.
    if (!m_ready || !m_strips.captureMeters)
        return;
    const auto peaks = m_strips.captureMeters();
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        // The consumer is a raw pointer into the view; the QPointer beside it tells whether that
        // view still exists.
        if (m_meterConsumers[i] != nullptr && m_items[i])
            m_meterConsumers[i]->UpdateMeters(peaks);
    }
}

void StripPage::showEvent(QShowEvent* event)
{
    FunctionPage::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimized window, and
    // the page is already set up then. The m_ready test prevents a second subscription.
    if (event->spontaneous() || m_ready)
        return;
    if (m_strips.optionsChanged)
        m_optionsSubscription =
            m_strips.optionsChanged->Subscribe([this](ViewModels::DisplayOptions) { CreateStripViews(); });
    m_ready = true;
}

void StripPage::hideEvent(QHideEvent* event)
{
    // Minimizing the window leaves the page ready and subscribed; only a hide from within the
    // application stops it.
    if (!event->spontaneous())
    {
        m_ready = false;
        m_optionsSubscription.Unsubscribe();
    }
    FunctionPage::hideEvent(event);
}

} // namespace Devices::TarnCommon::Views
