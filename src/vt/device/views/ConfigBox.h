#pragma once
// The configuration box of a device's overlay: a radio group that chooses the function page
// the device panel shows (FunctionViewId of the control view model, both ways). Modules with a
// configuration box of their own answer the view id themselves; a module with pages of its own
// hands the pages its panel offers.
#include "vt/device/viewmodels/IControlVm.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vt::Controls
{
class Bindings;
class RadioGroup;
} // namespace Vt::Controls

namespace Vt::Device::Views
{

class ConfigBox : public QWidget
{
    Q_OBJECT

public:
    // A page the box offers: its label and its function view id.
    struct Page
    {
        QString label;
        std::int32_t viewId;
    };
    // Operation, Audio Settings and Dante Channel Names.
    static std::vector<Page> FrameworkPages();

    // The view model outlives the box.
    explicit ConfigBox(ViewModels::IControlVm& viewModel, QWidget* parent = nullptr);
    ConfigBox(ViewModels::IControlVm& viewModel, const std::vector<Page>& pages, QWidget* parent = nullptr);
    ~ConfigBox() override;

    Controls::RadioGroup& Group() const { return *m_radioGroup; }

private:
    ViewModels::IControlVm& m_viewModel;
    Controls::RadioGroup* m_radioGroup;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
