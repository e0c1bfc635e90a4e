#pragma once
// The device modules this program is built with, by product id: the one C++ table of them.
#include "app/core/controllers/DeviceFactory.h"

#include <vector>

namespace ToberController
{

std::vector<Controllers::ModuleEntry> DeviceModules();

} // namespace ToberController
