#pragma once
// The "Restore Defaults" button of a function page with the confirmation it opens: a question,
// a check box the user must tick (unticked each time it opens), and the "Restore" button, which
// runs the page's restore once and closes the flyout.
#include "vt/device/views/Flyout.h"

#include <QToolButton>

#include <functional>

namespace Vt::Device::Views
{

class RestoreDefaultsFlyout final : public Flyout
{
    Q_OBJECT

public:
    // The button and the flyout belong to owner; the owner puts the button in its header.
    RestoreDefaultsFlyout(QWidget* owner, const QString& question, const QString& checkText,
                          std::function<void()> restore);

    QToolButton* RestoreButton() const { return m_buttonRestore; }

private:
    void Confirm_Click();

    QToolButton* m_buttonRestore;
    std::function<void()> m_restore;
};

} // namespace Vt::Device::Views
