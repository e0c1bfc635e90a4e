#pragma once
// The body of a settings page: the page's own column (the DC pins) if any, then the voices side
// by side, top-aligned.
#include <QWidget>

#include <vector>

namespace Devices::Solvane::Views::Settings
{

QWidget* PageContent(const std::vector<QWidget*>& voices, QWidget* side = nullptr);

} // namespace Devices::Solvane::Views::Settings
