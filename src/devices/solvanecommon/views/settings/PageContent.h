#pragma once
// The body of a settings page: the page's own column (the DC pins) if any, then the voices side
// by side, top-aligned, or one below the other.
#include <QWidget>

#include <vector>

namespace Devices::SolvaneCommon::Views::Settings
{

QWidget* PageContent(const std::vector<QWidget*>& voices, QWidget* side = nullptr,
                     Qt::Orientation voicesAlong = Qt::Horizontal);

} // namespace Devices::SolvaneCommon::Views::Settings
