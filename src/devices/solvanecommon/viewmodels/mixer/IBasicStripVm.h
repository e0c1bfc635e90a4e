#pragma once
// What a strip's frame binds: where and what it is, its captions and how it is drawn. The user's
// taps and its close button reach the page only while the strip is displayed.
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/device/types/ChannelType.h"
#include "vt/device/types/StripType.h"
#include "vt/lib/ICloseable.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Mixer
{

class IBasicStripVm : public virtual Vt::Lib::INotifyPropertyChanged, public virtual Vt::Lib::ICloseable
{
public:
    static constexpr const char* cBoxViewDescriptorProperty = "BoxViewDescriptor";
    static constexpr const char* cCaptionProperty = "Caption";
    static constexpr const char* cChannelTypeProperty = "ChannelType";
    static constexpr const char* cTypeIdProperty = "TypeId";
    static constexpr const char* cNameProperty = "Name";
    static constexpr const char* cTooltipProperty = "Tooltip";
    static constexpr const char* cIsHighlitProperty = "IsHighlit";
    static constexpr const char* cIsExpandedProperty = "IsExpanded";
    static constexpr const char* cIsWideProperty = "IsWide";
    static constexpr const char* cHasSettingsProperty = "HasSettings";
    // Raised by a strip whose kind changes with what it shows (the Orvik's monitor source bus).
    static constexpr const char* cStripTypeProperty = "StripType";

    // The input number of an input strip, the bus number of the master strip.
    virtual std::uint32_t Position() const = 0;
    virtual Vt::Device::Types::StripType StripType() const = 0;
    virtual Vt::Device::Types::ChannelType ChannelType() const = 0;
    // The controls or the settings of the strip; the view model is the strip.
    virtual Vt::Common::ViewModels::ViewDescriptor BoxViewDescriptor() = 0;
    virtual const std::string& Caption() const = 0;
    virtual const std::string& TypeId() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Tooltip() const = 0;
    virtual bool IsWide() const = 0;
    virtual bool IsHighlit() const = 0;
    virtual bool IsExpanded() const = 0;
    virtual bool HasSettings() const = 0;
    virtual void Tapped() = 0;
    virtual void SettingsClicked() = 0;

    // Strips sort by ascending position.
    int CompareTo(const IBasicStripVm& other) const
    {
        return static_cast<int>(Position()) - static_cast<int>(other.Position());
    }
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer
