#include "app/DeviceModules.h"

namespace ToberController {

std::vector<Controllers::ModuleEntry> DeviceModules()
{
    // Product ids and their modules: 3 Solvane, 6 TarnD, 9 TarnE, 28 TarnC, 29 Ostrel,
    // 30 Vennic, 31 Brennic, 45 Orvik, 49 and 92 Corla, 111 Halvek, 162 HalvekMx, 174 TarnA,
    // 175 CorlaB, 177 TarnB; 122, 176 and every other id have none. Listed are the modules
    // built into this program.
    return {};
}

} // namespace ToberController
