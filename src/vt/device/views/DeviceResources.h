// The resources of the device views on top of the application's theme: the device panel's
// frame brushes, the mixer strip and unit map brushes and the path data of the icon shapes, under the keys
// the views name them by.
// Look-ups it cannot answer go to the application's dictionary.
#pragma once

#include "vt/controls/Theme.h"

namespace Vt::Device
{

class DeviceResources
{
public:
    static const Controls::Theme& Theme();
};

} // namespace Vt::Device
