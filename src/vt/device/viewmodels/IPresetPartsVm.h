#pragma once
// The preset about to be applied and the parts the user may pick from it.
#include "vt/device/viewmodels/PresetPart.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vt::Device::ViewModels
{

class IPresetPartsVm
{
public:
    virtual ~IPresetPartsVm() = default;

    // Empty when no preset was chosen.
    virtual std::string PresetName() const = 0;
    // In the order the product offers them.
    virtual const std::vector<PresetPart>& Parts() const = 0;
    // Applies the parts whose type's bit is set; false at once without a preset.
    virtual Vt::Lib::Task<bool> Apply(std::uint32_t selection) = 0;
};

} // namespace Vt::Device::ViewModels
