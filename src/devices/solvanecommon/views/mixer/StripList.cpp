/*
 * Keeps a row of strip frames in step with the view model's strip list. Initialise subscribes to
 * the list and runs Sync once; each later change of the list runs Sync again, which matches frames
 * to strips by view model pointer, makes what is missing and drops what is left over. Show and
 * hide events set the flag that lets UpdateMeters through to the frames.
 */
#include "devices/solvanecommon/views/mixer/StripList.h"

#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "vt/controls/Bindings.h"
#include "vt/device/views/ViewUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace Devices::SolvaneCommon::Views::Mixer
{

using Vt::Device::Views::ViewUtils;

StripList::StripList(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_listView(new QWidget(this)),
      m_listLayout(new QHBoxLayout(m_listView))
{
    setObjectName(QStringLiteral("stripList"));
    m_caption->setObjectName(QStringLiteral("caption"));
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(4);
    // The list view's minimum size follows its frames, so the row is not squeezed below what they
    // need.
    m_listLayout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_caption);
    layout->addWidget(m_listView, 1, Qt::AlignLeft);
}

// Defined here, where Bindings is a complete type, as the unique_ptr to it requires.
StripList::~StripList() = default;

void StripList::Initialise(ViewModels::Mixer::IStripListVm& viewModel,
                           Vt::Common::Views::IViewFactory& viewFactory)
{
    m_viewModel = &viewModel;
    m_viewFactory = &viewFactory;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(viewModel, viewModel.cCaptionProperty,
                       [this] { m_caption->setText(ViewUtils::ToQString(m_viewModel->Caption())); });
    m_stripsSubscription = viewModel.Strips().CollectionChanged().Subscribe(
        [this](const Vt::Lib::CollectionChange&) { Sync(); });
    Sync();
    if (isVisible())
        m_bindings->Load();
}

std::vector<StripFrame*> StripList::Frames() const
{
    // A copy, which a later Sync does not alter, though it may delete frames named in it.
    return m_frames;
}

void StripList::Sync()
{
    // A frame per strip: a strip that stays keeps its frame, so its box is not made again.
    const auto& strips = m_viewModel->Strips().Items();
    std::vector<StripFrame*> frames;
    frames.reserve(strips.size());
    for (auto* strip : strips)
    {
        // With frames for A, B, C and strips C, A, D, the frames of C and A are reused, D gets a
        // new one and B's is left over.
        auto it = std::find_if(m_frames.begin(), m_frames.end(),
                               [strip](StripFrame* f) { return f && f->ViewModel() == strip; });
        if (it != m_frames.end())
        {
            // The old entry is then cleared, so that the entries still set after this loop are the
            // frames without a strip.
            frames.push_back(*it);
            *it = nullptr;
            continue;
        }
        auto* frame = new StripFrame;
        frame->ReInitialise(*strip, *m_viewFactory);
        frames.push_back(frame);
    }
    for (StripFrame* gone : m_frames)
    {
        if (gone)
        {
            gone->hide();
            gone->deleteLater();
        }
    }
    // Deleting a layout item leaves its widget alive. The row is emptied and filled again so that
    // kept frames also take their new places.
    while (QLayoutItem* item = m_listLayout->takeAt(0))
        delete item;
    for (StripFrame* frame : frames)
    {
        // Read before addWidget, which makes the frame a child of the list view; a kept frame is
        // not shown again.
        const bool fresh = frame->parentWidget() != m_listView;
        m_listLayout->addWidget(frame);
        if (fresh)
            frame->show();
    }
    m_frames = std::move(frames);
}

void StripList::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    if (!m_ready)
        return;
    // No null entries here: Sync clears entries only in the vector it then replaces.
    for (StripFrame* frame : m_frames)
        frame->UpdateMeters(peaks);
}

void StripList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when the window is minimised or restored,
    // and leave the flag as it is.
    if (!event->spontaneous())
        m_ready = true;
}

void StripList::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_ready = false;
    QWidget::hideEvent(event);
}

} // namespace Devices::SolvaneCommon::Views::Mixer
