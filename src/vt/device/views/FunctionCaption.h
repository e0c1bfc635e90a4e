#pragma once
// The caption strip at the top of a function page: the page's caption and the device's name,
// the name drawn in the alive or the dead colour. The page sets FunctionVm once it has its
// view model; the strip binds when it is shown.
#include "vt/device/viewmodels/IFunctionVm.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
class ElidedLabel;
} // namespace Vt::Controls

namespace Vt::Device::Views
{

class FunctionCaption : public QWidget
{
    Q_OBJECT

public:
    explicit FunctionCaption(QWidget* parent = nullptr);
    ~FunctionCaption() override;

    ViewModels::IFunctionVm* FunctionVm() const { return m_functionVm; }
    // The view model must outlive the caption (its page keeps it).
    void SetFunctionVm(ViewModels::IFunctionVm* functionVm);

private:
    QLabel* m_caption;
    Controls::ElidedLabel* m_deviceName;
    ViewModels::IFunctionVm* m_functionVm = nullptr;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
