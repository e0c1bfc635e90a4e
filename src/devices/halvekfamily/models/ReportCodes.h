#pragma once
// The change codes the Halvek states raise (the logic state's are numbered per model:
// LogicCodes). Each tells a panel which values to read again.
#include <cstdint>

namespace Devices::HalvekFamily::Models
{

enum class MicInputReportType : std::uint8_t
{
    Gain = 0,
    Compressor = 1,
    Hpf = 2,
    NoiseReduction = 3,
    Power = 4,
    MicSelection = 5,
    UiLock = 6,
};

enum class GameSourceReportType : std::uint8_t
{
    GameSource = 0,
    UiLock = 1,
};

// HalvekMx only.
enum class SystemReportType : std::uint8_t
{
    UsbEther = 0,
};

// The matrix state's reports carry a mask of the mixer inputs concerned (bit n: input n).
enum class MatrixReportType : std::uint8_t
{
    Volume = 0,
    Pan = 1,
};

enum class HpSettingsReportType : std::uint8_t
{
    HpVolume = 0,
    HsVolume = 1,
    HpSource = 2,
    HsSource = 3,
    HpSwap = 4,
};

// The status receiver's changes.
enum class StatusEventType : std::uint8_t
{
    Volume = 0, // encoder volumes or pans
    Led = 1,    // talk-button LEDs
};

} // namespace Devices::HalvekFamily::Models
