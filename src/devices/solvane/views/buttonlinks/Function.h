#pragma once
// The Solvane's "Button Relations" page: the family's page over its three voices.
#include "devices/solvane/views/buttonlinks/Voice.h"
#include "devices/solvanecommon/views/buttonlinks/Function.h"

namespace Devices::Solvane::Views::ButtonLinks
{

class Function
    : public SolvaneCommon::Views::Settings::PageOf<SolvaneCommon::Views::ButtonLinks::Function, Voice>
{
    Q_OBJECT

public:
    using PageOf::PageOf;
};

} // namespace Devices::Solvane::Views::ButtonLinks
