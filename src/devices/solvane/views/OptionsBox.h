#pragma once
// The options box of a Solvane panel: whether the mixer strips show the Dante channel names.
// A click stores the new choice with the device's settings; the box is disabled until the
// store has ended, well or not (a failure is logged, the choice kept in memory).
#include <QWidget>

#include <memory>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::ViewModels
{
class IDisplayOptionsVm;
}

namespace Vt::Common::ViewModels
{
class INavigator;
}

namespace Devices::Solvane::Views
{

class OptionsBox : public QWidget
{
    Q_OBJECT

public:
    // Both outlive the box.
    OptionsBox(SolvaneCommon::ViewModels::IDisplayOptionsVm& viewModel,
               Vt::Common::ViewModels::INavigator& navigator, QWidget* parent = nullptr);
    ~OptionsBox() override;

    QCheckBox& ChannelNamesBox() const { return *m_box; }

private:
    void Box_Checked();

    SolvaneCommon::ViewModels::IDisplayOptionsVm& m_viewModel;
    QCheckBox* m_box;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Solvane::Views
