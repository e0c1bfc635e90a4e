/*
 * Combines the channel names page with the general page interface by virtual inheritance, adding
 * no members.
 */
#pragma once
#include "vt/device/viewmodels/IFunctionEx.h"
#include "vt/device/viewmodels/dantechannels/IFunctionVm.h"

namespace Vt::Device::ViewModels::DanteChannels
{

class IFunctionEx : public virtual IFunctionVm, public virtual ViewModels::IFunctionEx
{
};

} // namespace Vt::Device::ViewModels::DanteChannels
