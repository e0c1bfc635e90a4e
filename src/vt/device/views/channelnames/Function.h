#pragma once
// The "Dante Channel Names" page of a device panel: the receive and transmit channels side by
// side, each name editable, and restoring every name to the device's default behind a
// confirmation.
#include "vt/common/viewmodels/INavigator.h"
#include "vt/device/viewmodels/dantechannels/IFunctionVm.h"
#include "vt/device/views/FunctionPage.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"

#include <array>
#include <memory>

namespace Vt::Device::Views::ChannelNames
{

class Direction;

class Function : public FunctionPage
{
    Q_OBJECT

public:
    // The navigator outlives the page.
    Function(std::shared_ptr<ViewModels::DanteChannels::IFunctionVm> functionVm,
             Common::ViewModels::INavigator& navigator, QWidget* parent = nullptr);
    ~Function() override;

    Common::ViewModels::INavigator& Navigator() const { return m_navigator; }
    Flyout& RestoreFlyout() const { return *m_flyout; }
    // 0 the inputs, 1 the outputs.
    Direction& DirectionView(std::size_t index) const { return *m_directions.at(index); }

private:
    std::shared_ptr<ViewModels::DanteChannels::IFunctionVm> m_functionVm;
    Common::ViewModels::INavigator& m_navigator;
    RestoreDefaultsFlyout* m_flyout;
    std::array<Direction*, 2> m_directions{};
};

} // namespace Vt::Device::Views::ChannelNames
