#pragma once
// The network settings pane: every compatible interface, or a chosen primary and secondary
// one, written to the settings keys the UDP hub follows.
#include "vt/devicescontrol/viewmodels/INetworkInterfaceVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/network/InterfaceSelectionMode.h"

#include <cstddef>
#include <memory>

namespace Vt::DevicesControl::ViewModels
{

class INetworkSettingsVm : public virtual Lib::INotifyPropertyChanged
{
public:
    using InterfaceList = Lib::IReadOnlyObservableCollection<std::shared_ptr<INetworkInterfaceVm>>;

    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cInterfaceSelectionModeProperty = "InterfaceSelectionMode";
    static constexpr const char* cPrimarySelectionProperty = "PrimarySelection";
    static constexpr const char* cSecondarySelectionProperty = "SecondarySelection";
    static constexpr const char* cNumberOfInterfacesProperty = "NumberOfInterfaces";

    ~INetworkSettingsVm() override = default;

    virtual Network::InterfaceSelectionMode InterfaceSelectionMode() const = 0;
    virtual void SetInterfaceSelectionMode(Network::InterfaceSelectionMode mode) = 0;

    // The none entry first, then the compatible interfaces by name; both lists show it.
    virtual const InterfaceList& NetworkInterfaces() const = 0;

    // Entries of NetworkInterfaces; null chooses the none entry.
    virtual std::shared_ptr<INetworkInterfaceVm> PrimarySelection() const = 0;
    virtual void SetPrimarySelection(std::shared_ptr<INetworkInterfaceVm> entry) = 0;
    virtual std::shared_ptr<INetworkInterfaceVm> SecondarySelection() const = 0;
    virtual void SetSecondarySelection(std::shared_ptr<INetworkInterfaceVm> entry) = 0;

    // The details of the two choices: one object each for the view model's life.
    virtual const INetworkInterfaceVm& PrimaryInterfaceVm() const = 0;
    virtual const INetworkInterfaceVm& SecondaryInterfaceVm() const = 0;

    // The compatible interfaces listed (the none entry does not count).
    virtual std::size_t NumberOfInterfaces() const = 0;

    // Follow the interfaces that appear, change state or go, while the view is shown.
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Vt::DevicesControl::ViewModels
