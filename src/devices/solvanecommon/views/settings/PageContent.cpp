/*
 * Lays out a page body as one row, with an optional side column first and the voices either
 * directly in that row or in a nested column.
 */
#include "devices/solvanecommon/views/settings/PageContent.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::Settings
{

// The result has no parent, so the caller must give it one or delete it; it owns the widgets
// placed in it.
QWidget* PageContent(const std::vector<QWidget*>& voices, QWidget* side, Qt::Orientation voicesAlong)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(8, 6, 8, 8);
    row->setSpacing(8);
    if (side)
        row->addWidget(side, 0, Qt::AlignTop);
    QBoxLayout* line = row;
    if (voicesAlong == Qt::Vertical)
    {
        line = new QVBoxLayout;
        line->setSpacing(8);
        row->addLayout(line);
    }
    // One below the other, the voices share the widest one's width.
    for (QWidget* voice : voices)
        line->addWidget(voice, 0, line == row ? Qt::AlignTop : Qt::Alignment());
    // The trailing stretches take the spare room, so the voices stay packed at the start.
    line->addStretch(1);
    if (line != row)
        row->addStretch(1);
    return content;
}

} // namespace Devices::SolvaneCommon::Views::Settings
