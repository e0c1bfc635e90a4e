#pragma once
// What the Orvik's strip settings boxes are made of: a reroute switch (a line output's master
// strip only), the stereo switch, and the family's pot and button lists (not on a mix bus's
// master strip), which fold away while the line output carries its monitor. The switches write
// the user's toggles only; a value the device reports moves them and sends nothing.
#include "devices/orvik/viewmodels/mixer/IMasterStripVm.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Mixer
{
class Settings;
}

namespace Devices::Orvik::Views::Mixer
{

class StripSettingsView : public QWidget
{
    Q_OBJECT

public:
    ~StripSettingsView() override;

    // Null on a view that has none.
    QCheckBox* RerouteSwitch() const { return m_reroute; }
    QCheckBox& StereoSwitch() const { return *m_stereo; }
    SolvaneCommon::Views::Mixer::Settings* Assignments() const { return m_assignments; }
    QComboBox* PotList() const;
    QComboBox* ButtonList() const;

protected:
    // The view models outlive the view; reroutable is the strip itself when it has the switch.
    StripSettingsView(ViewModels::Mixer::IStripVm& viewModel, ViewModels::Mixer::IMasterStripVm* reroutable,
                      bool withAssignments, QWidget* parent);

private:
    QCheckBox* m_reroute = nullptr;
    QCheckBox* m_stereo;
    SolvaneCommon::Views::Mixer::Settings* m_assignments = nullptr;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::Orvik::Views::Mixer
