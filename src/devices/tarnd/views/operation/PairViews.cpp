/*
 * Sets up the frames of the mono-pair and stereo views and hands them to PairElements, which does
 * the rest. The number of frames passed decides the form: two make a mono pair, one makes a stereo
 * pair.
 */
#include "devices/tarnd/views/operation/PairViews.h"

#include <QHBoxLayout>

namespace Devices::TarnD::Views::Operation
{

DualPairView::DualPairView(ViewModels::Operation::IChannelPairVm& viewModel, bool analogue, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("channelPair"));
    auto* left = new Vt::Controls::ControlPanel(this);
    auto* right = new Vt::Controls::ControlPanel(this);
    left->setObjectName(QStringLiteral("channel_L"));
    right->setObjectName(QStringLiteral("channel_R"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(left, 0, Qt::AlignTop);
    layout->addWidget(right, 0, Qt::AlignTop);
    m_elements = std::make_unique<PairElements>(*this, viewModel, analogue,
                                                std::vector<Vt::Controls::ControlPanel*>{left, right});
}

// The elements, with their bindings, are destroyed before the QWidget base deletes the child
// frames they refer to.
DualPairView::~DualPairView() = default;

StereoPairView::StereoPairView(ViewModels::Operation::IChannelPairVm& viewModel, bool analogue,
                               QWidget* parent)
    : ControlPanel(parent)
{
    setObjectName(QStringLiteral("channelPair"));
    // The view passes itself twice, as the view the bindings follow and as the single caption
    // frame.
    m_elements = std::make_unique<PairElements>(*this, viewModel, analogue,
                                                std::vector<Vt::Controls::ControlPanel*>{this});
}

StereoPairView::~StereoPairView() = default;

} // namespace Devices::TarnD::Views::Operation
