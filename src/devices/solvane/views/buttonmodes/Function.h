#pragma once
// The Solvane's "Pot Ranges and Button Modes" page: the family's page over its three voices.
#include "devices/solvane/views/buttonmodes/Voice.h"
#include "devices/solvanecommon/views/buttonmodes/Function.h"

namespace Devices::Solvane::Views::ButtonModes
{

class Function
    : public SolvaneCommon::Views::Settings::PageOf<SolvaneCommon::Views::ButtonModes::Function, Voice>
{
    Q_OBJECT

public:
    using PageOf::PageOf;
};

} // namespace Devices::Solvane::Views::ButtonModes
