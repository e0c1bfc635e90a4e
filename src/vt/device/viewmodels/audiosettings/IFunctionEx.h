/*
 * Joins the audio page's own interface with the framework's page interface, without adding
 * members.
 */
#pragma once
#include "vt/device/viewmodels/IFunctionEx.h"
#include "vt/device/viewmodels/audiosettings/IFunctionVm.h"

namespace Vt::Device::ViewModels::AudioSettings
{

class IFunctionEx : public virtual IFunctionVm, public virtual ViewModels::IFunctionEx
{
};

} // namespace Vt::Device::ViewModels::AudioSettings
