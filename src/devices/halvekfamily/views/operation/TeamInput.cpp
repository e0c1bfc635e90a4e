/*
 * Shows two neighbouring levels of the device's peak array as a stereo meter, above a button that
 * asks the navigator for the team mix. There are no bindings: whoever holds the panel pushes the
 * levels in through UpdateMeters.
 */
#include "devices/halvekfamily/views/operation/TeamInput.h"

#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/controls/meters/BarMeter.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

// The meter and the button start without a parent; adding them to the content's layout gives them
// one.
TeamInput::TeamInput(ViewModels::Operation::INavigationVm& navigator, std::uint32_t meterIndex,
                     QWidget* parent)
    : ControlPanel(parent), m_navigator(navigator), m_meterIndex(meterIndex),
      m_meter(PanelParts::Meter(true, nullptr)),
      m_teamMix(PanelParts::Button(QStringLiteral("Team Mix"), "buttonTeamMix", nullptr))
{
    setObjectName(QStringLiteral("teamInput"));
    m_meter->setObjectName(QStringLiteral("x_meter"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);
    column->addWidget(m_meter, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(m_teamMix);
    PanelParts::SetUp(*this, QStringLiteral("Team"), content);
    connect(m_teamMix, &QPushButton::clicked, this, [this] { m_navigator.OpenTeamMix(); });
}

// Both levels must be there or neither bar moves. With index 10 the bars take entries 10 and 11,
// so the array needs at least 12; with 11 entries, 11 >= 11 returns and the bars keep their last
// values.
void TeamInput::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The page always hands the whole array; a shorter one is refused, never read past.
    if (m_meterIndex + 1 >= peaks.size())
        return;
    m_meter->SetValueL(peaks[m_meterIndex]);
    m_meter->SetValueR(peaks[m_meterIndex + 1]);
}

} // namespace Devices::HalvekFamily::Views::Operation
