#pragma once
// The device models of the three input units as the tests name them.
#include "devices/tarna/DeviceDefs.h"
#include "devices/tarnb/DeviceDefs.h"
#include "devices/tarnc/DeviceDefs.h"
#include "devices/tarnc/models/impl/legacy/Device.h"
#include "devices/tarninputs/models/PresetParts.h"
#include "devices/tarninputs/models/impl/UnitDevice.h"
#include "vt/device/models/impl/PresetFactory.h"

namespace InputUnitTests
{

using TarnADevice = Devices::TarnInputs::Models::Impl::UnitDevice<Devices::TarnA::DeviceDefs>;
using TarnBDevice = Devices::TarnInputs::Models::Impl::UnitDevice<Devices::TarnB::DeviceDefs>;
using TarnCDevice = Devices::TarnInputs::Models::Impl::UnitDevice<Devices::TarnC::DeviceDefs>;
using TarnCLegacyDevice = Devices::TarnC::Models::Impl::Legacy::Device;

// The preset factory an input unit's panel makes.
class InputUnitPresets : public Vt::Device::Models::Impl::PresetFactory
{
public:
    explicit InputUnitPresets(std::shared_ptr<const Vt::Products::IProductInfo> productInfo)
        : PresetFactory(std::move(productInfo), Devices::TarnInputs::Models::cPresetParts)
    {
    }
};

} // namespace InputUnitTests
