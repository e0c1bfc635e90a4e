#pragma once
// A Solvane voice: the family's voice, with the compressor settings of its protocol. A device of
// protocol 4 or lower (IsLegacy) has the compressor-slow and compressor-in-line-mode switches;
// a newer one a compressor type instead. Both have the switch that disables the compressor
// while the microphone is switched out.
#include "devices/solvanecommon/viewmodels/operation/IVoiceVm.h"

#include <span>
#include <string_view>

namespace Devices::Solvane::ViewModels::Operation
{

class IVoiceVm : public virtual SolvaneCommon::ViewModels::Operation::IVoiceVm
{
public:
    static constexpr const char* cCompressorTypeProperty = "CompressorType";
    static constexpr const char* cCompressorDisabledOnSwitchedOutProperty = "CompressorDisabledOnSwitchedOut";

    ~IVoiceVm() override = default;

    virtual bool IsLegacy() const = 0;
    // "Minimal", "Light", "Normal".
    virtual std::span<const std::string_view> CompressorTypes() const = 0;
    virtual std::int32_t CompressorType() const = 0;
    // A negative value (no choice) sends nothing, as does the shown one.
    virtual void SetCompressorType(std::int32_t value) = 0;
    virtual bool CompressorDisabledOnSwitchedOut() const = 0;
    virtual void SetCompressorDisabledOnSwitchedOut(bool disabled) = 0;
};

} // namespace Devices::Solvane::ViewModels::Operation
