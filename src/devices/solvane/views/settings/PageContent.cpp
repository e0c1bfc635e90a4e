/*
 * Lays out the columns in a new widget without a parent, which the caller must take over; the
 * final stretch takes spare width, keeping the columns at the left.
 */
#include "devices/solvane/views/settings/PageContent.h"

#include <QHBoxLayout>

namespace Devices::Solvane::Views::Settings
{

QWidget* PageContent(const std::vector<QWidget*>& voices, QWidget* side)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(8, 6, 8, 8);
    row->setSpacing(8);
    if (side)
        row->addWidget(side, 0, Qt::AlignTop);
    for (QWidget* voice : voices)
        row->addWidget(voice, 0, Qt::AlignTop);
    row->addStretch(1);
    return content;
}

} // namespace Devices::Solvane::Views::Settings
