#pragma once
// The Solvane's own view ids, after the family's.
#include <cstdint>

namespace Devices::Solvane::ViewModels
{

enum class ViewType : std::int32_t
{
    ButtonModesFunction = 1011,
    ButtonLinksFunction = 1012,
    DcInputsFunction = 1013,
    DcOutputsFunction = 1014,
    MixerFunction = 1015,
    AlerterFunction = 1016,
};

} // namespace Devices::Solvane::ViewModels
