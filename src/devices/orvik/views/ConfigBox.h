#pragma once
// The configuration box of an Orvik panel: the framework's page chooser over the Orvik's pages
// (ViewFactory::Pages, the one list of them) and the framework's audio settings and channel
// names pages.
#include "vt/device/views/ConfigBox.h"

namespace Devices::Orvik::Views
{

class ConfigBox : public Vt::Device::Views::ConfigBox
{
    Q_OBJECT

public:
    static std::vector<Page> Pages();

    // The view model outlives the box.
    explicit ConfigBox(Vt::Device::ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
};

} // namespace Devices::Orvik::Views
