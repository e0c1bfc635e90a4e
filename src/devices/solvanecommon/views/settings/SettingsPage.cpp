/*
 * Fills a settings page's two parts: AddRestore puts a confirmation flyout's button among the
 * page's buttons, and SetBody hands the arranged voices and optional side widget to the base page
 * as its content.
 */
#include "devices/solvanecommon/views/settings/SettingsPage.h"

#include "devices/solvanecommon/views/settings/PageContent.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"

namespace Devices::SolvaneCommon::Views::Settings
{

SettingsPage::SettingsPage(std::shared_ptr<Vt::Device::ViewModels::IFunctionVm> functionVm, QWidget* parent)
    : FunctionPage(std::move(functionVm), parent)
{
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::AddRestore(const QString& question, std::function<void()> restore)
{
    // m_flyout stays null until this assignment, and the next statement takes the button from the
    // new flyout.
    m_flyout = new Vt::Device::Views::RestoreDefaultsFlyout(
        this, question, QStringLiteral("Yes, restore the defaults"), std::move(restore));
    AddButton(m_flyout->RestoreButton());
}

void SettingsPage::SetBody(const std::vector<QWidget*>& voices, QWidget* side, Qt::Orientation voicesAlong)
{
    SetContent(PageContent(voices, side, voicesAlong));
}

} // namespace Devices::SolvaneCommon::Views::Settings
