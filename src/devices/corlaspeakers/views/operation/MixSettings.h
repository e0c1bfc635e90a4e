/*
 * Declares a small widget that keeps a reference to its view model, so that view model must
 * outlive it. Qt's parent and child tree owns the check box, while the widget itself owns the
 * bindings.
 */
#pragma once
// The settings of one mix strip: its enable switch.
#include "devices/corlaspeakers/viewmodels/operation/IChannelVm.h"

#include <QWidget>

#include <memory>

class QCheckBox;

namespace Vt::Controls
{
class Bindings;
}

namespace Devices::CorlaSpeakers::Views::Operation
{

class MixSettings : public QWidget
{
    Q_OBJECT

public:
    explicit MixSettings(ViewModels::Operation::IChannelVm& viewModel, QWidget* parent = nullptr);
    ~MixSettings() override;

    QCheckBox& EnableSwitch() const { return *m_enable; }

private:
    ViewModels::Operation::IChannelVm& m_viewModel;
    QCheckBox* m_enable;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::CorlaSpeakers::Views::Operation
