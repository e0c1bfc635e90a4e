/*
 * Puts up an empty label for a mute without a control: a change of the lamp sets the same empty
 * text again, and nothing is written to the view model.
 */
#include "devices/solvanecommon/views/mixer/FixedMute.h"

#include "vt/controls/Bindings.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Mixer
{

FixedMute::FixedMute(ViewModels::Mixer::IMuteVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("fixedMute"));
    m_text->setObjectName(QStringLiteral("text"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text, 0, Qt::AlignHCenter);
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    m_bindings->OneWay(m_viewModel, m_viewModel.cIsLedLitProperty, [this] { m_text->setText(QString()); });
}

// Defined where Bindings is a complete type, as its unique_ptr requires.
FixedMute::~FixedMute() = default;

} // namespace Devices::SolvaneCommon::Views::Mixer
