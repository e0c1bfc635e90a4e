#pragma once
// The configuration box of a Solvane panel: the framework's page chooser over the pages a
// Solvane has. A page joins the panel by its line in Pages().
#include "vt/device/views/ConfigBox.h"

namespace Devices::Solvane::Views
{

class ConfigBox : public Vt::Device::Views::ConfigBox
{
    Q_OBJECT

public:
    // Operation, Audio Settings and Dante Channel Names.
    static std::vector<Page> Pages();

    // The view model outlives the box.
    explicit ConfigBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
};

} // namespace Devices::Solvane::Views
