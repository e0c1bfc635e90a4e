// The six button-mode names in ButtonMode order, as the items of a mode list: the item index
// is the mode's value.
#pragma once

#include "vt/device/types/Names.h"
#include "vt/lib/ObjectCollection.h"

#include <string>
#include <vector>

namespace Vt::Device::Types
{

class ButtonModeNames : public Lib::ObjectCollection<std::string>
{
public:
    ButtonModeNames()
        : ObjectCollection(std::vector<std::string>(Names::ButtonModes.begin(), Names::ButtonModes.end()))
    {
    }
};

} // namespace Vt::Device::Types
