/*
 * Turns show and hide events into paired OnViewLoaded and OnViewUnloaded calls on the view model,
 * with m_loaded keeping either from being sent twice in a row.
 */
#include "vt/device/views/FunctionPage.h"

#include "vt/device/views/FunctionCaption.h"

#include <QShowEvent>

namespace Vt::Device::Views
{

FunctionPage::FunctionPage(std::shared_ptr<ViewModels::IFunctionVm> functionVm, QWidget* parent)
    : ControlPanel(parent), m_functionVm(std::move(functionVm))
{
    SetMinCaptionHeight(30);
    SetHeaderMargin(QMargins(0, 0, 8, 0));
    SetCaptionTemplate(
        [this](const QVariant&, QWidget* captionParent)
        {
            m_caption = new FunctionCaption(captionParent);
            m_caption->SetFunctionVm(m_functionVm.get());
            return m_caption;
        });
}

FunctionPage::~FunctionPage()
{
    // When the base class destructor hides the widget, this class's hideEvent override is no
    // longer reached, so a page deleted while shown must report its unloading here.
    OnUnloaded();
}

void FunctionPage::showEvent(QShowEvent* event)
{
    ControlPanel::showEvent(event);
    if (!event->spontaneous())
        OnLoaded();
}

void FunctionPage::hideEvent(QHideEvent* event)
{
    ControlPanel::hideEvent(event);
    if (!event->spontaneous())
        OnUnloaded();
}

void FunctionPage::OnLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_functionVm->OnViewLoaded();
}

void FunctionPage::OnUnloaded()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_functionVm->OnViewUnloaded();
}

} // namespace Vt::Device::Views
