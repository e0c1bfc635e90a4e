#pragma once
// The settings of the output strip: the minimum volume, volume limit and volume boost lists.
#include "devices/corlaspeakers/viewmodels/operation/IOutputVm.h"

#include <QWidget>

#include <memory>

class QComboBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::CorlaSpeakers::Views::Operation
{

class OutputSettings : public QWidget
{
    Q_OBJECT

public:
    // The view model outlives the view (the page's view model owns it).
    explicit OutputSettings(ViewModels::Operation::IOutputVm& viewModel, QWidget* parent = nullptr);
    ~OutputSettings() override;

    QComboBox& MinVolumeList() const { return *m_minVolume; }
    QComboBox& VolumeLimitList() const { return *m_volumeLimit; }
    QComboBox& VolumeBoostList() const { return *m_volumeBoost; }

private:
    ViewModels::Operation::IOutputVm& m_viewModel;
    QComboBox* m_minVolume;
    QComboBox* m_volumeLimit;
    QComboBox* m_volumeBoost;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
