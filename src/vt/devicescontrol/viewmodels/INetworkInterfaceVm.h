#pragma once
// One network interface as the network settings pane shows it: in its two lists and in the
// details of the primary and secondary choice.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>

namespace Vt::DevicesControl::ViewModels
{

class INetworkInterfaceVm : public virtual Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIfIndexProperty = "IfIndex";
    static constexpr const char* cNameProperty = "Name";
    static constexpr const char* cDescriptionProperty = "Description";
    static constexpr const char* cSpeedProperty = "Speed";
    static constexpr const char* cIsUpProperty = "IsUp";
    static constexpr const char* cIPAddressProperty = "IPAddress";

    ~INetworkInterfaceVm() override = default;

    // The interface's name; " None" for the entry that stands for no interface.
    virtual const std::string& Name() const = 0;
    // The kernel driver; empty for the none entry.
    virtual const std::string& Description() const = 0;
    // "{0} bps", "{0} Mbps" or "{0} Gbps"; empty when the speed is unknown.
    virtual std::string Speed() const = 0;
    virtual bool IsUp() const = 0;
    // The IPv4 interface index; -1 for the none entry.
    virtual std::int32_t IfIndex() const = 0;
    // The address in use, network byte order; NetworkInterfaces::cNoAddress when there is none.
    virtual std::uint32_t IPAddress() const = 0;
};

} // namespace Vt::DevicesControl::ViewModels
