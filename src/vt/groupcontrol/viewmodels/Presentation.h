#pragma once
// What the device selector shows of the counts and the rows: the count and status texts, the
// state and result glyphs with the resource key of their brush, and whether a name is bold.
// Glyphs are characters our fonts have (DejaVu); an empty glyph or key: nothing to show.
#include "vt/groupcontrol/models/SlaveDeviceState.h"
#include "vt/groupcontrol/models/SlaveUpdateState.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Vt::GroupControl::ViewModels::Presentation
{

// "No devices found", "1 device", "{0} devices".
std::string CountText(std::size_t numDevices);
// "{0} selected", or "{0} selected, {1} updated" once an update ended, or "{0} selected,
// master not read yet" when an update sent nothing as the master's settings were not read.
std::string StatusText(bool showUpdateStatus, std::uint32_t numSelected, std::uint32_t numUpdated,
                       bool masterUnread = false);
// An update needs a master and at least one slave.
bool CanUpdateSlaves(bool isMasterOpen, std::uint32_t numSelected);

// UTF-8 text of one character, and "brushRed", "brushYellow" or "brushGreen".
std::string SlaveDeviceStateGlyph(Models::SlaveDeviceState state);
std::string SlaveDeviceStateBrush(Models::SlaveDeviceState state);
std::string SlaveUpdateStateGlyph(Models::SlaveUpdateState state);
std::string SlaveUpdateStateBrush(Models::SlaveUpdateState state);
// The master's and the slaves' names are bold.
bool IsDeviceNameBold(Models::SlaveDeviceState state, bool isSelected);

} // namespace Vt::GroupControl::ViewModels::Presentation
