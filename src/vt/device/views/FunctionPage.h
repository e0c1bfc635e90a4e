#pragma once
// Base of the function pages of a device panel: a control panel frame whose header shows the
// page's FunctionCaption, and which tells its view model when it is loaded (shown in its panel)
// and unloaded (hidden, or deleted while shown). The page keeps its view model alive: the
// control view model lets go of it as soon as the next page is made.
#include "vt/controls/ControlPanel.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <memory>

namespace Vt::Device::Views
{

class FunctionCaption;

class FunctionPage : public Controls::ControlPanel
{
    Q_OBJECT

public:
    ~FunctionPage() override;

    bool IsLoaded() const { return m_loaded; }
    // The caption strip in the header.
    FunctionCaption* Caption() const { return m_caption; }

protected:
    FunctionPage(std::shared_ptr<ViewModels::IFunctionVm> functionVm, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnLoaded();
    void OnUnloaded();

    std::shared_ptr<ViewModels::IFunctionVm> m_functionVm;
    FunctionCaption* m_caption = nullptr;
    bool m_loaded = false;
};

} // namespace Vt::Device::Views
