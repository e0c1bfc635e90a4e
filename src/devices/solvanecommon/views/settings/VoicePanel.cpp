/*
 * Stacks a voice's cluster grid above its extra controls. The constructor builds the column with
 * an empty panel in it, SetClusters later fills that panel, and AddControl appends below it.
 */
#include "devices/solvanecommon/views/settings/VoicePanel.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Settings
{

VoicePanel::VoicePanel(VoiceShape shape, QWidget* parent)
    : ControlPanel(parent), m_shape(shape), m_panel(new QWidget), m_column(nullptr)
{
    setObjectName(QStringLiteral("voice"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 4, 0));
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(4, 4, 4, 4);
    m_column->setSpacing(6);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_column->addWidget(m_panel);
    SetContent(content);
}

VoicePanel::~VoicePanel() = default;

void VoicePanel::SetClusters(const std::vector<QWidget*>& clusters)
{
    // The grid becomes the panel's layout, and a widget takes only one, so this runs once per
    // panel.
    auto* grid = new QGridLayout(m_panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    for (std::size_t i = 0; i < clusters.size(); ++i)
    {
        clusters[i]->setObjectName(QStringLiteral("controlCluster%1").arg(i + 1));
        // Fills row by row: with 2 columns, index 3 lands in row 1, column 1. The column count
        // must not be zero.
        grid->addWidget(clusters[i], static_cast<int>(i) / m_shape.columns,
                        static_cast<int>(i) % m_shape.columns);
    }
}

void VoicePanel::AddControl(QWidget* control)
{
    m_column->addWidget(control);
}

} // namespace Devices::SolvaneCommon::Views::Settings
