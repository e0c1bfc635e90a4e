#pragma once
// One control cluster of a voice on the operation page: its pot's volume and pan, its button's
// lamp and its label. Setting Volume or Pan sends the pot command, setting the label sends it
// to the device, which shows it once it reports it back; a press sends the button's state.
#include "vt/common/PotParams.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Operation
{

class IControlClusterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cVolumeProperty = "Volume";
    static constexpr const char* cPanProperty = "Pan";
    static constexpr const char* cIsLedLitProperty = "IsLedLit";

    ~IControlClusterVm() override = default;

    // The pot's name ("A1" .. "C9").
    virtual const std::string& Id() const = 0;
    virtual const std::string& Label() const = 0;
    virtual void SetLabel(const std::string& text) = 0;
    virtual std::int32_t Volume() const = 0;
    virtual void SetVolume(std::int32_t volume) = 0;
    virtual std::int32_t Pan() const = 0;
    virtual void SetPan(std::int32_t pan) = 0;
    virtual bool IsLedLit() const = 0;
    virtual void SetIsButtonPressed(bool isPressed) = 0;
    // The formatters of the pot's volume and pan.
    virtual const std::shared_ptr<const Vt::Common::PotParams>& PotParams() const = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Operation
