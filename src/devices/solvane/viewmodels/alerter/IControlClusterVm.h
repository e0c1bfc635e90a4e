#pragma once
// One control cluster on the alerter page: its label, the Dante transmit channel it sends an
// alert on and the receive channel it takes one from (0 not assigned, n channel n; -1 nothing
// shown yet), with the two channel lists (entry index = channel value) and their renames.
#include "vt/lib/Event.h"
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Devices::Solvane::ViewModels::Alerter
{

class IControlClusterVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cSenderChannelProperty = "SenderChannel";
    static constexpr const char* cReceiverChannelProperty = "ReceiverChannel";
    static constexpr const char* cLabelProperty = "Label";
    static constexpr const char* cInChannelNamesProperty = "InChannelNames";
    static constexpr const char* cOutChannelNamesProperty = "OutChannelNames";

    ~IControlClusterVm() override = default;

    // The zero-based Dante channel whose entry changed.
    virtual const Vt::Lib::Event<std::int32_t>& OnInputNameChanged() const = 0;
    virtual const Vt::Lib::Event<std::int32_t>& OnOutputNameChanged() const = 0;
    virtual const std::vector<std::string>& InChannelNames() const = 0;
    virtual const std::vector<std::string>& OutChannelNames() const = 0;
    virtual const std::string& Label() const = 0;
    virtual std::int32_t SenderChannel() const = 0;
    // The user's: sent when it differs; a value outside 0 to 32 is ignored.
    virtual void SetSenderChannel(std::int32_t channel) = 0;
    virtual std::int32_t ReceiverChannel() const = 0;
    virtual void SetReceiverChannel(std::int32_t channel) = 0;
};

} // namespace Devices::Solvane::ViewModels::Alerter
