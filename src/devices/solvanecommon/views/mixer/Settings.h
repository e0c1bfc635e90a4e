#pragma once
// A strip's assignments: which pot drives its level and which button its mute, each a list of
// the controllers its level or mute may take (those not available now in the disabled text
// colour, still choosable). A user's choice is written to the view model once; an assignment
// the device reports moves the selection and writes nothing back, and neither does filling a
// list.
#include "devices/solvanecommon/viewmodels/mixer/IStripVm.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::SolvaneCommon::Views::Mixer
{

class Settings : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the view.
    explicit Settings(ViewModels::Mixer::IStripVm& viewModel, QWidget* parent = nullptr);
    ~Settings() override;

    QComboBox& PotList() const { return *m_comboPot; }
    QComboBox& ButtonList() const { return *m_comboBut; }

private:
    void Bind(QComboBox& list, ViewModels::Mixer::IAudioParamVm& vm, std::vector<std::string>& names);

    ViewModels::Mixer::IStripVm& m_viewModel;
    QComboBox* m_comboPot;
    QComboBox* m_comboBut;
    std::vector<std::string> m_potNames;
    std::vector<std::string> m_buttonNames;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::SolvaneCommon::Views::Mixer
