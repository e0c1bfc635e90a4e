#pragma once
// What the discovery settings pane shows of the static address list: the addresses as texts,
// the switch that makes the detector ask them, and adding and removing addresses.
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/Task.h"

#include <string>
#include <vector>

namespace Vt::Discovery::ViewModels
{

class IStaticIpListVm : public virtual Lib::INotifyPropertyChanged
{
public:
    ~IStaticIpListVm() override = default;

    // In text order: dotted addresses, each as the user typed it until the next start.
    virtual const Lib::IReadOnlyObservableCollection<std::string>& IpList() const = 0;

    // The setting "enableStaticIps"; raises no change event of its own.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enable) = 0;

    // Why Add would refuse the text, in a few words for the user: "Not an IPv4 address" (not
    // four dotted decimal bytes), "Not a device address" (0.0.0.0, 255.255.255.255), "Already
    // in the list", "The list is full". Empty when Add would take it.
    virtual std::string Refusal(const std::string& text) const = 0;
    // False for a text that Refusal names a reason for; otherwise whether the list reached its
    // file.
    virtual Lib::Task<bool> Add(std::string text) = 0;
    // Texts that are not addresses are skipped. True when nothing changed, else whether the
    // list reached its file.
    virtual Lib::Task<bool> Remove(std::vector<std::string> texts) = 0;
};

} // namespace Vt::Discovery::ViewModels
