#pragma once
// The metering pane: the lineup, the displayed range and the number of segments of every level
// meter, as three choices bound to the meter settings. The values are read when the pane is
// shown; a pick is stored at once and the meters follow it.
#include "vt/controls/Bindings.h"
#include "vt/devicescontrol/viewmodels/IMeterSettingsVm.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <span>

class QComboBox;
class QFormLayout;

namespace Vt::DevicesControl::Views
{

class MeteringSettings : public QWidget
{
    Q_OBJECT

public:
    explicit MeteringSettings(ViewModels::IMeterSettingsVm& viewModel, QWidget* parent = nullptr);

private:
    void AddChoice(QFormLayout& form, const QString& caption, const char* name,
                   std::span<const std::int32_t> items, const QString& unit,
                   std::function<std::int32_t()> read, std::function<void(std::int32_t)> write);

    ViewModels::IMeterSettingsVm* m_viewModel;
    Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
