#pragma once
// The Orvik's own view ids, after the family's: the mixer page's strips and their settings, the
// main meter's source picker and the Orvik's pages.
#include <cstdint>

namespace Devices::Orvik::ViewModels
{

enum class ViewType : std::int32_t
{
    MasterOutput = 1011,
    MeteredMasterOutput = 1012,
    MasterOutputSettings = 1013,
    MasterBus = 1014, // a bus of the master strip: no view
    MasterBusSettings = 1015,
    MasterLineOutSettings = 1016,
    MonitorBus = 1017,
    Input = 1018,
    MeteredInput = 1019,
    MeterSelector = 1020,
    InputSettings = 1021,
    ButtonModesFunction = 1022,
    ButtonLinksFunction = 1023,
    DcInputsFunction = 1024,
    DcOutputsFunction = 1025,
    MixerFunction = 1026,
    MonitorFunction = 1027,
};

constexpr std::int32_t ToViewId(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

} // namespace Devices::Orvik::ViewModels
