#pragma once
// Brennic's operation page: the four talk channels, the headphone master and the microphone
// input. The strips are made with the page and handed their view models once, when the page
// is first shown; only the microphone input shows meters. While shown the page listens to the
// display options' changes, which change nothing on it.
#include "devices/brennic/viewmodels/operation/IFunctionVm.h"
#include "devices/compactunits/views/operation/OperationPage.h"

#include <array>
#include <memory>

namespace Devices::Brennic::Views::Operation
{

class Channel;
class HpMaster;

class Function : public CompactUnits::Views::Operation::OperationPage
{
    Q_OBJECT

public:
    explicit Function(std::shared_ptr<ViewModels::Operation::IFunctionVm> viewModel,
                      QWidget* parent = nullptr);
    ~Function() override;

    Channel& ChannelStrip(std::size_t index) const { return *m_channels.at(index); }
    HpMaster& HpMasterStrip() const { return *m_hpMaster; }

protected:
    void OnLoaded() override;
    void OnUnloaded() override;

private:
    std::shared_ptr<ViewModels::Operation::IFunctionVm> m_viewModel;
    std::array<Channel*, 4> m_channels{};
    HpMaster* m_hpMaster;
    bool m_boundOnce = false;
    Vt::Lib::Subscription m_optionsSubscription;
};

} // namespace Devices::Brennic::Views::Operation
