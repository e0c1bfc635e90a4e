/*
 * Fills two slots with the views the factory makes for the gain and mute descriptors, and replaces
 * a view when its descriptor is announced as changed. A notification only marks the slot in
 * m_queued; the first mark starts a zero timer, and Recreate fills the marked slots once the event
 * loop runs again. Meter peaks go to the view the gain slot holds at that moment.
 */
#include "devices/solvanecommon/views/mixer/ControlCluster.h"

#include "vt/common/views/IViewFactory.h"

#include <QTimer>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

namespace
{

// The layout is required: Fill adds each view through slot.layout().
QFrame* MakeSlot(QWidget* parent, const char* name)
{
    auto* slot = new QFrame(parent);
    slot->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    return slot;
}

// An empty name announces that everything changed, so it matches whichever member is asked for.
bool Names(std::string_view name, std::string_view member)
{
    return name.empty() || name == member;
}

} // namespace

ControlCluster::ControlCluster(ViewModels::Mixer::IStripVm& viewModel,
                               Vt::Common::Views::IViewFactory& viewFactory, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_viewFactory(viewFactory),
      m_gainSlot(MakeSlot(this, "gainSlot")), m_muteSlot(MakeSlot(this, "muteSlot"))
{
    setObjectName(QStringLiteral("controlCluster"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_gainSlot);
    layout->addWidget(m_muteSlot);
    layout->addStretch(1);

    using ViewModels::Mixer::IAudioParamVm;
    m_stripSubscription = m_viewModel.PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            // The strip's level and mute are its own for life: only "everything" remakes them.
            if (name.empty())
                Queue(cGain | cMute);
        });
    m_gainSubscription = m_viewModel.GainVm().PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            if (Names(name, IAudioParamVm::cViewDescriptorProperty))
                Queue(cGain);
        });
    m_muteSubscription = m_viewModel.MuteVm().PropertyChanged().Subscribe(
        [this](std::string_view name)
        {
            if (Names(name, IAudioParamVm::cViewDescriptorProperty))
                Queue(cMute);
        });
    // The first views are made at once and not queued, so the cluster is complete when the
    // constructor returns.
    Fill(*m_gainSlot, m_viewModel.GainVm());
    Fill(*m_muteSlot, m_viewModel.MuteVm());
}

// Looked up anew at each call, so it cannot return a view already replaced. Null when the factory
// made none.
QWidget* ControlCluster::GainView() const
{
    return m_gainSlot->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* ControlCluster::MuteView() const
{
    return m_muteSlot->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void ControlCluster::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The cast gives null for an empty slot as well as for a view that takes no meters.
    if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(GainView()))
        consumer->UpdateMeters(peaks);
}

void ControlCluster::Queue(int which)
{
    // Made after the notification has run its course, so the old view sees it through and a
    // burst of notifications makes one view.
    const bool posted = m_queued != 0;
    // A gain and then a mute notification take the marks from 0 to 1 to 3, with one timer for
    // both.
    m_queued |= which;
    if (!posted)
        QTimer::singleShot(0, this, &ControlCluster::Recreate);
}

void ControlCluster::Recreate()
{
    const int queued = m_queued;
    // Cleared before the slots are filled, so a notification raised meanwhile starts a new timer
    // and is not lost.
    m_queued = 0;
    if (queued & cGain)
        Fill(*m_gainSlot, m_viewModel.GainVm());
    if (queued & cMute)
        Fill(*m_muteSlot, m_viewModel.MuteVm());
}

void ControlCluster::Fill(QFrame& slot, ViewModels::Mixer::IAudioParamVm& vm)
{
    for (QWidget* old : slot.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // The old view leaves the slot now, so that lookups find only its successor, but is
        // deleted later, when none of its code can still be running. It is hidden first because a
        // widget without a parent counts as a window of its own.
        old->hide();
        old->deleteLater();
        old->setParent(nullptr);
    }
    if (QWidget* view = m_viewFactory.CreateView(vm.ViewDescriptor()))
    {
        view->setParent(&slot);
        slot.layout()->addWidget(view);
        // A widget added to a parent that is already visible stays hidden until it is shown.
        view->show();
    }
}

} // namespace Devices::SolvaneCommon::Views::Mixer
